import QtQuick
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects
import DaxumInternal 4
import "../styles"
import "../effects"

// The on/off switch: tap to toggle or drag the knob across. `checked` is a plain
// property that callers may bind; user actions reach them through `toggled`.
Item {
    id: appSwitch

    property bool checked: false
    property color backgroundColorOn: Theme.isAndroid ? Theme.tintLightColor : Theme.tintColor
    property color backgroundColorOnPressed: Theme.tintLightColor
    property color backgroundColorOff: Theme.isAndroid ? Theme.colors.controlBackgroundColor : "white"
    property color backgroundColorOffPressed: Qt.lighter(Theme.colors.controlBackgroundColor, 1.1)
    property color backgroundBorderColor: effectiveChecked ? backgroundColorOn : backgroundColorOffPressed
    property real backgroundBorderWidth: height * (Theme.isAndroid ? 0 : 0.048)
    property color knobColorOff: "white"
    property color knobColorOn: Theme.isAndroid ? Theme.tintColor : "white"
    property color knobBorderColor: Theme.isAndroid ? "transparent" : backgroundColorOffPressed
    property real knobBorderWidth: height * (Theme.isAndroid ? 0 : 0.048)
    property bool dropShadow: true
    property bool updateChecked: true
    readonly property bool pressed: innerSwitch.pressed
    readonly property bool effectiveChecked: pressed ? knobContainer.dragChecked : checked
    property bool loaded: false

    signal toggled()

    implicitHeight: Theme.isAndroid ? dp(20) : dp(30)
    implicitWidth: implicitHeight / (Theme.isAndroid ? 0.58 : 0.60)

    function toggle() {
        setChecked(!checked)
    }

    function setChecked(value) {
        if (value === checked)
            return
        if (updateChecked)
            checked = value
        toggled()
    }

    onEffectiveCheckedChanged: {
        if (visible && loaded)
            nativeUtils.provideImpactFeedback()
    }

    Component.onCompleted: loaded = true

    QtObject {
        id: _
        readonly property bool isWasm: System.platform === System.Wasm
    }

    // Supplies only the press tracking; it never changes `checked` by itself.
    Switch {
        id: innerSwitch

        property real pressedX: -1
        readonly property real dragThreshold: dp(2)
        readonly property bool isDragged: pressed && pressedX >= 0 && Math.abs(pressedX - pressX) > dragThreshold
        property bool dragged: false

        anchors.fill: parent
        padding: 0
        checked: appSwitch.checked
        checkable: false
        hoverEnabled: false

        function endPress() {
            dragged = false
            pressedX = -1
        }

        onIsDraggedChanged: {
            if (isDragged)
                dragged = true
        }
        onPressed: pressedX = pressX
        onReleased: {
            appSwitch.setChecked(dragged ? knobContainer.dragChecked : !appSwitch.checked)
            endPress()
        }
        // A cancelled press ends like a release without a change, so the next tap toggles.
        onCanceled: endPress()

        background: Rectangle {
            width: appSwitch.width
            height: Theme.isAndroid ? appSwitch.height / 1.5 : appSwitch.height
            y: (appSwitch.height - height) / 2
            radius: height
            color: appSwitch.effectiveChecked
                   ? (appSwitch.pressed ? appSwitch.backgroundColorOnPressed : appSwitch.backgroundColorOn)
                   : (appSwitch.pressed ? appSwitch.backgroundColorOffPressed : appSwitch.backgroundColorOff)
            border.color: appSwitch.backgroundBorderColor
            border.width: appSwitch.backgroundBorderWidth

            Behavior on color {
                enabled: Theme.isInitialized
                ColorAnimation { duration: 150 }
            }
            Behavior on border.color {
                enabled: Theme.isInitialized
                ColorAnimation { duration: 150 }
            }
        }

        indicator: Item {
            id: knobContainer

            property int shadowRadius: Math.min(appSwitch.height * 0.1, 16)
            readonly property real offset: appSwitch.backgroundBorderWidth
            readonly property real knobWidth: appSwitch.height - 2 * offset
            readonly property real pressedKnobWidth: innerSwitch.pressed && Theme.isIos ? knobWidth * 0.2 : 0
            readonly property real xLeft: offset - shadowRadius
            readonly property real xRight: appSwitch.width - offset - knobWidth - shadowRadius - pressedKnobWidth
            readonly property real xMiddle: (xRight + xLeft) / 2
            readonly property bool dragChecked: x > xMiddle
            readonly property real moveRange: xRight - xLeft
            readonly property real knobPositionReleased: appSwitch.checked ? moveRange : 0
            readonly property real knobPositionPressed: Math.max(0, Math.min(moveRange,
                                                        innerSwitch.pressX - innerSwitch.pressedX + knobPositionReleased))
            readonly property real knobPosition: innerSwitch.pressed && innerSwitch.pressedX >= 0
                                                 ? knobPositionPressed : knobPositionReleased

            x: knobPosition + xLeft
            y: (appSwitch.height - height) / 2
            width: knob.width + 2 * shadowRadius
            height: knobWidth + 2 * shadowRadius
            layer.enabled: appSwitch.dropShadow && !_.isWasm
            layer.effect: DropShadow {
                radius: 4
                verticalOffset: 2
                color: Qt.rgba(0, 0, 0, 0.4)
            }

            Behavior on x {
                NumberAnimation {
                    duration: 150
                    easing.type: Easing.InOutQuad
                }
            }

            KnobBlurShadow {
                active: _.isWasm
                knobItem: knob
                shadowRadius: knobContainer.shadowRadius
                shown: appSwitch.dropShadow
            }

            Rectangle {
                id: knob
                x: knobContainer.shadowRadius
                anchors.verticalCenter: parent.verticalCenter
                width: knobContainer.knobWidth + knobContainer.pressedKnobWidth
                height: knobContainer.knobWidth
                radius: height / 2
                color: appSwitch.effectiveChecked ? appSwitch.knobColorOn : appSwitch.knobColorOff
                border.color: appSwitch.knobBorderColor
                border.width: appSwitch.knobBorderWidth

                Behavior on width {
                    NumberAnimation {
                        duration: 150
                        easing.type: Easing.InOutQuad
                    }
                }
                Behavior on color {
                    enabled: Theme.isInitialized
                    ColorAnimation { duration: 150 }
                }
                Behavior on border.color {
                    enabled: Theme.isInitialized
                    ColorAnimation { duration: 150 }
                }
            }
        }

        RippleContainer {
            readonly property real rippleRadius: appSwitch.height

            x: -rippleRadius
            y: -rippleRadius
            width: innerSwitch.width + 2 * rippleRadius
            height: innerSwitch.height + 2 * rippleRadius
            control: innerSwitch
            centerAnimation: true
            rippleEffect.fixedPosition: false
            rippleEffect.radius: rippleRadius
            rippleEffect.touchPoint: Qt.point(rippleRadius + knob.width / 2 + knobContainer.x, height / 2)
        }
    }
}
