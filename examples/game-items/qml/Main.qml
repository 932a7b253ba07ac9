import QtQuick
import Daxum

// Game items: a level wider than the window, seen through a camera (drag to move it, turn the wheel
// to zoom), with far hills that move slower than the ground, clouds that scroll without end, a figure
// that walks a path, a campfire of particles, a glowing wisp (a video with a mask), music, and a slot
// machine to spin.
GameWindow {
    activeScene: scene

    EntityManager {
        id: entityManager
        entityContainer: level
    }

    Scene {
        id: scene

        // Drawn for a landscape scene: a window wider than the scene shows more of the level,
        // a portrait one shows the scene whole between bars above and below.
        width: 480
        height: 320

        Rectangle {
            x: scene.gameWindowAnchorItem.x
            width: scene.gameWindowAnchorItem.width
            height: scene.height
            gradient: Gradient {
                GradientStop { position: 0; color: "#5b9bd5" }
                GradientStop { position: 1; color: "#cfe6f7" }
            }
        }

        ParallaxScrollingBackground {
            sourceImage: Qt.resolvedUrl("../assets/clouds.png")
            movementVelocity: Qt.point(-20, 0)
        }

        // The camera shows the level from the window's left edge, also where the window is wider
        // than the scene; the level is as high as the scene.
        Item {
            x: scene.gameWindowAnchorItem.x
            width: scene.gameWindowAnchorItem.width
            height: scene.height

            Level {
                id: level
            }
        }

        Camera {
            id: camera

            x: scene.gameWindowAnchorItem.x
            gameWindowSize: Qt.point(scene.gameWindowAnchorItem.width, scene.height)
            entityContainer: level
            limitLeft: 0
            limitRight: level.width
            limitTop: 0
            limitBottom: level.height
        }

        CameraReadout {
            camera: camera
            x: 8
            y: 8
        }

        SlotPanel {
            anchors.right: scene.gameWindowAnchorItem.right
            anchors.bottom: scene.bottom
            anchors.margins: 8
        }

        BackgroundMusic {
            source: Qt.resolvedUrl("../assets/music.wav")
        }
    }
}
