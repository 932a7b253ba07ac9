import QtQuick
import QtTest
import Daxum
import "itemsearch.js" as ItemSearch

// The HSL colour picker: the RGB to HSL conversion, the colour a new picker holds,
// picking on the saturation and lightness map, and the four channel sliders.
TestCase {
    id: testCase
    name: "ColorPicker"
    when: windowShown
    width: 200
    height: 300
    visible: true

    // 200 wide: the map is 180 × 180 at (10, 5), the sliders start at y 190.
    Component {
        id: pickerComponent
        ColorPicker {}
    }

    readonly property point mapCentre: Qt.point(100, 95)

    function mapOf(picker) {
        return ItemSearch.find(picker, item => item.fragmentShader !== undefined)
    }

    function sliderOf(picker, caption) {
        return ItemSearch.find(picker, item => item.caption === caption)
    }

    function compareChannels(actual, expected) {
        for (const channel of ["r", "g", "b", "a"])
            fuzzyCompare(actual[channel], expected[channel], 0.5 / 255, channel + " of " + actual)
    }

    function init() {
        mouseMove(testCase, 199, 299)
    }

    function test_rgbToHsl_data() {
        return [
            { tag: "red", rgb: [255, 0, 0], hsl: [0, 1, 0.5] },
            { tag: "green", rgb: [0, 255, 0], hsl: [1 / 3, 1, 0.5] },
            { tag: "blue", rgb: [0, 0, 255], hsl: [2 / 3, 1, 0.5] },
            { tag: "grey", rgb: [128, 128, 128], hsl: [0, 0, 128 / 255] },
            { tag: "black", rgb: [0, 0, 0], hsl: [0, 0, 0] },
            { tag: "white", rgb: [255, 255, 255], hsl: [0, 0, 1] },
            { tag: "yellow, red and green both highest", rgb: [255, 255, 0], hsl: [1 / 6, 1, 0.5] },
            { tag: "rose, hue past magenta", rgb: [255, 0, 128], hsl: [(6 - 128 / 255) / 6, 1, 0.5] },
            { tag: "light, lightness above one half", rgb: [200, 150, 150], hsl: [0, (50 / 255) / (2 - 350 / 255), 175 / 255] },
            { tag: "dark", rgb: [0, 50, 100], hsl: [3.5 / 6, 1, 50 / 255] }
        ]
    }

    function test_rgbToHsl(data) {
        const picker = createTemporaryObject(pickerComponent, testCase)
        const hsl = picker.rgbToHsl(data.rgb[0], data.rgb[1], data.rgb[2])
        compare(hsl.length, 3)
        for (let i = 0; i < 3; i++)
            fuzzyCompare(hsl[i], data.hsl[i], 1e-6)
    }

    function test_newPicker() {
        const picker = createTemporaryObject(pickerComponent, testCase)
        verify(Qt.colorEqual(picker.color, "#00ffff"), String(picker.color))
        compare(picker.color.a, 1)
        compare(sliderOf(picker, "H").value, 0.5)
        compare(sliderOf(picker, "S").value, 1)
        compare(sliderOf(picker, "L").value, 0.5)
        compare(sliderOf(picker, "A").value, 1)
        compare(picker.width, 200)
        compare(picker.height, 190 + 4 * 20)
    }

    function test_pickingOnTheMap_data() {
        return [
            { tag: "inside", to: Qt.point(55, 50), lightness: 0.25, saturation: 0.75 },
            { tag: "beyond the right edge", to: Qt.point(260, 95), lightness: 1, saturation: 0.5 },
            { tag: "below the bottom", to: Qt.point(100, 290), lightness: 0.5, saturation: 0 },
            { tag: "beyond the left edge", to: Qt.point(-30, 95), lightness: 0, saturation: 0.5 },
            { tag: "above the top", to: Qt.point(100, -20), lightness: 0.5, saturation: 1 }
        ]
    }

    function test_pickingOnTheMap(data) {
        const picker = createTemporaryObject(pickerComponent, testCase, { saturation: 0.2, lightness: 0.9 })
        mousePress(picker, mapCentre.x, mapCentre.y)
        fuzzyCompare(picker.lightness, 0.5, 1e-6)
        fuzzyCompare(picker.saturation, 0.5, 1e-6)
        mouseMove(picker, data.to.x, data.to.y, -1, Qt.LeftButton)
        fuzzyCompare(picker.lightness, data.lightness, 1e-6)
        fuzzyCompare(picker.saturation, data.saturation, 1e-6)
        mouseRelease(picker, data.to.x, data.to.y)
        compareChannels(picker.color, Qt.hsla(0.5, data.saturation, data.lightness, 1))

        const crossHair = ItemSearch.find(picker, item => item.width === 4 && item.height === 4)
        compare(crossHair.x + 2, data.lightness * 180)
        compare(crossHair.y + 2, (1 - data.saturation) * 180)
    }

    // The map shows the picked colour through it until the pointer enters; a drag that
    // leaves it keeps it opaque until the button is released.
    function test_mapOpacity() {
        const picker = createTemporaryObject(pickerComponent, testCase)
        const map = mapOf(picker)
        const saturationSlider = sliderOf(picker, "S")
        const hueSlider = sliderOf(picker, "H")
        compare(map.opacity, 0.01)
        fuzzyCompare(saturationSlider.handleOpacity, 1.49, 1e-9)
        compare(hueSlider.handleOpacity, 1)

        mouseMove(picker, mapCentre.x, mapCentre.y)
        compare(map.opacity, 1)
        fuzzyCompare(saturationSlider.handleOpacity, 0.5, 1e-9)
        fuzzyCompare(sliderOf(picker, "L").handleOpacity, 0.5, 1e-9)
        mouseMove(picker, mapCentre.x, 250)
        compare(map.opacity, 0.01)

        mouseMove(picker, mapCentre.x, mapCentre.y)
        mousePress(picker, mapCentre.x, mapCentre.y)
        mouseMove(picker, mapCentre.x, 250, -1, Qt.LeftButton)
        compare(map.opacity, 1)
        mouseRelease(picker, mapCentre.x, 250)
        compare(map.opacity, 0.01)
    }

    function test_slidersAndChannels() {
        const picker = createTemporaryObject(pickerComponent, testCase)
        const hueSlider = sliderOf(picker, "H")
        picker.hue = 0
        compare(hueSlider.value, 0)
        verify(Qt.colorEqual(picker.color, "#ff0000"), String(picker.color))

        // The hue track's pointer area runs from 5 to 155 of the 200 wide slider.
        const hueY = hueSlider.height / 2
        mousePress(hueSlider, 80, hueY)
        mouseRelease(hueSlider, 80, hueY)
        fuzzyCompare(picker.hue, 0.5, 1e-6)
        verify(Qt.colorEqual(picker.color, "#00ffff"), String(picker.color))

        picker.lightness = 0.25
        compare(sliderOf(picker, "L").value, 0.25)
        picker.alpha = 0.5
        compare(picker.color.a, 0.5)
    }

    function test_handleColours() {
        const picker = createTemporaryObject(pickerComponent, testCase, { hue: 0, saturation: 0.5, lightness: 0.4, alpha: 0.3 })
        const expected = {
            "H": Qt.hsla(0, 0.5, 0.4, 1),
            "S": Qt.hsla(0, 0.5, 0.4, 1),
            "L": Qt.hsla(0, 0.5, 0.4, 1),
            "A": Qt.hsla(0, 0.5, 0.4, 0.3)
        }
        for (const caption in expected)
            compareChannels(sliderOf(picker, caption).color, expected[caption])
        sliderOf(picker, "H").value = 2 / 3
        compareChannels(sliderOf(picker, "H").color, Qt.hsla(2 / 3, 0.5, 0.4, 1))
    }

    function test_alphaSliderHidden() {
        const picker = createTemporaryObject(pickerComponent, testCase, { alpha: 0.5 })
        const alphaSlider = sliderOf(picker, "A")
        compare(alphaSlider.opacity, 1)
        picker.showAlphaSlider = false
        compare(alphaSlider.opacity, 0)
        compare(picker.color.a, 0.5)
    }
}
