import QtQuick
import Qt3D.Core

// A follow camera's position: cameraDistanceHorizontal behind the player along its
// heading, in the negated 3D frame Render3D draws in, and cameraDistanceVertical
// off the ground. Bind the scene's cameraPosition to targetPosition.
Item {
    id: helper

    property Item player: null
    property alias cameraTransform: cameraTransform
    property vector3d targetPosition: Qt.vector3d(targetX, targetY, targetZ)
    property alias targetX: cameraTransform.matrix.m14
    property alias targetY: cameraTransform.matrix.m24
    property real targetZ: cameraDistanceVertical
    property real cameraDistanceHorizontal: -120
    property real cameraDistanceVertical: -40

    Transform {
        id: cameraTransform

        matrix: {
            const follow = Qt.matrix4x4()
            if (helper.player) {
                follow.translate(Qt.vector3d(-helper.player.x, -helper.player.y, 0))
                follow.rotate(helper.player.rotation, Qt.vector3d(0, 0, 1))
            }
            follow.translate(Qt.vector3d(-helper.cameraDistanceHorizontal, 0, 0))
            return follow
        }
    }
}
