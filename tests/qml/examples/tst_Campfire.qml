import QtQuick
import QtTest
import "../../../examples/game-items/qml" as GameItems

// The campfire of the game-items example stands in the level that the camera moves: its
// sparks move with the level, as the fire does, instead of staying where they are on
// the screen.
TestCase {
    name: "Campfire"
    when: windowShown

    Item {
        id: level

        GameItems.Campfire {
            id: fire

            x: 300
            y: 266
        }
    }

    function test_sparksMoveWithTheLevel() {
        const sparks = findChild(fire, "newParticleSystem")
        level.x = -200
        level.y = 30
        compare(Qt.point(sparks.x, sparks.y), Qt.point(0, 0))
        compare(fire.rotation, 0)
    }
}
