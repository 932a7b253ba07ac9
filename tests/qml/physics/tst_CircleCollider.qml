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
        width: 64
        height: 64

        CircleCollider {
            id: collider
        }
    }

    TestCase {
        name: "CircleCollider"

        function test_fallsWithoutDensity() {
            compare(collider.body.getMass(), 1)
            physicsWorld.gravity.y = 9.81
            for (let i = 0; i < 30; ++i)
                physicsWorld.step(1 / 60)
            physicsWorld.gravity.y = 0
            verify(entity.y > 135, "fell to " + entity.y)
            collider.linearVelocity = Qt.point(0, 0)
            entity.y = 100
            physicsWorld.step(0)
        }

        function test_radiusDefaultsTo32() {
            compare(collider.objectName, "circleCollider")
            compare(collider.colliderType, "circle")
            compare(collider.radius, 32)
            compare(physicsWorld.bodyAt(Qt.point(132, 132)), collider.body)
            compare(physicsWorld.bodyAt(Qt.point(132, 101)), collider.body)
            // The corner of the bounding square lies outside the circle.
            compare(physicsWorld.bodyAt(Qt.point(102, 102)), null)
        }
    }
}
