import QtQuick

// A short line that sweeps along the bottom of its parent from left to right while
// `loading`; it fades in and out and starts every sweep at the left edge.
Rectangle {
    id: indicator

    property bool loading: false
    property Item animationContainer: parent

    width: 60
    height: 1
    z: 10
    x: -width
    y: parent ? parent.height - 1 : 0
    color: tintColor
    opacity: loading ? 1 : 0

    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }

    onOpacityChanged: {
        if (opacity === 1) {
            x = -width
            sweep.restart()
        } else if (opacity === 0) {
            sweep.stop()
        }
    }

    NumberAnimation {
        id: sweep

        objectName: "sweep"
        target: indicator
        property: "x"
        from: -indicator.width
        to: 1.2 * (indicator.animationContainer ? indicator.animationContainer.width : 0)
        duration: 2500
        easing.type: Easing.InOutQuad
        loops: Animation.Infinite
    }
}
