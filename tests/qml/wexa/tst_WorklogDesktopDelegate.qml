import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"

// The desktop worklog row: the hover toolbar's buttons by row state, keeping the
// toolbar while the pointer is on it, confirmation before Delete and Discard, the
// star, and clicks.
WexaTestCase {
    id: testCase
    name: "WorklogDesktopDelegate"

    readonly property var rows: [
        { id: "UNSAVED_1", issueId: "10001", title: "Write the report", description: "<b>DEMO-1</b> at 09:15",
          tracking: true, started: "2024-03-05T08:15:00.000+0000", timeSpent: "", imageSrc: "" },
        { id: "20001", issueId: "10002", title: "Fix the printer", description: "<b>DEMO-2</b> at 08:00",
          tracking: false, started: "2024-03-05T07:00:00.000+0000", timeSpent: "1h", imageSrc: "" }
    ]

    Component {
        id: listComponent
        ListView {
            y: 100
            width: 400
            height: 400
            interactive: false
            model: ListModel {}
            delegate: WorklogDesktopDelegate {}
        }
    }

    // A clipped list under a page header that takes clicks, as on the timing page.
    Component {
        id: pageComponent
        Item {
            property alias list: pageList
            property int headerClicks: 0
            width: 400
            height: 500
            MouseArea {
                width: parent.width
                height: 100
                onClicked: parent.headerClicks++
            }
            ListView {
                id: pageList
                y: 100
                width: 400
                height: 400
                clip: true
                interactive: false
                model: ListModel {}
                delegate: WorklogDesktopDelegate {}
            }
        }
    }

    SignalSpy {
        id: signalSpy
    }

    function createList() {
        createModel()
        const list = createTemporaryObject(listComponent, testCase)
        for (const row of rows)
            list.model.append(row)
        tryVerify(() => list.itemAtIndex(1) !== null)
        waitForRendering(list)
        return list
    }

    function toolbarButtons(row) {
        return ["stopButton", "startButton", "addButton", "copyButton", "favoriteButton", "discardButton",
                "deleteButton"].filter(name => findChild(row, name).visible)
    }

    function hover(row) {
        // Rows may still be moving after the list changed; the pointer follows the row.
        const toolbar = findChild(row, "toolbar")
        tryVerify(() => {
            mouseMove(row, row.width / 4, row.height / 2)
            return toolbar.opacity === 1
        }, 5000, "the toolbar shows")
    }

    // Moves the pointer from the row onto the toolbar button and clicks it.
    function clickToolbarButton(row, name) {
        hover(row)
        const button = findChild(row, name)
        mouseMove(button, button.width / 2, button.height / 2)
        mouseClick(button)
    }

    function test_toolbarByState_data() {
        return [
            { tag: "running timer", index: 0, buttons: ["stopButton", "favoriteButton", "discardButton"], width: 114 },
            { tag: "saved worklog", index: 1,
              buttons: ["startButton", "addButton", "copyButton", "favoriteButton", "deleteButton"], width: 186 }
        ]
    }

    function test_toolbarByState(data) {
        const list = createList()
        const row = list.itemAtIndex(data.index)
        const toolbar = findChild(row, "toolbar")
        verify(!toolbar.visible)
        hover(row)
        tryCompare(toolbar, "opacity", 1)
        compare(toolbarButtons(row), data.buttons)
        fuzzyCompare(toolbar.width, dp(data.width), 0.5)
        compare(row.z, 3)
        // The pointer may move onto the toolbar; leaving both hides it at once.
        const onToolbar = toolbar.mapToItem(row, toolbar.width / 2, dp(4))
        mouseMove(row, onToolbar.x, onToolbar.y)
        verify(row.toolbarShown)
        mouseMove(testCase, 5, 5)
        tryVerify(() => !row.toolbarShown)
        compare(toolbar.opacity, 0)
        verify(!toolbar.visible)
        compare(row.z, 0)
    }

    // While the save of a timer is under way its row shows the busy indicator in place
    // of the running time.
    function test_savingTimerShowsTheBusyIndicator() {
        createModel()
        signIn()
        waitForIssues(["DEMO-1"])
        const tempId = dispatcher.createTempWorklogId()
        dispatcher.startWorklog(tempId, issueId("DEMO-1"))
        const list = createTemporaryObject(listComponent, testCase)
        list.model.append(Object.assign({}, rows[0], { id: tempId, issueId: issueId("DEMO-1") }))
        tryVerify(() => list.itemAtIndex(0) !== null)
        const row = list.itemAtIndex(0)
        const indicator = findChild(row, "busyIndicator")
        verify(!indicator.visible)
        verify(findChild(row, "badge").visible)
        emulator.control("POST", "faults", { endpoint: "*/issue/*/worklog", method: "POST", fault: "hold" })
        dispatcher.saveWorklog(tempId, issueId("DEMO-1"), model.runningTimers[tempId].started, 60, "")
        tryVerify(() => indicator.visible, 5000, "the row shows its save")
        verify(!findChild(row, "badge").visible, "in place of the running time")
        compare(indicator.Accessible.name, "Saving")
        emulator.control("POST", "release")
        waitForEvent("worklogSaved")
        verify(!indicator.visible, "saved")
    }

    function test_clicks() {
        const list = createList()
        signalSpy.target = list.itemAtIndex(0)
        signalSpy.signalName = "selected"
        signalSpy.clear()
        const timer = list.itemAtIndex(0)
        compare(timer.cursorShape, Qt.ArrowCursor)
        mouseClick(timer, 10, timer.height - 5)
        compare(signalSpy.count, 0)
        // A running timer keeps the plain background while pressed.
        verify(Qt.colorEqual(timer.selectedBackgroundColor, timer.backgroundColor))
        const saved = list.itemAtIndex(1)
        compare(saved.cursorShape, Qt.PointingHandCursor)
        signalSpy.target = saved
        signalSpy.clear()
        mouseClick(saved, 10, saved.height - 5)
        compare(signalSpy.count, 1)
        compare(signalSpy.signalArguments[0][0], 1)
    }

    function test_confirmation_data() {
        return [
            { tag: "discard, cancelled", index: 0, button: "discardButton", signal: "cancelPressed", accept: false },
            { tag: "discard, confirmed", index: 0, button: "discardButton", signal: "cancelPressed", accept: true },
            { tag: "delete, cancelled", index: 1, button: "deleteButton", signal: "deletePressed", accept: false },
            { tag: "delete, confirmed", index: 1, button: "deleteButton", signal: "deletePressed", accept: true }
        ]
    }

    function test_confirmation(data) {
        const list = createList()
        const row = list.itemAtIndex(data.index)
        signalSpy.target = row
        signalSpy.signalName = data.signal
        signalSpy.clear()
        answerNextDialog(data.accept)
        clickToolbarButton(row, data.button)
        compare(signalSpy.count, data.accept ? 1 : 0)
        if (data.accept)
            compare(signalSpy.signalArguments[0][0], data.index)
    }

    function test_actionSignals_data() {
        return [
            { tag: "stop", index: 0, button: "stopButton", signal: "stopPressed" },
            { tag: "start", index: 1, button: "startButton", signal: "startPressed" },
            { tag: "add", index: 1, button: "addButton", signal: "addWorklogPressed" },
            { tag: "copy", index: 1, button: "copyButton", signal: "copyWorklogPressed" }
        ]
    }

    function test_actionSignals(data) {
        const list = createList()
        const row = list.itemAtIndex(data.index)
        signalSpy.target = row
        signalSpy.signalName = data.signal
        signalSpy.clear()
        clickToolbarButton(row, data.button)
        compare(signalSpy.count, 1)
        compare(signalSpy.signalArguments[0][0], data.index)
    }

    function test_star() {
        const list = createList()
        const row = list.itemAtIndex(1)
        const star = findChild(row, "favoriteButton")
        compare(star.toolTipText, "Favorite")
        compare(star.iconType, IconType.staro)
        clickToolbarButton(row, "favoriteButton")
        verify(dataModel.favorites.isFavorite("10002"))
        compare(star.toolTipText, "Favorited")
        compare(star.iconType, IconType.star)
        mouseClick(star)
        verify(!dataModel.favorites.isFavorite("10002"))
        // The other row's issue is untouched.
        verify(!list.itemAtIndex(0).isFavorite)
    }

    // The toolbar lies inside its own row, left of the row's badge: it covers nothing of
    // the row above (a timer's running time) or of a heading above the row, and its
    // buttons take clicks on their whole face.
    function test_toolbarInsideItsRow_data() {
        return [
            { tag: "first row", index: 0, button: "stopButton", signal: "stopPressed" },
            { tag: "row under a running timer", index: 1, button: "startButton", signal: "startPressed" }
        ]
    }

    function test_toolbarInsideItsRow(data) {
        createModel()
        const page = createTemporaryObject(pageComponent, testCase)
        for (const entry of rows)
            page.list.model.append(entry)
        tryVerify(() => page.list.itemAtIndex(1) !== null)
        waitForRendering(page.list)
        const row = page.list.itemAtIndex(data.index)
        hover(row)
        const toolbar = findChild(row, "toolbar")
        const badge = findChild(row, "badge")
        verify(toolbar.y >= 0 && toolbar.y + toolbar.height <= row.height, "the toolbar lies within its row's height")
        verify(toolbar.mapToItem(row, toolbar.width, 0).x <= badge.mapToItem(row, 0, 0).x,
               "the toolbar ends left of the row's badge")
        signalSpy.target = row
        signalSpy.signalName = data.signal
        signalSpy.clear()
        const button = findChild(row, data.button)
        mouseMove(button, button.width / 2, button.height / 2)
        mouseClick(button, button.width / 2, 2)
        compare(signalSpy.count, 1, "the button's top edge takes the click")
        compare(page.headerClicks, 0)
    }
}
