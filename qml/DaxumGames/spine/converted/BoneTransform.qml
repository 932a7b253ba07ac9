import QtQuick

// The transform of a skeleton bone, usable in an item's transform list: a
// translation by (x, y) and a rotation by `rotation` degrees, placed in the frame
// of `parentBone` when there is one. worldPosition() and worldRotation() give the
// bone's origin and angle in the coordinates of the items it transforms.
Matrix4x4 {
    id: boneTransform

    property real x: 0
    property real y: 0
    property real rotation: 0
    property BoneTransform parentBone: null

    // Raised whenever the bone or one of its parents moves or turns.
    signal transformChanged()

    function worldPosition() {
        return Qt.point(matrix.m14, matrix.m24)
    }

    function worldRotation() {
        return Math.atan2(matrix.m21, matrix.m11) * 180 / Math.PI
    }

    matrix: {
        const local = Qt.matrix4x4()
        local.translate(Qt.vector3d(x, y, 0))
        local.rotate(rotation, Qt.vector3d(0, 0, 1))
        return parentBone ? parentBone.matrix.times(local) : local
    }

    onMatrixChanged: transformChanged()
}
