import QtQuick
import Daxum
import "../../multiplayer/view/InboxRules.js" as InboxRules

// The signed-in user's conversations, newest first, one row per chat partner; the plus
// button opens the page for writing to a new user, a row the chat with its partner. The
// page asks for a fresh inbox whenever it comes on screen or a push notification arrives
// while it is shown, and on desktop platforms every 6 s while it is shown and no request
// of it is out; a request is out until its reply, its drop or its connection error, and
// 30 s at the longest. A reply after the page is gone changes nothing.
SocialPage {
    id: inboxPage

    property Component inboxUserDelegate: socialViewItem.inboxUserDelegate
    readonly property var __refreshes: InboxRules.newRefreshes(__pendingChanged)

    // user: the row's GameNetworkUser; data: its conversation record.
    signal inboxItemPressed(var user, var data)

    // Fills a new row's user from its conversation record; a record without a user gives
    // a row without one.
    function initializeSocialUserDelegate(socialUser, data) {
        const partner = data && data.user ? data.user : {}
        const user = socialUser.gameNetworkUser
        user.setFromMap(partner)
        user.userId = partner.id ? partner.id : -1
    }

    function refreshConversations() {
        InboxRules.refresh(__refreshes, gameNetworkItem.api, Date.now())
        __pendingChanged()
    }

    function __pendingChanged() {
        timer.refreshesPending = InboxRules.pendingCount(__refreshes)
        const deadline = InboxRules.nextDeadline(__refreshes)
        pendingLimit.stop()
        if (deadline >= 0) {
            pendingLimit.interval = Math.max(1, deadline - Date.now())
            pendingLimit.start()
        }
    }

    title: "Inbox"
    rightBarItem: IconButtonBarItem {
        Accessible.name: qsTr("New Message")
        iconType: IconType.plus
        onClicked: inboxPage.socialViewItem.pushNewMessagePage(inboxPage.navigationStack)
    }

    onInboxItemPressed: (user, data) => {
        console.log("InboxItemPressed " + JSON.stringify(data))
        socialViewItem.pushChatPage(user, inboxPage.navigationStack)
    }

    onIsCurrentStackPageChanged: {
        if (isCurrentStackPage)
            refreshConversations()
    }

    // Replies that come after the page is gone find nothing to update.
    Component.onDestruction: __refreshes.changed = () => {}

    Connections {
        target: inboxPage.navigationStack

        function onVisibleChanged() {
            if (inboxPage.navigationStack.visible && inboxPage.isCurrentStackPage && inboxPage.visible)
                inboxPage.refreshConversations()
        }
    }

    Connections {
        target: inboxPage.multiplayerItem
        ignoreUnknownSignals: true

        function onNotificationReceived(message, additionalData, isActive) {
            if (inboxPage.multiplayerItem.handleNotificationInternal && inboxPage.isCurrentStackPage && inboxPage.visible)
                inboxPage.refreshConversations()
        }
    }

    Connections {
        target: inboxPage.gameNetworkItem ? inboxPage.gameNetworkItem.api : null
        ignoreUnknownSignals: true

        function onRequestDropped(request) {
            InboxRules.settle(inboxPage.__refreshes, request)
        }

        function onError(errorData) {
            InboxRules.settle(inboxPage.__refreshes, errorData ? errorData.serverRequest : undefined)
        }
    }

    Timer {
        id: timer

        objectName: "refreshTimer"

        // The inbox requests of this page that have not ended.
        property int refreshesPending: 0

        interval: 6000
        repeat: true
        running: system.desktopPlatform && inboxPage.isCurrentStackPage && inboxPage.visible
        // The first tick comes after the refresh of the page coming on screen, and skips.
        triggeredOnStart: true
        onTriggered: {
            if (refreshesPending === 0)
                inboxPage.refreshConversations()
        }
    }

    Timer {
        id: pendingLimit

        // Re-armed when it fires before the oldest request's deadline.
        onTriggered: {
            InboxRules.expire(inboxPage.__refreshes, Date.now())
            inboxPage.__pendingChanged()
        }
    }

    AppListView {
        id: list

        objectName: "conversations"

        anchors.top: parent.top
        width: inboxPage.width
        height: inboxPage.height
        model: inboxPage.gameNetworkItem ? inboxPage.gameNetworkItem.inboxEntries : undefined
        delegate: inboxPage.inboxUserDelegate
    }
}
