import QtQuick
import QtTest
import Daxum

// The follow camera's position behind the player, in the negated 3D frame.
TestCase {
    id: testCase
    name: "TargetCamTransformHelper"

    Item {
        id: player
    }

    TargetCamTransformHelper {
        id: helper
        player: player
    }

    function compareVector(actual, expected) {
        const message = "got " + actual + ", expected " + expected
        fuzzyCompare(actual.x, expected.x, 1e-3, message)
        fuzzyCompare(actual.y, expected.y, 1e-3, message)
        fuzzyCompare(actual.z, expected.z, 1e-3, message)
    }

    function init() {
        helper.cameraDistanceHorizontal = -120
        helper.cameraDistanceVertical = -40
    }

    function test_targetPosition_data() {
        return [
            { tag: "heading right", x: 0, y: 0, rotation: 0, expected: Qt.vector3d(120, 0, -40) },
            { tag: "heading down", x: 0, y: 0, rotation: 90, expected: Qt.vector3d(0, 120, -40) },
            { tag: "heading left", x: 0, y: 0, rotation: 180, expected: Qt.vector3d(-120, 0, -40) },
            { tag: "moved player", x: 100, y: 50, rotation: 0, expected: Qt.vector3d(20, -50, -40) },
            { tag: "moved and turned", x: 100, y: 50, rotation: 90, expected: Qt.vector3d(-100, 70, -40) }
        ]
    }

    function test_targetPosition(data) {
        player.x = data.x
        player.y = data.y
        player.rotation = data.rotation
        compareVector(helper.targetPosition, data.expected)
    }

    function test_distancesMoveTheTarget() {
        player.x = 0
        player.y = 0
        player.rotation = 0
        helper.cameraDistanceHorizontal = -50
        helper.cameraDistanceVertical = -10
        compareVector(helper.targetPosition, Qt.vector3d(50, 0, -10))
    }
}
