import QtQuick
import "../"

// A mouse area that drives a ripple effect from its presses (Android look) and shows
// a hover highlight (desktop look).
MouseArea {
    id: area

    property bool rippleEffectEnabled: true
    property bool hoverEffectEnabled: hoverEnabled
    property int pressedDuration: Math.max(effect.width, effect.height)
    property int clickedDuration: 150
    property alias touchPoint: effect.touchPoint
    property alias fixedPosition: effect.fixedPosition
    property bool centerAnimation: false
    property bool cancelOnMouseMove: true
    property alias radius: effect.radius
    property alias hoverEffectRadius: hoverHighlight.radius
    property alias circularBackground: effect.circularBackground
    property alias backgroundColor: effect.backgroundColor
    property alias fillColor: effect.fillColor
    property bool overridePressedState: false
    property bool internalPressed: pressed || overridePressedState
    property real pressX: 0
    property real pressY: 0
    property real pressDelta: pressed && cancelOnMouseMove ? Math.abs(mouseX - pressX) + Math.abs(mouseY - pressY) : 0

    hoverEnabled: Theme.isDesktop
    // Hidden while disabled, so that it does not change the cursor shape.
    visible: enabled
    clip: effect.radius === 0

    onPressed: mouse => {
        pressX = mouse.x
        pressY = mouse.y
        startTimer.start()
    }

    onReleased: mouse => {
        effect.duration = clickedDuration
        if (centerAnimation)
            effect.startEffect()
        else
            effect.startEffect(mouse.x, mouse.y)
    }

    onCanceled: effect.stopEffect()

    onPressDeltaChanged: {
        if (cancelOnMouseMove && pressDelta > Theme.dp(100))
            effect.stopEffectAndCancel()
    }

    onOverridePressedStateChanged: {
        if (overridePressedState && !effect.running) {
            effect.duration = clickedDuration
            effect.startEffect()
        }
    }

    onInternalPressedChanged: {
        if (internalPressed)
            return
        startTimer.stop()
        if (!effect.running)
            effect.stopEffect()
    }

    // A cancelled press hides the area for a moment; afterwards it follows `enabled` again.
    Connections {
        target: effect
        function onShouldCancelChanged() {
            if (!effect.shouldCancel)
                area.visible = Qt.binding(() => area.enabled)
        }
    }

    Item {
        anchors.fill: parent
        visible: area.rippleEffectEnabled

        RippleEffect {
            id: effect
            mousePressed: area.internalPressed
            mouseArea: area
        }
    }

    Rectangle {
        id: hoverHighlight
        anchors.fill: parent
        visible: Theme.isDesktop && area.hoverEffectEnabled
        color: effect.backgroundColor
        opacity: area.enabled && area.containsMouse ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    Timer {
        id: startTimer
        interval: 250
        onTriggered: {
            effect.duration = area.pressedDuration
            if (area.centerAnimation)
                effect.startEffect()
            else
                effect.startEffect(area.mouseX, area.mouseY)
        }
    }
}
