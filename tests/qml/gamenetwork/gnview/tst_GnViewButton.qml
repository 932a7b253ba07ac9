import QtQuick
import QtTest
import "qrc:/qml/DaxumGames/gamenetwork/gnView"

// The text button of the game network view: the view's header font and tint colour,
// the light tint while pressed or in the state "hovered", its click.
GameNetworkViewHost {
    id: gameNetworkView

    GnViewButton {
        id: button

        x: 20
        y: 100
        z: 3
        text: "Show more..."
    }

    SignalSpy {
        id: clickedSpy

        target: button
        signalName: "clicked"
    }

    TestCase {
        name: "GnViewButton"
        when: windowShown

        function label() {
            return button.children[0]
        }

        function init() {
            button.state = ""
            clickedSpy.clear()
        }

        function test_font_and_size_of_the_text() {
            tryCompare(label().font, "family", "Dosis")
            compare(button.textSize, 20)
            compare(button.width, label().implicitWidth)
            compare(button.height, label().implicitHeight)
        }

        function test_tint_light_while_hovered_or_pressed() {
            compare(label().color.toString(), gameNetworkView.tintColor.toString())
            button.state = "hovered"
            compare(label().color.toString(), gameNetworkView.tintLightColor.toString())
            button.state = ""
            compare(label().color.toString(), gameNetworkView.tintColor.toString())
            mousePress(button, 5, 5)
            compare(label().color.toString(), gameNetworkView.tintLightColor.toString())
            mouseRelease(button, 5, 5)
            compare(label().color.toString(), gameNetworkView.tintColor.toString())
            compare(clickedSpy.count, 1)
        }
    }
}
