import QtQuick
import QtTest
import Daxum
import DaxumTest

// The blinking of a selected entity's visual, on the test clock.
TestCase {
    id: testCase
    name: "EntitySelection"

    Rectangle {
        id: visual
        opacity: 0.8
    }

    EntitySelection {
        id: selection
        opacityChangeItem: visual
    }

    function initTestCase() {
        AnimationClock.install()
    }

    function cleanup() {
        selection.state = ""
        selection.opacityChangeItem = visual
        visual.opacity = 0.8
    }

    function test_selectedItemBlinksUntilDeselected() {
        selection.state = "selected"
        AnimationClock.advance(0)
        compare(visual.opacity, 1)
        AnimationClock.advance(250)
        fuzzyCompare(visual.opacity, 0.75, 0.01)
        AnimationClock.advance(250)
        fuzzyCompare(visual.opacity, 0.5, 0.01)
        AnimationClock.advance(500)
        fuzzyCompare(visual.opacity, 1, 0.01)
        AnimationClock.advance(250)
        fuzzyCompare(visual.opacity, 0.75, 0.01)

        selection.state = ""
        compare(visual.opacity, 0.8)
        AnimationClock.advance(250)
        compare(visual.opacity, 0.8)
    }

    function test_withoutItemNothingBlinks() {
        selection.opacityChangeItem = null
        selection.state = "selected"
        AnimationClock.advance(250)
        compare(visual.opacity, 0.8)
    }
}
