import QtQuick
import QtTest
import "qrc:/qml/Daxum/core"

// Density units with an injected screen: dpi 320 and pixel ratio 2.
TestCase {
    id: testCase
    name: "DensityHelper"

    Item {
        id: area
        width: 480
        height: 480
        DensityHelper {
            id: density
            _screenDpi: 320
            _devicePixelRatio: 2
        }
    }

    function init() {
        density.uiScale = 1
        density.dpScale = 1
        density.spScale = 1
        density.uiScale2 = 1
        area.width = 480
        area.height = 480
    }

    function test_units_data() {
        return [
            { tag: "dp(48)", fn: "dp", value: 48, expected: 48 },
            { tag: "dp(0)", fn: "dp", value: 0, expected: 0 },
            { tag: "dp(-5)", fn: "dp", value: -5, expected: 0 },
            { tag: "sp(-5)", fn: "sp", value: -5, expected: 0 },
            { tag: "sp(16)", fn: "sp", value: 16, expected: 16 },
            { tag: "px(-5)", fn: "px", value: -5, expected: -2.5 },
            { tag: "px(1)", fn: "px", value: 1, expected: 0.5 },
            { tag: "physicalPixels(-5)", fn: "physicalPixels", value: -5, expected: -10 }
        ]
    }

    function test_units(data) {
        compare(density[data.fn](data.value), data.expected)
    }

    function test_uiScaleDoublesUnitsAndHalvesInches() {
        const inches = density.widthInInches
        compare(inches, 480 * 2 / 320)
        density.uiScale = 2
        compare(density.dp(48), 96)
        compare(density.sp(10), 20)
        compare(density.widthInInches, inches / 2)
    }

    function test_ownScales() {
        density.dpScale = 1.5
        density.spScale = 3
        density.uiScale2 = 2
        compare(density.dp(10), 30)
        compare(density.sp(10), 60)
        compare(density.densityScaleFactor, 1, "uiScale2 stays out of the factor")
    }

    function test_orientationAndTablet() {
        verify(density.portrait)
        verify(!density.landscape)
        area.width = 481
        verify(density.landscape)
        area.height = 0
        area.width = 1104
        compare(density.diameterInInches, 6.9)
        verify(density.tablet, "6.9 inches is a tablet")
        area.width = 1103
        verify(!density.tablet)
    }
}
