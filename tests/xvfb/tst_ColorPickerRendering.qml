import QtQuick
import QtQuick.Window
import QtTest
import Daxum 4.0

// The colour picker's saturation and lightness map drawn in a real window: the
// picked colour shows through it until the pointer enters, then the map shows the
// current hue from black (left) over the pure hue (top middle) to white (right), and
// grey along its bottom.
TestCase {
    id: testCase
    name: "ColorPickerRendering"
    when: windowShown

    Window {
        id: window
        width: 200
        height: 300
        color: "black"

        // The map is 180 × 180 at (10, 5).
        ColorPicker {
            id: picker
        }
    }

    function pixel(x, y) {
        return grabImage(window.contentItem).pixel(x, y)
    }

    function near(actual, red, green, blue) {
        const tolerance = 6 / 255
        return Math.abs(actual.r - red / 255) <= tolerance && Math.abs(actual.g - green / 255) <= tolerance
                && Math.abs(actual.b - blue / 255) <= tolerance
    }

    function verifyPixel(x, y, red, green, blue) {
        const actual = pixel(x, y)
        verify(near(actual, red, green, blue), "(" + x + ", " + y + ") is " + actual + ", not rgb(" + red + ", "
               + green + ", " + blue + ")")
    }

    function test_map_data() {
        return [
            { tag: "red", hue: 0, pure: [255, 0, 0], quarter: [128, 0, 0] },
            { tag: "blue", hue: 2 / 3, pure: [0, 0, 255], quarter: [0, 0, 128] },
            { tag: "orange", hue: 1 / 12, pure: [255, 128, 0], quarter: [128, 64, 0] }
        ]
    }

    function test_map(data) {
        window.show()
        picker.hue = data.hue
        picker.saturation = 0.5
        picker.lightness = 0.5
        mouseMove(window.contentItem, 150, 290)
        waitForRendering(window.contentItem)
        const picked = picker.color
        verifyPixel(40, 40, picked.r * 255, picked.g * 255, picked.b * 255)

        mouseMove(window.contentItem, 40, 40)
        waitForRendering(window.contentItem)
        tryVerify(() => near(pixel(100, 6), data.pure[0], data.pure[1], data.pure[2]), 2000,
                  "pure hue at the top middle, " + pixel(100, 6))
        verifyPixel(55, 6, data.quarter[0], data.quarter[1], data.quarter[2])
        verifyPixel(11, 100, 0, 0, 0)
        verifyPixel(189, 100, 255, 255, 255)
        verifyPixel(100, 184, 128, 128, 128)
    }
}
