import QtQuick

// A bone of a converted skeleton: its setup pose and its current pose, which the
// skeleton's animations drive. reset() returns the current pose to the setup pose.
QtObject {
    property QtObject bone: null

    property Rotation setupRot: Rotation {}
    property Translate setupTrans: Translate {}
    property Scale setupScale: Scale {}

    property Rotation rot: Rotation {}
    property Translate trans: Translate {}
    property Scale scale: Scale {}

    function reset() {
        rot.angle = setupRot.angle
        trans.x = setupTrans.x
        trans.y = setupTrans.y
        scale.xScale = setupScale.xScale
        scale.yScale = setupScale.yScale
    }

    Component.onCompleted: reset()
}
