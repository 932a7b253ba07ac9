import QtQuick
import Daxum

// Two video players: one declared with the window, one created once the first has its
// player ready. The game ends by itself when both have.
GameWindow {
    id: gameWindow

    property int readyPlayers: 0

    function playerShown() {
        readyPlayers += 1
        if (readyPlayers === 1)
            laterPlayer.createObject(scene, { x: 240 })
        else
            Qt.quit()
    }

    activeScene: scene

    Scene {
        id: scene

        YouTubeWebPlayer {
            width: 240
            videoId: "first"
            onPlayerReady: gameWindow.playerShown()
        }
    }

    Component {
        id: laterPlayer

        YouTubeWebPlayer {
            width: 240
            videoId: "second"
            onPlayerReady: gameWindow.playerShown()
        }
    }
}
