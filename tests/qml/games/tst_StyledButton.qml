import QtQuick
import QtTest
import Daxum

// The release button's gradient, border and corners, flat and raised.
TestCase {
    id: testCase
    name: "StyledButton"
    when: windowShown
    width: 300
    height: 200
    visible: true

    Component {
        id: buttonComponent
        StyledButton {
            text: "Start"
            hoverEnabled: true
        }
    }

    function stops(button) {
        const gradient = button.background.gradient
        return [gradient.stops[0].color, gradient.stops[1].color]
    }

    function test_flatStyle() {
        const button = createTemporaryObject(buttonComponent, testCase, { flatStyle: true })
        compare(button.background.border.width, 0)
        compare(button.background.radius, 2)
        compare(stops(button), [Qt.color("#ccc"), Qt.color("#ccc")])
        compare(button.contentItem.color, Qt.color("black"))
    }

    function test_raisedStyle() {
        const button = createTemporaryObject(buttonComponent, testCase)
        compare(button.background.radius, 4)
        compare(button.background.border.width, 1)
        compare(button.background.border.color, Qt.color("#888"))
        verify(Qt.colorEqual(stops(button)[0], Qt.lighter("#ccc", 1.15)))
        compare(stops(button)[1], Qt.color("#ccc"))
        button.forceActiveFocus()
        compare(button.background.border.width, 2)
        mousePress(button)
        verify(Qt.colorEqual(stops(button)[1], Qt.darker("#ccc", 1.2)))
        mouseRelease(button)
        mouseMove(button, 5, 5)
        tryVerify(() => button.hovered)
        verify(Qt.colorEqual(stops(button)[1], Qt.lighter("#ccc", 1.11)))
        mouseMove(testCase, 290, 190)
    }
}
