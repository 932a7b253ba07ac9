import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"

// The toggle button shows its state by colour; hover and press win over it.
WexaTestCase {
    id: testCase
    name: "ToggleIconButton"

    Component {
        id: buttonComponent
        ToggleIconButton {
            width: dp(40)
            height: dp(40)
            iconType: IconType.link
        }
    }

    function cleanup() {
        useLook("desktop")
    }

    function test_colours_data() {
        return [
            { tag: "off", selected: false, state: "normal" },
            { tag: "on", selected: true, state: "normal" },
            { tag: "off hovered", selected: false, state: "hovered" },
            { tag: "on hovered", selected: true, state: "hovered" },
            { tag: "off pressed", selected: false, state: "pressed" },
            { tag: "on pressed", selected: true, state: "pressed" }
        ]
    }

    function test_colours(data) {
        const button = createTemporaryObject(buttonComponent, testCase, { selected: data.selected })
        waitForRendering(button)
        const expected = { normal: data.selected ? Theme.appButton.flatTextColor : Theme.disabledColor,
                           hovered: viewHelper.jiraBlueHover,
                           pressed: Theme.appButton.flatTextColorPressed }[data.state]
        if (data.state === "hovered")
            mouseMove(button, button.width / 2, button.height / 2)
        if (data.state === "pressed")
            mousePress(button, button.width / 2, button.height / 2)
        tryCompare(button, "currentBackgroundColor", String(expected))
        verify(Qt.colorEqual(button.currentTextColor, "white"))
        if (data.state === "pressed")
            mouseRelease(button, button.width / 2, button.height / 2)
        // The button never flips its own state.
        compare(button.selected, data.selected)
    }

    function test_noHoverOnTouch() {
        useLook("ios")
        const button = createTemporaryObject(buttonComponent, testCase, { selected: true })
        waitForRendering(button)
        mouseMove(button, button.width / 2, button.height / 2)
        wait(50)
        verify(Qt.colorEqual(button.currentBackgroundColor, Theme.appButton.flatTextColor))
    }
}
