import QtQuick
import QtTest
import "qrc:/qml/DaxumGames/gamenetwork/socialview/common"

// The padded action button: its size from label and paddings, a round form, dimming
// while pressed, no press or click while disabled, and a press a list cannot take over.
SocialScope {
    id: root

    Flickable {
        id: list

        width: root.width
        height: root.height
        contentHeight: 3 * height

        SocialActionButton {
            id: button

            x: 40
            y: 40
            text: "Accept"
        }
    }

    SocialActionButton {
        id: sendButton

        x: 300
        y: 40
        text: "\uf1d8"
        font.family: root.iconFontName
        paddingHorizontal: root.dp(8)
        paddingVertical: root.dp(8)
        radius: width / 2
        backgroundColor: root.tintColor
    }

    SignalSpy {
        id: clickSpy

        target: button
        signalName: "clicked"
    }

    TestCase {
        name: "SocialActionButton"
        when: windowShown

        function label(item) {
            return item.children[0]
        }

        function init() {
            button.enabled = true
            list.contentY = 0
            clickSpy.clear()
        }

        function test_sized_by_its_label_and_paddings() {
            compare(button.font.family, root.bodyFontName)
            compare(button.textSize, root.sp(22))
            compare(button.textColor, Qt.color("white"))
            compare(button.color, Qt.color("transparent"))
            compare(button.radius, 3)
            compare(button.width, label(button).implicitWidth + 2 * root.dp(16))
            compare(button.height, label(button).implicitHeight + 2 * root.dp(8))
            compare(label(button).x, root.dp(16))
            compare(label(button).y, root.dp(8))
        }

        function test_a_round_button_around_a_glyph() {
            compare(sendButton.width, label(sendButton).implicitWidth + 2 * root.dp(8))
            compare(sendButton.height, label(sendButton).implicitHeight + 2 * root.dp(8))
            compare(sendButton.radius, sendButton.width / 2)
            compare(sendButton.color, root.tintColor)
            fuzzyCompare(label(sendButton).x + label(sendButton).width / 2, sendButton.width / 2, 0.5)
        }

        function test_dims_while_pressed_and_clicks() {
            mousePress(button, 5, 5)
            compare(button.opacity, 0.6)
            mouseRelease(button, 5, 5)
            compare(button.opacity, 1)
            compare(clickSpy.count, 1)
        }

        function test_disabled_it_neither_dims_nor_clicks() {
            button.enabled = false
            mousePress(button, 5, 5)
            compare(button.opacity, 1)
            mouseRelease(button, 5, 5)
            compare(clickSpy.count, 0)
        }

        function test_a_drag_on_it_does_not_scroll_the_list() {
            mousePress(button, 5, 5)
            for (let step = 1; step <= 10; ++step)
                mouseMove(button, 5, 5 - 6 * step)
            compare(list.contentY, 0)
            compare(button.opacity, 0.6)
            mouseMove(button, 5, 5)
            mouseRelease(button, 5, 5)
            compare(clickSpy.count, 1)
        }
    }
}
