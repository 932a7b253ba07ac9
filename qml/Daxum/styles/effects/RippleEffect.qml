import QtQuick
import "../"

// The Material touch ripple: a faint background shape while pressed and a circle
// growing from the touch point towards the centre, then a short fade-out. Shown only
// under the Android look.
Rectangle {
    id: effect

    property bool circularBackground: true
    property color backgroundColor: Qt.rgba(0, 0, 0, 0.05)
    property color fillColor: Qt.rgba(0, 0, 0, 0.05)
    property alias running: rippleAnimation.running
    property alias duration: growAnimation.duration
    property Item mouseArea: null
    property bool mousePressed: !!mouseArea && mouseArea.pressed
    property point touchPoint: !mouseArea ? Qt.point(0, 0)
                               : (circularBackground ? Qt.point(mouseArea.mouseX, mouseArea.mouseY)
                                                     : Qt.point(mouseArea.width / 2, mouseArea.height / 2))
    property bool fixedPosition: true
    property real animHeight: 0
    property real fromAnimHeight: maxAnimHeight / 10
    property real maxAnimHeight: Math.max(height, width) * (circularBackground ? 1 : 1.25)
    property real pressedX: width / 2
    property real pressedY: height / 2
    property bool animating: false
    property bool shouldCancel: false
    readonly property bool visibleValue: Theme.isAndroid && (rippleAnimation.running || fadeOut.running || mousePressed)

    radius: circularBackground && parent ? 0.75 * Math.min(parent.width, parent.height) : 0
    width: circularBackground ? 2 * radius : (parent ? parent.width : 0)
    height: circularBackground ? width : (parent ? parent.height : 0)
    color: backgroundColor
    visible: visibleValue

    function startEffect(xPosition, yPosition) {
        if (!Theme.isAndroid)
            return
        fadeOut.stop()
        rippleAnimation.stop()
        if (!animating) {
            fromAnimHeight = maxAnimHeight / 10
            pressedX = xPosition === undefined ? width / 2 : xPosition - x
            pressedY = yPosition === undefined ? height / 2 : yPosition - y
        } else {
            fromAnimHeight = animHeight
            duration = duration * (1 - animHeight / maxAnimHeight)
        }
        opacity = 1
        animating = true
        rippleAnimation.start()
    }

    function stopEffect() {
        rippleAnimation.stop()
        animating = false
        fadeOut.start()
    }

    // Fades out and takes the press away from the mouse area, so no click follows.
    function stopEffectAndCancel() {
        if (fadeOut.running || shouldCancel)
            return
        shouldCancel = true
        stopEffect()
    }

    onMousePressedChanged: {
        if (!mousePressed)
            return
        if (fixedPosition) {
            x = touchPoint.x - width / 2
            y = touchPoint.y - height / 2
        } else {
            x = Qt.binding(() => touchPoint.x - width / 2)
            y = Qt.binding(() => touchPoint.y - height / 2)
        }
        opacity = 1
        animHeight = 0
    }

    Rectangle {
        width: effect.animHeight
        height: effect.animHeight
        radius: width / 2
        x: effect.pressedX - width / 2
        y: effect.pressedY - height / 2
        color: effect.fillColor
    }

    SequentialAnimation {
        id: rippleAnimation

        ParallelAnimation {
            NumberAnimation {
                id: growAnimation
                target: effect
                property: "animHeight"
                from: effect.fromAnimHeight
                to: effect.maxAnimHeight
                duration: 500
            }
            NumberAnimation {
                target: effect
                property: "pressedX"
                to: effect.width / 2
                duration: growAnimation.duration
            }
            NumberAnimation {
                target: effect
                property: "pressedY"
                to: effect.height / 2
                duration: growAnimation.duration
            }
        }
        ScriptAction {
            script: {
                if (!effect.mousePressed)
                    effect.stopEffect()
            }
        }
    }

    NumberAnimation {
        id: fadeOut
        target: effect
        property: "opacity"
        to: 0
        duration: 100
        // Without a mouse area (controls that take their own input) the pending
        // cancel must still end, or no later press could cancel again.
        onStopped: {
            if (!effect.shouldCancel)
                return
            if (effect.mouseArea)
                effect.mouseArea.visible = false
            showTimer.start()
        }
    }

    Timer {
        id: showTimer
        interval: 100
        onTriggered: {
            if (effect.mouseArea)
                effect.mouseArea.visible = true
            effect.shouldCancel = false
        }
    }
}
