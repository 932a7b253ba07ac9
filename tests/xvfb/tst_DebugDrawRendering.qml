import QtQuick
import QtQuick.Window
import QtTest
import Daxum 4.0

// The debug view of a physics world drawn in a real window: after a step the
// shapes appear where their bodies are, and nothing elsewhere.
TestCase {
    name: "DebugDrawRendering"

    Window {
        id: window
        width: 200
        height: 200
        color: "black"

        PhysicsWorld {
            id: physicsWorld
            debugDrawVisible: true

            Item {
                x: 50
                y: 50
                width: 40
                height: 40
                Body {
                    Box {
                        width: 40
                        height: 40
                    }
                }
            }
        }
    }

    function isBlack(x, y) {
        return Qt.colorEqual(grabImage(window.contentItem).pixel(x, y), "black")
    }

    function test_shapesAreDrawnAfterAStep() {
        window.show()
        waitForRendering(window.contentItem)
        physicsWorld.step(1 / 60)
        tryVerify(() => !isBlack(70, 70), 2000)
        verify(isBlack(150, 150))
    }
}
