import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml/pages"
import "../../../app/qml/logic/jiratime.mjs" as JiraTime

// The issue search page against the emulated Jira: one picker request for the text
// typed last, the recent issues at once when the field is emptied after an answer,
// and the detail page of a chosen issue, at once or once the issue has loaded.
WexaTestCase {
    id: testCase
    name: "IssueSearchPage"
    mode: "server"

    readonly property string recentJql: "issuekey in issueHistory()"
    property Item stack: null
    // The id of the issue nobody has looked at yet.
    property string fenceId

    Component {
        id: stackComponent
        NavigationStack {
            IssueSearchPage {}
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Signed in, with an issue nobody has looked at yet and one viewed recently, and
    // the page showing the answer of its recent-issues query.
    function openPage() {
        fenceId = seed({ issues: [{ project: "DEMO", summary: "Paint the fence" }],
                         history: [{ user: "anna", issue: "DEMO-2" }] }).issues[0].id
        createModel()
        signIn()
        stack = createTemporaryObject(stackComponent, testCase)
        tryCompare(stack, "depth", 1)
        const page = stack.currentPage
        tryCompare(page.resultList, "initiallyLoaded", true, 15000)
        tryCompare(dataModel.searchResults, "count", 1, 15000)
        compare(requests("/search", "POST").length > 0, true)
        return page
    }

    // The page goes before the data model it shows.
    function cleanup() {
        if (stack) {
            stack.destroy()
            wait(0)
        }
    }

    function type(page, text) {
        tryVerify(() => page.searchBar.textField.activeFocus, 5000, "the search field has the focus")
        typeText(text)
    }

    function answersFor(query) {
        return eventsNamed("issuesSearched").filter(event => event.args[0] === query)
    }

    function test_one_picker_request_for_the_last_text() {
        const page = openPage()
        clearRequests()
        type(page, "pa")
        typeText("i")
        typeText("n")
        compare(page.searchBar.text, "pain")
        tryVerify(() => answersFor("pain").length === 1, 15000, "the picker's answer arrives")
        // Long enough for any further search to have been sent.
        wait(700)
        const pickerRequests = requests("/rest/api/2/issue/picker")
        compare(pickerRequests.length, 1, JSON.stringify(pickerRequests))
        compare(pickerRequests[0].params.query, "pain")
        tryCompare(dataModel.searchResults, "count", 1)
        compare(rowAt(page.resultList, 0).key, "DEMO-4")
    }

    // Jira lists an issue of the user's history under "hs" only, not again under "cs".
    function test_recent_issues_come_first() {
        const page = openPage()
        type(page, "the")
        tryVerify(() => answersFor("the").length === 1, 15000, "the picker's answer arrives")
        tryCompare(dataModel.searchResults, "count", 4)
        page.resultList.forceLayout()
        const keys = []
        for (let i = 0; i < 4; ++i)
            keys.push(page.resultList.itemAtIndex(i).key)
        compare(keys, ["DEMO-2", "DEMO-4", "DEMO-3", "DEMO-1"])
    }

    function test_one_character_requests_nothing() {
        const page = openPage()
        clearRequests()
        type(page, "p")
        wait(700)
        compare(requests("/rest/api/2/issue/picker").length, 0)
        compare(dataModel.searchResults.count, 1, "the list keeps the recent issues")
    }

    function test_emptied_field_asks_for_recent_issues_at_once() {
        const page = openPage()
        type(page, "fence")
        tryVerify(() => answersFor("fence").length === 1, 15000)
        const queries = createTemporaryObject(spyComponent, testCase, { target: logic, signalName: "queryIssues" })
        clearRequests()

        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Backspace)
        compare(page.searchBar.text, "")
        compare(queries.count, 1, "asked without waiting")
        compare(queries.signalArguments[0][0], recentJql)

        // A keystroke and its removal within the delay: the recent issues again, and no
        // late search for the removed text clears them.
        tryCompare(dataModel.searchResults, "count", 1, 15000)
        typeText("f")
        keyClick(Qt.Key_Backspace)
        compare(queries.count, 2)
        wait(700)
        compare(requests("/rest/api/2/issue/picker").length, 0)
        tryCompare(dataModel.searchResults, "count", 1, 15000)
    }

    function test_created_worklog_empties_the_search() {
        const page = openPage()
        type(page, "fence")
        tryVerify(() => answersFor("fence").length === 1, 15000)
        page.resultList.currentIndex = 0
        const queries = createTemporaryObject(spyComponent, testCase, { target: logic, signalName: "queryIssues" })

        dataModel.worklogCreated("UNSAVED_0", {})
        compare(page.searchBar.text, "")
        compare(queries.count, 1, "an answer had arrived: the recent issues at once")
        compare(page.resultList.currentIndex, -1)
        compare(page.resultList.initiallyLoaded, false, "the empty view waits for the next answer")
        tryCompare(page.resultList, "initiallyLoaded", true, 15000)
    }

    function test_uncached_issue_opens_once_loaded() {
        const page = openPage()
        verify(!dataModel.hasIssue(fenceId))
        type(page, "fence")
        tryVerify(() => answersFor("fence").length === 1, 15000)
        tryCompare(dataModel.searchResults, "count", 1)
        page.resultList.forceLayout()
        mouseClick(page.resultList.itemAtIndex(0))

        compare(page.selectedIssueKey, "DEMO-4")
        compare(stack.depth, 1, "nothing opens before the issue is loaded")
        tryCompare(stack, "depth", 2, 15000)
        compare(stack.currentPage.issueId, fenceId)
        verify(dataModel.hasIssue(fenceId))
        compare(page.selectedIssueKey, undefined)
        compare(page.resultList.currentIndex, 0)
    }

    function test_cached_issue_opens_at_once() {
        const page = openPage()
        waitForIssues(["DEMO-1"])
        type(page, "report")
        tryVerify(() => answersFor("report").length === 1, 15000)
        tryCompare(dataModel.searchResults, "count", 1)
        page.resultList.forceLayout()
        clearRequests()
        mouseClick(page.resultList.itemAtIndex(0))

        compare(stack.depth, 2)
        compare(stack.currentPage.issueId, issueId("DEMO-1"))
        tryVerify(() => requests("/search", "POST").length === 1, 15000, "the issue is refreshed")
    }

    // The answer to a text that has since changed comes too late to be shown, also under a
    // text too short to be searched for.
    function test_late_answer_to_an_earlier_text_not_shown() {
        const page = openPage()
        emulator.control("POST", "faults", { endpoint: "*/rest/api/2/issue/picker", fault: "hold" })
        clearRequests()
        type(page, "fence")
        tryVerify(() => requests("/rest/api/2/issue/picker").length === 1, 15000, "the search for fence is out")
        const shown = []
        const record = () => shown.push({ "text": page.searchBar.text,
                                          "keys": dataModel.searchWorklogsModel.map(row => row.key) })
        dataModel.searchWorklogsModelChanged.connect(record)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        typeText("p")
        emulator.control("POST", "release")
        tryVerify(() => requests("/rest/api/2/issue/picker")[0].status != null, 15000, "the answer to fence is sent")
        // Answers are taken in turn: once the next search's answer is in, the one to fence was handled.
        typeText("a")
        tryVerify(() => answersFor("pa").length === 1, 15000, "the answer to pa arrives")
        dataModel.searchWorklogsModelChanged.disconnect(record)
        compare(shown.filter(state => state.text !== "pa"), [], "rows shown under an earlier text")
        compare(answersFor("fence"), [])
    }

    // The rows shown before do not stay under a text whose search failed; the list
    // tells the failure instead, until the text changes.
    function test_failed_search_shows_an_error() {
        const page = openPage()
        // Past its retries.
        fault("/rest/api/2/issue/picker", 429, 4, { retryAfter: 0 })
        answerNextDialog(true)
        type(page, "printer")
        tryVerify(() => eventsNamed("searchIssuesFailed").length === 1, 15000)
        compare(NativeDialogAnswers.pendingCount, 0, "the error dialog was shown")
        compare(dataModel.searchResults.count, 0)
        const empty = findChild(page.resultList.emptyView, "searchEmptyView")
        verify(empty.visible)
        compare([empty.headerText, empty.detailText], ["Could not load issues", "Rate limit exceeded."])

        // Back in the field after the dialog.
        page.searchBar.textField.forceActiveFocus()
        type(page, "s")
        compare(empty.headerText, "No issues found")
    }

    // The test's window has the keyboard, as the application's window on a desktop: an
    // open native dialog takes it, and the window manager gives it back once the dialog
    // is closed.
    function activateWindow() {
        const window = testCase.Window.window
        window.requestActivate()
        tryVerify(() => window.active, 5000, "the window has the keyboard")
    }

    // An error dialog has the keys while it is open; once it is closed, the field has
    // them again and typing goes on there: after a failed search, a failed load of the
    // recent issues (the field emptied), and a search that fails at once during a kept
    // wait.
    function test_fieldHasTheKeysAfterAnError_data() {
        return [
            { tag: "search", failures: 1, fault: ["/rest/api/2/issue/picker", 500], typed: "printer",
              failure: "searchIssuesFailed", shown: "printers" },
            { tag: "recent issues", failures: 1, fault: ["/search", 500], typed: "", failure: "queryIssuesFailed",
              shown: "s" },
            { tag: "kept wait", failures: 2, fault: ["/rest/api/2/issue/picker", 429, { retryAfter: 3600 }],
              typed: "printer", failure: "searchIssuesFailed", shown: "printerss" }
        ]
    }

    function test_fieldHasTheKeysAfterAnError(data) {
        const page = openPage()
        activateWindow()
        type(page, "fence")
        tryVerify(() => answersFor("fence").length === 1, 15000)
        fault(data.fault[0], data.fault[1], 1, data.fault[2])
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Backspace)
        for (let failure = 1; failure <= data.failures; ++failure) {
            answerNextDialog(true)
            typeText(failure === 1 ? data.typed : "s")
            tryVerify(() => eventsNamed(data.failure).length === failure, 15000, "failure " + failure)
            compare(NativeDialogAnswers.pendingCount, 0, "the error dialog was shown")
            activateWindow()
            tryVerify(() => page.searchBar.textField.activeFocus, 5000, "the field has the keys again")
        }
        typeText("s")
        compare(page.searchBar.text, data.shown)
    }

    // During a wait Jira asked for and that is kept, a search fails at once; the list's
    // text of it names no time that stands still while the wait runs out.
    function test_keptWaitShownWithoutAFrozenTime() {
        const page = openPage()
        fault("/rest/api/2/issue/picker", 429, 1, { retryAfter: 3600 })
        answerNextDialog(true)
        type(page, "printer")
        tryVerify(() => eventsNamed("searchIssuesFailed").length === 1, 15000)
        verify(dataModel.rateLimitWaitSeconds > 0, "the wait is kept")
        answerNextDialog(true)
        typeText("s")
        tryVerify(() => eventsNamed("searchIssuesFailed").length === 2, 15000, "the search fails at once")
        compare(NativeDialogAnswers.pendingCount, 0, "the error dialogs were shown")
        const empty = findChild(page.resultList.emptyView, "searchEmptyView")
        verify(empty.visible)
        compare(empty.headerText, "Could not load issues")
        const shownTimes = () => empty.detailText.match(/\d+:\d\d/g) || []
        for (const minutes of [0, 1, 30]) {
            dataModel.rateLimitClockOffset = minutes * 60000
            const left = JiraTime.waitText(dataModel.rateLimitWaitSeconds)
            verify(shownTimes().every(time => time === left), empty.detailText + " with " + left + " left")
        }
        verify(empty.detailText.startsWith("Jira asked to wait"), empty.detailText)
    }
}
