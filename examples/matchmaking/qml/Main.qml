import QtQuick
import Daxum

// Matchmaking: the player joins a quick match with Join Game, or invites friends picked
// with Players and then Create Game; an invited friend accepts under Invites. The host
// sees the others connect and starts the game with Start Game. In the game each player
// can greet the others; a greeting shows in the notification bar, and a tap on the bar
// opens the chat with its sender. Back before a game leads to a menu of the multiplayer
// screens: friends (found by name under "+"), invitations and the inbox with its chats.
// The servers are given by main.cpp. The states of the multiplayer item and the screens
// are printed as they change.
GameWindow {
    id: gameWindow

    property string gameNetworkAddress
    property int gameNetworkGameId
    property string gameNetworkSecret
    // The game's own message code, below the codes the multiplayer item keeps for itself.
    readonly property int greetingCode: 1

    activeScene: scene

    DaxumGameNetwork {
        id: gameNetwork

        gameId: gameWindow.gameNetworkGameId
        secret: gameWindow.gameNetworkSecret
        hostingUrl: gameWindow.gameNetworkAddress + "/api/"
    }

    Scene {
        id: scene

        Rectangle {
            anchors.fill: scene.gameWindowAnchorItem
            color: "white"
        }

        MultiplayerView {
            id: multiplayerView

            onStateChanged: console.info("Screen:", state)
            onShowCalled: visible = true
            onBackClicked: visible = false

            // Below the players, where the matchmaking buttons stood before the game.
            SimpleButton {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 30
                text: qsTr("Say Hello")
                visible: multiplayerView.state === "match" && multiplayer.state === multiplayer.stateEnum.game
                onClicked: multiplayer.sendMessage(gameWindow.greetingCode, {
                    "text": qsTr("Hello!"),
                    "sender": multiplayer.localPlayer.userId,
                    "senderName": multiplayer.localPlayer.name
                })
            }
        }

        // Back from the screens before a game leads here.
        Column {
            anchors.centerIn: parent
            spacing: 10
            visible: !multiplayerView.visible

            Repeater {
                model: [
                    { "text": qsTr("Matchmaking"), "open": () => multiplayer.showMatchmaking() },
                    { "text": qsTr("Friends"), "open": () => multiplayer.showFriends() },
                    { "text": qsTr("Invites"), "open": () => multiplayer.showInvitesList() },
                    { "text": qsTr("Inbox"), "open": () => multiplayer.showInbox() }
                ]

                SimpleButton {
                    required property var modelData

                    text: modelData.text
                    onClicked: modelData.open()
                }
            }
        }

        DaxumMultiplayer {
            id: multiplayer

            appKey: "matchmaking-example"
            playerCount: 2
            multiplayerView: multiplayerView
            onStateChanged: console.info("Multiplayer state:", state)
            onMessageReceived: (player, code, message) => {
                if (code === gameWindow.greetingCode)
                    multiplayer.notificationBar.display(message.text, {
                        "title": message.senderName,
                        "sender": message.sender,
                        "sender_name": message.senderName
                    }, true)
            }
        }

        // A greeting stays long enough to be tapped.
        Binding {
            target: multiplayer.notificationBar
            property: "duration"
            value: 8000
            when: !!multiplayer.notificationBar
        }
    }
}
