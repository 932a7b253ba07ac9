import QtQuick
import QtQuick.Controls.Basic
import "../styles"
import "../styles/effects"

// A slider with the platform's track, knob and press feedback; value model and input
// are those of the Qt slider.
Slider {
    id: control

    property color trackColor: Theme.controlBackgroundColor
    property color tintedTrackColor: Theme.tintColor
    property bool knobShadow: !Theme.isAndroid
    property color knobColor: Theme.isAndroid ? Theme.tintColor : "white"
    property color knobBorderColor: knobColor
    property real knobBorderWidth: 0

    padding: Math.round(dp(6))
    implicitWidth: Math.max(implicitBackgroundWidth, implicitHandleWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight, implicitHandleHeight) + topPadding + bottomPadding

    onPressedChanged: pressed ? ripple.startEffect() : ripple.stopEffect()

    handle: AppSliderHandle {
        x: control.leftPadding + (horizontal ? control.visualPosition * (control.availableWidth - width)
                                             : (control.availableWidth - width) / 2)
        y: control.topPadding + (horizontal ? (control.availableHeight - height) / 2
                                            : control.visualPosition * (control.availableHeight - height))
        value: control.value
        handleHasFocus: control.activeFocus
        handlePressed: control.pressed
        dropShadow: control.knobShadow
        knobColor: control.knobColor
        knobBorderColor: control.knobBorderColor
        knobBorderWidth: control.knobBorderWidth
    }

    background: SliderTrack {
        slider: control
        color: control.trackColor

        Rectangle {
            readonly property bool horizontal: control.orientation === Qt.Horizontal

            width: horizontal ? control.position * parent.width : dp(3)
            height: horizontal ? dp(3) : control.position * parent.height
            y: horizontal ? 0 : parent.height - height
            color: control.tintedTrackColor
        }
    }

    RippleEffect {
        id: ripple
        mousePressed: control.pressed
        touchPoint: Qt.point(control.handle.x + control.handle.width / 2, control.handle.y + control.handle.height / 2)
        fixedPosition: false
    }
}
