import QtQuick
import QtTest
import Daxum

// Jira Server end to end: basic authentication, sign-in with a good and a wrong
// password, synchronisation by user key, v2 search with startAt paging, timers, rate
// limits.
WexaTestCase {
    name: "JiraServerClient"
    mode: "server"

    function test_signIn_data() {
        return [
            { tag: "good password", secret: password, signedIn: true },
            { tag: "wrong password", secret: "wrong", signedIn: false }
        ]
    }

    function test_signIn(data) {
        createModel()
        signInServer(data.secret)
        compare(model.loggedIn, data.signedIn)
        if (data.signedIn) {
            compare(waitForEvent("userLoggedIn").args, [false, emulator.address, "anna"])
            compare(store.getValue("jiraBaseUrl"), emulator.address)
            compare(store.getValue("jiraUser"), "anna")
            compare(store.getValue("jiraPassword"), undefined)
            compare(NativeUtils.getKeychainValue("jiraPassword"), password)
            compare(model.jiraSiteName, emulator.address.toLowerCase().replace("http://", ""))
            return
        }
        compare(waitForEvent("loginFailed").args, ["Error: Host requires authentication", false, emulator.address, "anna"])
        for (const key of ["jiraBaseUrl", "jiraUser", "jiraPassword"])
            compare(store.getValue(key), undefined, key)
        compare(NativeUtils.getKeychainValue("jiraPassword"), "")
        // The refused credentials are dropped: nothing more goes to that host.
        clearRequests()
        dispatcher.loadIssue(issueId("DEMO-1"))
        dispatcher.reloadWorklogs()
        wait(200)
        compare(emulator.control("GET", "requests").length, 0)
    }

    function test_endToEnd() {
        const many = []
        for (let i = 0; i < 60; ++i)
            many.push({ project: "DEMO", summary: "Chore " + i })
        seed({ issues: many })
        createModel()
        signIn()
        // Jira Server has no account ids: the worklogs are matched by the user's key.
        tryCompare(model.worklogs, "count", 3)
        tryVerify(() => model.hasIssue(issueId("DEMO-1")))
        compare(requests("/rest/api/3/search/jql").length, 0)
        clearRequests()
        dispatcher.queryIssues("project = DEMO ORDER BY key ASC")
        waitForEvent("issuesQueried")
        const pages = requests("/rest/api/2/search")
        compare(pages.length, 2)
        compare(JSON.parse(pages[1].body).startAt, 50)
        compare(model.searchResults.count, 63)
        // A timer, saved.
        dispatcher.startWorklog("UNSAVED_server", issueId("DEMO-1"))
        dispatcher.saveWorklog("UNSAVED_server", issueId("DEMO-1"), model.runningTimers["UNSAVED_server"].started, 60, "")
        compare(waitForEvent("worklogSaved").args[0], "UNSAVED_server")
        tryCompare(model.worklogs, "count", 4)
        // A restart keeps the sign-in.
        model.destroy()
        createModel()
        compare(model.loggedIn, true)
        tryCompare(model, "initialDataLoaded", true, 15000)
        tryCompare(model.worklogs, "count", 4)
    }

    // A Jira Server that says it is Jira Cloud (a proxy, or a misreport) has no Cloud
    // search: its 404 turns the client back to the Server search, once, and for good.
    function test_serverCallingItselfCloudSearchesAsServer() {
        fault("/rest/api/2/serverInfo", 200, 1, { body: { deploymentType: "Cloud", versionNumbers: [9, 12, 2] } })
        createModel()
        signIn()
        waitForIssues(["DEMO-1", "DEMO-2"])
        compare(store.getValue("jiraDeploymentType"), "Server")
        const cloudSearches = requests("/rest/api/3/search/jql").map(entry => entry.status)
        verify(cloudSearches.length > 0 && cloudSearches.every(status => status === 404), JSON.stringify(cloudSearches))
        verify(requests("/rest/api/2/search").every(entry => entry.status === 200))
        model.destroy()
        createModel()
        tryCompare(model, "initialDataLoaded", true, 15000)
        clearRequests()
        dispatcher.loadIssue(issueId("DEMO-3"))
        waitForEvent("issueLoaded")
        compare(requests("/rest/api/3/search/jql").length, 0)
        compare(requests("/rest/api/2/search").length, 1)
    }

    // 429 and 503 are waited out as Retry-After says, three times at most; the caller
    // hears only the last reply, and the request counts as under way throughout.
    function test_rateLimits_data() {
        return [
            { tag: "429 once", status: 429, count: 1, retryAfter: 1, loaded: true, searches: 2 },
            { tag: "503 three times", status: 503, count: 3, retryAfter: 0, loaded: true, searches: 4 },
            { tag: "429 throughout", status: 429, count: 10, retryAfter: 0, loaded: false, searches: 4 }
        ]
    }

    function test_rateLimits(data) {
        createModel()
        signIn()
        clearRequests()
        events = []
        tryCompare(model, "loading", false, 15000)
        fault("/rest/api/2/search", data.status, data.count, { retryAfter: data.retryAfter })
        // What the screens see of `loading`: its value once each change has settled.
        const shown = []
        const noteShown = () => {
            if (shown[shown.length - 1] !== model.loading)
                shown.push(model.loading)
        }
        model.loadingChanged.connect(() => Qt.callLater(noteShown))
        dispatcher.loadIssue(issueId("DEMO-1"))
        tryVerify(() => eventsNamed("issueLoaded").length + eventsNamed("loadIssueFailed").length > 0, 15000)
        tryCompare(model, "loading", false)
        wait(0)
        compare(shown, [true, false])
        compare(eventsNamed("issueLoaded").length, data.loaded ? 1 : 0)
        compare(eventsNamed("loadIssueFailed").length, data.loaded ? 0 : 1)
        compare(requests("/rest/api/2/search").length, data.searches)
        compare(model.loggedIn, true)
    }

    // A change of worklogs waiting out a rate limit at a sign-out, a stopped timer's save
    // among them (its look-up of the worklog), is sent nowhere: the data model says so,
    // once, naming the server. One whose look-up Jira answers after the sign-out is not
    // made either.
    function test_signOutReportsChangesNotSent_data() {
        const limited = { status: 429, retryAfter: 120 }
        return [
            { tag: "a change waiting", action: "update", fault: limited, waits: true },
            { tag: "a timer's look-up waiting", action: "save", fault: limited, waits: true },
            { tag: "a timer's look-up on its way", action: "save", fault: { fault: "hold" }, waits: false }
        ]
    }

    function test_signOutReportsChangesNotSent(data) {
        createModel()
        signIn()
        tryCompare(model, "loading", false, 15000)
        const site = model.jiraSiteName
        const first = startChange(data.action, data.fault)
        tryVerify(() => model.hasWaitingWorklogChanges() === data.waits, 15000, "the change waits, or is on its way")
        events = []
        dispatcher.logout()
        compare(model.hasWaitingWorklogChanges(), false)
        model.rateLimitClockOffset += 120000
        emulator.control("POST", "release")
        waitForEveryReply()
        compare(eventsNamed("changeNotSaved").map(event => event.args), [[site, true]])
        compare(requests(first.path, first.method).length, 1)
        compare(requests("/worklog", "POST"), [])
    }

    // Nothing of the account comes back with Jira's reply to what it asked: after a
    // sign-out no reply makes a row, stores anything or answers an action, and the next
    // account sees only its own.
    function test_repliesAfterTheEndGoNowhere_data() {
        return lateReplyData(["sign-out"])
    }

    function test_repliesAfterTheEndGoNowhere(data) {
        replyAfterTheEnd(data)
    }

    // A rate limit is waited out as long as Jira asks, also past a minute, and shown
    // meanwhile; one without a named wait is asked again after a few seconds, one that
    // names when its quota resets then. A wait of more than a few minutes is kept instead:
    // the request fails, and every request until the wait is over fails at once, unsent,
    // saying when Jira can be asked again. The client's clock is moved forward instead of
    // waiting; the emulator refuses a request that comes before the wait is over.
    function test_rateLimitWaits_data() {
        return [
            { tag: "two minutes", retryAfter: 120, waits: 120 },
            { tag: "no wait named", retryAfter: null, waits: 5 },
            { tag: "quota reset in two minutes", retryAfter: null, reset: 120, waits: 120 },
            { tag: "an hour", retryAfter: 3600, waits: 3600, kept: true },
            { tag: "quota reset in an hour", retryAfter: null, reset: 3600, waits: 3600, kept: true }
        ]
    }

    function test_rateLimitWaits(data) {
        createModel()
        signIn()
        tryCompare(model, "loading", false, 15000)
        // Jira names its quota's reset to the minute: both clocks start at a whole minute.
        const start = Math.ceil(Date.now() / 60000) * 60000
        emulator.control("POST", "clock", { now: new Date(start).toISOString() })
        model.rateLimitClockOffset = start - Date.now()
        clearRequests()
        events = []
        fault("/rest/api/2/search", 429, 1, { retryAfter: data.retryAfter, rateLimitReset: data.reset,
                                              refuseEarly: true })
        dispatcher.loadIssue(issueId("DEMO-1"))
        tryVerify(() => model.rateLimitWaitSeconds > 0, 15000, "the wait is shown")
        verify(model.rateLimitWaitSeconds <= data.waits && model.rateLimitWaitSeconds > data.waits - 30,
               model.rateLimitWaitSeconds + " s")
        if (data.kept) {
            waitForEvent("loadIssueFailed")
            tryCompare(model, "loading", false)
            dispatcher.queryIssues("project = DEMO")
            const refused = waitForEvent("queryIssuesFailed").args[2]
            compare(viewHelper.errorText(refused).replace(/(\d+:)?\d+:\d\d$/, "a time"), "Jira asked to wait: it can be asked again in a time")
            compare(requests("/rest/api/2/search").length, 1)
            verify(model.rateLimitWaitSeconds > data.waits - 30, model.rateLimitWaitSeconds + " s")
        } else {
            compare(model.loading, true)
        }
        // Jira's clock and the client's move on by the wait: the request goes again, once.
        emulator.control("POST", "clock", { now: new Date(start + data.waits * 1000).toISOString() })
        model.rateLimitClockOffset += data.waits * 1000
        if (data.kept)
            dispatcher.loadIssue(issueId("DEMO-1"))
        waitForEvent("issueLoaded")
        compare(model.rateLimitWaitSeconds, 0)
        compare(requests("/rest/api/2/search").map(entry => entry.status), [429, 200])
    }

    // The password stored at the last sign-in is refused at the next start (it was
    // changed): nothing more is asked of Jira with it, the user is asked to sign in
    // again, and the running timer is back once the same account has signed in.
    function test_refusedStoredPasswordAsksToSignInAgain() {
        createModel()
        signIn()
        waitForIssues(["DEMO-1"])
        dispatcher.startWorklog("UNSAVED_kept", issueId("DEMO-1"))
        model.destroy()
        NativeUtils.setKeychainValue("jiraPassword", "changed since")
        clearRequests()
        createModel()
        compare(model.loggedIn, true, "signed in from the store")
        compare(waitForEvent("loginFailed").args, ["Error: Host requires authentication", false, emulator.address, "anna"])
        compare(model.loggedIn, false)
        tryCompare(model, "loading", false)
        compare(requests("/rest/api/2/myself").length, 1)
        compare(requests("/rest/api/2/worklog/updated").length, 0)
        for (const key of ["jiraBaseUrl", "jiraUser"])
            compare(store.getValue(key), undefined, key)
        compare(NativeUtils.getKeychainValue("jiraPassword"), "")
        compare(store.getValue("unsavedWorklogs")["UNSAVED_kept"].issueId, issueId("DEMO-1"))
        events = []
        signInServer(password)
        compare(model.loggedIn, true)
        verify(model.runningTimers["UNSAVED_kept"], "the timer is back")
        tryCompare(model, "initialDataLoaded", true, 15000)
    }

    // A timer kept through a forced sign-out shows its issue's key and summary while the
    // issue cannot be loaded again, through every way its row is made.
    function test_keptTimerShowsItsIssueWhileJiraFails() {
        createModel()
        signIn()
        waitForIssues(["DEMO-1"])
        dispatcher.startWorklog("UNSAVED_kept", issueId("DEMO-1"))
        model.destroy()
        NativeUtils.setKeychainValue("jiraPassword", "changed since")
        createModel()
        waitForEvent("loginFailed")
        fault("/rest/api/2/search", 500, 20)
        events = []
        signInServer(password)
        tryCompare(model, "initialDataLoaded", true, 15000)
        compare(model.hasIssue(issueId("DEMO-1")), false, "the issue could not be loaded")
        const shown = () => model.worklogsModel.find(row => row.id === "UNSAVED_kept")
        tryVerify(() => shown() && shown().title === "Write the report", 15000, "the timer's summary")
        verify(shown().description.indexOf("<b>DEMO-1</b>") === 0, shown().description)
        verify(shown().imageSrc !== "", "the issue type's icon")
        // A reload puts the timer rows again, one by one.
        dispatcher.reloadWorklogs()
        tryCompare(model, "reloadingWorklogs", false, 15000)
        compare(shown().title, "Write the report")
        verify(shown().description.indexOf("<b>DEMO-1</b>") === 0, shown().description)
    }
}
