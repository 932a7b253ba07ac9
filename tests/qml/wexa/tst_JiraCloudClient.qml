import QtQuick
import QtTest
import Daxum

// The Jira Cloud client's request policy: token refresh and repeat, forced sign-out,
// failure counter, rate limits. Driven through the issue load, whose success and
// failure are both signalled.
WexaTestCase {
    name: "JiraCloudClient"
    mode: "cloud"

    function loadIssueTimes(count) {
        for (let i = 0; i < count; ++i) {
            const before = events.length
            dispatcher.loadIssue(issueId("DEMO-1"))
            tryVerify(() => events.length > before || !model.loggedIn, 15000)
        }
    }

    function test_policy_data() {
        return [
            // One refresh, the request once more, one answer.
            { tag: "401 refreshes and repeats", status: 401, count: 1, calls: 1, signedIn: true,
              loaded: 1, failed: 0, searches: 2, refreshes: 1 },
            { tag: "403 signs out", status: 403, count: 1, calls: 1, signedIn: false,
              loaded: 0, failed: 0, searches: 1, refreshes: 0 },
            { tag: "400 never signs out", status: 400, count: 5, calls: 5, signedIn: true,
              loaded: 0, failed: 5, searches: 5, refreshes: 0 },
            { tag: "404 never signs out", status: 404, count: 5, calls: 5, signedIn: true,
              loaded: 0, failed: 5, searches: 5, refreshes: 0 },
            // Qt sends a request again once when its kept-alive connection closes: no
            // exact request count.
            { tag: "network failures never sign out", drop: true, count: 50, calls: 5, signedIn: true,
              loaded: 0, failed: 5, refreshes: 0 },
            // The fifth request is not sent: four failed replies in a row sign out.
            { tag: "four 500s sign out", status: 500, count: 4, calls: 5, signedIn: false,
              loaded: 0, failed: 4, searches: 4, refreshes: 0 },
            { tag: "a success restarts the count", status: 500, count: 3, calls: 5, signedIn: true,
              loaded: 2, failed: 3, searches: 5, refreshes: 0, thenFail: 1 },
            { tag: "429 waits and repeats", status: 429, count: 1, calls: 1, signedIn: true,
              loaded: 1, failed: 0, searches: 2, refreshes: 0, retryAfter: 1 },
            { tag: "503 waits and repeats", status: 503, count: 2, calls: 1, signedIn: true,
              loaded: 1, failed: 0, searches: 3, refreshes: 0, retryAfter: 0 }
        ]
    }

    function test_policy(data) {
        createModel()
        signIn()
        clearRequests()
        events = []
        const extra = data.drop ? { fault: "drop" } : { retryAfter: data.retryAfter }
        fault("/rest/api/3/search/jql", data.status, data.count, extra)
        loadIssueTimes(data.calls)
        if (data.thenFail) {
            fault("/rest/api/3/search/jql", 500, data.thenFail)
            loadIssueTimes(1)
        }
        compare(model.loggedIn, data.signedIn)
        compare(eventsNamed("issueLoaded").length, data.loaded)
        compare(eventsNamed("loadIssueFailed").length, data.failed + (data.thenFail || 0))
        if (data.searches !== undefined)
            compare(requests("/rest/api/3/search/jql").length, data.searches + (data.thenFail || 0))
        compare(requests("/oauth/token").length, data.refreshes)
    }

    // A change that the policy answers by signing the user out, instead of sending it or
    // answering it, is not saved: the data model says so, naming the site.
    function test_changeEndedByTheSignOutIsReported_data() {
        return [
            { tag: "403", status: 403, count: 1 },
            { tag: "a refused token refresh", status: 401, count: 1, tokenStatus: 403 },
            { tag: "the new token refused as well", status: 401, count: 2 },
            { tag: "four failed replies before it", failedBefore: 4 }
        ]
    }

    function test_changeEndedByTheSignOutIsReported(data) {
        createModel()
        signIn()
        tryCompare(model, "loading", false, 15000)
        events = []
        if (data.failedBefore) {
            fault("/rest/api/3/search/jql", 500, data.failedBefore)
            loadIssueTimes(data.failedBefore)
        }
        if (data.status)
            fault("/rest/api/2/issue/*/worklog/*", data.status, data.count, { method: "PUT" })
        if (data.tokenStatus)
            fault("/oauth/token", data.tokenStatus)
        const started = new Date(Date.now() - 2 * hour).toISOString().replace("Z", "+0000")
        dispatcher.updateWorklog(seeded.worklogs[2], issueId("DEMO-2"), started, 1200, "meeting")
        tryCompare(model, "loggedIn", false, 15000)
        compare(eventsNamed("changeNotSaved").map(event => event.args), [["alpha", true]])
        compare(eventsNamed("updateWorklogFailed"), [])
    }

    function test_parallelExpiredRequestsShareOneRefresh() {
        createModel()
        signIn()
        clearRequests()
        events = []
        fault("/rest/api/3/search/jql", 401, 3)
        for (const key of ["DEMO-1", "DEMO-2", "DEMO-3"])
            dispatcher.loadIssue(issueId(key))
        tryVerify(() => eventsNamed("issueLoaded").length === 3, 15000)
        compare(requests("/oauth/token").length, 1)
        compare(model.loggedIn, true)
        // The new tokens replaced the old ones in the secret store.
        const refresh = JSON.parse(requests("/oauth/token")[0].body)
        compare(refresh.grant_type, "refresh_token")
        verify(NativeUtils.getKeychainValue("refreshToken") !== refresh.refresh_token)
    }

    function test_failedRefreshSignsOutAndKeepsTimers() {
        createModel()
        signIn()
        dispatcher.startWorklog(dispatcher.createTempWorklogId(), issueId("DEMO-1"))
        fault("/rest/api/3/search/jql", 401)
        fault("/oauth/token", 403)
        dispatcher.loadIssue(issueId("DEMO-2"))
        tryCompare(model, "loggedIn", false, 15000)
        compare(eventsNamed("loadIssueFailed").length, 0)
        compare(model.hasUnsavedWorklogs(), false)
        // The same account signs in again: its timer is back.
        signIn()
        compare(model.hasUnsavedWorklogs(), true)
        tryVerify(() => model.worklogsModel.some(row => row.tracking))
    }
}
