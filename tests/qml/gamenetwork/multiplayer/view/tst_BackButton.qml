import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// The multiplayer view's back button: a chevron and a tinted label on a transparent
// background, as high as its parent.
MultiplayerScope {
    id: root

    Item {
        id: bar

        width: parent.width
        height: 60

        BackButton {
            id: button
        }
    }

    SignalSpy {
        id: clickedSpy

        target: button
        signalName: "clicked"
    }

    TestCase {
        name: "BackButton"
        when: windowShown

        function label() {
            return Array.prototype.find.call(button.children, child => child.font !== undefined)
        }

        function chevron() {
            return Array.prototype.find.call(button.children, child => child.source !== undefined)
        }

        function cleanup() {
            button.text = ""
            button.color = Qt.binding(() => root.tintColor)
        }

        function test_the_chevron_alone_fills_the_parents_height() {
            compare(button.height, 60)
            compare(button.width, 2 * root.dp(24))
            const image = chevron()
            tryCompare(image, "status", Image.Ready)
            compare(image.implicitWidth, 10)
            compare(image.implicitHeight, 16)
            compare(image.x, 0)
            compare(image.y + image.height / 2, 30)
        }

        function test_color_tints_the_label_not_the_background() {
            button.text = "Back"
            compare(label().color, root.tintColor)
            compare(button.width, label().implicitWidth + 2 * root.dp(24))
            button.color = "#0000ff"
            compare(label().color, Qt.color("#0000ff"))
            compare(button.backgroundColor, Qt.color("transparent"))
        }

        function test_a_click_goes_back() {
            mouseClick(button)
            compare(clickedSpy.count, 1)
        }
    }
}
