import QtQuick
import QtTest
import Daxum

// Ripple and hover feedback: a press moved too far is cancelled without a click.
TestCase {
    id: testCase
    name: "RippleMouseArea"
    when: windowShown
    visible: true
    width: 400
    height: 400

    RippleMouseArea {
        id: area
        width: 300
        height: 300
        property int clicks: 0
        onClicked: clicks++
    }

    SignalSpy {
        id: visibleSpy
        target: area
        signalName: "visibleChanged"
    }

    function init() {
        visibleSpy.clear()
        Theme.platform = "android"
        area.clicks = 0
        area.cancelOnMouseMove = true
        // the effect of the previous case has faded out
        tryCompare(area.children[0].children[0], "visibleValue", false)
    }

    function cleanup() {
        Theme.platform = Qt.platform.os
    }

    function test_tapClicks() {
        mouseClick(area, 50, 50)
        compare(area.clicks, 1)
    }

    function test_longMoveCancelsPress() {
        mousePress(area, 10, 10)
        mouseMove(area, 10 + Theme.dp(100) + 20, 10, -1, Qt.LeftButton)
        // hidden at the end of the fade-out, which ends the press, and shown again
        tryCompare(visibleSpy, "count", 2)
        verify(area.visible)
        mouseRelease(area, 10 + Theme.dp(100) + 20, 10)
        compare(area.clicks, 0)
        mouseClick(area, 50, 50)
        compare(area.clicks, 1, "accepts presses again after the cancel")
    }

    function test_moveWithoutCancelKeepsPress() {
        area.cancelOnMouseMove = false
        mousePress(area, 10, 10)
        mouseMove(area, 250, 10, -1, Qt.LeftButton)
        mouseRelease(area, 250, 10)
        compare(area.clicks, 1)
    }

    function test_iosShowsNothing() {
        Theme.platform = "ios"
        mousePress(area, 10, 10)
        const effect = area.children[0].children[0]
        verify(!effect.visible)
        effect.startEffect(10, 10)
        verify(!effect.running)
        mouseRelease(area, 10, 10)
    }
}
