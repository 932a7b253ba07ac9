import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml/pages"
import "../../../app/qml/logic/jiratime.mjs" as JiraTime

// The timing page against the emulated Jira Server: rows grouped by workday with day
// totals, the row actions of the desktop toolbar and of the touch swipe options with
// their effect at Jira, closing the editor when its row is deleted, pull to refresh
// and its failure, the empty list and the start of a copied worklog.
WexaTestCase {
    id: testCase
    name: "TimingPage"
    mode: "server"

    property bool splitView: false
    // Texts of the native dialogs shown: "title|text".
    property var dialogs: []
    // The pages go before the data model they read.
    property var views: []

    Component {
        id: stackComponent
        NavigationStack {
            splitView: testCase.splitView
            leftColumnWidth: 320

            TimingPage {}
        }
    }

    SignalSpy {
        id: scrollSpy
        signalName: "finished"
    }

    Connections {
        target: NativeDialogAnswers
        function onAnswering(dialog) {
            const text = dialog.informativeText !== undefined ? dialog.informativeText : dialog.labelText
            testCase.dialogs.push(String(dialog.text !== undefined ? dialog.text : dialog.windowTitle) + "|" + text)
        }
    }

    function cleanup() {
        views.forEach(view => view.destroy())
        views = []
        useLook("desktop")
        splitView = false
        // A failed case may leave answers queued; they must not answer the next one's dialogs.
        const leftover = NativeDialogAnswers.pendingCount
        NativeDialogAnswers.clear()
        compare(leftover, 0, "every queued dialog answer was used")
    }

    // Signs in, shows the page on its stack and waits for the three worklogs of ours.
    function openPage(look) {
        useLook(look || "desktop")
        dialogs = []
        createModel()
        signIn()
        const stack = createTemporaryObject(stackComponent, testCase, { width: testCase.width, height: testCase.height })
        views.push(stack)
        const page = stack.currentPage
        const list = findChild(page, "worklogList")
        tryCompare(list, "count", 3, 15000)
        waitForRendering(list)
        return { stack: stack, page: page, list: list }
    }

    function rows(list) {
        const result = []
        for (let i = 0; i < list.count; ++i)
            result.push(rowAt(list, i))
        return result
    }

    // --- desktop and touch gestures ----------------------------------------------------

    function clickToolbarButton(row, name) {
        // Rows may still be moving after the list changed; the pointer follows the row.
        const toolbar = findChild(row, "toolbar")
        tryVerify(() => {
            mouseMove(row, row.width / 4, row.height / 2)
            return toolbar.opacity === 1
        }, 5000, "the toolbar shows")
        const button = findChild(row, name)
        mouseMove(button, button.width / 2, button.height / 2)
        mouseClick(button)
    }

    function swipe(row, distance) {
        const direction = distance < 0 ? -1 : 1
        const y = row.height / 2
        const startX = row.width / 2
        mousePress(row, startX, y)
        const dragStart = startX + direction * (Qt.styleHints.startDragDistance + 1)
        mouseMove(row, dragStart, y)
        mouseMove(row, dragStart + direction, y)
        mouseMove(row, dragStart + distance, y)
        mouseRelease(row, dragStart + distance, y)
    }

    function swipeOpened(row, distance) {
        const side = distance < 0 ? row.rightOption : row.leftOption
        return side.width > 0 && Math.abs(row.currentSwipeX) === side.width
    }

    // A list update arriving during the gesture (a refresh after a save) can take the
    // swipe away from the row; the gesture is then made again on the settled row.
    function clickSwipeOption(row, distance, name) {
        for (let attempt = 0; attempt < 5 && !swipeOpened(row, distance); ++attempt) {
            swipe(row, distance)
            for (let waited = 0; waited < 1000 && !swipeOpened(row, distance); waited += 50)
                wait(50)
        }
        verify(swipeOpened(row, distance), "the swipe opens the row's options")
        mouseClick(findChild(row, name))
    }

    function pull(list) {
        const x = list.width / 2
        mousePress(list, x, 20)
        for (let y = 40; y <= 400; y += 40)
            mouseMove(list, x, y, 20)
        mouseRelease(list, x, 400)
    }

    function timerCount() {
        return Object.keys(model.runningTimers).length
    }

    // --- tests -------------------------------------------------------------------------

    function test_rowsGroupedByWorkday() {
        const view = openPage()
        const ours = baseData().worklogs.filter(worklog => worklog.author === "anna")
        const labels = ours.map(worklog => model.workdayLabel(new Date(worklog.started)))
        const expected = []
        for (const label of labels) {
            const total = ours.filter((worklog, i) => labels[i] === label)
                              .reduce((sum, worklog) => sum + worklog.timeSpentSeconds, 0)
            const heading = label + ", " + viewHelper.formatLongTime(total)
            if (expected.indexOf(heading) < 0)
                expected.push(heading)
        }
        const headings = Array.from(view.list.contentItem.children)
                              .filter(item => item.section !== undefined && item.visible)
                              .sort((a, b) => a.y - b.y).map(item => item.title)
        compare(headings, expected)
        // Newest first, each row under its own day.
        const starts = rows(view.list).map(row => JiraTime.parseJiraDate(row.started).getTime())
        compare(starts, starts.slice().sort((a, b) => b - a))
        compare(rows(view.list).map(row => row.title),
                ["Write the report", "Write the report", "Fix the printer"])
    }

    function test_desktopToolbarActions() {
        const view = openPage("desktop")
        const firstSaved = rowAt(view.list, 0)
        const issue = firstSaved.issueId

        // Start: a running timer on the row's issue, the newest row.
        clickToolbarButton(firstSaved, "startButton")
        tryCompare(view.list, "count", 4)
        tryVerify(() => rowAt(view.list, 0) && rowAt(view.list, 0).tracking)
        const timerRow = rowAt(view.list, 0)
        compare(timerRow.issueId, issue)

        // The star of a timer row marks its issue.
        clickToolbarButton(timerRow, "favoriteButton")
        verify(model.favorites.isFavorite(issue))

        // Stop: asks for a comment and logs the time at Jira.
        clearRequests()
        answerNextDialog(true, "wrapped up")
        clickToolbarButton(timerRow, "stopButton")
        tryVerify(() => requests("/issue/" + issue + "/worklog", "POST").length === 1, 15000)
        const body = JSON.parse(requests("/issue/" + issue + "/worklog", "POST")[0].body)
        compare(body.comment, "wrapped up")
        verify(body.timeSpentSeconds >= 60)
        tryCompare(view.list, "count", 4, 15000)
        tryVerify(() => timerCount() === 0 && rows(view.list).every(row => !row.tracking), 15000)

        // Discard asks first and then drops the timer without a request.
        clickToolbarButton(rowAt(view.list, 0), "startButton")
        tryVerify(() => timerCount() === 1 && rowAt(view.list, 0).tracking, 15000)
        clearRequests()
        answerNextDialog(true)
        clickToolbarButton(rowAt(view.list, 0), "discardButton")
        tryCompare(view.list, "count", 4)
        compare(timerCount(), 0)
        compare(dialogs.pop(), "Do you really want to discard this running timer?|")

        // Delete asks first, then deletes the worklog at Jira.
        const victim = rowAt(view.list, 3)
        const victimId = victim.id
        answerNextDialog(true)
        clickToolbarButton(victim, "deleteButton")
        compare(dialogs.pop(), "Do you really want to delete this worklog?|")
        tryVerify(() => requests("/worklog/" + victimId, "DELETE").length === 1, 15000)
        tryCompare(view.list, "count", 3, 15000)
        verify(rows(view.list).every(row => row.id !== victimId))
        compare(requests("/worklog", "POST").length, 0)
    }

    function test_touchSwipeActions() {
        const view = openPage("ios")
        const issue = rowAt(view.list, 0).issueId

        clickSwipeOption(rowAt(view.list, 0), 250, "startOption")
        tryVerify(() => timerCount() === 1 && rowAt(view.list, 0).tracking, 15000)

        clearRequests()
        answerNextDialog(true, "from the phone")
        clickSwipeOption(rowAt(view.list, 0), 150, "stopOption")
        tryVerify(() => requests("/issue/" + issue + "/worklog", "POST").length === 1, 15000)
        compare(JSON.parse(requests("/issue/" + issue + "/worklog", "POST")[0].body).comment, "from the phone")
        tryVerify(() => timerCount() === 0, 15000)
        // The saved worklog has taken the timer's place before its row is swiped.
        tryVerify(() => view.list.count === 4 && !rowAt(view.list, 0).tracking, 15000)

        clickSwipeOption(rowAt(view.list, 0), 250, "startOption")
        tryVerify(() => timerCount() === 1 && rowAt(view.list, 0).tracking, 15000)
        clickSwipeOption(rowAt(view.list, 0), -250, "discardOption")
        tryVerify(() => timerCount() === 0)

        // Touch rows delete without a question.
        tryCompare(view.list, "count", 4, 15000)
        const victimId = rowAt(view.list, 3).id
        dialogs = []
        clickSwipeOption(rowAt(view.list, 3), -250, "deleteOption")
        tryVerify(() => requests("/worklog/" + victimId, "DELETE").length === 1, 15000)
        tryCompare(view.list, "count", 3, 15000)
        compare(dialogs, [])
    }

    // Clicks a row: its worklog opens in the editor of the right column.
    function openInSplitView(view, index) {
        const row = rowAt(view.list, index)
        mouseClick(row, 10, row.height - 5)
        tryVerify(() => !view.stack.transitioning && view.stack.depth === 2)
        compare(view.stack.currentPage.worklog.id, row.id)
        compare(view.list.currentIndex, index)
        verify(view.stack.splitViewActive)
        tryVerify(() => row.active)
    }

    function test_rowsOpenTheEditor_data() {
        return [
            { tag: "desktop, log work", look: "desktop", button: "addButton", newWorklog: true, selected: false },
            { tag: "desktop, copy", look: "desktop", button: "copyButton", newWorklog: true, selected: false, copy: true },
            { tag: "touch, tap", look: "ios", tap: true, newWorklog: false, selected: true },
            { tag: "touch, edit", look: "ios", distance: -250, option: "editOption", newWorklog: false, selected: true },
            { tag: "touch, log work", look: "ios", distance: 250, option: "logWorkOption", newWorklog: true,
              selected: false },
            { tag: "touch, copy", look: "ios", distance: 250, option: "copyOption", newWorklog: true, selected: false,
              copy: true }
        ]
    }

    function test_rowsOpenTheEditor(data) {
        splitView = true
        const view = openPage(data.look)
        const row = rowAt(view.list, 0)
        const source = { id: row.id, issueId: row.issueId, comment: "drafting" }
        if (data.button)
            clickToolbarButton(row, data.button)
        else if (data.tap)
            mouseClick(row)
        else
            clickSwipeOption(row, data.distance, data.option)
        tryVerify(() => !view.stack.transitioning && view.stack.depth === 2)
        const editor = view.stack.currentPage
        compare(String(editor.issueId), source.issueId)
        compare(editor.isNewWorklog, data.newWorklog)
        compare(view.list.currentIndex, data.selected ? 0 : -1)
        if (data.selected)
            compare(editor.worklog.id, source.id)
        if (data.copy) {
            verify(editor.worklog.id.startsWith("UNSAVED_"))
            compare(editor.worklog.comment, source.comment)
        }
    }

    // After a worklog is created the list shows again, with nothing selected.
    function test_createdWorklogReturnsToTheList() {
        splitView = true
        const view = openPage("desktop")
        openInSplitView(view, 1)
        const tempId = dispatcher.createTempWorklogId()
        dispatcher.createWorklog(tempId, rowAt(view.list, 1).issueId,
                                 JiraTime.jiraTimestamp(new Date(Date.now() - hour)), 600, "more")
        waitForEvent("worklogCreated")
        compare(view.stack.depth, 1)
        tryCompare(view.list, "currentIndex", -1)
    }

    function test_deletingTheOpenRowClosesTheEditor() {
        splitView = true
        const view = openPage("desktop")
        openInSplitView(view, 1)
        const openId = rowAt(view.list, 1).id
        answerNextDialog(true)
        clickToolbarButton(rowAt(view.list, 1), "deleteButton")
        compare(view.stack.depth, 1)
        compare(view.list.currentIndex, -1)
        tryVerify(() => requests("/worklog/" + openId, "DELETE").length === 1, 15000)
    }

    function test_deletingAnotherRowKeepsTheEditor() {
        splitView = true
        const view = openPage("desktop")
        openInSplitView(view, 0)
        const openId = rowAt(view.list, 0).id
        answerNextDialog(true)
        clickToolbarButton(rowAt(view.list, 2), "deleteButton")
        tryCompare(view.list, "count", 2, 15000)
        compare(view.stack.depth, 2)
        view.list.forceLayout()
        compare(rowAt(view.list, view.list.currentIndex).id, openId)
        // Going back to the list clears the selection.
        view.stack.popAllExceptFirst()
        compare(view.list.currentIndex, -1)
    }

    // The editor pushed beside the list hides and shows the list page again; the
    // pointer that clicked the row and moves on over it still brings up its toolbar.
    function test_toolbarFollowsThePointerAfterAPush() {
        splitView = true
        const view = openPage("desktop")
        openInSplitView(view, 1)
        const row = rowAt(view.list, 1)
        mouseMove(row, row.width / 4, row.height / 2)
        tryCompare(row, "toolbarShown", true)
        clickToolbarButton(row, "addButton")
        tryVerify(() => !view.stack.transitioning && view.stack.currentPage.isNewWorklog)
        compare(String(view.stack.currentPage.issueId), row.issueId)
    }

    function test_pullToRefresh() {
        const view = openPage("desktop")
        // A worklog added elsewhere arrives with the next pull.
        seed({ worklogs: [{ issue: "DEMO-3", author: "anna", started: Date.now() - hour, timeSpentSeconds: 600 }] })
        emulator.control("POST", "clock", { advance: 2 * 60000 })
        clearRequests()
        pull(view.list)
        tryVerify(() => requests("/worklog/updated").length > 0, 15000)
        tryCompare(view.list, "count", 4, 15000)
        // Its issue was not cached: the row takes the summary once the issue is merged.
        tryVerify(() => rowAt(view.list, 0).title === "Plan the week", 15000,
                  "the new worklog's row names its issue")
    }

    function rowInView(list, index) {
        const row = rowAt(list, index)
        return !!row && row.y >= list.contentY && row.y + row.height <= list.contentY + list.height
    }

    // A timer started on another page (an issue's page) while the list is scrolled
    // down comes into view at the top, as one started from a row does.
    function test_newTimerComesIntoView_data() {
        return [
            { tag: "from another page", fromRow: false },
            { tag: "from a row", fromRow: true }
        ]
    }

    // Thirty older worklogs in the list, which then holds more rows than it shows.
    function seedOlderWorklogs(list) {
        const older = []
        for (let i = 0; i < 30; ++i)
            older.push({ issue: "DEMO-3", author: "anna", started: Date.now() - (30 + i) * hour, timeSpentSeconds: 600 })
        seed({ worklogs: older })
        emulator.control("POST", "clock", { advance: 2 * 60000 })
        dispatcher.reloadWorklogs()
        tryCompare(list, "count", 33, 15000)
        waitForIssues(["DEMO-1", "DEMO-3"])
        tryCompare(model, "reloadingWorklogs", false, 15000)
    }

    function test_newTimerComesIntoView(data) {
        const view = openPage("desktop")
        seedOlderWorklogs(view.list)
        view.list.positionViewAtEnd()
        verify(!rowInView(view.list, 0), "the list is scrolled down")

        if (data.fromRow)
            clickToolbarButton(rowAt(view.list, view.list.count - 1), "startButton")
        else
            dispatcher.startNewWorklog(issueId("DEMO-1"))
        tryVerify(() => rowInView(view.list, 0) && rowAt(view.list, 0).tracking, 5000, "the new timer is in view")
    }

    // The list rests below the refresh sign (in the list's top margin while a refresh runs).
    function refreshSignShown(list) {
        return list.topMargin > 0 && !list.moving && Math.abs(list.contentY - (list.originY - list.topMargin)) < 0.5
    }

    // A timer started while a refresh runs brings the list to its top with the refresh
    // sign still shown, in a list longer than the view and in a short one.
    function test_timerStartedDuringARefreshKeepsTheRefreshSign_data() {
        return [{ tag: "long list", older: true }, { tag: "short list", older: false }]
    }

    function test_timerStartedDuringARefreshKeepsTheRefreshSign(data) {
        const view = openPage("desktop")
        // With more rows than the list shows, its beginning is its first row, not its resting top.
        if (data.older)
            seedOlderWorklogs(view.list)
        emulator.control("POST", "faults", { endpoint: "*/rest/api/2/worklog/updated", fault: "hold" })
        pull(view.list)
        tryVerify(() => model.reloadingWorklogs && refreshSignShown(view.list), 15000, "the refresh sign shows")
        scrollSpy.target = findChild(view.page, "scrollToTopAnimation")
        scrollSpy.clear()
        dispatcher.startNewWorklog(issueId("DEMO-1"))
        scrollSpy.wait(5000)
        verify(rowAt(view.list, 0).tracking, "the new timer is the top row")
        verify(model.reloadingWorklogs)
        verify(refreshSignShown(view.list), "the refresh sign stays while the refresh runs")
        emulator.control("POST", "release")
        tryCompare(model, "reloadingWorklogs", false, 15000)
    }

    function test_failedReloadKeepsTheRows() {
        const view = openPage("desktop")
        fault("/worklog/updated", 500)
        answerNextDialog(true)
        dialogs = []
        pull(view.list)
        tryCompare(dialogs, "length", 1, 15000)
        verify(dialogs[0].startsWith("Error|Could not load worklogs:\n"), dialogs[0])
        compare(view.list.count, 3)
    }

    // The empty list says why it is empty: Jira has no worklogs of the user, or its
    // first load failed while Jira holds three, which a reload then brings.
    function test_emptyList_data() {
        return [
            { tag: "none in Jira", loadFails: false, header: "No worklogs right now",
              detail: "Add your first worklog by searching for an issue with the <b>+</b> button above." },
            { tag: "first load failed", loadFails: true, header: "Worklogs could not be loaded",
              detail: "Pull the list down to try again." }
        ]
    }

    function test_emptyList(data) {
        dialogs = []
        if (data.loadFails) {
            fault("/worklog/updated", 500)
            answerNextDialog(true)
        } else {
            emulator.control("POST", "reset", {})
            seed({ users: [{ name: "anna", password: password, accountId: "acc-anna" }] })
        }
        createModel()
        const stack = createTemporaryObject(stackComponent, testCase, { width: testCase.width, height: testCase.height })
        views.push(stack)
        const list = findChild(stack.currentPage, "worklogList")
        const emptyView = Array.from(list.emptyView.children).find(item => item.headerText !== undefined)
        // Before the first answer: the refresh indicator, no placeholder.
        verify(!emptyView.visible)
        signIn()
        tryVerify(() => emptyView.visible)
        compare([emptyView.headerText, emptyView.detailText], [data.header, data.detail])
        compare(list.count, 0)
        compare(dialogs.length, data.loadFails ? 1 : 0, JSON.stringify(dialogs))
        if (!data.loadFails)
            return
        // The reload that a pull raises.
        dispatcher.reloadWorklogs()
        tryCompare(list, "count", 3, 15000)
        compare(emptyView.headerText, "No worklogs right now", "the load that worked is not told as failed")
    }

    // A copy starts today at the copied worklog's local time of day, under a temporary
    // id of its own.
    function test_copyStart() {
        const view = openPage("desktop")
        const yesterday = new Date()
        yesterday.setDate(yesterday.getDate() - 1)
        yesterday.setHours(1, 30, 15, 0)
        const copy = view.page.copyOf({ id: "20001", issueId: "10001", timeSpentSeconds: 900, comment: "night shift",
                                        started: JiraTime.jiraTimestamp(yesterday) })
        const started = JiraTime.parseJiraDate(copy.started)
        const today = new Date()
        compare([started.getFullYear(), started.getMonth(), started.getDate()],
                [today.getFullYear(), today.getMonth(), today.getDate()])
        compare([started.getHours(), started.getMinutes(), started.getSeconds()], [1, 30, 15])
        verify(copy.id.startsWith("UNSAVED_"))
        compare([copy.issueId, copy.timeSpentSeconds, copy.comment], ["10001", 900, "night shift"])
    }
}
