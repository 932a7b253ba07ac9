import QtQuick
import QtTest
import DaxumTest
import "../gnview"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// The flat button of the multiplayer screens: sized by its label unless its user sizes it,
// its colours, dimming while pressed, and its click.
GameNetworkViewHost {
    id: view

    ActionButton {
        id: button

        y: 100
        z: 3
        text: "Login"
    }

    Flickable {
        id: list

        x: 300
        width: 150
        height: 200
        contentHeight: 600

        ActionButton {
            id: buttonInList

            y: 150
            text: "Accept"
        }
    }

    Component {
        id: laterButton

        ActionButton {
            text: "Later"
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    SignalSpy {
        id: clickedSpy

        target: button
        signalName: "clicked"
    }

    TestCase {
        name: "ActionButton"
        when: windowShown

        function label() {
            return button.children[0]
        }

        function init() {
            button.text = "Login"
            button.color = "transparent"
            button.enabled = true
            button.paddingHorizontal = view.dp(16)
            button.paddingVertical = view.dp(8)
            button.width = Qt.binding(() => button.implicitWidth)
            button.height = Qt.binding(() => button.implicitHeight)
            clickedSpy.clear()
        }

        function test_sized_by_the_label_with_inner_spacing() {
            compare(button.radius, 3)
            compare(label().color, Qt.color("white"))
            compare(label().font.pixelSize, Math.round(view.sp(22)))
            compare(button.width, label().implicitWidth + 2 * view.dp(16))
            compare(button.height, label().implicitHeight + 2 * view.dp(8))
            const shortWidth = button.width
            button.text = "Login with email"
            verify(button.width > shortWidth)
            compare(button.width, label().implicitWidth + 2 * view.dp(16))
            button.textSize = 14
            compare(button.height, label().implicitHeight + 2 * view.dp(8))
            button.textSize = Math.round(view.sp(22))
        }

        function test_paddings_size_the_button() {
            button.paddingHorizontal = 8
            button.paddingVertical = 3
            compare(button.width, label().implicitWidth + 16)
            compare(button.height, label().implicitHeight + 6)
            button.font.bold = true
            compare(label().font.bold, true)
            button.font.bold = false
        }

        function test_a_drag_from_the_button_does_not_scroll_its_list() {
            mousePress(buttonInList, 10, 10)
            for (let step = 1; step <= 10; ++step)
                mouseMove(buttonInList, 10, 10 - 12 * step)
            mouseRelease(buttonInList, 10, 10 - 120)
            compare(list.contentY, 0)
            compare(buttonInList.opacity, 1)
        }

        function test_a_new_label_stays_centred() {
            const before = button.width
            button.text = "Login with email"
            verify(button.width > before)
            fuzzyCompare(label().x + label().width / 2, button.width / 2, 0.5)
            fuzzyCompare(label().y + label().height / 2, button.height / 2, 0.5)
        }

        function test_a_set_size_keeps_the_label_centred() {
            button.width = 300
            button.height = 25
            compare(button.width, 300)
            fuzzyCompare(label().x + label().width / 2, 150, 0.5)
            fuzzyCompare(label().y + label().height / 2, 12.5, 0.5)
        }

        function cleanup() {
            AssistiveClient.listening = false
        }

        // A button made before a client listens is described once one does; one made
        // while a client listens at once.
        function test_accessibility_tools_see_a_button_named_by_its_label_data() {
            return [
                {tag: "made before the client listened", later: false},
                {tag: "made while the client listens", later: true},
            ]
        }

        function test_accessibility_tools_see_a_button_named_by_its_label(data) {
            AssistiveClient.listening = true
            const seen = data.later ? createTemporaryObject(laterButton, view, {"text": "Login"}) : button
            compare(seen.Accessible.role, Accessible.Button)
            compare(seen.Accessible.name, "Login")
            seen.text = "Join Game"
            compare(seen.Accessible.name, "Join Game")
            const pressed = signalSpy.createObject(seen, {"target": seen, "signalName": "clicked"})
            seen.Accessible.pressAction()
            compare(pressed.count, 1, "the press action clicks")
        }

        function test_colours() {
            compare(button.color, Qt.color("transparent"))
            button.backgroundColor = "#88ff0000"
            compare(button.color, Qt.color("#88ff0000"))
            button.color = "#f05352"
            compare(button.backgroundColor, Qt.color("#f05352"))
            button.textColor = "#484848"
            compare(label().color, Qt.color("#484848"))
            button.textColor = "white"
        }

        function test_dims_while_pressed_and_clicks_once() {
            mousePress(button)
            compare(button.opacity, 0.6)
            compare(clickedSpy.count, 0)
            mouseRelease(button)
            compare(button.opacity, 1)
            compare(clickedSpy.count, 1)
        }

        function test_a_disabled_button_neither_dims_nor_clicks() {
            button.enabled = false
            mousePress(button)
            compare(button.opacity, 1)
            mouseRelease(button)
            compare(clickedSpy.count, 0)
        }
    }
}
