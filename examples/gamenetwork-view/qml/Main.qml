import QtQuick
import Daxum

// Game network view: a menu that opens the ready-made screens of the game network, the
// highscores, the achievements and the player's profile; the view's back button returns
// to the menu. The server, game id and secret are given by main.cpp.
GameWindow {
    id: gameWindow

    property string gameNetworkAddress
    property int gameNetworkGameId
    property string gameNetworkSecret

    activeScene: scene

    DaxumGameNetwork {
        id: gameNetwork

        gameId: gameWindow.gameNetworkGameId
        secret: gameWindow.gameNetworkSecret
        hostingUrl: gameWindow.gameNetworkAddress + "/api/"
        gameNetworkView: gameNetworkView
        achievements: [firstWin, tenWins]

        Achievement {
            id: firstWin

            key: "firstWin"
            name: qsTr("First win")
            description: qsTr("Win once")
        }

        Achievement {
            id: tenWins

            key: "tenWins"
            name: qsTr("Ten wins")
            description: qsTr("Win ten times")
            target: 10
            points: 20
        }
    }

    Scene {
        id: scene

        Rectangle {
            anchors.fill: scene.gameWindowAnchorItem
            color: "#263238"
        }

        Column {
            anchors.centerIn: parent
            spacing: 10
            visible: !gameNetworkView.visible

            SimpleButton {
                text: qsTr("Highscores")
                onClicked: gameNetwork.showLeaderboard()
            }

            SimpleButton {
                text: qsTr("Achievements")
                onClicked: gameNetwork.showAchievements()
            }

            SimpleButton {
                text: qsTr("Profile")
                onClicked: gameNetwork.showProfileView()
            }
        }

        GameNetworkView {
            id: gameNetworkView

            visible: false
            onShowCalled: visible = true
            onBackClicked: visible = false
        }
    }
}
