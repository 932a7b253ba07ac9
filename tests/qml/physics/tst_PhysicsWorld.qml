import QtQuick
import QtTest
import Daxum

Item {
    id: scene
    width: 400
    height: 300

    PhysicsWorld {
        id: physicsWorld
    }

    Item {
        id: entity
        property bool collidersActive: visible
        x: 100
        y: 50
        width: 40
        height: 20

        BoxCollider {
            id: collider
        }
    }

    TestCase {
        name: "PhysicsWorld"

        function test_defaults() {
            compare(physicsWorld.width, 400)
            compare(physicsWorld.height, 300)
            compare(physicsWorld.z, 1)
            compare(physicsWorld.gravity, Qt.point(0, 0))
            fuzzyCompare(physicsWorld.timeStep, 1 / 30, 1e-6)
            physicsWorld.updatesPerSecondForPhysics = 60
            fuzzyCompare(physicsWorld.timeStep, 1 / 60, 1e-6)
            compare(physicsWorld.debugDraw.opacity, 0.5)
            compare(physicsWorld.debugDraw.world, physicsWorld)
            compare(physicsWorld.debugDrawVisible, System.debugBuild)
        }

        function test_collidersJoinTheFirstWorld() {
            compare(Box2D.defaultWorld, physicsWorld)
            compare(collider.body.world, physicsWorld)
        }

        function test_withoutGravityBodiesStayStill() {
            for (let i = 0; i < 30; ++i)
                physicsWorld.step(1 / 60)
            compare(entity.x, 100)
            compare(entity.y, 50)
        }
    }
}
