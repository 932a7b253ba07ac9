import QtQuick
import Qt5Compat.GraphicalEffects
import "../styles"
import "../styles/effects"

// Press ripple and hover tint for controls that take their own input (Qt Quick
// Controls buttons), driven by the control's press signals and press point.
Item {
    id: container

    property Item control: null
    property alias rippleEffect: effect
    property bool centerAnimation: false
    property real pressDownX: 0
    property real pressDownY: 0
    readonly property real pressDelta: control && control.pressed
                                       ? Math.abs(control.pressX - pressDownX) + Math.abs(control.pressY - pressDownY)
                                       : 0
    property int pressedDuration: Math.max(effect.width, effect.height)
    property int clickedDuration: 150
    // Passed in by the button's `rippleEffect` setting; the ripple shows whatever it holds.
    property bool rippleEffectVisible: true

    signal pressed()
    signal released()
    signal canceled()

    onPressDeltaChanged: {
        if (pressDelta > dp(100))
            effect.stopEffectAndCancel()
    }

    QtObject {
        id: _
        // A control without a radius property counts as square.
        readonly property real controlRadius: container.control && container.control.radius > 0
                                              ? container.control.radius : 0

        function startRipple(duration) {
            effect.duration = duration
            if (container.centerAnimation)
                effect.startEffect()
            else
                effect.startEffect(container.control.pressX, container.control.pressY)
        }
    }

    Connections {
        target: container.control

        function onPressed() {
            container.pressed()
            container.pressDownX = container.control.pressX
            container.pressDownY = container.control.pressY
            startEffectTimer.start()
        }

        function onReleased() {
            container.released()
            startEffectTimer.stop()
            _.startRipple(container.clickedDuration)
        }

        function onCanceled() {
            container.canceled()
            startEffectTimer.stop()
            effect.stopEffect()
        }
    }

    Rectangle {
        id: mask
        width: effectFrame.width
        height: effectFrame.height
        radius: _.controlRadius
        visible: false
    }

    Item {
        id: effectFrame
        anchors.centerIn: parent
        width: container.width
        height: container.height
        clip: true
        layer.enabled: _.controlRadius > 0
        layer.effect: OpacityMask {
            maskSource: mask
        }

        Item {
            id: rippleEffectContainer
            anchors.fill: parent

            RippleEffect {
                id: effect
                mousePressed: !!container.control && container.control.pressed
                radius: container.control ? Math.max(container.control.width, container.control.height) : 0
                touchPoint: !container.control ? Qt.point(0, 0)
                            : circularBackground ? Qt.point(container.control.pressX, container.control.pressY)
                                                 : Qt.point(container.control.width / 2, container.control.height / 2)
            }
        }

        Rectangle {
            id: hoverEffect
            anchors.fill: parent
            color: effect.backgroundColor
            visible: !!container.control && container.control.hoverEnabled
            opacity: container.control && container.control.enabled && container.control.hovered ? 1 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 150
                    easing.type: Easing.Linear
                }
            }
        }
    }

    Timer {
        id: startEffectTimer
        interval: 250
        onTriggered: _.startRipple(container.pressedDuration)
    }
}
