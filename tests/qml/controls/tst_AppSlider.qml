import QtQuick
import QtTest
import Daxum
import "../fixture"

// The slider's track, tinted part and handle placement; the handle's look per platform.
AppTestCase {
    id: testCase
    name: "AppSlider"

    Component {
        id: sliderComponent
        AppSlider {}
    }

    function cleanup() {
        useLook("desktop")
    }

    function tint(slider) {
        return slider.background.children[0]
    }

    function test_implicitSize() {
        const slider = createTemporaryObject(sliderComponent, testCase)
        const padding = Math.round(dp(6))
        compare(slider.width, dp(200) + 2 * padding)
        compare(slider.height, slider.handle.height + 2 * padding)
        compare(slider.handle.width, Math.floor(dp(30 * 0.906)))
    }

    function test_horizontalTint() {
        const slider = createTemporaryObject(sliderComponent, testCase)
        compare(tint(slider).width, 0)
        slider.value = 1
        compare(tint(slider).width, slider.background.width)
        compare(slider.handle.x + slider.handle.width, slider.width - slider.rightPadding)
    }

    function test_verticalTintFromBottom() {
        const slider = createTemporaryObject(sliderComponent, testCase, { orientation: Qt.Vertical, value: 0.25 })
        compare(tint(slider).height, slider.background.height * 0.25)
        compare(tint(slider).y, slider.background.height - tint(slider).height)
        compare(tint(slider).width, dp(3))
    }

    function test_knobBorderOnly() {
        const slider = createTemporaryObject(sliderComponent, testCase, { knobBorderColor: "red", knobBorderWidth: 2 })
        compare(slider.handle.knobColor, Qt.color("white"))
        compare(slider.handle.knobBorderColor, Qt.color("red"))
    }

    function test_androidKnobGrowsWhilePressed() {
        useLook("android")
        const slider = createTemporaryObject(sliderComponent, testCase)
        compare(slider.handle.width, Math.floor(dp(13)))
        compare(slider.handle.dropShadow, false)
        const scaler = slider.handle.children[0]
        mousePress(slider.handle)
        verify(slider.handle.handlePressed)
        tryCompare(scaler, "scale", 1.5)
        mouseRelease(slider.handle)
        tryCompare(scaler, "scale", 1)
    }
}
