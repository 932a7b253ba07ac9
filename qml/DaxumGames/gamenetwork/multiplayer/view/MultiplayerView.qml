import QtQuick
import "PrettyDate.js" as PrettyDate

// The multiplayer screens the multiplayer item drives: show() switches the screen, the
// item counts its pending requests in loadingCounter, and the view routes the item's
// push notifications to its notification bar or to the chat with the sender.
Item {
    id: multiplayerView

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    property var multiplayerItem: gameNetworkItem ? gameNetworkItem.multiplayerItem : undefined
    property int loadingCounter: 0
    property color tintColor: "#f05352"
    property alias chatView: chatView

    state: "match"

    states: [
        State { name: "match" },
        State { name: "invites" },
        State { name: "friendsSelector" },
        State { name: "inbox" },
        State { name: "friends" },
        State { name: "chat" }
    ]

    // name: "match", "invites", "friendsSelector", "inbox", "friends" or "chat"; none keeps the screen.
    function show(name) {
        if (name)
            state = name
    }

    // utcDateStr: a service time stamp; returns its {time, date} texts as of now.
    function getPrettyDateAndTimeFromUtc(utcDateStr) {
        return PrettyDate.prettyDateAndTime(utcDateStr, new Date(), "MultiplayerView")
    }

    // invitation: a received invitation message; its data names the room and may carry the
    // inviter's number of players.
    function acceptInvite(invitation) {
        const data = invitation.data
        multiplayerItem.room = data.room
        const playerCount = data.additionalData ? data.additionalData.playerCount : undefined
        if (playerCount)
            multiplayerItem.playerCount = playerCount
        multiplayerItem.joinGame()
    }

    // Whether the open chat is the one with the notification's sender.
    function chatShowsSender(additionalData) {
        return visible && state === "chat" && String(chatView.userId) === String(additionalData.sender)
    }

    onVisibleChanged: {
        if (visible && multiplayerItem && !multiplayerItem.initialized)
            multiplayerItem.clearInvites()
    }

    Connections {
        target: multiplayerView.multiplayerItem || null
        ignoreUnknownSignals: true

        function onNotificationReceived(message, additionalData, isActive) {
            const client = multiplayerView.multiplayerItem
            if (!client.handleNotificationInternal)
                return
            if (!client.notificationBar)
                client.showChat(additionalData.sender, additionalData.sender_name)
            else if (!multiplayerView.chatShowsSender(additionalData) || client.displayNotificationInActiveUser)
                client.notificationBar.display(message, additionalData, isActive)
        }
    }

    // The conversation with one user.
    Item {
        id: chatView

        property string userId
        property string userName

        anchors.fill: parent
        visible: multiplayerView.state === "chat"
    }
}
