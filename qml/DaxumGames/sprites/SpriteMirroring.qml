import QtQuick

// Flips a sprite horizontally, vertically or both within its own rectangle: a
// scale by -1 about the origin, then a move back by the flipped size.
Matrix4x4 {
    property bool mirrorX: false
    property bool mirrorY: false
    property real width: 0
    property real height: 0

    matrix: Qt.matrix4x4(mirrorX ? -1 : 1, 0, 0, mirrorX ? width : 0,
                         0, mirrorY ? -1 : 1, 0, mirrorY ? height : 0,
                         0, 0, 1, 0,
                         0, 0, 0, 1)
}
