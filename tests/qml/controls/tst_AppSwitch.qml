import QtQuick
import QtTest
import Daxum
import "../fixture"

// The switch: taps toggle, drags set the side the knob is shown on, a cancelled press
// leaves no drag state behind, and only user actions emit toggled.
AppTestCase {
    id: testCase
    name: "AppSwitch"

    Component {
        id: switchComponent
        AppSwitch { x: 20; y: 20 }
    }

    SignalSpy {
        id: toggledSpy
        signalName: "toggled"
    }

    function init() {
        toggledSpy.clear()
    }

    function cleanup() {
        useLook("desktop")
    }

    function createSwitch(properties) {
        const control = createTemporaryObject(switchComponent, testCase, properties || {})
        toggledSpy.target = control
        return control
    }

    function test_sizes_data() {
        return [
            { tag: "android", look: "android", height: 20, ratio: 0.58 },
            { tag: "ios", look: "ios", height: 30, ratio: 0.60 },
            { tag: "desktop", look: "desktop", height: 30, ratio: 0.60 }
        ]
    }

    function test_sizes(data) {
        useLook(data.look)
        const control = createSwitch()
        compare(control.height, dp(data.height))
        fuzzyCompare(control.width, dp(data.height) / data.ratio, 0.001)
    }

    function test_tapWithinThresholdToggles() {
        const control = createSwitch()
        const y = control.height / 2
        // event positions are whole pixels
        const withinThreshold = Math.floor(dp(2))
        mousePress(control, 10, y)
        mouseMove(control, 10 + withinThreshold, y)
        mouseRelease(control, 10 + withinThreshold, y)
        compare(control.checked, true)
        compare(toggledSpy.count, 1)
    }

    function test_dragBackDoesNotToggle() {
        const control = createSwitch()
        const y = control.height / 2
        mousePress(control, 10, y)
        mouseMove(control, 10 + dp(6), y)
        mouseMove(control, 10, y)
        mouseRelease(control, 10, y)
        compare(control.checked, false)
        compare(toggledSpy.count, 0)
    }

    function test_dragAcrossTheMiddle() {
        const control = createSwitch()
        const y = control.height / 2
        mousePress(control, 5, y)
        mouseMove(control, control.width / 2, y)
        mouseMove(control, control.width - 2, y)
        // the shown state turns before the release, once the animated knob passed the middle
        tryCompare(control, "effectiveChecked", true)
        compare(control.checked, false)
        mouseRelease(control, control.width - 2, y)
        compare(control.checked, true)
        compare(toggledSpy.count, 1)
    }

    function test_cancelledDragLeavesNoState() {
        const control = createSwitch()
        const y = control.height / 2
        mousePress(control, 10, y)
        mouseMove(control, 10 + dp(6), y)
        // taking the control away cancels the press
        control.enabled = false
        control.enabled = true
        compare(control.pressed, false)
        compare(toggledSpy.count, 0)
        mouseRelease(control, 10 + dp(6), y)
        mouseClick(control, 10, y)
        compare(control.checked, true)
        compare(toggledSpy.count, 1)
    }

    function test_updateCheckedFalse() {
        const control = createSwitch({ updateChecked: false })
        mouseClick(control, 10, control.height / 2)
        compare(toggledSpy.count, 1)
        compare(control.checked, false)
    }

    function test_codeChangesEmitNothing() {
        const control = createSwitch()
        control.checked = true
        compare(toggledSpy.count, 0)
        compare(control.effectiveChecked, true)
        control.setChecked(true)
        compare(toggledSpy.count, 0)
        control.toggle()
        compare(control.checked, false)
        compare(toggledSpy.count, 1)
    }
}
