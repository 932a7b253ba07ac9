import QtQuick
import QtTest
import Daxum
import "../fixture"

// The range slider's tinted part between its handles and the second knob's defaults.
AppTestCase {
    id: testCase
    name: "AppRangeSlider"

    Component {
        id: sliderComponent
        AppRangeSlider { width: 300 }
    }

    function tint(slider) {
        return slider.background.children[0]
    }

    function test_tintBetweenHandles() {
        const slider = createTemporaryObject(sliderComponent, testCase)
        slider.setValues(0.2, 0.7)
        const width = slider.background.width
        fuzzyCompare(tint(slider).x, 0.2 * width, 0.001)
        fuzzyCompare(tint(slider).width, 0.5 * width - dp(3), 0.001)
        verify(slider.first.handle.x < slider.second.handle.x)
    }

    function test_equalPositionsShowNoTint() {
        const slider = createTemporaryObject(sliderComponent, testCase)
        slider.setValues(0.5, 0.5)
        verify(tint(slider).width <= 0)
    }

    function test_secondKnobFollowsFirst() {
        const slider = createTemporaryObject(sliderComponent, testCase, { firstKnobColor: "red", firstKnobBorderWidth: 3 })
        compare(slider.second.handle.knobColor, Qt.color("red"))
        compare(slider.second.handle.knobBorderWidth, 3)
        slider.secondKnobColor = "blue"
        compare(slider.first.handle.knobColor, Qt.color("red"))
    }

    function test_dragFirstHandle() {
        const slider = createTemporaryObject(sliderComponent, testCase)
        const handle = slider.first.handle
        const x = handle.x + handle.width / 2
        const y = handle.y + handle.height / 2
        mousePress(slider, x, y)
        mouseMove(slider, x + 30, y)
        mouseMove(slider, x + 100, y)
        mouseRelease(slider, x + 100, y)
        fuzzyCompare(slider.first.position, 100 / (slider.availableWidth - handle.width), 0.01)
        compare(slider.second.value, 1)
    }
}
