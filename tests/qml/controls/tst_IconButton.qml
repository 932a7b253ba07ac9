import QtQuick
import QtTest
import Daxum
import "../fixture"

// Icon buttons: at least 44 dp, the glyph and colour of each state, and the order of
// the toggle signals.
AppTestCase {
    id: testCase
    name: "IconButton"

    property var log: []

    Component {
        id: buttonComponent
        IconButton {
            iconType: IconType.heart
            selectedIconType: IconType.star
            activeIconType: IconType.check
            color: "#000001"
            selectedColor: "#000002"
            activeColor: "#000003"
            disabledColor: "#000004"
            onToggled: testCase.log.push("toggled " + selected)
            onClicked: testCase.log.push("clicked")
            onPressed: testCase.log.push("pressed")
            onReleased: testCase.log.push("released")
        }
    }

    function init() {
        log = []
    }

    function icon(button) {
        return button.children[0]
    }

    function test_minimumTouchSize() {
        const button = createTemporaryObject(buttonComponent, testCase, { size: Math.round(dp(16)) })
        compare(button.width, dp(44))
        compare(button.height, dp(44))
        button.size = Math.round(dp(60))
        compare(button.width, icon(button).width)
        compare(button.height, icon(button).height)
    }

    function test_toggleOrder() {
        const button = createTemporaryObject(buttonComponent, testCase, { toggle: true })
        mouseClick(button)
        mouseClick(button)
        compare(log, ["pressed", "released", "toggled true", "clicked",
                      "pressed", "released", "toggled false", "clicked"])
        compare(button.selected, false)
    }

    function test_noToggle() {
        const button = createTemporaryObject(buttonComponent, testCase)
        mouseClick(button)
        compare(button.selected, false)
        compare(log, ["pressed", "released", "clicked"])
    }

    function test_states() {
        const button = createTemporaryObject(buttonComponent, testCase, { toggle: true, selected: true })
        compare(icon(button).iconType, IconType.check)
        compare(icon(button).color, Qt.color("#000003"))
        // pressed wins over selected
        mousePress(button)
        compare(icon(button).iconType, IconType.star)
        compare(icon(button).color, Qt.color("#000002"))
        mouseRelease(button)
        button.enabled = false
        compare(icon(button).color, Qt.color("#000004"))
        compare(icon(button).iconType, IconType.heart)
        log = []
        mouseClick(button)
        compare(log, [])
        compare(button.selected, false)
    }
}
