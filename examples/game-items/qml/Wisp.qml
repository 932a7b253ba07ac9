import QtQuick
import QtMultimedia
import "qrc:/qml/DaxumGames/video"

// A glowing wisp that hovers over the level and swells and shrinks: a video whose frames carry their
// mask below the picture, so that the sky and the hills show around it.
AlphaVideo {
    source: Qt.resolvedUrl("../assets/wisp.ogv")
    loops: MediaPlayer.Infinite
    muted: true
    autoPlay: true

    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Wisp")
}
