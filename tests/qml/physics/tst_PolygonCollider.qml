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
        height: 40

        PolygonCollider {
            id: collider
            vertices: [Qt.point(0, 0), Qt.point(40, 0), Qt.point(0, 40)]
        }
    }

    TestCase {
        name: "PolygonCollider"

        function test_verticesInEntityPixels() {
            compare(collider.objectName, "PolygonCollider")
            compare(collider.colliderType, "polygon")
            compare(physicsWorld.bodyAt(Qt.point(105, 105)), collider.body)
            compare(physicsWorld.bodyAt(Qt.point(135, 135)), null)
        }
    }
}
