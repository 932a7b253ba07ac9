import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"

// The touch worklog row: the option buttons of each side by row state, made only while
// their side shows; an option returns the row and raises its signal once; a tap
// selects a saved worklog only.
WexaTestCase {
    id: testCase
    name: "WorklogMobileDelegate"

    readonly property var rows: [
        { id: "UNSAVED_1", issueId: "10001", title: "Write the report", description: "<b>DEMO-1</b> at 09:15",
          tracking: true, started: "2024-03-05T08:15:00.000+0000", timeSpent: "", imageSrc: "" },
        { id: "20001", issueId: "10002", title: "Fix the printer", description: "<b>DEMO-2</b> at 08:00",
          tracking: false, started: "2024-03-05T07:00:00.000+0000", timeSpent: "1h", imageSrc: "" }
    ]
    readonly property var leftOptions: ["stopOption", "startOption", "logWorkOption", "copyOption"]
    readonly property var rightOptions: ["favoriteOption", "discardOption", "editOption", "deleteOption"]

    Component {
        id: listComponent
        AppListView {
            width: 400
            height: 400
            model: ListModel {}
            delegate: WorklogMobileDelegate {}
        }
    }

    SignalSpy {
        id: signalSpy
    }

    function cleanup() {
        useLook("desktop")
    }

    function createList() {
        useLook("ios")
        createModel()
        const list = createTemporaryObject(listComponent, testCase)
        for (const row of rows)
            list.model.append(row)
        tryVerify(() => list.itemAtIndex(1) !== null)
        waitForRendering(list)
        return list
    }

    // Drags the row sideways by `distance` (negative: to the left) and lets it snap.
    function swipe(row, distance) {
        const direction = distance < 0 ? -1 : 1
        const startX = row.width / 2
        const y = row.height / 2
        mousePress(row, startX, y)
        const dragStart = startX + direction * (Qt.styleHints.startDragDistance + 1)
        mouseMove(row, dragStart, y)
        mouseMove(row, dragStart + direction, y)
        mouseMove(row, dragStart + distance, y)
        mouseRelease(row, dragStart + distance, y)
        const side = distance < 0 ? row.rightOption : row.leftOption
        tryVerify(() => side.width > 0 && Math.abs(row.currentSwipeX) === side.width, 3000)
    }

    function shownOptions(row, names) {
        return names.filter(name => {
            const option = findChild(row, name)
            return option !== null && option.visible
        })
    }

    function test_options_data() {
        return [
            { tag: "timer, right", index: 0, distance: 150, shown: ["stopOption"] },
            { tag: "timer, left", index: 0, distance: -150, shown: ["favoriteOption", "discardOption"] },
            { tag: "worklog, right", index: 1, distance: 250, shown: ["startOption", "logWorkOption", "copyOption"] },
            { tag: "worklog, left", index: 1, distance: -250, shown: ["favoriteOption", "editOption", "deleteOption"] }
        ]
    }

    function test_options(data) {
        const list = createList()
        const row = list.itemAtIndex(data.index)
        compare(shownOptions(row, leftOptions.concat(rightOptions)), [])
        swipe(row, data.distance)
        const side = data.distance > 0 ? leftOptions : rightOptions
        const other = data.distance > 0 ? rightOptions : leftOptions
        compare(shownOptions(row, side), data.shown)
        compare(shownOptions(row, other), [])
        compare(Math.abs(row.currentSwipeX), data.shown.length * dp(70))
        const option = findChild(row, data.shown[0])
        compare(option.width, dp(70))
        compare(option.height, row.height)
        // Back at rest the buttons are gone.
        row.hideOptions()
        tryCompare(row, "currentSwipeX", 0)
        compare(shownOptions(row, side), [])
    }

    function test_optionSignals_data() {
        return [
            { tag: "stop", index: 0, distance: 150, option: "stopOption", signal: "stopPressed" },
            { tag: "discard", index: 0, distance: -150, option: "discardOption", signal: "cancelPressed" },
            { tag: "start", index: 1, distance: 250, option: "startOption", signal: "startPressed" },
            { tag: "log work", index: 1, distance: 250, option: "logWorkOption", signal: "addWorklogPressed" },
            { tag: "copy", index: 1, distance: 250, option: "copyOption", signal: "copyWorklogPressed" },
            { tag: "edit", index: 1, distance: -250, option: "editOption", signal: "editPressed" },
            { tag: "delete", index: 1, distance: -250, option: "deleteOption", signal: "deletePressed" }
        ]
    }

    function test_optionSignals(data) {
        const list = createList()
        const row = list.itemAtIndex(data.index)
        signalSpy.target = row
        signalSpy.signalName = data.signal
        signalSpy.clear()
        swipe(row, data.distance)
        // Touch rows act at once, without a question.
        mouseClick(findChild(row, data.option))
        compare(signalSpy.count, 1)
        compare(signalSpy.signalArguments[0][0], data.index)
        tryCompare(row, "currentSwipeX", 0)
    }

    function test_favoriteOption() {
        const list = createList()
        const row = list.itemAtIndex(1)
        swipe(row, -250)
        compare(findChild(row, "favoriteOption").iconType, IconType.staro)
        mouseClick(findChild(row, "favoriteOption"))
        verify(dataModel.favorites.isFavorite("10002"))
        tryCompare(row, "currentSwipeX", 0)
        swipe(row, -250)
        compare(findChild(row, "favoriteOption").iconType, IconType.star)
        dataModel.favorites.setFavorite("10002", false)
    }

    function test_tap() {
        const list = createList()
        signalSpy.signalName = "selected"
        signalSpy.target = list.itemAtIndex(0)
        signalSpy.clear()
        mouseClick(list.itemAtIndex(0))
        compare(signalSpy.count, 0)
        signalSpy.target = list.itemAtIndex(1)
        mouseClick(list.itemAtIndex(1))
        compare(signalSpy.count, 1)
        compare(signalSpy.signalArguments[0][0], 1)
    }
}
