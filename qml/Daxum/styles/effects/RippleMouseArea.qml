import QtQuick
import "../"

// A mouse area that drives a ripple effect from its presses (Android look) and shows
// a hover highlight (desktop look). Both are made on the first press or hover, so
// that the many rows of a long list carry neither.
MouseArea {
    id: area

    property bool rippleEffectEnabled: true
    property bool hoverEffectEnabled: hoverEnabled
    property int pressedDuration: circularBackground ? 2 * radius : Math.max(width, height)
    property int clickedDuration: 150
    property point touchPoint: circularBackground ? Qt.point(mouseX, mouseY) : Qt.point(width / 2, height / 2)
    property bool fixedPosition: true
    property bool centerAnimation: false
    property bool cancelOnMouseMove: true
    property real radius: circularBackground ? 0.75 * Math.min(width, height) : 0
    property real hoverEffectRadius: 0
    property bool circularBackground: true
    property color backgroundColor: Qt.rgba(0, 0, 0, 0.05)
    property color fillColor: Qt.rgba(0, 0, 0, 0.05)
    property bool overridePressedState: false
    property bool internalPressed: pressed || overridePressedState
    property real pressX: 0
    property real pressY: 0
    property real pressDelta: pressed && cancelOnMouseMove ? Math.abs(mouseX - pressX) + Math.abs(mouseY - pressY) : 0

    hoverEnabled: Theme.isDesktop
    // Hidden while disabled, so that it does not change the cursor shape.
    visible: enabled
    clip: radius === 0

    onPressed: mouse => {
        pressX = mouse.x
        pressY = mouse.y
        _.ensureEffect().startTimer.start()
    }

    onContainsMouseChanged: {
        if (containsMouse)
            _.ensureFeedback()
    }

    onReleased: mouse => {
        const effect = _.ensureEffect()
        effect.duration = clickedDuration
        if (centerAnimation)
            effect.startEffect()
        else
            effect.startEffect(mouse.x, mouse.y)
    }

    onCanceled: _.ensureEffect().stopEffect()

    onPressDeltaChanged: {
        if (cancelOnMouseMove && pressDelta > Theme.dp(100))
            _.ensureEffect().stopEffectAndCancel()
    }

    onOverridePressedStateChanged: {
        if (!overridePressedState)
            return
        const effect = _.ensureEffect()
        if (!effect.running) {
            effect.duration = clickedDuration
            effect.startEffect()
        }
    }

    onInternalPressedChanged: {
        if (internalPressed)
            return
        // Without a ripple yet there is nothing shown to fade out.
        if (!_.feedback)
            return
        const effect = _.feedback.ripple
        effect.startTimer.stop()
        if (!effect.running)
            effect.stopEffect()
    }

    QtObject {
        id: _

        property Item feedback: null

        function ensureFeedback() {
            if (feedback)
                return feedback
            feedback = feedbackComponent.createObject(area)
            // Bound only once made: a press already down places the ripple as a new
            // press would, and the first hover fades the highlight in like every later one.
            feedback.ripple.mousePressed = Qt.binding(() => area.internalPressed)
            feedback.hoverHighlight.opacity = Qt.binding(() => area.enabled && area.containsMouse ? 1 : 0)
            return feedback
        }

        function ensureEffect() {
            return ensureFeedback().ripple
        }
    }

    Component {
        id: feedbackComponent

        // Below the area's own children: the ripple's container, then the hover highlight.
        Item {
            readonly property RippleEffect ripple: effect
            readonly property Rectangle hoverHighlight: highlight

            anchors.fill: parent
            z: -1

            Item {
                anchors.fill: parent
                visible: area.rippleEffectEnabled

                RippleEffect {
                    id: effect
                    mouseArea: area
                    mousePressed: false
                    touchPoint: area.touchPoint
                    fixedPosition: area.fixedPosition
                    radius: area.radius
                    circularBackground: area.circularBackground
                    backgroundColor: area.backgroundColor
                    fillColor: area.fillColor

                    readonly property Timer startTimer: Timer {
                        interval: 250
                        onTriggered: {
                            effect.duration = area.pressedDuration
                            if (area.centerAnimation)
                                effect.startEffect()
                            else
                                effect.startEffect(area.mouseX, area.mouseY)
                        }
                    }

                    // A cancelled press hides the area for a moment; afterwards it follows `enabled` again.
                    onShouldCancelChanged: {
                        if (!shouldCancel)
                            area.visible = Qt.binding(() => area.enabled)
                    }
                }
            }

            Rectangle {
                id: highlight
                anchors.fill: parent
                visible: Theme.isDesktop && area.hoverEffectEnabled
                opacity: 0
                color: area.backgroundColor
                radius: area.hoverEffectRadius

                Behavior on opacity { NumberAnimation { duration: 150 } }
            }
        }
    }
}
