import QtQuick
import Daxum
import "../../gnView" as GnView
import "ChatLogic.js" as ChatLogic

// The conversation of the signed-in user with one other user: the messages as bubbles in
// time sections, Play on the newest open invitation, Accept on the newest open friend
// request, and a line to send texts. Reads navbar, the colours and
// getPrettyDateAndTimeFromUtc from its container. Only the bubbles in view are made; a
// bubble stays while its message is shown and takes changes of its entry in place.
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
    onShownMessagesChanged: bubbles.source = shownMessages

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

        // What the chat rules keep beyond the view's own per-user maps.
        property var builtFrom: ({})

        readonly property var chat: ({
            "state": {
                "get": (user, name) => (name in chatView ? chatView : d)[name][user],
                "set": (user, name, value) => { (name in chatView ? chatView : d)[name][user] = value }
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
            "changed": (user, scroll, listChanged) => {
                if (user !== chatView.userId || !chatView.visible)
                    return
                if (listChanged)
                    d.show(scroll)
                else if (scroll)
                    d.scrollToBottom()
            }
        })

        function atBottom() {
            return flickable.atYEnd || flickable.contentHeight <= flickable.height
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
            flickable.positionViewAtEnd()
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

    ListView {
        id: flickable

        anchors.top: parent.top
        anchors.bottom: separator.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: dp(14)
        anchors.rightMargin: dp(17)
        clip: true
        spacing: dp(5)
        // The bubbles are made as they come into view: a long chat opens at its end.
        cacheBuffer: 0
        header: Item {
            height: dp(10)
        }
        footer: Item {
            height: dp(10)
        }
        model: JsonListModel {
            id: bubbles

            keyField: "key"
            fields: ["key", "text", "author", "actions", "approved", "time", "date"]
        }

        // Bubbles made while the view moves change the estimated content height; the view
        // follows the newest message only while nobody moves it.
        onContentHeightChanged: {
            if (d.followBottom)
                d.scrollToBottom()
        }
        onMovementStarted: d.followBottom = false
        onMovementEnded: d.followBottom = d.atBottom()

        delegate: MessageBubble {
            text: model.text
            author: model.author
            actions: model.actions
            approved: model.approved
            time: model.time
            date: model.date

            onPressed: action => {
                chatView.actionPressed(action.type, action.param)
                chatView.refreshMessages()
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

        Accessible.role: Accessible.EditableText
        Accessible.name: qsTr("Message") + translation.language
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
