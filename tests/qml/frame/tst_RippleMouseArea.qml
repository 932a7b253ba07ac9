import QtQuick
import QtTest
import Daxum

// Ripple and hover feedback: the ripple shows on a press with the area's colours, the
// hover highlight while the pointer is over the area; a press moved too far is
// cancelled without a click.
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

    RippleMouseArea {
        id: tinted
        x: 310
        width: 80
        height: 80
        circularBackground: false
        backgroundColor: "#80ff0000"
        fillColor: "#8000ff00"
        hoverEffectRadius: 7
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
        const effect = rippleOf(area)
        if (effect)
            tryCompare(effect, "visibleValue", false)
    }

    // The ripple and the hover highlight lie in a child item made on the first press or hover.
    function feedbackOf(mouseArea) {
        for (let i = 0; i < mouseArea.children.length; ++i) {
            if (mouseArea.children[i].ripple !== undefined)
                return mouseArea.children[i]
        }
        return null
    }

    function rippleOf(mouseArea) {
        const feedback = feedbackOf(mouseArea)
        return feedback ? feedback.ripple : null
    }

    function hoverHighlightOf(mouseArea) {
        const feedback = feedbackOf(mouseArea)
        return feedback ? feedback.hoverHighlight : null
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

    function test_pressFarFromTheLastOneClicks() {
        mouseClick(area, 10, 10)
        mouseClick(area, 250, 250)
        compare(area.clicks, 2, "a new press is measured from where it starts")
    }

    Component {
        id: freshArea
        RippleMouseArea {
            width: 200
            height: 100
        }
    }

    // The defaults follow the area's size, shape and state until they are assigned.
    function test_defaultsFollowUntilAssigned_data() {
        return [
            { tag: "radius", property: "radius", circular: 75, square: 0, assigned: 9 },
            { tag: "pressedDuration", property: "pressedDuration", circular: 150, square: 200, assigned: 40 },
            { tag: "touchPoint", property: "touchPoint", circular: Qt.point(0, 0), square: Qt.point(100, 50),
              assigned: Qt.point(3, 4) },
        ]
    }

    function test_defaultsFollowUntilAssigned(data) {
        const made = createTemporaryObject(freshArea, testCase)
        compare(made[data.property], data.circular)
        made.circularBackground = false
        compare(made[data.property], data.square)
        made[data.property] = data.assigned
        made.circularBackground = true
        made.width = 300
        compare(made[data.property], data.assigned, "an assigned value stays")
    }

    function test_stateFollowsUntilAssigned() {
        const made = createTemporaryObject(freshArea, testCase)
        verify(!made.internalPressed)
        made.overridePressedState = true
        verify(made.internalPressed)
        made.overridePressedState = false
        verify(!made.internalPressed)
        made.hoverEnabled = false
        verify(!made.hoverEffectEnabled)
        made.hoverEnabled = true
        verify(made.hoverEffectEnabled)
        made.hoverEffectEnabled = false
        made.hoverEnabled = false
        made.hoverEnabled = true
        verify(!made.hoverEffectEnabled, "an assigned value stays")
    }

    function test_moveWithoutCancelKeepsPress() {
        area.cancelOnMouseMove = false
        mousePress(area, 10, 10)
        mouseMove(area, 250, 10, -1, Qt.LeftButton)
        mouseRelease(area, 250, 10)
        compare(area.clicks, 1)
    }

    function test_pressShowsRippleInAreaColours() {
        mousePress(tinted, 20, 30)
        const effect = rippleOf(tinted)
        verify(effect, "a press makes the ripple")
        verify(effect.visible)
        compare(effect.color, tinted.backgroundColor)
        compare(effect.children[0].color, tinted.fillColor)
        // not circular: the ripple covers the whole area
        compare(effect.width, tinted.width)
        compare(effect.height, tinted.height)
        compare(tinted.pressedDuration, 80)
        tryVerify(() => effect.running, 1000, "holding the press starts the ripple")
        tinted.backgroundColor = "#400000ff"
        compare(effect.color, tinted.backgroundColor, "follows later changes")
        mouseRelease(tinted, 20, 30)
        verify(effect.running, "a release starts the ripple")
        tryCompare(effect, "visibleValue", false)
    }

    function test_overridePressedStateShowsRipple() {
        area.overridePressedState = true
        const effect = rippleOf(area)
        verify(effect)
        verify(effect.visible)
        verify(effect.running)
        area.overridePressedState = false
        tryCompare(effect, "visibleValue", false)
    }

    function test_hoverShowsHighlightOnDesktop() {
        Theme.platform = "linux"
        mouseMove(testCase, 5, 390)
        tryVerify(() => !hoverHighlightOf(tinted) || hoverHighlightOf(tinted).opacity === 0, 1000,
                  "no highlight while the pointer is elsewhere")
        mouseMove(tinted, 40, 40)
        verify(tinted.containsMouse)
        const highlight = hoverHighlightOf(tinted)
        verify(highlight, "the pointer over the area shows the highlight")
        verify(highlight.opacity < 1, "and fades it in")
        tryCompare(highlight, "opacity", 1)
        verify(highlight.visible)
        compare(highlight.color, tinted.backgroundColor)
        compare(highlight.radius, 7)
        compare(highlight.width, tinted.width)
        mouseMove(testCase, 5, 390)
        tryCompare(highlight, "opacity", 0)
    }

    function test_iosShowsNothing() {
        Theme.platform = "ios"
        mousePress(area, 10, 10)
        const effect = rippleOf(area)
        verify(!effect.visible)
        effect.startEffect(10, 10)
        verify(!effect.running)
        mouseRelease(area, 10, 10)
    }
}
