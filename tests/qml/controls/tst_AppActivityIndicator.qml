import QtQuick
import QtTest
import Daxum
import "../fixture"

// The spinner: icon size from the indicator's size, turning while visible unless
// started or stopped explicitly.
AppTestCase {
    id: testCase
    name: "AppActivityIndicator"

    Component {
        id: indicatorComponent
        AppActivityIndicator {}
    }

    function spinner(indicator) {
        return indicator.children[0]
    }

    function test_sizes_data() {
        return [
            { tag: "30x60", width: 30, height: 60, iconSize: 15 },
            { tag: "31x60", width: 31, height: 60, iconSize: 15 },
            { tag: "60x40", width: 60, height: 40, iconSize: 20 }
        ]
    }

    function test_sizes(data) {
        const indicator = createTemporaryObject(indicatorComponent, testCase, { width: data.width, height: data.height })
        compare(indicator.iconSize, data.iconSize)
    }

    function test_defaultSize() {
        const indicator = createTemporaryObject(indicatorComponent, testCase)
        compare(indicator.width, dp(48))
        compare(indicator.iconSize, Math.floor(dp(48) / 2))
        compare(spinner(indicator).iconType, "autorenew")
        compare(spinner(indicator).textItem.font.family, Theme.androidIconFont.name)
    }

    function test_turnsWhileVisible() {
        const indicator = createTemporaryObject(indicatorComponent, testCase)
        verify(indicator.animating)
        wait(100)
        indicator.visible = false
        compare(indicator.animating, false)
        // a stopped animator leaves its last angle on the item
        verify(spinner(indicator).rotation > 0)
        indicator.visible = true
        verify(indicator.animating)
    }

    function test_explicitStateOutlivesVisibility() {
        const indicator = createTemporaryObject(indicatorComponent, testCase, { hidesWhenStopped: true })
        indicator.stopAnimating()
        compare(spinner(indicator).visible, false)
        compare(indicator.width, dp(48))
        indicator.visible = false
        indicator.visible = true
        compare(indicator.animating, false)
        indicator.toggleAnimating()
        verify(indicator.animating)
        compare(spinner(indicator).visible, true)
    }
}
