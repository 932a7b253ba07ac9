import QtQuick

// A layer whose children move by `ratio` times the movement of the item it follows
// (by default its parent): below 1 they lag behind as if farther away, above 1 they
// run ahead as if nearer.
Item {
    id: parallax

    property Item parallaxPositionTarget: parent
    property point ratio: Qt.point(1, 1)

    property point __lastTargetPos: Qt.point(0, 0)

    function __takeTargetPosition() {
        if (parallaxPositionTarget)
            __lastTargetPos = Qt.point(parallaxPositionTarget.x, parallaxPositionTarget.y)
    }

    onParallaxPositionTargetChanged: __takeTargetPosition()
    Component.onCompleted: __takeTargetPosition()

    Connections {
        target: parallax.parallaxPositionTarget

        function onXChanged() {
            const targetX = parallax.parallaxPositionTarget.x
            parallax.x += (parallax.__lastTargetPos.x - targetX) * (1 - parallax.ratio.x)
            parallax.__lastTargetPos.x = targetX
        }

        function onYChanged() {
            const targetY = parallax.parallaxPositionTarget.y
            parallax.y += (parallax.__lastTargetPos.y - targetY) * (1 - parallax.ratio.y)
            parallax.__lastTargetPos.y = targetY
        }
    }
}
