import QtQuick
import QtTest
import Daxum

Item {
    width: 400
    height: 300

    PhysicsWorld {
        id: physicsWorld
    }

    Item {
        id: entity
        property bool collidersActive: visible
        x: 100
        y: 100
        width: 40
        height: 20
        transformOrigin: Item.TopLeft

        BoxCollider {
            id: collider
        }
    }

    TestCase {
        name: "BoxCollider"

        function init() {
            collider.x = 0
            entity.rotation = 0
            physicsWorld.step(0)
        }

        function test_takesTheEntitysSize() {
            compare(collider.objectName, "boxCollider")
            compare(collider.colliderType, "box")
            compare(collider.fixture.width, 40)
            compare(collider.fixture.height, 20)
            compare(collider.bodyType, Body.Dynamic)
            compare(physicsWorld.bodyAt(Qt.point(101, 101)), collider.body)
            compare(physicsWorld.bodyAt(Qt.point(139, 119)), collider.body)
            compare(physicsWorld.bodyAt(Qt.point(141, 101)), null)
        }

        function test_fallsWithoutDensity() {
            compare(collider.density, 0)
            compare(collider.body.getMass(), 1)
            physicsWorld.gravity.y = 9.81
            for (let i = 0; i < 30; ++i)
                physicsWorld.step(1 / 60)
            physicsWorld.gravity.y = 0
            // Half a second under 9.81 m/s^2: about 1.2 m, 40 px.
            verify(entity.y > 135, "fell to " + entity.y)
            collider.linearVelocity = Qt.point(0, 0)
            entity.y = 100
        }

        function test_offsetTurnsWithTheEntity() {
            collider.x = 5
            physicsWorld.step(0)
            compare(physicsWorld.bodyAt(Qt.point(102, 101)), null)
            compare(physicsWorld.bodyAt(Qt.point(143, 101)), collider.body)
            entity.rotation = 90
            physicsWorld.step(0)
            // The entity's x axis now points down the screen.
            compare(physicsWorld.bodyAt(Qt.point(90, 102)), null)
            compare(physicsWorld.bodyAt(Qt.point(90, 143)), collider.body)
        }
    }
}
