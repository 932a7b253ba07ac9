import QtQuick
import QtTest
import Daxum

// A bone body follows its bone while kinematic, and moves the bone after itself
// once it falls as a dynamic body; it lives in the world named physicsWorld.
TestCase {
    id: testCase
    name: "BoneBody"

    Component {
        id: skeletonInAWorld

        Item {
            property alias world: physicsWorld
            property alias hip: hip
            property alias thigh: thigh
            property alias boneBody: boneBody

            PhysicsWorld {
                id: physicsWorld
                running: false
                gravity.y: 10
            }
            BoneTransform {
                id: hip
                x: 100
                y: 50
            }
            BoneTransform {
                id: thigh
                parentBone: hip
                x: 20
                rotation: 45
            }
            BoneBody {
                id: boneBody
                bone: thigh
            }
        }
    }

    function test_bodyLivesInThePhysicsWorld() {
        const root = createTemporaryObject(skeletonInAWorld, testCase)
        compare(root.boneBody.body.world, root.world)
        compare(root.boneBody.body.target, root.boneBody)
        compare(root.boneBody.bodyType, Body.Kinematic)
        const chain = root.boneBody.body.fixtures[0]
        compare(chain.vertices.length, 9)
        fuzzyCompare(chain.vertices[0].x, 25.8469 * 0.2, 1e-6)
        fuzzyCompare(chain.vertices[8].y, -122.11 * 0.2, 1e-6)
    }

    function test_kinematicBodyFollowsTheBone() {
        const root = createTemporaryObject(skeletonInAWorld, testCase)
        verify(root.boneBody.boneDirty)
        root.hip.x = 200
        compare(root.boneBody.x, 220)
        compare(root.boneBody.y, 50)
        fuzzyCompare(root.boneBody.rotation, 45, 1e-9)
    }

    function test_dynamicBodyMovesTheBone() {
        const root = createTemporaryObject(skeletonInAWorld, testCase)
        root.boneBody.updatePosition()
        root.boneBody.bodyType = Body.Dynamic
        root.world.step(1 / 60)
        root.world.step(1 / 60)
        verify(!root.boneBody.boneDirty)
        verify(root.boneBody.y > 50, "the body falls")
        fuzzyCompare(root.thigh.x, (root.boneBody.x - 100) * 5, 1e-6)
        fuzzyCompare(root.thigh.y, (root.boneBody.y - 50) * 5, 1e-6)
    }

    function test_contactsOfTheChainReachTheBody() {
        const root = createTemporaryObject(skeletonInAWorld, testCase)
        const chain = root.boneBody.body.fixtures[0]
        const seen = []
        root.boneBody.body.beginContact.connect(other => seen.push(["begin", other]))
        root.boneBody.body.endContact.connect(other => seen.push(["end", other]))
        chain.beginContact(chain, Qt.point(0, 1))
        chain.endContact(chain)
        compare(seen, [["begin", chain], ["end", chain]])
    }
}
