import QtQuick
import Daxum

// Social view: the game's social pages on a navigation stack of their own over the
// game's scene. The game opens the highscores of its default leaderboard; a pressed row
// opens the game's page for that player, from which a chat with him starts. The server,
// game id and secret are given by main.cpp.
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
        multiplayerItem: multiplayer
    }

    DaxumMultiplayer {
        id: multiplayer

        appKey: "social-example"
        gameNetworkItem: gameNetwork
    }

    Scene {
        id: scene

        Rectangle {
            anchors.fill: scene.gameWindowAnchorItem
            color: "#263238"
        }

        SimpleButton {
            anchors.centerIn: parent
            text: qsTr("Highscores")
            visible: socialView.depth === 0
            onClicked: socialView.pushLeaderboardPage()
        }
    }

    // Beside the scene, at the window's own scale, as a game's menus are.
    SocialView {
        id: socialView

        visible: depth > 0
        gameNetworkItem: gameNetwork
        multiplayerItem: multiplayer
        // The game's own page for a pressed score: the player's name and a way to write to him.
        profilePage: Component {
            SocialPage {
                id: playerPage

                property GameNetworkUser gameNetworkUser

                title: gameNetworkUser ? gameNetworkUser.name : ""

                SocialViewButton {
                    anchors.centerIn: parent
                    text: qsTr("Send Message")
                    onClicked: socialView.pushChatPage(playerPage.gameNetworkUser, playerPage.navigationStack)
                }
            }
        }
    }
}
