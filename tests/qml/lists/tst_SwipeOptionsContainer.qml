import QtQuick
import QtTest
import Daxum
import "../fixture"

// Swipe rows: the snap threshold, the signals of a side coming to rest open, and
// one open row per list.
AppTestCase {
    id: testCase
    name: "SwipeOptionsContainer"

    readonly property real optionWidth: 100

    Component {
        id: listComponent
        AppListView {
            width: 300
            height: 300
            model: 3
            delegate: SwipeOptionsContainer {
                leftOption: Rectangle { width: testCase.optionWidth; color: "green" }
                rightOption: Rectangle { width: testCase.optionWidth; color: "red" }
                Rectangle {
                    width: 300
                    height: 50
                    color: "white"
                }
            }
        }
    }

    SignalSpy {
        id: rightSpy
        signalName: "rightOptionShown"
    }

    SignalSpy {
        id: leftSpy
        signalName: "leftOptionShown"
    }

    function init() {
        rightSpy.clear()
        leftSpy.clear()
    }

    function createList(y) {
        const list = createTemporaryObject(listComponent, testCase, { y: y || 0 })
        waitForRendering(list)
        return list
    }

    // Drags the row by exactly `distance` (negative: to the left) and releases it.
    function swipe(row, distance) {
        const threshold = Qt.styleHints.startDragDistance
        const direction = distance < 0 ? -1 : 1
        const startX = row.width / 2
        const y = row.height / 2
        mousePress(row, startX, y)
        // The drag starts past the threshold and follows the pointer from there.
        const dragStart = startX + direction * (threshold + 1)
        mouseMove(row, dragStart, y)
        mouseMove(row, dragStart + direction, y)
        mouseMove(row, dragStart + distance, y)
        compare(row.currentSwipeX, distance)
        mouseRelease(row, dragStart + distance, y)
    }

    function test_releaseThreshold_data() {
        return [
            { tag: "left at a tenth snaps back", distance: -optionWidth / 10, rest: 0 },
            { tag: "left one pixel more opens", distance: -optionWidth / 10 - 1, rest: -optionWidth },
            { tag: "right at a tenth snaps back", distance: optionWidth / 10, rest: 0 },
            { tag: "right one pixel more opens", distance: optionWidth / 10 + 1, rest: optionWidth }
        ]
    }

    function test_releaseThreshold(data) {
        const list = createList()
        const row = list.itemAtIndex(0)
        rightSpy.target = row
        leftSpy.target = row
        swipe(row, data.distance)
        tryCompare(row, "currentSwipeX", data.rest)
        compare(rightSpy.count, data.rest < 0 ? 1 : 0)
        compare(leftSpy.count, data.rest > 0 ? 1 : 0)
        compare(row.isSnapped, data.rest !== 0)
    }

    function test_closingEmitsNothing() {
        const list = createList()
        const row = list.itemAtIndex(0)
        rightSpy.target = row
        row.showRightOption()
        tryCompare(row, "currentSwipeX", -optionWidth)
        compare(rightSpy.count, 0)
        // A tap on the open row closes it without reporting the side as shown.
        mouseClick(row, row.width / 2, row.height / 2)
        tryCompare(row, "currentSwipeX", 0)
        compare(rightSpy.count, 0)
    }

    function test_openRowTakesNoContentInput() {
        const list = createList()
        const row = list.itemAtIndex(0)
        row.showLeftOption()
        tryCompare(row, "currentSwipeX", optionWidth)
        verify(!row.content.parent.enabled)
        row.hideOptions()
        tryCompare(row, "currentSwipeX", 0)
        verify(row.content.parent.enabled)
    }

    function test_pressClosesOtherRowsOfTheSameListOnly() {
        const list = createList()
        const otherList = createList(310)
        const rowA = list.itemAtIndex(0)
        const rowB = list.itemAtIndex(1)
        const foreignRow = otherList.itemAtIndex(0)
        compare(rowA.listView, list)
        rowA.showRightOption()
        foreignRow.showRightOption()
        tryCompare(rowA, "currentSwipeX", -optionWidth)
        tryCompare(foreignRow, "currentSwipeX", -optionWidth)

        mousePress(rowB, rowB.width / 2, rowB.height / 2)
        tryCompare(rowA, "currentSwipeX", 0)
        compare(rowB.currentSwipeX, 0)
        compare(foreignRow.currentSwipeX, -optionWidth)
        mouseRelease(rowB, rowB.width / 2, rowB.height / 2)
    }

    function test_noOverrunWithoutOvershoot() {
        const list = createList()
        const row = list.itemAtIndex(0)
        row.overshoot = false
        const threshold = Qt.styleHints.startDragDistance
        mousePress(row, 150, 25)
        mouseMove(row, 150 - threshold - 1, 25)
        mouseMove(row, 150 - threshold - 2, 25)
        mouseMove(row, 0, 25)
        compare(row.currentSwipeX, -optionWidth)
        mouseRelease(row, 0, 25)
        tryCompare(row, "currentSwipeX", -optionWidth)
    }
}
