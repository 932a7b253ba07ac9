import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../examples/catch/qml" as Catch

// A crate of the catch example that touches the basket and the ground in the same
// physics step scores once and goes back to the pool once; its still picture does not
// repaint on every frame.
Item {
    id: scene

    width: 480
    height: 320

    // Stepped by the test.
    PhysicsWorld {
        id: physicsWorld

        running: false
    }

    EntityManager {
        id: entityManager

        entityContainer: scene
        poolingEnabled: true
    }

    Catch.Ground {
        id: ground

        width: scene.width
        y: 200
    }

    // Over the ground's top edge, so that a crate between the two touches both.
    Catch.Catcher {
        id: catcher

        y: ground.y - height
        onCrateCaught: crate => caught.push(crate)
    }

    property var caught: []

    TestCase {
        name: "Crate"
        when: windowShown

        function crateAt(x, y) {
            return entityManager.getEntityById(entityManager.createEntityFromUrlWithProperties(
                Qt.resolvedUrl("../../../examples/catch/qml/Crate.qml"),
                {"x": x, "y": y, "width": 24, "height": 24}))
        }

        function test_a_crate_on_the_basket_and_the_ground_counts_once() {
            LogMessages.clear()
            const crate = crateAt(20, ground.y - 12)
            physicsWorld.step(1 / 60)
            verify(!crate.visible)
            compare(scene.caught, [crate])
            verify(!LogMessages.texts.some(text => text.indexOf("EntityManager") >= 0), LogMessages.texts.join("\n"))

            // The pool holds it once: two new crates are two different ones.
            const first = crateAt(300, 20)
            const second = crateAt(360, 20)
            verify(first !== second)
            verify(first.visible && second.visible)
        }

        // A running atlas sprite repaints on every frame, whatever it shows.
        function test_the_picture_stands_still() {
            const sprite = findChild(crateAt(100, 20), "texturePackerSpriteInternal")
            compare(sprite.frameNames, ["crate"])
            verify(!sprite.running)
        }
    }
}
