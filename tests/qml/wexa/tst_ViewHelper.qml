import QtQuick
import QtTest
import "../../../app/qml/logic"

TestCase {
    id: testCase
    name: "ViewHelper"

    // What the helper reads of the data model and of the dispatcher.
    QtObject {
        id: fakeModel
        property string jiraSiteBaseUrl: "https://jira.example.org"
        property bool isTouchInput: false
        property var cached: ({ "10": true })
        signal issueLoaded(string issueId)
        function hasIssue(issueId) { return !!cached[issueId] }
    }
    QtObject {
        id: logic
        property var loads: []
        function loadIssue(issueId) { loads.push(issueId) }
    }
    QtObject {
        id: stack
        property int depth: 3
        property var currentPage: null
        property var pushed: []
        function pop() { depth -= 1; currentPage = depth === 1 ? page : null }
        function push(url, properties) { pushed.push({ url: String(url), issueId: properties.issueId }) }
    }
    QtObject {
        id: page
        property var navigationStack: stack
    }

    ViewHelper {
        id: helper
        model: fakeModel
    }

    function test_formatTime_data() {
        return [
            { seconds: 0, short: "0s", long: "" },
            { seconds: 45, short: "45s", long: "45 seconds" },
            { seconds: 59, short: "59s", long: "59 seconds" },
            { seconds: 60, short: "1m", long: "1 minute" },
            { seconds: 3600, short: "1h", long: "1 hour" },
            { seconds: 3659, short: "1h", long: "1 hour" },
            { seconds: 3660, short: "1h 1m", long: "1 hour 1 minute" },
            { seconds: 5400, short: "1h 30m", long: "1 hour 30 minutes" },
            { seconds: 7260, short: "2h 1m", long: "2 hours 1 minute" }
        ]
    }

    function test_formatTime(data) {
        compare(helper.formatTime(data.seconds), data.short)
        compare(helper.formatLongTime(data.seconds), data.long)
        compare(helper.formatTimeByDevice(data.seconds), data.long)
    }

    function test_toJiraColor() {
        compare(helper.toJiraColor("yellow"), helper.jiraYellow)
        compare(helper.toJiraColor("green"), helper.jiraGreen)
        compare(helper.toJiraColor("blue-gray"), "#172B4D")
        compare(helper.toJiraColor("medium-gray"), "gray")
        compare(helper.toJiraColor("red"), "red")
    }

    function test_getIssueIcon_data() {
        return [
            { url: undefined, icon: "" },
            { url: "", icon: "" },
            { url: "/secure/viewavatar?size=xsmall&avatarId=10318&avatarType=issuetype",
              icon: "https://jira.example.org/secure/viewavatar?size=large&avatarId=10318&avatarType=issuetype&format=png" },
            { url: "https://other.example.com/images/icons/task.svg", icon: "https://other.example.com/images/icons/task.png" },
            { url: "https://jira.example.org/images/icons/bug.png", icon: "https://jira.example.org/images/icons/bug.png" }
        ]
    }

    function test_getIssueIcon(data) {
        compare(helper.getIssueIcon(data.url), data.icon)
    }

    // Signed out, the rows that go still ask for their icons: a path of the site is not
    // looked up among the application's own files.
    function test_getIssueIconWithoutSite() {
        fakeModel.jiraSiteBaseUrl = ""
        compare(helper.getIssueIcon("/images/icons/issuetypes/story.png"), "")
        compare(helper.getIssueIcon("https://jira.example.org/images/icons/bug.png"),
                "https://jira.example.org/images/icons/bug.png")
        fakeModel.jiraSiteBaseUrl = "https://jira.example.org"
    }

    function test_errorMessage() {
        compare(helper.errorMessage({ errorMessages: ["First", "Second"] }, "Error: x"), "First,Second")
        compare(helper.errorMessage({ errorMessages: [] }, "Error: x"), "")
        compare(helper.errorMessage({ errorMessages: [], errors: { timeSpent: "Time spent is invalid." } }),
                "Time spent is invalid.")
        compare(helper.errorMessage(null, undefined), "")
    }

    // The dialogs and the banner say that something failed: the error's text goes
    // without its "Error: " prefix, once.
    function test_errorText_data() {
        return [
            { tag: "error value", err: new Error("Host requires authentication"), text: "Host requires authentication" },
            { tag: "error text", err: "Error: Connection refused", text: "Connection refused" },
            { tag: "prefix in the error value's text", err: new Error("Error: Connection refused"),
              text: "Connection refused" },
            { tag: "other text", err: "Timed out", text: "Timed out" }
        ]
    }

    function test_errorText(data) {
        compare(helper.errorMessage(undefined, data.err), data.text)
    }

    function test_setAlpha() {
        const color = helper.setAlpha("#0052CC", 0.5)
        compare(color.a, 0.5)
        fuzzyCompare(color.b, 0xCC / 255, 0.001)
    }

    function test_openIssue() {
        stack.pushed = []
        logic.loads = []
        stack.depth = 3
        // Cached: shown at once, after popping back to the parent page.
        helper.openIssue("10", page)
        compare(logic.loads, ["10"])
        compare(stack.depth, 1)
        compare(stack.pushed.length, 1)
        compare(stack.pushed[0].issueId, "10")
        verify(stack.pushed[0].url.endsWith("pages/IssueDetailPage.qml"))
        // Not cached: shown only once it is loaded; a newer request replaces an older one.
        helper.openIssue("20", page)
        helper.openIssue("30", page)
        compare(stack.pushed.length, 1)
        fakeModel.issueLoaded("20")
        compare(stack.pushed.length, 1)
        fakeModel.issueLoaded("30")
        compare(stack.pushed.length, 2)
        compare(stack.pushed[1].issueId, "30")
        fakeModel.issueLoaded("30")
        compare(stack.pushed.length, 2)
    }
}
