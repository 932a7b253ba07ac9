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
    readonly property bool running: !!_animations && _animations.ripple.running
    property real duration: 500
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
    readonly property bool visibleValue: Theme.isAndroid
                                         && (running || (!!_animations && _animations.fadeOut.running) || mousePressed)
    // Made on the first start or stop, so that the many rows of a long list that are
    // never pressed carry no animations.
    property QtObject _animations: null

    radius: circularBackground && parent ? 0.75 * Math.min(parent.width, parent.height) : 0
    width: circularBackground ? 2 * radius : (parent ? parent.width : 0)
    height: circularBackground ? width : (parent ? parent.height : 0)
    color: backgroundColor
    visible: visibleValue

    function _ensureAnimations() {
        if (!_animations)
            _animations = animationsComponent.createObject(effect)
        return _animations
    }

    function startEffect(xPosition, yPosition) {
        if (!Theme.isAndroid)
            return
        const animations = _ensureAnimations()
        animations.fadeOut.stop()
        animations.ripple.stop()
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
        animations.ripple.start()
    }

    function stopEffect() {
        const animations = _ensureAnimations()
        animations.ripple.stop()
        animating = false
        animations.fadeOut.start()
    }

    // Fades out and takes the press away from the mouse area, so no click follows.
    function stopEffectAndCancel() {
        if ((_animations && _animations.fadeOut.running) || shouldCancel)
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

    Component {
        id: animationsComponent

        QtObject {
            readonly property SequentialAnimation ripple: SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation {
                        target: effect
                        property: "animHeight"
                        from: effect.fromAnimHeight
                        to: effect.maxAnimHeight
                        duration: effect.duration
                    }
                    NumberAnimation {
                        target: effect
                        property: "pressedX"
                        to: effect.width / 2
                        duration: effect.duration
                    }
                    NumberAnimation {
                        target: effect
                        property: "pressedY"
                        to: effect.height / 2
                        duration: effect.duration
                    }
                }
                ScriptAction {
                    script: {
                        if (!effect.mousePressed)
                            effect.stopEffect()
                    }
                }
            }

            readonly property NumberAnimation fadeOut: NumberAnimation {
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
                    effect._animations.showTimer.start()
                }
            }

            readonly property Timer showTimer: Timer {
                interval: 100
                onTriggered: {
                    if (effect.mouseArea)
                        effect.mouseArea.visible = true
                    effect.shouldCancel = false
                }
            }
        }
    }
}
