import QtQuick
import Daxum

// Matchmaking: the player joins a quick match with Join Game; the host (the first to
// join) sees the others connect and starts the game with Start Game. In the game each
// player can greet the others; a greeting shows in the notification bar, and a tap on
// the bar opens the chat with its sender. The servers are given by main.cpp. The states
// of the multiplayer item and the screens are printed as they change.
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

        MatchmakingScreen {
            id: multiplayerView

            anchors.fill: scene.gameWindowAnchorItem
            onStateChanged: console.info("Screen:", state)

            SimpleButton {
                anchors.centerIn: parent
                text: qsTr("Say Hello")
                visible: multiplayerView.state === "match" && multiplayer.state === multiplayer.stateEnum.game
                onClicked: multiplayer.sendMessage(gameWindow.greetingCode, {
                    "text": qsTr("Hello!"),
                    "sender": multiplayer.localPlayer.userId,
                    "senderName": multiplayer.localPlayer.name
                })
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
