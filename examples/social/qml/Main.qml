import QtQuick
import Daxum

// Social view: the game's social pages over the game's scene, opening on the player's own
// profile, where the player changes name and country. From there the game opens the
// highscores of its default leaderboard, where a pressed row opens that player's profile
// with a way to write to him, and a search for players, where a found player opens the
// chat with him. The server, game id and secret are given by main.cpp.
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
    }

    // Beside the scene, at the window's own scale, as a game's menus are.
    SocialView {
        id: socialView

        gameNetworkItem: gameNetwork
        multiplayerItem: multiplayer
        // The game's own ways on from the player's own profile.
        profileUserDelegate: Component {
            SocialUserDelegate {
                id: gameButtons

                visible: !!gameNetworkUser && gameNetworkUser.userId === gameNetwork.user.userId
                height: visible ? buttons.height : 0

                Column {
                    id: buttons

                    x: dp(Theme.navigationBar.defaultBarItemPadding)

                    SocialViewButton {
                        text: qsTr("Highscores")
                        onClicked: socialView.pushLeaderboardPage(undefined, undefined, gameButtons.parentPage.navigationStack)
                    }

                    SocialViewButton {
                        text: qsTr("Inbox")
                        onClicked: socialView.pushInboxPage(gameButtons.parentPage.navigationStack)
                    }

                    SocialViewButton {
                        text: qsTr("Find Players")
                        onClicked: socialView.pushNewMessagePage(gameButtons.parentPage.navigationStack)
                    }
                }
            }
        }
    }
}
