import QtQuick
import QtTest
import Daxum
import "../../../examples/catch/qml" as Catch

// The basket of the catch example: its still picture does not repaint on every frame.
Item {
    id: scene

    width: 480
    height: 320

    PhysicsWorld {
        running: false
    }

    EntityManager {
        id: entityManager

        entityContainer: scene
    }

    Catch.Catcher {
        id: catcher
    }

    TestCase {
        name: "Catcher"
        when: windowShown

        // A running atlas sprite repaints on every frame, whatever it shows.
        function test_the_picture_stands_still() {
            const sprite = findChild(catcher, "texturePackerSpriteInternal")
            compare(sprite.frameNames, ["catcher"])
            verify(!sprite.running)
        }
    }
}
