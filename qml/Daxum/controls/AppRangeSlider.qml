import QtQuick
import QtQuick.Controls.Basic
import "../styles"
import "../styles/effects"

// A two-handle slider selecting a range, in the look of AppSlider.
RangeSlider {
    id: control

    property color trackColor: Theme.colors.controlBackgroundColor
    property color tintedTrackColor: Theme.tintColor
    property bool firstKnobShadow: !Theme.isAndroid
    property color firstKnobColor: Theme.isAndroid ? Theme.tintColor : "white"
    property color firstKnobBorderColor: firstKnobColor
    property real firstKnobBorderWidth: 0
    property bool secondKnobShadow: firstKnobShadow
    property color secondKnobColor: firstKnobColor
    property color secondKnobBorderColor: firstKnobBorderColor
    property real secondKnobBorderWidth: firstKnobBorderWidth

    padding: Math.round(dp(6))
    implicitWidth: Math.max(implicitBackgroundWidth, first.implicitHandleWidth, second.implicitHandleWidth)
                   + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight, first.implicitHandleHeight, second.implicitHandleHeight)
                    + topPadding + bottomPadding

    first.onPressedChanged: first.pressed ? firstRipple.startEffect() : firstRipple.stopEffect()
    second.onPressedChanged: second.pressed ? secondRipple.startEffect() : secondRipple.stopEffect()

    first.handle: AppSliderHandle {
        x: control.leftPadding + (horizontal ? control.first.visualPosition * (control.availableWidth - width)
                                             : (control.availableWidth - width) / 2)
        y: control.topPadding + (horizontal ? (control.availableHeight - height) / 2
                                            : control.first.visualPosition * (control.availableHeight - height))
        value: control.first.value
        handleHasFocus: activeFocus
        handlePressed: control.first.pressed
        dropShadow: control.firstKnobShadow
        knobColor: control.firstKnobColor
        knobBorderColor: control.firstKnobBorderColor
        knobBorderWidth: control.firstKnobBorderWidth
    }

    second.handle: AppSliderHandle {
        x: control.leftPadding + (horizontal ? control.second.visualPosition * (control.availableWidth - width)
                                             : (control.availableWidth - width) / 2)
        y: control.topPadding + (horizontal ? (control.availableHeight - height) / 2
                                            : control.second.visualPosition * (control.availableHeight - height))
        value: control.second.value
        handleHasFocus: activeFocus
        handlePressed: control.second.pressed
        dropShadow: control.secondKnobShadow
        knobColor: control.secondKnobColor
        knobBorderColor: control.secondKnobBorderColor
        knobBorderWidth: control.secondKnobBorderWidth
    }

    background: SliderTrack {
        slider: control
        color: control.trackColor

        // Reaches the first handle's position exactly and ends dp(3) short of the second.
        Rectangle {
            readonly property bool horizontal: control.orientation === Qt.Horizontal
            readonly property real span: control.second.position - control.first.position

            x: horizontal ? control.first.position * parent.width : 0
            y: horizontal ? 0 : control.second.visualPosition * parent.height + dp(3)
            width: horizontal ? span * parent.width - dp(3) : dp(3)
            height: horizontal ? dp(3) : span * parent.height - dp(3)
            color: control.tintedTrackColor
        }
    }

    RippleEffect {
        id: firstRipple
        mousePressed: control.first.pressed
        touchPoint: Qt.point(control.first.handle.x + control.first.handle.width / 2,
                             control.first.handle.y + control.first.handle.height / 2)
        fixedPosition: false
    }

    RippleEffect {
        id: secondRipple
        mousePressed: control.second.pressed
        touchPoint: Qt.point(control.second.handle.x + control.second.handle.width / 2,
                             control.second.handle.y + control.second.handle.height / 2)
        fixedPosition: false
    }
}
