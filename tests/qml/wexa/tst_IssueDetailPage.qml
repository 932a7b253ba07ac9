import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml/pages"
import "../../../app/qml/logic/richtext.mjs" as RichText

// The issue detail page against the emulated Jira Server: the time-tracking bar, the
// fields filling in once the issue is cached, the description and its links, and a
// timer started from the page.
WexaTestCase {
    id: testCase
    name: "IssueDetailPage"
    mode: "server"

    Component {
        id: navigationComponent
        Navigation {
            NavigationItem {
                title: "Worklogs"
                NavigationStack { AppPage { title: "worklogs" } }
            }
            NavigationItem {
                title: "Filters"
                NavigationStack { AppPage { title: "filters" } }
            }
        }
    }

    property var navigation: null

    function cleanup() {
        useLook("desktop")
        OpenedUrls.clear()
    }

    // The page for the issue on the stack of the navigation's second entry.
    function openIssue(issueId) {
        navigation = createTemporaryObject(navigationComponent, app.contentItem)
        navigation.currentIndex = 1
        const stack = navigation.currentNavigationItem.navigationStack
        tryCompare(stack, "depth", 1)
        stack.push(Qt.resolvedUrl("../../../app/qml/pages/IssueDetailPage.qml"), { issueId: issueId })
        compare(stack.depth, 2)
        tryCompare(stack, "transitioning", false)
        return stack.currentPage
    }

    function seedIssue(issue, worklogs) {
        const reply = seed({ issues: [Object.assign({ project: "DEMO", summary: "Track the time" }, issue)],
                             worklogs: (worklogs || []).map(seconds => ({ issue: "DEMO-4", author: "anna",
                                                                          started: Date.now() - 30 * 24 * hour,
                                                                          timeSpentSeconds: seconds })) })
        return reply.issues[0].id
    }

    function loadIssue(issueId) {
        logic.loadIssue(issueId)
        tryVerify(() => dataModel.hasIssue(issueId), 15000, "the issue is cached")
    }

    function test_timeTracking_data() {
        return [
            { tag: "half of the estimate", estimate: 7200, logged: [3600], green: 0.5, yellow: 0,
              left: "1h logged", right: "1h" },
            { tag: "over the estimate", estimate: 3600, logged: [3600, 7200], green: 1, yellow: 2 / 3,
              left: "3h logged", right: "2h over original estimate" },
            { tag: "as estimated", estimate: 3600, logged: [1800, 1800], green: 1, yellow: 0,
              left: "1h logged", right: "" },
            { tag: "no estimate", estimate: null, logged: [1800], green: 1, yellow: 1, left: "30m logged", right: "" },
            { tag: "nothing", estimate: null, logged: [], green: 0, yellow: 0, left: "No time logged", right: "" }
        ]
    }

    function test_timeTracking(data) {
        const issueId = seedIssue({ timeoriginalestimate: data.estimate }, data.logged)
        createModel()
        signIn()
        loadIssue(issueId)
        const page = openIssue(issueId)
        const green = findChild(page, "loggedPart")
        const yellow = findChild(page, "overrunPart")
        const track = green.parent
        verify(track.width > 0)
        fuzzyCompare(green.width, track.width * data.green, 0.5)
        compare(yellow.visible, data.yellow > 0)
        if (data.yellow > 0) {
            fuzzyCompare(yellow.width, track.width * data.yellow, 0.5)
            fuzzyCompare(yellow.x + yellow.width, track.width, 0.5)
        }
        compare(findChild(page, "loggedText").text, data.left)
        compare(findChild(page, "estimateText").text, data.right)
    }

    // Before the issue is cached the page shows its placeholders and no buttons, then fills in.
    function test_fillsInWhenTheIssueArrives() {
        const issueId = seedIssue({ components: ["Printing", "Reports"], assignee: "bert", reporter: "anna",
                                    priority: "High", description: "Paper jams.\n\nSee <the> log." })
        createModel()
        signIn()
        const page = openIssue(issueId)
        compare(findChild(page, "componentsSection").text, "-")
        compare(findChild(page, "assigneeSection").nameText.text, "Unassigned")
        compare(findChild(page, "reporterSection").nameText.text, "-")
        compare(findChild(page, "projectSection").text, "")
        compare(findChild(page, "description").visible, false)
        compare(findChild(page, "startTimerButton").visible, false)
        compare(findChild(page, "loggedText").text, "No time logged")

        logic.loadIssue(issueId)
        tryCompare(findChild(page, "projectSection"), "text", "Demo", 15000)
        compare(findChild(page, "prioritySection").text, "High")
        compare(findChild(page, "componentsSection").text, "Printing, Reports")
        compare(findChild(page, "assigneeSection").nameText.text, "Bert")
        compare(findChild(page, "reporterSection").nameText.text, "Anna")
        verify(findChild(page, "startTimerButton").visible)
        const description = findChild(page, "description")
        verify(description.visible)
        verify(description.text.indexOf("<p>See &lt;the&gt; log.</p>") > 0, description.text)
    }

    // The header and the bar's menu entry, which stands only in the overflow menu, open
    // the issue's page on the Jira site.
    function test_openInBrowser() {
        createModel()
        signIn()
        const demo1 = issueId("DEMO-1")
        loadIssue(demo1)
        const page = openIssue(demo1)
        const row = page.rightBarItem
        tryVerify(() => row.hiddenModel !== undefined && row.hiddenModel.length === 1)
        const entry = row.hiddenModel[0].itemRef
        compare(entry.title, "Open issue in browser")
        entry.clicked()
        mouseClick(findChild(page, "issueHeader"))
        const expected = emulator.address + "/browse/DEMO-1"
        compare(OpenedUrls.urls, [expected, expected])
    }

    function test_descriptionLinks_data() {
        return [
            { tag: "https", link: "https://example.org/spec", opened: "https://example.org/spec" },
            { tag: "mail", link: "mailto:help@example.org", opened: "mailto:help@example.org" },
            { tag: "relative to the site", link: "/browse/DEMO-1", opened: "/browse/DEMO-1" },
            { tag: "javascript", link: "javascript:alert(1)", opened: null },
            { tag: "file", link: "file:///etc/passwd", opened: null }
        ]
    }

    function test_descriptionLinks(data) {
        const issueId = seedIssue({ description: "Read the notes." })
        createModel()
        signIn()
        loadIssue(issueId)
        const description = findChild(openIssue(issueId), "description")
        OpenedUrls.clear()
        description.linkActivated(data.link)
        if (data.opened === null) {
            compare(OpenedUrls.urls.length, 0)
        } else {
            compare(OpenedUrls.urls.length, 1)
            verify(OpenedUrls.urls[0].endsWith(data.opened), OpenedUrls.urls[0])
            if (data.opened.startsWith("/"))
                compare(OpenedUrls.urls[0], dataModel.jiraSiteBaseUrl + data.opened)
        }
    }

    // What the description shows of each form Jira sends: rendered HTML first, else
    // the plain (API 2) or document (API 3) text, escaped.
    function test_descriptionForms_data() {
        const document = { type: "doc", version: 1, content: [
            { type: "paragraph", content: [{ type: "text", text: "Fix <now>" }, { type: "hardBreak" },
                                           { type: "mention", attrs: { text: "@anna" } }] },
            { type: "paragraph", content: [{ type: "text", text: "Then test." }] }] }
        return [
            { tag: "rendered", issue: { renderedFields: { description: "<p>Hi</p>" }, fields: { description: "Hi" } },
              html: "<p>Hi</p>" },
            { tag: "plain", issue: { renderedFields: { description: "" }, fields: { description: "a < b\nc" } },
              html: "a &lt; b<br>c" },
            { tag: "document", issue: { renderedFields: { description: null }, fields: { description: document } },
              html: "Fix &lt;now&gt;<br>@anna<br>Then test." },
            { tag: "none", issue: { fields: { description: null } }, html: "" },
            { tag: "not cached", issue: undefined, html: "" },
            // Only the kept tags, links with their address, pictures of the site.
            { tag: "rendered, hostile", issue: { renderedFields: { description:
                  "<p style=\"font-size:90px\" onclick='x'>A <font size=7>big</font> <a href=\"https://x.org/?a=1&amp;b=2\""
                  + " title=t>link</a> 1 < 2 <IMG SRC='https://tracker.example/p.png'><img src=\"/secure/attachment/1/s.png\" "
                  + "width=\"9000\"><img src=//tracker.example/q.png><script>alert(1)</script><style>p{}</style>"
                  + "<!-- note --><iframe src=x></iframe></p>" } },
              html: "<p>A big <a href=\"https://x.org/?a=1&amp;b=2\">link</a> 1 &lt; 2 "
                    + "<img src=\"https://jira.example.com/secure/attachment/1/s.png\"></p>" }
        ]
    }

    function test_descriptionForms(data) {
        compare(RichText.descriptionHtml(data.issue, "https://jira.example.com"), data.html)
    }

    // The desktop's button and the touch form's round button both start the timer and
    // show the worklog list.
    function test_startTimer_data() {
        return [{ tag: "desktop", look: "desktop", button: "startTimerButton" },
                { tag: "touch", look: "ios", button: "startTimerRoundButton" }]
    }

    function test_startTimer(data) {
        useLook(data.look)
        createModel()
        signIn()
        const demo3 = issueId("DEMO-3")
        loadIssue(demo3)
        const page = openIssue(demo3)
        const stack = page.navigationStack
        const button = findChild(page, data.button)
        verify(button.visible)
        if (data.look === "desktop") {
            mouseClick(button)
        } else {
            tryCompare(button, "opacity", 1)
            mouseClick(button.backgroundItem)
        }
        tryVerify(() => Object.values(dataModel.runningTimers).some(timer => String(timer.issueId) === demo3), 15000,
                  "a timer runs on the issue")
        tryCompare(stack, "depth", 1)
        compare(navigation.currentIndex, 0)
    }

    // The worklog editor opens above the page for a new worklog on its issue.
    function test_addWorklog() {
        createModel()
        signIn()
        const demo2 = issueId("DEMO-2")
        loadIssue(demo2)
        const page = openIssue(demo2)
        const stack = page.navigationStack
        mouseClick(findChild(page, "addWorklogButton"))
        compare(stack.depth, 3)
        const editor = stack.currentPage
        compare(String(editor.issueId), demo2)
        verify(editor.isNewWorklog)
        compare(editor.title, "Add Worklog")
    }
}
