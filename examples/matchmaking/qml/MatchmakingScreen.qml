import QtQuick
import Daxum

// The multiplayer screens of the game: the title bar over the matchmaking screen. The
// screens read their colours and fonts by name from the document that hosts them; these
// are the ones they read that the multiplayer view does not declare yet.
MultiplayerView {
    id: multiplayerView

    property color tintLightColor: Qt.tint(Qt.lighter(tintColor, 1.2), "#50FFFFFF")
    property color tintTransparentColor: Qt.rgba(tintLightColor.r, tintLightColor.g, tintLightColor.b, 0.5)
    property color tintContrastColor: "#34e643"
    property color bodyColor: "#484848"
    property color separatorColor: "#f4f4f4"
    property string iconFontName: iconFont.name
    property alias headerFont: headerFont

    FontLoader {
        id: iconFont

        source: "qrc:/qml/Daxum/resources/fa.ttf"
    }

    FontLoader {
        id: headerFont

        source: "qrc:/qml/DaxumGames/gamenetwork/gnView/fonts/Dosis-Regular.ttf"
    }

    Navbar {
        id: navbar

        titleText: qsTr("Matchmaking")
        onBackAction: multiplayerView.show("match")
    }

    MatchMakingView {
        anchors.fill: parent
        anchors.topMargin: navbar.height
        visible: multiplayerView.state === "match"
    }
}
