import QtQuick
import Daxum

// The game network's social pages, opening on the highscores of the default leaderboard:
// a pressed row opens that player's profile and from there a chat. Close leads back to
// the game.
SocialView {
    id: highscoresView

    initialPage: leaderboardPage
    onVisibleChanged: console.info("Screen:", visible ? "highscores" : "game")

    defaultLeftBarItem: TextButtonBarItem {
        text: qsTr("Close")
        Accessible.name: text
        onClicked: highscoresView.visible = false
    }
}
