import QtQuick
import QtTest
import "qrc:/qml/DaxumGames/gamenetwork/gnView"

// One option of the header's row: its icon or the empty space in its place, both lit
// while pressed, and its click anywhere on the item.
GameNetworkViewHost {
    id: gameNetworkView

    MoreSubNaviItem {
        id: item

        x: 20
        y: 100
        z: 3
        icon: Qt.resolvedUrl("../../../../qml/DaxumGames/gamenetwork/gnView/img/aboutIcon.png")
    }

    SignalSpy {
        id: clickedSpy

        target: item
        signalName: "clicked"
    }

    TestCase {
        name: "MoreSubNaviItem"
        when: windowShown

        function column() {
            return item.children[0]
        }

        function init() {
            item.iconValid = true
            clickedSpy.clear()
        }

        function test_size_and_default_text() {
            compare([item.width, item.height], [64, 64])
            compare(item.text, "All Time")
            compare(column().children[2].textSize, 11)
        }

        function test_space_instead_of_an_invalid_icon() {
            const placeholder = column().children[0]
            const icon = column().children[1]
            verify(icon.visible && !placeholder.visible)
            item.iconValid = false
            verify(!icon.visible && placeholder.visible)
            compare([placeholder.width, placeholder.height], [icon.width, icon.height])
        }

        function test_lit_while_pressed_and_clicked_anywhere() {
            const overlay = findChild(item, "iconOverlay")
            const label = column().children[2]
            compare(overlay.color.toString(), gameNetworkView.tintColor.toString())
            mousePress(item, 2, 2)
            compare(overlay.color.toString(), gameNetworkView.tintLightColor.toString())
            compare(label.state, "hovered")
            mouseRelease(item, 2, 2)
            compare(overlay.color.toString(), gameNetworkView.tintColor.toString())
            compare(label.state, "")
            compare(clickedSpy.count, 1)
        }
    }
}
