import QtQuick
import QtTest
import Daxum
import DaxumTest

// The application against an emulated Jira Server, as a user works with it: sign-in
// through the form, the worklog list, a timer started from the search, editing,
// copying and deleting worklogs, and a favourite issue.
EndToEndTestCase {
    name: "ServerFlow"
    mode: "server"

    function signedIn() {
        startApp()
        signInThroughForm()
        tryCompare(main.dataModel, "initialDataLoaded", true, 15000)
        tryCompare(worklogList(), "count", 3)
        closeHints()
    }

    // The search page, through the worklog page's start button; its field has the focus.
    function openSearch() {
        openEntry(0)
        click(itemNamed("startButton", worklogList().parent))
        tryCompare(navigation(), "currentIndex", 1)
    }

    function ourSeededWorklogs() {
        return baseData().worklogs.filter(worklog => worklog.author === "anna")
    }

    function test_worklogsByWorkday() {
        signedIn()
        const days = {}
        for (const worklog of ourSeededWorklogs()) {
            const day = main.dataModel.workdayLabel(new Date(worklog.started))
            days[day] = (days[day] || 0) + worklog.timeSpentSeconds
        }
        for (const day in days) {
            const heading = day + ", " + main.viewHelper.formatLongTime(days[day])
            waitForItem(item => item.title === heading, "the heading " + heading, worklogList())
        }
        const today = days[main.dataModel.workdayLabel(new Date())] || 0
        compare(itemNamed("value", itemNamed("todayTotal")).text, main.viewHelper.formatTime(today))
        const monday = new Date()
        monday.setHours(0, 0, 0, 0)
        monday.setDate(monday.getDate() - (monday.getDay() + 6) % 7)
        const week = ourSeededWorklogs().filter(worklog => worklog.started >= monday.getTime())
                                        .reduce((sum, worklog) => sum + worklog.timeSpentSeconds, 0)
        compare(itemNamed("value", itemNamed("weekTotal")).text, main.viewHelper.formatTime(week))
        saveScreenshot("worklogs")
    }

    function test_timerFromSearch() {
        signedIn()
        openSearch()
        typeText("Plan")
        const result = waitForItem(item => item.key === "DEMO-3" && item.summaryText !== undefined, "the search result")
        saveScreenshot("search")
        click(result)
        const start = itemNamed("startTimerButton")
        saveScreenshot("issue")
        const before = Date.now()
        click(start)
        tryCompare(navigation(), "currentIndex", 0)
        const timer = worklogRow(row => row.tracking, "the running timer")
        compare(timer.title, "Plan the week")
        const started = timer.started
        verify(Math.abs(new Date(started.replace(/([+-]\d\d)(\d\d)$/, "$1:$2")).getTime() - before) < 60000, started)
        hoverRow(timer)
        saveScreenshot("timer")
        answerNextDialog(true, "planned the week")
        clickRowAction(timer, "stopButton")
        tryVerify(() => requests("/issue/" + issueId("DEMO-3") + "/worklog", "POST").length === 1, 15000, "the worklog is posted")
        const stored = jiraWorklogs("DEMO-3").filter(worklog => worklog.author.name === "anna")
        compare(stored.length, 1)
        compare(stored[0].comment, "planned the week")
        // Stopped at once: the shortest worklog Jira takes.
        compare(stored[0].timeSpentSeconds, 60)
        compare(new Date(stored[0].started.replace(/([+-]\d\d)(\d\d)$/, "$1:$2")).getTime(),
                new Date(started.replace(/([+-]\d\d)(\d\d)$/, "$1:$2")).getTime())
        tryCompare(worklogList(), "count", 4)
        worklogRow(row => !row.tracking && row.title === "Plan the week", "the saved worklog")
        closeHints()
    }

    function test_editCopyDelete() {
        signedIn()
        const drafting = worklogRow(row => row.description === "drafting" || row.timeSpent === "30m", "a worklog")
        const worklogId = drafting.id
        click(drafting)
        closeOpeningHints()
        const spent = itemNamed("spentTimeText")
        saveScreenshot("worklog-editor")
        retype(spent, "1h 15m")
        keyClick(Qt.Key_Return)
        tryVerify(() => jiraWorklogs("DEMO-1").some(worklog => worklog.id === worklogId && worklog.timeSpentSeconds === 4500),
                  15000, "the change reaches Jira")

        // A copy is a new worklog of the same issue with the same time spent.
        clickRowAction(worklogRow(row => row.id === worklogId, "the changed worklog"), "copyButton")
        const copyEditor = waitForItem(item => item.isNewWorklog === true && item.worklog !== undefined, "the copy's editor")
        const copySpent = itemNamed("spentTimeText", copyEditor)
        compare(copySpent.text, "1h 15m")
        click(copySpent)
        keyClick(Qt.Key_Return)
        tryVerify(() => jiraWorklogs("DEMO-1").filter(worklog => worklog.timeSpentSeconds === 4500).length === 2,
                  15000, "the copy reaches Jira")
        tryCompare(worklogList(), "count", 4)
        closeHints()

        answerNextDialog(true)
        clickRowAction(worklogRow(row => row.id === worklogId, "the changed worklog"), "deleteButton")
        tryVerify(() => !jiraWorklogs("DEMO-1").some(worklog => worklog.id === worklogId), 15000, "deleted at Jira")
        tryCompare(worklogList(), "count", 3)
    }

    function test_favouriteIssue() {
        signedIn()
        openSearch()
        typeText("printer")
        click(waitForItem(item => item.key === "DEMO-2" && item.summaryText !== undefined, "the search result"))
        itemNamed("startTimerButton")
        const star = waitForItem(item => item.readFavorite !== undefined && item.issueId === issueId("DEMO-2"),
                                 "the issue's star")
        compare(star.isFavorite, false)
        click(star)
        tryVerify(() => main.dataModel.favorites.isFavorite(issueId("DEMO-2")), 5000, "a favourite")
        openEntry(3)
        const favourite = waitForItem(item => item.key === "DEMO-2" && item.summaryText !== undefined, "the favourite")
        compare(favourite.summaryText, "Fix the printer")
        saveScreenshot("favorites")
        openEntry(2)
        saveScreenshot("filters")
        openEntry(4)
        saveScreenshot("more")
    }
}
