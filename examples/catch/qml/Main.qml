import QtQuick
import Daxum

// Catch: crates fall from the sky; move the basket with the arrow keys and catch as
// many as you can. A crate that reaches the ground is lost.
GameWindow {
    activeScene: scene

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: true
    }

    Scene {
        id: scene

        Keys.forwardTo: [catcher.controller]

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#4a90d9" }
                GradientStop { position: 1; color: "#b7dcf5" }
            }
        }

        PhysicsWorld {
            id: physicsWorld
            gravity.y: 9.81
        }

        Ground {
            id: ground
            width: scene.width
            y: scene.height - height
        }

        Catcher {
            id: catcher
            x: (scene.width - width) / 2
            y: ground.y - height
            maximumX: scene.width - width
            onCrateCaught: crate => {
                scoreBoard.score++
                catchBurst.burstAt(crate.x + crate.width / 2, crate.y + crate.height / 2)
            }
        }

        CatchBurst {
            id: catchBurst
            anchors.fill: parent
        }

        ScoreBoard {
            id: scoreBoard
            x: 8
            y: 8
        }

        Timer {
            readonly property real crateSize: 24

            interval: 1200
            running: true
            repeat: true
            onTriggered: entityManager.createEntityFromUrlWithProperties(Qt.resolvedUrl("Crate.qml"), {
                x: Math.random() * (scene.width - crateSize), y: 0, rotation: 0,
                width: crateSize, height: crateSize
            })
        }
    }
}
