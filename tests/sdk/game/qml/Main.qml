import QtQuick
import Daxum

// The game window and a scene of the SDK's modules, a physics world of its native
// types; says so and ends once they are up.
GameWindow {
    Scene {
        PhysicsWorld {
            gravity.y: 9.81
        }

        Text {
            anchors.centerIn: parent
            text: "Catch"
        }
    }

    Timer {
        running: true
        interval: 0
        onTriggered: {
            console.log("game started")
            Qt.quit()
        }
    }
}
