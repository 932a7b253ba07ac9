import QtQuick
import QtTest
import "qrc:/qml/DaxumGames/gamenetwork/gnView"

// The back button: the arrow glyph of the view's icon font with an optional text, both
// lit while pressed or while a partner says so, and its click.
GameNetworkViewHost {
    id: gameNetworkView

    Item {
        y: 100
        z: 3
        width: 300
        height: 48

        BackButton {
            id: backButton
        }
    }

    SignalSpy {
        id: clickedSpy

        target: backButton
        signalName: "clicked"
    }

    TestCase {
        name: "BackButton"
        when: windowShown

        function arrow() {
            return backButton.children[0].children[1]
        }

        function label() {
            return backButton.children[0].children[2]
        }

        function init() {
            backButton.text = ""
            backButton.overwriteHoverState = false
            clickedSpy.clear()
        }

        function test_arrow_only_without_text() {
            compare(arrow().text, "\uf104")
            compare(arrow().font.family, gameNetworkView.iconFontName)
            compare(arrow().font.pixelSize, Math.round(gameNetworkView.sp(38)))
            compare(label().width, 0)
            compare(backButton.height, 48)
            const widthWithoutText = backButton.width
            backButton.text = "Menu"
            verify(label().width > 0)
            // The text and the row's spacing before it.
            tryVerify(() => Math.abs(backButton.width - (widthWithoutText + label().width + 5)) <= 1)
        }

        function test_lit_while_pressed_or_by_a_partner() {
            backButton.text = "Menu"
            compare(arrow().color.toString(), gameNetworkView.tintColor.toString())
            compare(label().state, "")
            backButton.overwriteHoverState = true
            compare(arrow().color.toString(), gameNetworkView.tintLightColor.toString())
            compare(label().state, "hovered")
            backButton.overwriteHoverState = false
            mousePress(backButton, 2, 24)
            compare(arrow().color.toString(), gameNetworkView.tintLightColor.toString())
            compare(label().state, "hovered")
            mouseRelease(backButton, 2, 24)
            compare(arrow().color.toString(), gameNetworkView.tintColor.toString())
            compare(clickedSpy.count, 1)
        }
    }
}
