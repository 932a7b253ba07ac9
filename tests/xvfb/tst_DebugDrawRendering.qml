import QtQuick
import QtTest
import Daxum 4.0

// The debug view of a physics world drawn in a real window: the shapes appear
// after a step, where their bodies are.
TestCase {
    id: testCase
    name: "DebugDrawRendering"
    when: windowShown
    width: 200
    height: 200

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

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

    function isBlack(image, x, y) {
        return image.pixel(x, y) === Qt.rgba(0, 0, 0, 1)
    }

    function test_shapesAreDrawnAfterAStep() {
        physicsWorld.debugDraw.opacity = 1
        physicsWorld.step(1 / 60)
        tryVerify(() => !isBlack(grabImage(testCase), 70, 70), 2000)
        verify(isBlack(grabImage(testCase), 150, 150))
    }
}
