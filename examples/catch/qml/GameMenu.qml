import QtQuick
import Daxum

// The game's ways to the online screens: matchmaking, friends, invitations, the inbox
// and the highscores.
Column {
    id: menu

    required property DaxumMultiplayer multiplayer

    signal highscoresClicked()

    spacing: 4

    Repeater {
        model: [
            { "text": qsTr("Play Online"), "open": () => menu.multiplayer.showMatchmaking() },
            { "text": qsTr("Friends"), "open": () => menu.multiplayer.showFriends() },
            { "text": qsTr("Invites"), "open": () => menu.multiplayer.showInvitesList() },
            { "text": qsTr("Inbox"), "open": () => menu.multiplayer.showInbox() },
            { "text": qsTr("Highscores"), "open": () => menu.highscoresClicked() }
        ]

        SimpleButton {
            required property var modelData

            width: 110
            pixelSize: 12
            text: modelData.text
            focusPolicy: Qt.NoFocus
            onClicked: modelData.open()
        }
    }
}
