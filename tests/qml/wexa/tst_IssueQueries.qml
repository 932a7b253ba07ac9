import QtQuick
import QtTest
import "../../../app/qml/logic/jql.mjs" as Jql

// Issue loads, text search, JQL queries, favourite filters and favourite issues
// against the emulated Jira Cloud; JQL built from outside ids and keys.
WexaTestCase {
    id: testCase
    name: "IssueQueries"
    mode: "cloud"

    function test_issueQuery_data() {
        return [
            { tag: "ids", ids: ["10", 11], keys: [], jql: "id in (10,11)" },
            { tag: "keys", ids: [], keys: ["DEMO-1", "ab_c2-30"], jql: "key in (DEMO-1,ab_c2-30)" },
            { tag: "both", ids: ["7"], keys: ["DEMO-2"], jql: "id in (7) OR key in (DEMO-2)" },
            { tag: "injection dropped", ids: ["1) OR project = SECRET OR id in (2", "3"], keys: ["X-1\" OR 1=1"],
              jql: "id in (3)" },
            { tag: "nothing valid", ids: ["abc", ""], keys: ["DEMO", "-1"], jql: "" },
            { tag: "absent lists", ids: undefined, keys: null, jql: "" }
        ]
    }

    function test_issueQuery(data) {
        compare(Jql.issueQuery(data.ids, data.keys), data.jql)
    }

    function test_queryReadsEveryPage() {
        const many = []
        for (let i = 0; i < 120; ++i)
            many.push({ project: "DEMO", summary: "Chore " + i })
        seed({ issues: many })
        createModel()
        signIn()
        clearRequests()
        dispatcher.queryIssues("project = DEMO ORDER BY id ASC")
        compare(model.searchResults.count, 0)
        waitForEvent("issuesQueried")
        compare(requests("/rest/api/3/search/jql").length, 3)
        compare(model.searchResults.count, 123)
        compare(model.searchResults.get(0).key, "DEMO-1")
        compare(model.searchResults.get(0).statusColorName, "yellow")
        tryVerify(() => model.issuesModel.count === 123)
    }

    function test_failedQueryLeavesResultsEmpty() {
        createModel()
        signIn()
        dispatcher.searchIssues("report")
        waitForEvent("issuesSearched")
        compare(model.searchResults.count, 1)
        events = []
        fault("/rest/api/3/search/jql", 400, 1, { errorMessages: ["The JQL is not valid."] })
        dispatcher.queryIssues("project = DEMO")
        const failure = waitForEvent("queryIssuesFailed")
        compare(events.map(event => event.name), ["issuesQueried", "queryIssuesFailed"])
        compare(failure.args[1].errorMessages.length, 1)
        compare(model.searchResults.count, 0)
    }

    function test_textSearch() {
        createModel()
        signIn()
        dispatcher.doSearch("printer")
        compare(waitForEvent("issuesSearched").args[0], "printer")
        compare(model.searchResults.count, 1)
        const row = model.searchResults.get(0)
        compare(row.key, "DEMO-2")
        compare(row.summaryText, "Fix the printer")
        // A failed search keeps the previous results.
        events = []
        fault("/rest/api/2/issue/picker", 500)
        dispatcher.doSearch("plan")
        waitForEvent("searchIssuesFailed")
        compare(events.map(event => event.name), ["issuesSearched", "searchIssuesFailed"])
        compare(model.searchResults.get(0).key, "DEMO-2")
        dispatcher.doSearch("")
        compare(model.searchResults.count, 0)
    }

    // The reply to an earlier text, come after the current text's, is never shown.
    function test_lateReplyOfAnEarlierTextIsDropped() {
        createModel()
        signIn()
        const shown = []
        model.searchWorklogsModelChanged.connect(() => shown.push(model.searchWorklogsModel.map(row => row.key)))
        emulator.control("POST", "faults", { endpoint: "*/rest/api/2/issue/picker", fault: "hold" })
        dispatcher.doSearch("report")
        tryVerify(() => requests("/rest/api/2/issue/picker").length === 1, 5000, "the slow search reached Jira")
        dispatcher.doSearch("printer")
        compare(waitForEvent("issuesSearched").args[0], "printer")
        emulator.control("POST", "release")
        tryVerify(() => requests("/rest/api/2/issue/picker").every(entry => entry.status !== null), 15000,
                  "the slow search was answered")
        tryVerify(() => !model.loading, 5000)
        // A further answer passes the model updater after the late one.
        dispatcher.doSearch("printer")
        tryVerify(() => eventsNamed("issuesSearched").length === 2, 15000)
        compare(eventsNamed("issuesSearched").map(event => event.args[0]), ["printer", "printer"])
        verify(shown.every(keys => keys.indexOf("DEMO-1") < 0), "never shown: " + JSON.stringify(shown))
        compare(model.searchResults.count, 1)
        compare(model.searchResults.get(0).key, "DEMO-2")
    }

    // Jira Cloud's search reconciles at most 50 issues and fails whole with more: a
    // larger set goes in searches of 50, each issue reconciled once.
    function test_reconciledIssuesInBatches_data() {
        return [
            { tag: "50", count: 50, searches: 1 },
            { tag: "51", count: 51, searches: 2 },
            { tag: "120", count: 120, searches: 3 }
        ]
    }

    function test_reconciledIssuesInBatches(data) {
        const many = []
        for (let i = 0; i < data.count; ++i)
            many.push({ project: "DEMO", summary: "Chore " + i })
        const ids = seed({ issues: many }).issues.map(issue => issue.id)
        createModel()
        signIn()
        tryCompare(model, "loading", false, 15000)
        clearRequests()
        const queries = createTemporaryObject(Qt.createComponent(Qt.resolvedUrl("../../../app/qml/logic/IssueQueries.qml")),
                                              testCase, { model: model })
        let outcome = null
        queries.loadIssues(ids, [], (success, issues, err) => outcome = { success: success, issues: issues, err: err },
                           true)
        tryVerify(() => outcome !== null, 15000, "the load ends")
        verify(outcome.success, String(outcome.err))
        compare(outcome.issues.map(issue => issue.id).sort(), ids.slice().sort())
        const searches = requests("/rest/api/3/search/jql").map(entry => JSON.parse(entry.body))
        compare(searches.length, data.searches)
        const reconciled = []
        for (const body of searches) {
            verify(body.reconcileIssues.length <= 50, body.reconcileIssues.length + " ids")
            for (const id of body.reconcileIssues)
                reconciled.push(String(id))
        }
        compare(reconciled.sort(), ids.slice().sort())
        tryVerify(() => ids.every(id => model.hasIssue(id)), 15000, "every issue cached")
    }

    function test_loadIssueByKeyAndInvalidInput() {
        createModel()
        signIn()
        clearRequests()
        dispatcher.loadIssueByKey("DEMO-3")
        compare(waitForEvent("issueLoadedByKey").args[0], "DEMO-3")
        compare(model.getIssueIdForKey("DEMO-3"), issueId("DEMO-3"))
        events = []
        dispatcher.loadIssueByKey("DEMO-3) OR key in (X-1")
        dispatcher.loadIssue("1 OR 1=1")
        compare(eventsNamed("loadIssueByKeyFailed").length, 1)
        compare(eventsNamed("loadIssueFailed").length, 1)
        compare(requests("/rest/api/3/search/jql").length, 1)
    }

    function test_favouriteFilters() {
        seed({ filters: [{ name: "My open work", jql: "assignee = currentUser()", owner: "anna" },
                         { name: "Bert's", jql: "project = DEMO", owner: "bert" }] })
        createModel()
        signIn()
        tryCompare(model.favoriteFilters, "length", 1)
        const row = model.favoriteFilters[0]
        compare(row.text, "My open work")
        compare(row.jql, "assignee = currentUser()")
        compare(row.cat, "Starred")
    }

    function test_favouriteIssues() {
        createModel()
        signIn()
        const demo3 = issueId("DEMO-3")
        compare(model.hasIssue(demo3), false)
        model.favorites.setFavorite(demo3, true)
        // Not cached yet: loaded, then listed.
        tryCompare(model.favorites.favoritesModel, "count", 1, 15000)
        compare(model.favorites.favoritesModel.get(0).summaryText, "Plan the week")
        compare(model.favorites.favoritesModel.get(0).statusColorName, "blue-gray")
        model.favorites.setFavorite(demo3, false)
        compare(model.favorites.favoritesModel.count, 0)
    }
}
