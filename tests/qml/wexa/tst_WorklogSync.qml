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
        // Today's total holds exactly those of our seeded worklogs that started today
        // (none of them after midnight, when the test runs early in the day).
        const now = Date.now()
        const today = new Date(now).toDateString()
        const ours = [[3 * hour, 1800], [5 * hour, 3600], [27 * hour, 900]]
        const expected = ours.filter(([ago]) => new Date(now - ago).toDateString() === today)
                             .reduce((sum, [, seconds]) => sum + seconds, 0)
        compare(model.getCurrentWorkdayTotal(), expected)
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

    // A bulk import changed more worklogs in one millisecond than a page of Jira's change
    // feed holds: every page of the feed begins at that millisecond again. Its worklogs
    // are read whole, and what changed later still arrives.
    function test_moreChangesInOneMillisecondThanAPageHolds() {
        const now = Date.now()
        const moment = now - 10 * hour
        seed({ worklogs: [{ issue: "DEMO-2", author: "anna", started: now - 30 * hour, timeSpentSeconds: 60,
                            updated: moment, count: 1200 },
                          { issue: "DEMO-2", author: "bert", started: now - 30 * hour, updated: moment, count: 5 },
                          { issue: "DEMO-2", author: "anna", started: now - 29 * hour, updated: moment + 5 * 60000,
                            comment: "after the import" }] })
        createModel()
        signIn()
        tryVerify(() => model.worklogsModel.length === 1204, 30000, "every worklog of ours: "
                  + model.worklogsModel.length)
        verify(model.worklogsModel.some(row => row.comment === "after the import"))
        compare(Object.keys(store.getValue("savedWorklogs")).length, 1204)
        verify(new Date(store.getValue("lastWorklogUpdatedLoadDate")).getTime() > moment + 5 * 60000)
        // The next reload goes on from there.
        advanceClock()
        clearRequests()
        dispatcher.reloadWorklogs()
        tryCompare(model, "reloadingWorklogs", false, 15000)
        const asked = requests("/rest/api/2/worklog/updated")
        compare(asked.length, 1)
        verify(Number(asked[0].params.since) > moment + 5 * 60000, "since " + asked[0].params.since)
    }

    // A change page naming more worklogs of one millisecond than a call takes arguments
    // (a site answering beyond Jira's page size, whose worklog list takes them all): it is
    // read, the synchronisation goes on past that millisecond, and so does the next start.
    function test_hugePageOfOneMillisecond() {
        createModel()
        signIn()
        tryCompare(model, "loading", false, 15000)
        const since = model.lastWorklogUpdatedLoadDate.getTime()
        // The reply's text as it is sent; the highest id comes last.
        const values = "{\"worklogId\":30000000},".repeat(599999) + "{\"worklogId\":30000001}"
        fault("/rest/api/2/worklog/updated", 200, 1,
              { body: "{\"values\":[" + values + "],\"since\":" + since + ",\"until\":" + since
                      + ",\"lastPage\":false}" })
        fault("/rest/api/2/worklog/list", 200, 1, { body: [] })
        advanceClock()
        clearRequests()
        dispatcher.reloadWorklogs()
        tryCompare(model, "reloadingWorklogs", false, 60000)
        compare(eventsNamed("reloadWorkLogsFailed").length, 0)
        const rest = JSON.parse(requests("/rest/api/2/worklog/list")[1].body).ids
        compare([rest[0], rest[rest.length - 1]], ["30000002", "30001001"], "the ids after the page's highest")
        verify(model.lastWorklogUpdatedLoadDate.getTime() > since)

        clearRequests()
        createModel() // the next start
        tryCompare(model, "initialDataLoaded", true, 15000)
        compare(eventsNamed("reloadWorkLogsFailed").length, 0)
        verify(Number(requests("/rest/api/2/worklog/updated")[0].params.since) > since)
        tryCompare(model.worklogs, "count", 3)
    }

    // The same for deletions: a later deletion still arrives.
    function test_moreDeletionsInOneMillisecondThanAPageHolds() {
        const clock = emulator.control("GET", "clock")
        const deleted = []
        for (let i = 0; i < 1001; ++i)
            deleted.push({ worklogId: String(900000 + i), updatedTime: clock.now - 10 * hour })
        seed({ deletedWorklogs: deleted })
        createModel()
        signIn()
        tryCompare(model.worklogs, "count", 3)
        const gone = seeded.worklogs[0]
        seed({ deletedWorklogs: [{ worklogId: gone, updatedTime: emulator.control("GET", "clock").now }] })
        advanceClock()
        dispatcher.reloadWorklogs()
        tryCompare(model, "reloadingWorklogs", false, 15000)
        tryCompare(model.worklogs, "count", 2)
        compare(store.getValue("savedWorklogs")[gone], undefined)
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

    // Values of the store that cannot be used: each left out with one warning for all,
    // everything else restored, and the next start synchronises as usual. A damaged
    // object of records is added to the stored one; other damage replaces the value.
    function test_damagedStoreValues_data() {
        const timer = { id: "UNSAVED_y", issueId: "DEMO-1", started: "2024-12-09T08:00:00.000+0100", tracking: true }
        return [
            { tag: "null timer", key: "unsavedWorklogs", damage: { UNSAVED_x: null } },
            { tag: "timer without a start", key: "unsavedWorklogs",
              damage: { UNSAVED_x: Object.assign({}, timer, { id: "UNSAVED_x", started: "soon" }) } },
            { tag: "timer under another id", key: "unsavedWorklogs", damage: { UNSAVED_x: timer } },
            { tag: "timers as a list", key: "unsavedWorklogs", damage: [timer], timerLost: true },
            { tag: "text as update date", key: "lastWorklogUpdatedLoadDate", damage: "yesterday" },
            { tag: "object as delete date", key: "lastWorklogDeletedLoadDate", damage: { time: 1 } },
            { tag: "null worklog", key: "savedWorklogs", damage: { "7": null } },
            { tag: "worklog without an issue", key: "savedWorklogs", damage: { "8": { id: "8", started: timer.started } } },
            { tag: "issue without fields", key: "issues", damage: { "5": { id: "5", key: "X-5" } } },
            { tag: "issues as text", key: "issues", damage: "{}" },
            { tag: "favourites with null", key: "favorites", damage: [null, "10001", { id: 1 }] },
        ]
    }

    function test_damagedStoreValues(data) {
        createModel()
        signIn()
        // What the last run stored, a running timer among it.
        const started = new Date(Date.now() - hour).toISOString().replace("Z", "+0000")
        store.setValue("unsavedWorklogs", { UNSAVED_ok: { id: "UNSAVED_ok", issueId: issueId("DEMO-1"), started: started,
                                                          tracking: true, title: "Kept", timeSpent: "",
                                                          timeSpentSeconds: 0 } })
        const stored = store.getValue(data.key)
        const merge = stored && typeof stored === "object" && !Array.isArray(stored)
                      && data.damage && typeof data.damage === "object" && !Array.isArray(data.damage)
        store.setValue(data.key, merge ? Object.assign(stored, data.damage) : data.damage)
        clearRequests()

        ignoreWarning(new RegExp("^Left out unusable values of the local store: " + data.key))
        failOnWarning(/Left out unusable values/)
        createModel() // a new start with the stored sign-in
        tryCompare(model, "initialDataLoaded", true, 15000)
        for (const path of ["/rest/api/2/worklog/updated", "/rest/api/2/worklog/deleted"]) {
            const since = Number(requests(path)[0].params.since)
            verify(since > Date.now() - 15 * 86400000 && since < Date.now() + 86400000, path + " since " + since)
        }
        const rows = data.timerLost ? 3 : 4
        tryVerify(() => model.worklogsModel.length === rows, 15000, rows + " rows")
        compare(model.worklogsModel.some(row => row.id === "UNSAVED_ok" && row.tracking), !data.timerLost)
        compare(model.worklogsModel.filter(row => !row.tracking).length, 3, "the saved worklogs")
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

    // A reload asked for once the first synchronisation has failed to load the updated
    // worklogs, while that synchronisation still ends (its deleted worklogs on their way),
    // is not answered by it: it loads once that synchronisation is over.
    function test_reloadAfterAFailedFirstLoadLoads() {
        createModel()
        fault("/rest/api/2/worklog/updated", 500)
        emulator.control("POST", "faults", { endpoint: "*/rest/api/2/worklog/deleted", fault: "hold" })
        signInCloud()
        waitForEvent("reloadWorkLogsFailed")
        tryVerify(() => requests("/rest/api/2/worklog/deleted").length === 1, 15000, "the first load still ends")
        dispatcher.reloadWorklogs()
        compare(model.reloadingWorklogs, true)
        emulator.control("POST", "release")
        tryCompare(model.worklogs, "count", 3, 15000)
        tryCompare(model, "reloadingWorklogs", false, 15000)
        compare(model.worklogsLoadFailed, false)
        compare(requests("/rest/api/2/worklog/updated").length, 2)
        compare(eventsNamed("reloadWorkLogsFailed").length, 1)
    }

    // A sign-out ends the synchronisation under way and the failure of the last load: the
    // next sign-in's list neither spins for the reload before nor says that its worklogs
    // could not be loaded.
    function test_signOutEndsTheLoadsOfTheAccount() {
        createModel()
        fault("/rest/api/2/worklog/updated", 500)
        signIn()
        compare(model.worklogsLoadFailed, true)
        emulator.control("POST", "faults", { endpoint: "*/rest/api/2/worklog/updated", fault: "hold" })
        dispatcher.reloadWorklogs()
        tryVerify(() => requests("/rest/api/2/worklog/updated").length === 2, 15000, "the reload is under way")
        compare(model.reloadingWorklogs, true)
        dispatcher.logout()
        compare(model.reloadingWorklogs, false)
        compare(model.worklogsLoadFailed, false)
        emulator.control("POST", "release")
        signIn()
        compare(model.reloadingWorklogs, false)
        compare(model.worklogsLoadFailed, false)
        tryCompare(model.worklogs, "count", 3)
    }

    // The Jira paths asked for since the log was cleared, sorted (the gateway's site
    // prefix left out).
    function askedPaths() {
        return emulator.control("GET", "requests").map(entry => entry.path.replace(/^\/ex\/jira\/[^/]+/, "")).sort()
    }

    // With nothing changed a start asks only for the profile, the two change lists and
    // the favourite filters, and a pull-to-refresh only for the change lists: no
    // worklog details for an empty change list, no search for a cached favourite or
    // for the cached issue of a running timer.
    function test_unchangedSiteAsksOnlyForTheChanges() {
        createModel()
        signIn()
        tryVerify(() => model.hasIssue(issueId("DEMO-1")) && model.hasIssue(issueId("DEMO-2")), 15000)
        model.favorites.setFavorite(issueId("DEMO-1"), true)
        dispatcher.startWorklog("UNSAVED_quiet", issueId("DEMO-2"))
        tryCompare(model, "loading", false, 15000)
        advanceClock()
        clearRequests()

        createModel()
        tryCompare(model, "initialDataLoaded", true, 15000)
        tryCompare(model, "loading", false, 15000)
        compare(askedPaths(), ["/rest/api/2/filter/favourite", "/rest/api/2/myself", "/rest/api/2/worklog/deleted",
                               "/rest/api/2/worklog/updated"])
        compare(Object.keys(model.runningTimers), ["UNSAVED_quiet"])

        advanceClock()
        clearRequests()
        dispatcher.reloadWorklogs()
        tryCompare(model, "reloadingWorklogs", false, 15000)
        compare(askedPaths(), ["/rest/api/2/worklog/deleted", "/rest/api/2/worklog/updated"])
    }

    // A first sync over two pages of changes on more issues than a page of issues
    // holds: the issues are asked for together, in pages as large as the site allows
    // (the gateway gives 100 with fields; its replies teach it), each missing one
    // once, also when it is a favourite or a running timer's, and none already cached.
    function test_firstSyncAsksForEachMissingIssueOnce() {
        const many = []
        for (let i = 0; i < 240; ++i)
            many.push({ project: "DEMO", summary: "Chore " + i })
        seeded.issues.push(...seed({ issues: many }).issues)
        const now = Date.now()
        const worklogs = []
        for (let i = 0; i < 1100; ++i)
            worklogs.push({ issue: "DEMO-" + (1 + i % 243), author: i % 4 === 0 ? "bert" : "anna",
                            started: now - 30 * hour - i * 60000, timeSpentSeconds: 60, updated: now - 10 * hour + i })
        seed({ worklogs: worklogs })
        const favourites = [issueId("DEMO-5"), issueId("DEMO-200")]
        store.setValue("favorites", favourites)
        // One issue is cached already.
        const cached = issueId("DEMO-7")
        store.setValue("issues", { [cached]: { id: cached, key: "DEMO-7", fields: { summary: "Cached" } } })
        createModel()
        signIn()
        tryCompare(model, "loading", false, 30000)

        compare(requests("/rest/api/2/worklog/updated").length, 2)
        const searches = requests("/rest/api/3/search/jql")
        const asked = []
        for (const search of searches) {
            const body = JSON.parse(search.body)
            verify(/^id in \([0-9,]+\)$/.test(body.jql), body.jql)
            if (!body.nextPageToken)
                asked.push(...body.jql.slice(7, -1).split(","))
        }
        compare(JSON.parse(searches[0].body).maxResults, 1000)
        compare(JSON.parse(searches[searches.length - 1].body).maxResults, 100)
        compare(asked.length, new Set(asked).size, "no issue asked for twice")
        compare(asked.indexOf(cached), -1, "the cached issue is not asked for")
        // Every issue has worklogs of ours.
        const wanted = new Set()
        for (let i = 1; i <= 243; ++i)
            wanted.add(issueId("DEMO-" + i))
        wanted.delete(cached)
        compare(asked.length, wanted.size)
        verify(asked.every(id => wanted.has(id)))
        // 242 issues: the two favourites at once, the worklogs' 240 others at the end in
        // one query, read in pages of 100 once the first reply tells that size.
        compare(searches.length, 4)
        tryVerify(() => Array.from(wanted).every(id => model.hasIssue(id)), 15000)
    }
}
