import QtQuick
import QtTest
import Daxum

// The development button's colours by state, label and size.
TestCase {
    id: testCase
    name: "SimpleButton"
    when: windowShown
    width: 300
    height: 200
    visible: true

    Component {
        id: buttonComponent
        SimpleButton {
            text: "Play"
            hoverEnabled: true
        }
    }

    function test_colourByState_data() {
        return [
            { tag: "default factors", properties: {}, hovered: Qt.lighter("darkblue", 1.2), pressed: Qt.darker("darkblue", 1.2) },
            { tag: "hover switched off", properties: { hoveredLighterFactor: 1.0 }, hovered: Qt.color("darkblue"),
              pressed: Qt.darker("darkblue", 1.2) },
            { tag: "own colour", properties: { color: "#808080", pressedDarkerFactor: 2 }, hovered: Qt.lighter("#808080", 1.2),
              pressed: Qt.darker("#808080", 2) }
        ]
    }

    function test_colourByState(data) {
        const button = createTemporaryObject(buttonComponent, testCase, data.properties)
        compare(button.background.color, button.color)
        compare(button.background.border.width, 0)
        compare(button.background.radius, 0)
        mouseMove(button, button.width / 2, button.height / 2)
        tryVerify(() => button.hovered)
        verify(Qt.colorEqual(button.background.color, data.hovered), String(button.background.color))
        mousePress(button)
        verify(Qt.colorEqual(button.background.color, data.pressed), String(button.background.color))
        mouseRelease(button)
        mouseMove(testCase, 290, 190)
    }

    function test_label() {
        const button = createTemporaryObject(buttonComponent, testCase)
        compare(button.contentItem.text, "Play")
        compare(button.contentItem.color, Qt.color("white"))
        compare(button.pixelSize, 18)
        const width = button.implicitWidth
        button.text = "Play the next level"
        verify(button.implicitWidth > width, "the size follows the text")
        button.pixelSize = 30
        compare(button.contentItem.font.pixelSize, 30)
    }
}
