import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// The navigation bar's button: an action button on the view's transparent tint.
MultiplayerScope {
    id: root

    NavbarButton {
        id: button

        text: "+"
    }

    SignalSpy {
        id: clickedSpy

        target: button
        signalName: "clicked"
    }

    TestCase {
        name: "NavbarButton"
        when: windowShown

        function test_an_action_button_on_the_transparent_tint() {
            compare(button.color, root.tintTransparentColor)
            compare(button.backgroundColor, root.tintTransparentColor)
            compare(button.width, button.children[0].implicitWidth + 2 * root.dp(16))
            compare(button.children[0].font.pixelSize, root.sp(22))
            mousePress(button)
            compare(button.opacity, 0.6)
            mouseRelease(button)
            compare(button.opacity, 1)
            compare(clickedSpy.count, 1)
        }
    }
}
