import QtQuick
import QtTest
import Daxum.impl

// The editor's slider draws the game slider's groove and knob: they follow its size,
// value, press and the colours of the style it is given, as they change.
TestCase {
    id: testCase
    name: "EditorSlider"
    when: windowShown
    width: 400
    height: 100
    visible: true

    Component {
        id: colorsComponent
        QtObject {
            property color elementBackgroundColor: "#102030"
            property color elementForegroundColor: "#405060"
            property color elementHighlightColor: "#708090"
            property color elementNormalColor: "#a0b0c0"
        }
    }

    Component {
        id: sliderComponent
        EditorSlider {
            to: 200
        }
    }

    function createSlider(properties) {
        const colors = createTemporaryObject(colorsComponent, testCase)
        const values = properties || {}
        values.colors = colors
        return createTemporaryObject(sliderComponent, testCase, values)
    }

    function bar(slider) {
        return slider.background.children[0]
    }

    function test_partsFollowSizeAndValue_data() {
        return [
            { tag: "start", width: 150, height: 30, value: 0 },
            { tag: "quarter", width: 300, height: 30, value: 50 },
            { tag: "end, taller", width: 200, height: 40, value: 200 }
        ]
    }

    function test_partsFollowSizeAndValue(data) {
        const slider = createSlider()
        slider.width = data.width
        slider.height = data.height
        slider.value = data.value
        const position = data.value / 200
        compare([slider.background.width, slider.background.height], [data.width, data.height])
        compare([bar(slider).width, bar(slider).height, bar(slider).y], [data.width, 4, (data.height - 4) / 2])
        compare(bar(slider).children[0].width, data.width * position)
        compare([slider.handle.width, slider.handle.height], [data.height, data.height])
        compare(slider.handle.x, (data.width - data.height) * position)
        const ring = slider.handle.children[0]
        compare([ring.x, ring.y, ring.width, ring.height, ring.radius], [1, 1, data.height - 2, data.height - 2, (data.height - 2) / 2])
    }

    // Sliders of one style share its colours; a change reaches each of them.
    function test_colorsFollowTheStyle() {
        const first = createSlider()
        const colors = first.colors
        const second = createTemporaryObject(sliderComponent, testCase, { colors: colors })
        compare(bar(second).color, colors.elementBackgroundColor)
        colors.elementBackgroundColor = "#ff0000"
        colors.elementHighlightColor = "#00ff00"
        colors.elementForegroundColor = "#0000ff"
        colors.elementNormalColor = "#ffff00"
        for (const slider of [first, second]) {
            compare(bar(slider).color, Qt.color("#ff0000"))
            compare(bar(slider).children[0].color, Qt.color("#00ff00"))
            compare(slider.handle.color, Qt.color("#0000ff"))
            compare(slider.handle.children[0].border.color, Qt.color("#ffff00"))
        }
    }

    function test_pressedKnobTakesTheBackgroundColour() {
        const slider = createSlider({ width: 200, height: 30 })
        const colors = slider.colors
        mousePress(slider, slider.width / 2, slider.height / 2)
        verify(slider.pressed)
        compare(slider.handle.color, colors.elementBackgroundColor)
        mouseRelease(slider, slider.width / 2, slider.height / 2)
        compare(slider.handle.color, colors.elementForegroundColor)
    }

    function test_hoveredKnobRingTakesTheHighlightColour() {
        const slider = createSlider({ width: 200, height: 30, hoverEnabled: true })
        const colors = slider.colors
        const ring = slider.handle.children[0]
        mouseMove(slider, slider.width / 2, slider.height / 2)
        tryVerify(() => slider.hovered)
        compare(ring.border.color, colors.elementHighlightColor)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryVerify(() => !slider.hovered)
        compare(ring.border.color, colors.elementNormalColor)
    }
}
