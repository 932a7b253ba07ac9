import QtQuick
import Daxum
import "InboxRules.js" as InboxRules

// The signed-in user's conversations, newest first, one row per chat partner. The view asks
// for a fresh inbox whenever it is shown and, on desktop platforms, every 6 s while it is
// shown and no request of it is out; a request is out until its reply, its drop or its
// connection error, and 30 s at the longest. Only the rows in view are made; a row stays
// while its partner's conversation is listed and takes a new reply's entry in place.
Item {
    id: inboxView

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    readonly property var __refreshes: InboxRules.newRefreshes(__pendingChanged)

    signal inboxItemPressed(var data)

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

    onVisibleChanged: {
        if (visible)
            refreshConversations()
    }

    Connections {
        target: inboxView.gameNetworkItem ? inboxView.gameNetworkItem.api : null

        function onRequestDropped(request) {
            InboxRules.settle(inboxView.__refreshes, request)
        }

        function onError(errorData) {
            InboxRules.settle(inboxView.__refreshes, errorData ? errorData.serverRequest : undefined)
        }
    }

    Timer {
        id: timer

        objectName: "refreshTimer"

        // The inbox requests of this view that have not ended.
        property int refreshesPending: 0

        interval: 6000
        repeat: true
        running: system.desktopPlatform
        triggeredOnStart: true
        onTriggered: {
            if (inboxView.visible && refreshesPending === 0)
                inboxView.refreshConversations()
        }
    }

    Timer {
        id: pendingLimit

        objectName: "pendingLimit"
        // Re-armed when it fires before the oldest request's deadline.
        onTriggered: {
            InboxRules.expire(inboxView.__refreshes, Date.now())
            inboxView.__pendingChanged()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
        opacity: 0.4
    }

    ListView {
        id: list

        objectName: "conversations"
        anchors.top: parent.top
        width: inboxView.width
        height: inboxView.height
        clip: true
        spacing: 2
        cacheBuffer: 0
        // One role, so that each row reads its conversation as `modelData`.
        model: JsonListModel {
            keyField: "key"
            fields: ["entry"]
            source: {
                const entries = inboxView.gameNetworkItem ? inboxView.gameNetworkItem.inboxEntries : undefined
                return Array.isArray(entries) ? entries.map(entry => ({"key": entry && entry.user ? entry.user.id : null,
                                                                       "entry": entry}))
                                              : []
            }
        }
        delegate: InboxItemDelegate {
            width: list.width
            text: InboxRules.partnerName(inboxView.gameNetworkItem, modelData)
            subtext: InboxRules.lastMessageText(modelData)
            userImageSource: InboxRules.pictureSource(modelData)
            locale: InboxRules.partnerLocale(modelData)
            suffixText: InboxRules.suffixText(multiplayerView.getPrettyDateAndTimeFromUtc, modelData,
                                              "InboxItemDelegate") + translation.language
            unread: InboxRules.isUnread(modelData)
            value: modelData && modelData.user ? modelData.user.id : undefined
            onClicked: inboxView.inboxItemPressed(modelData)
        }
    }
}
