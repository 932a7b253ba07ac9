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
        id: mover
        property bool collidersActive: visible
        x: 0
        y: 100
        width: 20
        height: 20

        BoxCollider {
            id: moverCollider
            collisionTestingOnlyMode: true
        }
    }

    Item {
        id: still
        property bool collidersActive: visible
        x: 100
        y: 100
        width: 20
        height: 20

        BoxCollider {
            id: stillCollider
            collisionTestingOnlyMode: true
        }
    }

    SignalSpy {
        id: begins
        target: moverCollider.fixture
        signalName: "beginContact"
    }

    SignalSpy {
        id: ends
        target: moverCollider.fixture
        signalName: "endContact"
    }

    TestCase {
        name: "ColliderBase"

        function init() {
            mover.x = 0
            still.visible = true
            physicsWorld.step(1 / 60)
            begins.clear()
            ends.clear()
        }

        function test_collisionTestingOnlyMode() {
            verify(moverCollider.sensor)
            verify(!moverCollider.sleepingAllowed)
            verify(moverCollider.sleeping)
            compare(moverCollider.width, 20)
        }

        function test_movedEntityBeginsAndEndsContacts() {
            for (let x = 0; x <= 200; x += 10) {
                mover.x = x
                physicsWorld.step(1 / 60)
            }
            compare(begins.count, 1)
            compare(begins.signalArguments[0][0], stillCollider.fixture)
            // How a game finds the entity it touched.
            compare(begins.signalArguments[0][0].getBody().target, still)
            compare(ends.count, 1)
            // The entity went where it was moved; the simulation did not move it back.
            compare(mover.x, 200)
        }

        function test_invisibleEntityTakesNoPart() {
            mover.x = 100
            physicsWorld.step(1 / 60)
            compare(begins.count, 1)
            still.visible = false
            verify(!stillCollider.body.active)
            physicsWorld.step(1 / 60)
            compare(ends.count, 1)
        }
    }
}
