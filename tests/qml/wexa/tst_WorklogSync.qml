import QtQuick
import QtTest

// The incremental synchronisation of the signed-in user's worklogs against the
// emulated Jira Cloud: paging, other authors, deletions, issue loads, reload failure.
WexaTestCase {
    name: "WorklogSync"
    mode: "cloud"

    function advanceClock() {
        emulator.control("POST", "clock", { advance: 2 * 60000 })
    }

    function test_firstSyncKeepsOwnWorklogsAndLoadsTheirIssues() {
        createModel()
        signIn()
        const since = Number(requests("/rest/api/2/worklog/updated")[0].params.since)
        verify(Math.abs(since - (Date.now() - 14 * 86400000)) < 5 * 60000, "the last 14 days")
        tryCompare(model.worklogs, "count", 3)
        const saved = store.getValue("savedWorklogs")
        compare(Object.keys(saved).length, 3)
        verify(Object.keys(saved).every(id => saved[id].author.accountId === "acc-anna" && saved[id].tracking === false))
        // The issues of the kept worklogs are cached, the other user's issue is not.
        tryVerify(() => model.hasIssue(issueId("DEMO-1")) && model.hasIssue(issueId("DEMO-2")))
        compare(model.hasIssue(issueId("DEMO-3")), false)
        tryCompare(model.worklogs.get(0), "title", "Write the report")
        compare(model.getCurrentWorkdayTotal() > 0, true)
    }

    function test_pagesFollowEachOther() {
        // More changes than one page holds.
        const now = Date.now()
        const many = []
        for (let i = 0; i < 1005; ++i)
            many.push({ issue: "DEMO-3", author: "anna", started: now - 30 * hour - i * 60000, timeSpentSeconds: 60,
                        updated: now - 10 * hour + i })
        seed({ worklogs: many })
        createModel()
        signIn()
        const pages = requests("/rest/api/2/worklog/updated")
        compare(pages.length, 2)
        compare(requests("/rest/api/2/worklog/list").length, 2)
        // The second page asks from where the first one ended: the change time of its
        // 1000th entry (one older worklog of ours comes first).
        compare(Number(pages[1].params.since), now - 10 * hour + 998)
        compare(new Date(store.getValue("lastWorklogUpdatedLoadDate")).getTime() >= Number(pages[1].params.since), true)
        tryVerify(() => model.worklogsModel.length === 1008, 15000)
        compare(model.worklogs.count, 100)
    }

    function test_reloadRemovesDeletedWorklogs() {
        createModel()
        signIn()
        tryCompare(model.worklogs, "count", 3)
        const gone = seeded.worklogs[0]
        const clock = emulator.control("GET", "clock")
        seed({ deletedWorklogs: [{ worklogId: gone, updatedTime: clock.now }] })
        advanceClock()
        clearRequests()
        dispatcher.reloadWorklogs()
        compare(model.reloadingWorklogs, true)
        tryCompare(model, "reloadingWorklogs", false, 15000)
        compare(requests("/rest/api/2/worklog/deleted").length, 1)
        tryCompare(model.worklogs, "count", 2)
        compare(store.getValue("savedWorklogs")[gone], undefined)
    }

    function test_runningTimerIssueIsLoaded() {
        const demo3 = issueId("DEMO-3")
        store.setValue("unsavedWorklogs", { UNSAVED_1: { id: "UNSAVED_1", issueId: demo3, tracking: true,
                                                         started: new Date().toISOString().replace("Z", "+0000"),
                                                         timeSpent: "", timeSpentSeconds: 0 } })
        createModel()
        signIn()
        tryVerify(() => model.hasIssue(demo3), 15000)
        tryVerify(() => model.worklogsModel.some(row => row.id === "UNSAVED_1" && row.title === "Plan the week"))
    }

    function test_failedReloadIsReported() {
        createModel()
        signIn()
        const until = store.getValue("lastWorklogUpdatedLoadDate")
        fault("/rest/api/2/worklog/list", 500)
        seed({ worklogs: [{ issue: "DEMO-1", author: "anna", timeSpentSeconds: 60 }] })
        advanceClock()
        dispatcher.reloadWorklogs()
        const failure = waitForEvent("reloadWorkLogsFailed")
        compare(model.reloadingWorklogs, false)
        verify(String(failure.args[1]).indexOf("Error: ") === 0)
        // The load date stays, so the next reload asks again from there.
        compare(store.getValue("lastWorklogUpdatedLoadDate"), until)
        dispatcher.reloadWorklogs()
        tryCompare(model, "reloadingWorklogs", false, 15000)
        tryCompare(model.worklogs, "count", 4)
    }

    // A reload asked for while the first synchronisation runs (the window activated
    // right after the sign-in) ends with it: every page is asked for once.
    function test_reloadDuringTheFirstSyncJoinsIt() {
        createModel()
        signInCloud()
        verify(!model.initialDataLoaded, "the first synchronisation runs")
        dispatcher.reloadWorklogs()
        compare(model.reloadingWorklogs, true)
        tryCompare(model, "initialDataLoaded", true, 15000)
        compare(model.reloadingWorklogs, false)
        tryCompare(model, "loading", false, 15000)
        for (const path of ["/rest/api/2/worklog/updated", "/rest/api/2/worklog/deleted", "/rest/api/2/worklog/list"])
            compare(requests(path).length, 1, path)
        // Afterwards a reload runs again.
        dispatcher.reloadWorklogs()
        tryCompare(model, "reloadingWorklogs", false, 15000)
        compare(requests("/rest/api/2/worklog/updated").length, 2)
    }
}
