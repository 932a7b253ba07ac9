import QtQuick
import QtTest
import "qrc:/qml/DaxumGames/gamenetwork/socialview/common"

// The social text button: as large as its label, in the view's header font and tint,
// lighter only while pressed, and a click only when released on it.
SocialScope {
    id: root

    tintLightColor: "#ff8080"

    SocialViewButton {
        id: button

        x: 40
        y: 40
        text: "Show more..."
    }

    SignalSpy {
        id: clickSpy

        target: button
        signalName: "clicked"
    }

    TestCase {
        name: "SocialViewButton"
        when: windowShown

        function label() {
            return button.children[0]
        }

        function init() {
            button.text = "Show more..."
            clickSpy.clear()
        }

        function test_as_large_as_its_label_in_the_header_font() {
            compare(button.font.family, root.headerFontName)
            compare(button.textSize, root.sp(20))
            compare(button.width, label().implicitWidth)
            compare(button.height, label().implicitHeight)
            button.textSize = root.sp(18)
            compare(button.height, label().implicitHeight)
        }

        function test_pressed_lighter_and_clicked_on_release() {
            verify(Qt.colorEqual(label().color, "#f05352"))
            mousePress(button, 5, 5)
            verify(Qt.colorEqual(label().color, "#ff8080"))
            mouseRelease(button, 5, 5)
            verify(Qt.colorEqual(label().color, "#f05352"))
            compare(clickSpy.count, 1)
        }

        function test_released_outside_it_emits_nothing() {
            mousePress(button, 5, 5)
            mouseMove(button, button.width + 30, button.height + 30)
            mouseRelease(button, button.width + 30, button.height + 30)
            verify(Qt.colorEqual(label().color, "#f05352"))
            compare(clickSpy.count, 0)
        }

        function test_without_a_text_it_has_no_size_and_cannot_be_hit() {
            button.text = ""
            compare(button.width, 0)
            compare(button.height, 0)
            mouseClick(root, button.x + 1, button.y + 1)
            compare(clickSpy.count, 0)
        }
    }
}
