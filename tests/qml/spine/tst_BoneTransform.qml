import QtQuick
import QtTest
import Daxum

// A bone transform places what it transforms in its parent bone's frame and
// reports its origin and angle in the coordinates of the transformed items.
TestCase {
    id: testCase
    name: "BoneTransform"

    Component {
        id: boneChain

        Item {
            property alias shoulder: shoulder
            property alias elbow: elbow
            property alias forearm: forearm

            BoneTransform {
                id: shoulder
                x: 10
                y: 20
                rotation: 90
            }
            BoneTransform {
                id: elbow
                parentBone: shoulder
                x: 5
                rotation: 30
            }
            Item {
                id: forearm
                transform: [elbow]
            }
        }
    }

    function fuzzyComparePoint(actual, expected) {
        fuzzyCompare(actual.x, expected.x, 1e-9)
        fuzzyCompare(actual.y, expected.y, 1e-9)
    }

    function test_worldPositionAndRotation() {
        const root = createTemporaryObject(boneChain, testCase)
        // The shoulder turned by 90°: the elbow's (5, 0) points down.
        fuzzyComparePoint(root.elbow.worldPosition(), Qt.point(10, 25))
        fuzzyCompare(root.elbow.worldRotation(), 120, 1e-9)
        fuzzyComparePoint(root.forearm.mapToItem(root, 1, 0), Qt.point(10 - 0.5, 25 + Math.sqrt(3) / 2))
    }

    function test_aParentsMoveChangesTheChild() {
        const root = createTemporaryObject(boneChain, testCase)
        let changes = 0
        root.elbow.transformChanged.connect(() => ++changes)
        root.shoulder.rotation = 0
        verify(changes > 0)
        fuzzyComparePoint(root.elbow.worldPosition(), Qt.point(15, 20))
        fuzzyCompare(root.elbow.worldRotation(), 30, 1e-9)
        fuzzyComparePoint(root.forearm.mapToItem(root, 0, 0), Qt.point(15, 20))
    }
}
