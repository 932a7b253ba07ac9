import QtQuick
import QtMultimedia
import "qrc:/qml/DaxumGames/video"

// A glowing wisp that hovers over the level and swells and shrinks: a video whose frames carry their
// mask below the picture, so that the sky and the hills show around it.
AlphaVideo {
    id: wisp

    source: Qt.resolvedUrl("../assets/wisp.ogv")
    loops: MediaPlayer.Infinite
    muted: true

    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Wisp")

    // The players start once the window stands: started while it is still being built, a player
    // can wait too long for its picture's surface.
    Timer {
        interval: 1000
        running: true
        onTriggered: wisp.play()
    }
}
