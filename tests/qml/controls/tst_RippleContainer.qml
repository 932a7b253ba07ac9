import QtQuick
import QtQuick.Controls
import QtTest
import Daxum
import "../fixture"
import "qrc:/qml/Daxum/effects"

// The ripple container follows its control's presses: it re-emits them, measures how
// far the press moved, cancels the ripple beyond dp(100) and tints on hover.
AppTestCase {
    id: testCase
    name: "RippleContainer"

    Button {
        id: control
        width: 300
        height: 300
        hoverEnabled: true
        property real radius: 8

        RippleContainer {
            id: container
            anchors.fill: parent
            control: control
        }
    }

    SignalSpy { id: pressedSpy; target: container; signalName: "pressed" }
    SignalSpy { id: releasedSpy; target: container; signalName: "released" }
    SignalSpy { id: canceledSpy; target: container; signalName: "canceled" }

    function cleanup() {
        useLook("desktop")
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    function effect() {
        return container.rippleEffect
    }

    function test_followsPresses() {
        mousePress(control, 20, 30)
        compare(pressedSpy.count, 1)
        compare(container.pressDownX, 20)
        compare(container.pressDownY, 30)
        verify(effect().mousePressed)
        compare(effect().touchPoint, Qt.point(20, 30))
        mouseMove(control, 60, 50)
        compare(container.pressDelta, 60)
        mouseRelease(control, 60, 50)
        compare(releasedSpy.count, 1)
        compare(container.pressDelta, 0)
        compare(effect().radius, 300)
    }

    function test_moveBeyondLimitCancelsRipple() {
        useLook("android")
        mousePress(control, 10, 10)
        verify(effect().visible)
        const limit = dp(100)
        mouseMove(control, 10 + limit * 0.6, 10 + limit * 0.3)
        compare(effect().shouldCancel, false)
        mouseMove(control, 10 + limit * 0.6, 10 + limit * 0.5 + 1)
        verify(effect().shouldCancel)
        // the control's own press goes on
        verify(control.pressed)
        mouseRelease(control, 10 + limit * 0.6, 10 + limit * 0.5 + 1)
        tryCompare(effect(), "shouldCancel", false)
    }

    function test_hoverTint() {
        const tint = container.children[1].children[1]
        verify(tint.visible)
        compare(tint.opacity, 0)
        mouseMove(control, 50, 50)
        tryCompare(tint, "opacity", 1)
        control.enabled = false
        tryCompare(tint, "opacity", 0)
        control.enabled = true
    }

    function test_roundedMask() {
        const frame = container.children[1]
        verify(frame.layer.enabled)
        control.radius = 0
        compare(frame.layer.enabled, false)
        control.radius = 8
    }
}
