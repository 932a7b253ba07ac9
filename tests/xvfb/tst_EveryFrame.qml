import QtQuick
import QtTest
import Daxum 4.0

// Frames of a real window: one update per swapped frame, none while disabled or
// without a window.
TestCase {
    id: testCase
    name: "EveryFrame"
    when: windowShown
    width: 100
    height: 100

    property int swaps: 0

    Connections {
        target: testCase.Window.window
        function onFrameSwapped() { testCase.swaps++ }
    }

    Rectangle {
        width: 20
        height: 20
        color: "red"
        NumberAnimation on rotation {
            id: spin
            running: false
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }

    EveryFrame {
        id: frame
        property var steps: []
        onUpdate: dt => steps.push(dt)
    }

    Component {
        id: windowless
        EveryFrame {
            property int updates: 0
            onUpdate: updates++
        }
    }

    // Frames are swapped while the rectangle spins; afterwards every swap is delivered.
    function spinFrames(count) {
        swaps = 0
        frame.steps = []
        spin.start()
        tryVerify(() => testCase.swaps >= count, 5000)
        spin.stop()
        wait(100)
    }

    function test_oneUpdatePerSwappedFrame() {
        spinFrames(10)
        tryVerify(() => frame.steps.length === testCase.swaps, 2000)
        verify(frame.steps.length >= 10)
        for (const dt of frame.steps)
            verify(dt >= 0 && dt < 5, dt)
    }

    function test_disabledEmitsNothing() {
        frame.enabled = false
        spinFrames(5)
        compare(frame.steps.length, 0)
        frame.enabled = true
        spinFrames(5)
        verify(frame.steps.length > 0)
    }

    function test_withoutWindowEmitsNothing() {
        const orphan = createTemporaryObject(windowless, null)
        spinFrames(5)
        compare(orphan.updates, 0)
    }
}
