import QtQuick
import "../../gnView" as GnView
import "ChatLogic.js" as ChatLogic

// The conversation of the signed-in user with one other user: the messages as bubbles in
// time sections, Play on the newest open invitation, Accept on the newest open friend
// request, and a line to send texts. Reads navbar, the colours and
// getPrettyDateAndTimeFromUtc from its container.
Item {
    id: chatView

    // The other user's id, as text, and the name shown in the header.
    property string userId
    property string userName
    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    // The inbox entry of the conversation, when the chat was opened from the inbox.
    property var userData

    // Per-user state, maps from a user id to a value; they live as long as the view.
    property var cachedMessages: ({})
    property var tempMessages: ({})
    property var lastValidMessageId: ({})
    property var currentlyLoading: ({})
    property var lastSectionData: ({})

    // The list the bubbles show.
    property var shownMessages: []

    // action: the pressed action's type ("play" or "confirm"); data: its param.
    signal actionPressed(var action, var data)

    // Loads the conversation with the current user; scroll brings the bottom into view after it.
    function refreshMessages(scroll) {
        ChatLogic.refresh(d.chat, userId, scroll === true)
    }

    function sendMessage(message) {
        if (!ChatLogic.send(d.chat, userId, message))
            return
        input.text = ""
        Qt.inputMethod.hide()
    }

    function updateMessagesList() {
        d.show(false)
    }

    // utcDateStr: a UTC date-time text or a date; returns {time, date}, opening a new
    // section of the conversation with userId where the message opens one.
    function getSectionDataForUtc(utcDateStr, userId) {
        return ChatLogic.sectionData(d.chat, userId, utcDateStr)
    }

    onVisibleChanged: {
        if (visible) {
            d.show(true)
            refreshMessages(true)
        } else {
            shownMessages = []
        }
    }
    onUserIdChanged: {
        d.show(true)
        refreshMessages(true)
    }

    QtObject {
        id: d

        // Stays true while the newest message is to stay in view as the content grows.
        property bool followBottom: true

        readonly property var chat: ({
            "state": {
                "get": (user, name) => chatView[name][user],
                "set": (user, name, value) => { chatView[name][user] = value }
            },
            "api": {
                "getMessagesWithUser": (user, callback) => chatView.gameNetworkItem.api.getMessagesWithUser(user, callback),
                "markMessagesRead": (user, callback) => chatView.gameNetworkItem.api.markMessagesRead(user, callback),
                "sendTextMessage": (user, text, callback) => chatView.gameNetworkItem.api.sendTextMessage(user, text, callback)
            },
            "context": "ChatView",
            "prettyDate": utcDateStr => getPrettyDateAndTimeFromUtc(utcDateStr),
            "displayName": name => chatView.gameNetworkItem.getDisplayNameFromUserName(name),
            "lateJoin": () => {
                const multiplayer = chatView.gameNetworkItem ? chatView.gameNetworkItem.multiplayerItem : undefined
                return !!(multiplayer && multiplayer.enableLateJoin)
            },
            "playParam": data => data,
            "changed": (user, scroll) => {
                if (user === chatView.userId && chatView.visible)
                    d.show(scroll)
            }
        })

        function atBottom() {
            return flickable.contentY >= flickable.contentHeight - flickable.height - 1
        }

        // Shows the current user's list; the model is replaced only when the list differs, and
        // the area scrolls down for scroll, for new entries, or when it was at the bottom.
        function show(scroll) {
            const list = chatView.visible ? ChatLogic.shownList(chat, chatView.userId) : []
            if (ChatLogic.sameList(list, chatView.shownMessages)) {
                if (scroll)
                    scrollToBottom()
                return
            }
            followBottom = scroll || atBottom() || ChatLogic.hasNewEntries(chatView.shownMessages, list)
            chatView.shownMessages = list
            if (followBottom)
                scrollToBottom()
        }

        function scrollToBottom() {
            followBottom = true
            flickable.contentY = Math.max(0, flickable.contentHeight - flickable.height)
        }
    }

    Connections {
        target: chatView.gameNetworkItem ? chatView.gameNetworkItem.api : null

        function onRequestDropped(request) {
            ChatLogic.requestEnded(d.chat, request)
        }

        function onError(errorData) {
            ChatLogic.requestEnded(d.chat, errorData ? errorData.serverRequest : undefined)
        }
    }

    Item {
        id: header

        width: parent.width
        height: navbar.height
        y: -height

        Text {
            anchors.centerIn: parent
            text: chatView.userName
            textFormat: Text.PlainText
            font.pixelSize: sp(20)
            font.bold: true
        }

        GnView.UserImage {
            anchors.right: parent.right
            anchors.rightMargin: dp(16)
            anchors.verticalCenter: parent.verticalCenter
            height: 0.66 * parent.height
            width: height
            source: chatView.userData && chatView.userData.user && chatView.userData.user.profile_picture
                    ? chatView.userData.user.profile_picture : ""
            locale: chatView.userData && chatView.userData.user && chatView.userData.user.locale
                    ? chatView.userData.user.locale : ""
        }
    }

    Rectangle {
        anchors.fill: parent
        color: separatorColor
    }

    Timer {
        running: system.desktopPlatform
        repeat: true
        interval: 6000
        triggeredOnStart: true
        onTriggered: {
            if (chatView.visible)
                chatView.refreshMessages(false)
        }
    }

    Flickable {
        id: flickable

        anchors.top: parent.top
        anchors.bottom: separator.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: dp(14)
        anchors.rightMargin: dp(17)
        clip: true
        flickableDirection: Flickable.VerticalFlick
        contentWidth: width
        contentHeight: column.height + 2 * dp(10)

        onContentHeightChanged: {
            if (d.followBottom)
                d.scrollToBottom()
        }
        onMovementEnded: d.followBottom = d.atBottom()

        Column {
            id: column

            y: dp(10)
            width: parent.width
            spacing: dp(5)

            Repeater {
                model: chatView.shownMessages

                MessageBubble {
                    anchors.right: parent ? parent.right : undefined
                    text: modelData.text
                    author: modelData.author
                    actions: modelData.actions
                    approved: modelData.approved
                    time: modelData.time
                    date: modelData.date

                    onPressed: action => {
                        chatView.actionPressed(action.type, action.param)
                        chatView.refreshMessages()
                    }
                }
            }
        }
    }

    Item {
        id: scrollArea

        anchors.top: parent.top
        anchors.bottom: separator.top
        width: parent.width
        clip: true

        Rectangle {
            id: scrollIndicator

            anchors.right: parent.right
            anchors.rightMargin: dp(2)
            width: dp(3)
            radius: width / 2
            color: bodyLightColor
            y: flickable.visibleArea.yPosition * scrollArea.height
            height: flickable.visibleArea.heightRatio * scrollArea.height
            opacity: 0
            visible: opacity > 0

            states: State {
                name: "moving"
                when: flickable.visibleArea.heightRatio < 1 && flickable.verticalVelocity !== 0

                PropertyChanges {
                    target: scrollIndicator
                    opacity: 1
                }
            }
            transitions: Transition {
                from: "moving"

                SequentialAnimation {
                    PauseAnimation {
                        duration: 250
                    }
                    NumberAnimation {
                        property: "opacity"
                        duration: 250
                        easing.type: Easing.InOutQuad
                    }
                }
            }
        }
    }

    Rectangle {
        id: separator

        anchors.bottom: sendButton.top
        anchors.bottomMargin: dp(4)
        width: parent.width
        height: 1
        color: separatorColor
    }

    Rectangle {
        anchors.top: separator.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        color: "white"
    }

    TextInput {
        id: input

        anchors.left: parent.left
        anchors.leftMargin: dp(16)
        anchors.right: sendButton.left
        anchors.rightMargin: dp(16)
        anchors.verticalCenter: sendButton.verticalCenter
        height: sendButton.height
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: sp(16)
        color: bodyColor
        clip: true

        onAccepted: chatView.sendMessage(displayText)
    }

    ActionButton {
        id: sendButton

        anchors.right: parent.right
        anchors.rightMargin: dp(4)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: dp(4)
        backgroundColor: tintColor
        text: qsTr("Send") + translation.language

        onClicked: chatView.sendMessage(input.displayText)
    }
}
