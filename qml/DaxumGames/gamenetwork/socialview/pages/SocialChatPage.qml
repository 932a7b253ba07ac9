import QtQuick
import Daxum
import "../common"
import "../../gnView" as GameNetworkView
import "../../multiplayer/view"
import "../../multiplayer/view/ChatLogic.js" as ChatLogic
import "ChatCache.js" as ChatCache

// The conversation of the signed-in user with one other user, as a page of a social view.
// What it loaded lives in the view's cache under the user's chat key, so that a reply
// that comes after the page was closed still fills it, and a page pushed again for the
// same user shows the last list at once.
SocialPage {
    id: chatPage

    property GameNetworkUser gameNetworkUser
    readonly property string userId: gameNetworkUser ? String(gameNetworkUser.userId) : "-1"
    readonly property bool canHandlePush: !!multiplayerItem && multiplayerItem.handleNotificationInternal
                                          && isCurrentStackPage && visible
    // The time section of a message of the conversation under cacheKey, as {time, date}: the
    // latest section is read from and written to the cache of targetSocialView (by default
    // this page's view). A game may give its own rule; a refresh uses the one set when it
    // starts, also for a reply that comes after the page is gone.
    property var sectionDataFunction: ChatCache.sectionRule(socialViewItem)

    // action: "play" with the invitation's room, "confirm" with the other user's id.
    signal actionPressed(var action, var data)

    // Loads the conversation with userId.
    function refreshMessages(scroll) {
        ChatLogic.refresh(_private.chatOfThisPage(), userId, scroll === true)
    }

    function sendMessage(message) {
        if (ChatLogic.send(_private.chatOfThisPage(), userId, message))
            input.text = ""
    }

    function updateMessagesList() {
        _private.show()
    }

    title: gameNetworkUser && gameNetworkItem ? gameNetworkItem.getDisplayNameFromUserName(gameNetworkUser.name) : ""
    rightBarItem: ButtonBarItem {
        // Centred on the button's holder, as bar contents place themselves.
        contentItem: GameNetworkView.UserImage {
            anchors.centerIn: parent
            width: dp(30)
            height: dp(30)
            source: chatPage.gameNetworkUser ? chatPage.gameNetworkUser.profileImageUrl : ""
            locale: chatPage.gameNetworkUser ? chatPage.gameNetworkUser.locale : ""
        }
        onClicked: chatPage.socialViewItem.pushProfilePage(chatPage.gameNetworkUser, chatPage.navigationStack)
    }

    onIsCurrentStackPageChanged: {
        if (!isCurrentStackPage)
            return
        updateMessagesList()
        refreshMessages(true)
    }

    Component.onDestruction: _private.page.alive = false

    Connections {
        target: chatPage.canHandlePush ? chatPage.multiplayerItem : null
        ignoreUnknownSignals: true

        function onNotificationReceived(message, additionalData, isActive) {
            chatPage.refreshMessages()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.secondaryBackgroundColor
    }

    Timer {
        running: system.desktopPlatform && chatPage.isCurrentStackPage && chatPage.visible
        repeat: true
        interval: 6000
        triggeredOnStart: true
        onTriggered: chatPage.refreshMessages(false)
    }

    Item {
        id: messageArea

        anchors.top: parent.top
        anchors.bottom: separator.top
        width: parent.width

        AppFlickable {
            id: flickable

            anchors.fill: parent
            clip: true
            flickableDirection: Flickable.VerticalFlick
            contentWidth: width
            contentHeight: column.height + 2 * dp(10)

            onContentHeightChanged: Qt.callLater(_private.scrollToBottom)
            onDragStarted: focusReleaseArea.enabled = false
            onDragEnded: focusReleaseArea.enabled = true

            Column {
                id: column

                objectName: "messages"
                y: dp(10)
                x: dp(14)
                width: parent.width - dp(14) - dp(17)
                spacing: dp(5)

                Repeater {
                    model: _private.shownMessages

                    MessageBubble {
                        text: modelData.text
                        author: modelData.author
                        actions: modelData.actions
                        approved: modelData.approved
                        time: modelData.time
                        date: modelData.date

                        onPressed: action => {
                            chatPage.actionPressed(action.type, action.param)
                            chatPage.refreshMessages()
                        }
                    }
                }
            }

            // Over the bubbles: a tap takes the focus from the input and still reaches what lies below.
            MouseArea {
                id: focusReleaseArea

                objectName: "focusReleaseArea"
                width: flickable.width
                height: Math.max(flickable.height, flickable.contentHeight)
                enabled: false
                propagateComposedEvents: true
                onClicked: mouse => {
                    input.focus = false
                    mouse.accepted = false
                }
            }
        }

        AppScrollIndicator {
            flickable: flickable
        }
    }

    Rectangle {
        id: separator

        anchors.bottom: sendRow.top
        width: parent.width
        height: px(1)
        color: Theme.navigationBar.dividerColor
    }

    Row {
        id: sendRow

        anchors.bottom: parent.bottom
        width: parent.width
        height: dp(Theme.navigationBar.height)

        Rectangle {
            width: sendRow.width - sendCell.width
            height: sendRow.height
            color: "#f8f8f8"

            Rectangle {
                anchors.centerIn: parent
                width: input.width + dp(16)
                height: sendButton.height
                color: "#fff"
                border.width: px(1)
                border.color: Theme.navigationBar.dividerColor
                radius: sendButton.radius
            }

            TextInput {
                id: input

                objectName: "messageInput"
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Message")
                anchors.centerIn: parent
                width: parent.width - 3 * dp(16)
                height: parent.height
                font.pixelSize: sp(16)
                verticalAlignment: TextInput.AlignVCenter
                color: bodyColor
                clip: true
                inputMethodHints: system.isPlatform(System.Android) ? Qt.ImhNoPredictiveText : Qt.ImhNone

                onAccepted: chatPage.sendMessage(displayText)
                onActiveFocusChanged: {
                    if (activeFocus)
                        focusReleaseArea.enabled = true
                }
            }
        }

        Rectangle {
            id: sendCell

            width: sendButton.width + dp(16)
            height: sendRow.height
            color: "#f8f8f8"

            SocialActionButton {
                id: sendButton

                anchors.verticalCenter: parent.verticalCenter
                backgroundColor: tintColor
                text: IconType.send
                font.family: iconFontName
                paddingHorizontal: dp(8)
                paddingVertical: dp(8)
                radius: width / 2

                onClicked: chatPage.sendMessage(input.displayText)
            }
        }
    }

    QtObject {
        id: _private

        // Lives on in the reply handlers after the page is gone.
        readonly property var page: ({"alive": true})
        property var shownMessages: []

        // The chat rules for the current user, with what a reply needs taken now, so that it is
        // handled in full also after the page is gone.
        function chatOfThisPage() {
            const view = chatPage.socialViewItem
            const pageClient = chatPage.gameNetworkItem
            const user = chatPage.userId
            const cacheKey = view.getChatCacheKey(user)
            const page = _private.page
            const sections = chatPage.sectionDataFunction
            const chat = ChatCache.chatUnder(view, cacheKey)
            chat.sectionFor = (userId, utcDateStr) => sections(utcDateStr, cacheKey, view)
            chat.api = {
                "getMessagesWithUser": (userId, callback) => pageClient.api.getMessagesWithUser(userId, callback),
                "markMessagesRead": (userId, callback) => view.gameNetworkItem.api.markMessagesRead(userId, callback),
                "sendTextMessage": (userId, text, callback) => pageClient.api.sendTextMessage(userId, text, callback)
            }
            chat.displayName = name => view.gameNetworkItem.getDisplayNameFromUserName(name)
            chat.lateJoin = () => {
                const multiplayer = view.gameNetworkItem ? view.gameNetworkItem.multiplayerItem : undefined
                return !!(multiplayer && multiplayer.enableLateJoin)
            }
            chat.playParam = data => data.room
            chat.changed = userId => {
                if (page.alive && chatPage.userId === user)
                    show()
            }
            return chat
        }

        // Every new list and every growth of the content brings the bottom into view.
        function show() {
            const view = chatPage.socialViewItem
            const list = ChatLogic.shownList(ChatCache.chatUnder(view, view.getChatCacheKey(chatPage.userId)), chatPage.userId)
            if (!ChatLogic.sameList(list, shownMessages))
                shownMessages = list
            scrollToBottom()
        }

        function scrollToBottom() {
            flickable.contentY = Math.max(0, flickable.contentHeight - flickable.height)
        }
    }
}
