import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"

// The round floating button: its one-time show animation, its pressed colour and
// that only the circle takes clicks.
WexaTestCase {
    id: testCase
    name: "RoundedIconButton"

    Component {
        id: buttonComponent
        Item {
            property alias upper: upperButton
            property alias lower: lowerButton
            width: 400
            height: 400

            RoundedIconButton {
                id: upperButton
                anchors.right: parent.right
                anchors.bottom: lowerButton.top
                showAnimationDelay: 0
                textItem.text: "Start Timer"
                iconItem.iconType: IconType.play
            }
            RoundedIconButton {
                id: lowerButton
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                textItem.text: "Add Worklog"
                iconItem.iconType: IconType.clocko
            }
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    function createButtons() {
        createModel()
        const item = createTemporaryObject(buttonComponent, testCase)
        verify(item)
        return item
    }

    function test_showAnimation() {
        const item = createButtons()
        // The upper button starts at once, from below its resting place; the lower one
        // waits for its delay.
        verify(item.upper.opacity >= 0.5)
        fuzzyCompare(item.upper.anchors.bottomMargin, item.upper.targetBottomMargin - dp(90), 1)
        compare(item.lower.opacity, 0)
        tryCompare(item.lower, "opacity", 1, 5000)
        tryCompare(item.lower.textItem, "opacity", 0, 5000)
        compare(item.lower.anchors.bottomMargin, item.lower.targetBottomMargin)
        compare(item.lower.backgroundItem.scale, 1)
        // The transparent label keeps its place.
        compare(item.lower.width, item.lower.textItem.width + dp(16) + dp(44))
        verify(item.lower.textItem.width > 0)
    }

    function test_pressAndClick() {
        const item = createButtons()
        const button = item.lower
        clickSpy.target = button
        clickSpy.clear()
        const circle = button.backgroundItem
        compare(circle.color, viewHelper.jiraBlue)
        mousePress(circle, circle.width / 2, circle.height / 2)
        verify(button.pressed)
        compare(circle.color, viewHelper.jiraLightBlue)
        mouseRelease(circle, circle.width / 2, circle.height / 2)
        compare(clickSpy.count, 1)
        compare(circle.color, viewHelper.jiraBlue)
        mouseClick(button.textItem)
        compare(clickSpy.count, 1)
    }
}
