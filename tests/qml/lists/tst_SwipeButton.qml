import QtQuick
import QtTest
import Daxum
import "../fixture"

// The swipe button: a click closes its row unless told not to; its pressed colour.
AppTestCase {
    id: testCase
    name: "SwipeButton"

    Component {
        id: rowComponent
        SwipeOptionsContainer {
            property alias button: button
            width: 300
            rightOption: SwipeButton {
                id: button
                text: "Delete"
            }
            Rectangle {
                width: 300
                height: 50
            }
        }
    }

    function cleanup() {
        useLook("desktop")
    }

    function test_clickClosesRow_data() {
        return [
            { tag: "default", hide: true },
            { tag: "kept open", hide: false }
        ]
    }

    function test_clickClosesRow(data) {
        const row = createTemporaryObject(rowComponent, testCase)
        row.button.hideOptionsOnClick = data.hide
        compare(row.button.height, row.height)
        row.showRightOption()
        tryCompare(row, "currentSwipeX", -row.swipeMaxRight)
        mouseClick(row.button)
        if (data.hide)
            tryCompare(row, "currentSwipeX", 0)
        else
            compare(row.currentSwipeX, -row.swipeMaxRight)
    }

    function test_pressedColour_data() {
        return [
            { tag: "android", look: "android", darker: false },
            { tag: "desktop", look: "desktop", darker: true }
        ]
    }

    function test_pressedColour(data) {
        useLook(data.look)
        const row = createTemporaryObject(rowComponent, testCase)
        const expected = data.darker ? Qt.darker(row.button.backgroundColor, 1.2) : row.button.backgroundColor
        compare(row.button.backgroundColorPressed, expected)
    }
}
