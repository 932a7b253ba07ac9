import QtQuick
import "../"

// A mouse area that drives a ripple effect from its presses (Android look) and shows
// a hover highlight (desktop look). The ripple is made on the first press and the
// highlight while it shows, so that the many rows of a long list carry neither.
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
        if (!_.effect)
            return
        _.effect.startTimer.stop()
        if (!_.effect.running)
            _.effect.stopEffect()
    }

    QtObject {
        id: _

        property RippleEffect effect: null

        function ensureEffect() {
            if (!effect) {
                // Bound to the press only once made, so that a press already down
                // places the ripple as a new press would.
                effect = effectComponent.createObject(effectFrame, { mousePressed: false })
                effect.mousePressed = Qt.binding(() => area.internalPressed)
            }
            return effect
        }
    }

    Item {
        id: effectFrame
        anchors.fill: parent
        visible: area.rippleEffectEnabled
    }

    Component {
        id: effectComponent

        RippleEffect {
            id: effect
            mouseArea: area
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

    // Fades in and out with the pointer over the area; its content exists while it shows.
    Loader {
        anchors.fill: parent
        active: opacity > 0
        visible: Theme.isDesktop && area.hoverEffectEnabled
        opacity: area.enabled && area.containsMouse ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }

        sourceComponent: Rectangle {
            color: area.backgroundColor
            radius: area.hoverEffectRadius
        }
    }
}
