import QtQuick
import QtTest
import Daxum

// Jira Cloud sign-in through the authorization code flow, sign-out, site switch and
// the restore at start, against the emulated Jira Cloud.
WexaTestCase {
    name: "AccountFlows"
    mode: "cloud"

    function test_cloudSignIn() {
        createModel()
        clearRequests()
        signInCloud()
        // The consent page's answer, then the application's requests.
        const flow = emulator.control("GET", "requests").map(entry => entry.method + " " + entry.path.replace(/\/ex\/jira\/[^/]+/, ""))
        compare(flow.slice(1, 4), ["POST /oauth/token", "GET /oauth/token/accessible-resources", "GET /rest/api/2/myself"])
        compare(waitForEvent("userLoggedIn").args, [true, "", ""])
        compare(model.loggedIn, true)
        compare(model.userProfile.accountId, "acc-anna")
        compare(model.jiraCloudId, seeded.sites[0].id)
        compare(model.jiraSiteName, "alpha")
        compare(model.jiraSiteBaseUrl, "https://alpha" + model.cloudBaseUrl)
        // The tokens are in the secret store only.
        verify(NativeUtils.getKeychainValue("accessToken") !== "")
        verify(NativeUtils.getKeychainValue("refreshToken") !== "")
        compare(store.getValue("accessToken"), undefined)
        compare(store.getValue("refreshToken"), undefined)
        compare(store.getValue("currentCloudId"), seeded.sites[0].id)
        compare(store.getValue("jiraSites").length, 2)
        // The first synchronisation: our three worklogs, not the other user's.
        tryCompare(model, "initialDataLoaded", true, 15000)
        tryCompare(model.worklogs, "count", 3)
    }

    function test_refusedCodeExchangeReportsFailure_data() {
        return [
            { tag: "unknown code", code: "not-a-code", faultStatus: 0 },
            { tag: "token endpoint fails", code: "", faultStatus: 500 },
            { tag: "no accessible site", code: "", faultStatus: 0, noSites: true }
        ]
    }

    function test_refusedCodeExchangeReportsFailure(data) {
        createModel()
        let code = data.code
        if (code === "")
            code = model.authorizationCode(authorizationRedirect())
        if (data.faultStatus)
            fault("/oauth/token", data.faultStatus)
        if (data.noSites)
            fault("/oauth/token/accessible-resources", 200, 1, { body: [] })
        dispatcher.oAuthLogin(code)
        const failure = waitForEvent("loginFailed")
        compare(failure.args[1], true)
        compare(model.loggedIn, false)
        compare(eventsNamed("userLoggedIn").length, 0)
        compare(store.getValue("currentCloudId"), undefined)
    }

    // A sign-in attempt answered late, after another sign-in or going back to the start of
    // the sign-in replaced it, is answered to nobody: no second sign-in, nothing of it
    // stored or held, and no failure told. The attempt that replaced it is the only one.
    function test_replacedSignInChangesNothing_data() {
        return [
            { tag: "a code exchange replaced by the form", held: "/oauth/token", first: "bert", then: "form" },
            { tag: "a site list replaced by the form", held: "/oauth/token/accessible-resources", first: "bert",
              then: "form" },
            { tag: "a code exchange replaced by another code", held: "/oauth/token", first: "bert", then: "anna" },
            { tag: "a code exchange given up by going back", held: "/oauth/token", first: "bert", then: "back" },
            { tag: "the form's profile load given up by going back", held: "/rest/api/2/myself", first: "form",
              then: "back" },
            { tag: "the form's profile load replaced by a code", held: "/rest/api/2/myself", first: "form",
              then: "bert" }
        ]
    }

    function test_replacedSignInChangesNothing(data) {
        createModel()
        const attempt = who => {
            if (who === "form")
                dispatcher.login(false, emulator.address, "anna@example.com", apiToken)
            else if (who === "back")
                dispatcher.abandonLogin()
            else
                dispatcher.oAuthLogin(model.authorizationCode(authorizationRedirect(
                                          seeded.users.find(user => user.name === who).accountId)))
        }
        emulator.control("POST", "faults", { endpoint: data.held, fault: "hold" })
        attempt(data.first)
        tryVerify(() => requests(data.held).length === 1, 15000, "the first attempt waits for " + data.held)
        attempt(data.then)
        const signsIn = data.then !== "back"
        if (signsIn)
            tryCompare(model, "initialDataLoaded", true, 15000)
        tryCompare(model, "loading", false, 15000)
        const stored = ["jiraBaseUrl", "jiraUser", "jiraSites", "currentCloudId", "expiresAt", "lastWorklogUpdatedLoadDate"]
                       .map(key => JSON.stringify(store.getValue(key)))
        const secrets = ["jiraPassword", "accessToken", "refreshToken"].map(key => NativeUtils.getKeychainValue(key))
        const sites = model.jiraCloudSites
        compare(emulator.control("POST", "release").released, 1)
        waitForEveryReply()
        compare(events.filter(event => event.name === "userLoggedIn" || event.name === "loginFailed").length,
                signsIn ? 1 : 0)
        compare(model.loggedIn, signsIn)
        compare(["jiraBaseUrl", "jiraUser", "jiraSites", "currentCloudId", "expiresAt", "lastWorklogUpdatedLoadDate"]
                .map(key => JSON.stringify(store.getValue(key))), stored)
        compare(["jiraPassword", "accessToken", "refreshToken"].map(key => NativeUtils.getKeychainValue(key)), secrets)
        compare(model.jiraCloudSites, sites)
        if (data.then === "form") {
            compare(model.userProfile.accountId, "acc-anna")
            compare(model.jiraCloudSites, [])
            compare(NativeUtils.getKeychainValue("accessToken"), "")
        } else if (signsIn) {
            compare(model.userProfile.accountId, seeded.users.find(user => user.name === data.then).accountId)
            compare(store.getValue("jiraBaseUrl"), undefined)
            compare(NativeUtils.getKeychainValue("jiraPassword"), "")
        } else {
            for (const key of ["jiraBaseUrl", "jiraUser", "expiresAt", "lastWorklogUpdatedLoadDate"])
                compare(store.getValue(key), undefined, key)
            for (const secret of ["jiraPassword", "accessToken", "refreshToken"])
                compare(NativeUtils.getKeychainValue(secret), "", secret)
            // A sign-in after going back works.
            signInCloud("acc-bert")
            compare(model.userProfile.accountId, "acc-bert")
        }
    }

    function test_signOutKeepsFavouritesOnly() {
        createModel()
        signIn()
        const site = model.jiraCloudId
        model.favorites.setFavorite(issueId("DEMO-2"), true)
        dispatcher.logout()
        compare(model.loggedIn, false)
        compare(model.userProfile, undefined)
        for (const key of ["accessToken", "refreshToken", "expiresAt", "jiraSites", "currentCloudId", "jiraBaseUrl",
                           "jiraUser", "jiraPassword", "savedWorklogs", "issues", "unsavedWorklogs"])
            compare(store.getValue(key), undefined, key)
        compare(NativeUtils.getKeychainValue("accessToken"), "")
        compare(NativeUtils.getKeychainValue("refreshToken"), "")
        compare(store.getValue("favoritesBySite"), { [site]: [issueId("DEMO-2")] })
        tryCompare(model.worklogs, "count", 0)
        // Signed out: nothing more happens.
        dispatcher.logout()
        compare(model.loggedIn, false)
    }

    function test_siteSwitch() {
        seed({ filters: [{ name: "Team board", jql: "project = DEMO", owner: "anna" }] })
        createModel()
        signIn()
        compare(model.favoriteFilters.map(filter => filter.text), ["Team board"])
        const beta = seeded.sites[1].id
        dispatcher.changeJiraSite(model.jiraCloudId)
        compare(model.initialDataLoaded, true)
        clearRequests()
        dispatcher.changeJiraSite(beta)
        compare(model.initialDataLoaded, false)
        compare(model.searchResults.count, 0)
        // The first site's filters are not offered on the second one, not even until its own load.
        compare(model.favoriteFilters, [])
        compare(model.jiraCloudId, beta)
        compare(model.jiraSiteName, "beta")
        compare(store.getValue("currentCloudId"), beta)
        tryCompare(model, "initialDataLoaded", true, 15000)
        // The demo data lives on the first site: the second one has no worklogs.
        tryCompare(model.worklogs, "count", 0)
        verify(requests("/rest/api/2/worklog/updated").every(entry => entry.path.indexOf("/ex/jira/" + beta + "/") === 0))
        compare(model.loggedIn, true)
        // Signed out and in again: the first listed site is current.
        dispatcher.logout()
        events = []
        signIn()
        compare(model.jiraCloudId, seeded.sites[0].id)
    }

    // A request of the first site still under way at the switch lands nowhere: its reply
    // (held by the emulator until after the switch) neither fills the second site's lists
    // nor leads to requests for its ids there, nor answers the action that asked for it;
    // one waiting out a rate limit is not sent to the second site once the wait is over.
    function test_siteSwitchDropsTheOldSitesRequests_data() {
        const hold = { fault: "hold" }
        return [
            { tag: "worklogs of the first synchronisation", endpoint: "/rest/api/2/worklog/list", fault: hold,
              synchronised: false },
            { tag: "an issue load", endpoint: "/rest/api/3/search/jql", fault: hold, synchronised: true },
            { tag: "an issue load waiting out a rate limit", endpoint: "/rest/api/3/search/jql",
              fault: { status: 429, retryAfter: 120 }, synchronised: true }
        ]
    }

    function test_siteSwitchDropsTheOldSitesRequests(data) {
        createModel()
        if (data.synchronised) {
            signIn()
            waitForIssues(["DEMO-1", "DEMO-2"])
            tryCompare(model, "loading", false, 15000)
        }
        clearRequests()
        emulator.control("POST", "faults", Object.assign({ endpoint: "*" + data.endpoint }, data.fault))
        if (data.synchronised)
            dispatcher.loadIssue(issueId("DEMO-1"))
        else
            signInCloud()
        tryVerify(() => requests(data.endpoint).length === 1, 15000, "the request is under way")
        const waits = data.fault.retryAfter || 0
        if (waits > 0)
            tryVerify(() => model.rateLimitWaitSeconds > 0, 15000, "the wait has begun")
        const beta = seeded.sites[1].id
        clearRequests()
        events = []
        dispatcher.changeJiraSite(beta)
        // The client's clock moves on past the wait, when the first site's request would go.
        model.rateLimitClockOffset += waits * 1000
        tryCompare(model, "initialDataLoaded", true, 15000)
        compare(emulator.control("POST", "release").released, data.fault.fault === "hold" ? 1 : 0)
        waitForEveryReply()
        tryCompare(model, "loading", false, 15000)
        // Merges of loaded issues wait for the next turn of the event loop.
        wait(0)
        compare(model.worklogs.count, 0)
        compare(model.issuesModel.count, 0)
        compare(eventsNamed("issueLoaded").length, 0)
        compare(eventsNamed("loadIssueFailed").length, 0)
        compare(eventsNamed("changeNotSaved").length, 0)
        // The second site is asked for its own start-up loads only.
        const asked = requests("").map(entry => entry.method + " " + entry.path)
        verify(asked.length > 0)
        const ownLoad = new RegExp("^GET /ex/jira/" + beta + "/rest/api/2/(myself|worklog/updated|worklog/deleted|filter/favourite)$")
        for (const request of asked)
            verify(ownLoad.test(request), request)
    }

    // A change of worklogs made on the first site and still waiting to be sent at a switch
    // (out a rate limit, or for a token refresh), a stopped timer's save among them with
    // every step of it (its profile load, its look-up), is sent to neither site; nor is one
    // whose look-up Jira answers after the switch. The data model says so, once, naming
    // the first site, and answers the action that asked for it with nothing. One on its way
    // at the switch is saved on the first site and not reported.
    // A change faulted with a wait or a refused token waits (out the wait, for the refresh);
    // one held is on its way.
    function waitUntilTheChangeWaits(data) {
        if (data.fault.fault === "hold") {
            compare(model.hasWaitingWorklogChanges(), false)
            return
        }
        if (data.refreshHeld)
            tryVerify(() => requests("/oauth/token").length === 1, 15000, "the token is being refreshed")
        tryVerify(() => model.hasWaitingWorklogChanges(), 15000, "the change waits")
    }

    function test_siteSwitchReportsChangesNotSent_data() {
        const limited = { status: 429, retryAfter: 120 }
        const hold = { fault: "hold" }
        return [
            { tag: "a change waiting out a rate limit", action: "update", fault: limited, reported: true },
            { tag: "a delete waiting out a rate limit", action: "delete", fault: limited, reported: true },
            { tag: "a new worklog waiting out a rate limit", action: "create", fault: limited, reported: true },
            { tag: "a change waiting for a token refresh", action: "update", fault: { status: 401 },
              refreshHeld: true, reported: true },
            { tag: "a change on its way", action: "update", fault: hold, reported: false },
            { tag: "a timer's look-up waiting out a rate limit", action: "save", fault: limited, reported: true },
            { tag: "a timer's look-up waiting for a token refresh", action: "save", fault: { status: 401 },
              refreshHeld: true, reported: true },
            { tag: "a timer's look-up on its way", action: "save", fault: hold, reported: true },
            { tag: "a timer's profile load waiting out a rate limit", action: "save, profile unknown", fault: limited,
              reported: true }
        ]
    }

    function test_siteSwitchReportsChangesNotSent(data) {
        createModel()
        signIn()
        tryCompare(model, "loading", false, 15000)
        const alpha = model.jiraCloudId
        if (data.refreshHeld)
            emulator.control("POST", "faults", { endpoint: "/oauth/token", fault: "hold" })
        const first = startChange(data.action, data.fault)
        waitUntilTheChangeWaits(data)
        events = []
        dispatcher.changeJiraSite(seeded.sites[1].id)
        compare(model.hasWaitingWorklogChanges(), false)
        // The wait ends and the refresh comes in.
        model.rateLimitClockOffset += 120000
        emulator.control("POST", "release")
        tryCompare(model, "initialDataLoaded", true, 15000)
        waitForEveryReply()
        tryCompare(model, "loading", false, 15000)
        compare(eventsNamed("changeNotSaved").map(event => event.args), data.reported ? [["alpha", false]] : [])
        compare(events.filter(event => /^worklog|Failed$/.test(event.name)).map(event => event.name), [])
        // The first request went once, to the first site; nothing of the change went to
        // either site after it.
        const onAlpha = "/ex/jira/" + alpha
        compare(requests(first.path, first.method).filter(entry => entry.path.startsWith(onAlpha + "/")).length, 1)
        const ofWorklogs = requests("").filter(entry => /\/issue\/[^/]+\/worklog/.test(entry.path))
        compare(ofWorklogs.map(entry => entry.method + " " + entry.path),
                first.path.indexOf("/worklog") < 0 ? [] : [first.method + " " + onAlpha + first.path])
        if (data.action.startsWith("save"))
            compare(model.hasUnsavedWorklogs(), false)
    }

    // A sign-out leaves a change of worklogs still waiting to be sent (out a rate limit,
    // or for a token refresh) unsent, and one whose look-up Jira answers after it: the
    // data model says so, once, naming the site. A token refresh answered after the
    // sign-out is not taken.
    function test_signOutReportsChangesNotSent_data() {
        const limited = { status: 429, retryAfter: 120 }
        const hold = { fault: "hold" }
        return [
            { tag: "a change waiting out a rate limit", action: "update", fault: limited },
            { tag: "a change waiting for a token refresh", action: "update", fault: { status: 401 }, refreshHeld: true },
            { tag: "a timer's look-up waiting out a rate limit", action: "save", fault: limited },
            { tag: "a timer's look-up on its way", action: "save", fault: hold }
        ]
    }

    function test_signOutReportsChangesNotSent(data) {
        createModel()
        signIn()
        tryCompare(model, "loading", false, 15000)
        if (data.refreshHeld)
            emulator.control("POST", "faults", { endpoint: "/oauth/token", fault: "hold" })
        const first = startChange(data.action, data.fault)
        waitUntilTheChangeWaits(data)
        events = []
        dispatcher.logout()
        compare(model.loggedIn, false)
        compare(model.hasWaitingWorklogChanges(), false)
        model.rateLimitClockOffset += 120000
        emulator.control("POST", "release")
        waitForEveryReply()
        compare(eventsNamed("changeNotSaved").map(event => event.args), [["alpha", true]])
        compare(requests(first.path, first.method).length, 1)
        compare(requests("/worklog", "POST"), [])
        // Nothing of the account before comes back.
        compare(NativeUtils.getKeychainValue("accessToken"), "")
        compare(NativeUtils.getKeychainValue("refreshToken"), "")
    }

    // Nothing of the account, or of the site before a switch, comes back with Jira's reply
    // to what it asked: after a sign-out no reply makes a row, stores anything or answers
    // an action, and the next account (or site) sees only its own.
    function test_repliesAfterTheEndGoNowhere_data() {
        return lateReplyData(["sign-out", "switch"])
    }

    function test_repliesAfterTheEndGoNowhere(data) {
        replyAfterTheEnd(data)
    }

    // A wait Jira asked for belongs to its site: the second site's start-up loads go out at
    // once, and no wait is shown for it. Back on the first site before its wait is over,
    // what is left of the wait holds again: nothing is sent there early (Jira would refuse
    // it again), and during a wait kept past the longest one waited out a request fails
    // unsent.
    function test_siteSwitchLeavesTheWaitWithItsSite_data() {
        return [
            { tag: "a wait waited out", retryAfter: 90, kept: false },
            { tag: "a wait kept", retryAfter: 3600, kept: true }
        ]
    }

    function test_siteSwitchLeavesTheWaitWithItsSite(data) {
        createModel()
        signIn()
        tryCompare(model, "loading", false, 15000)
        const alpha = model.jiraCloudId
        const beta = seeded.sites[1].id
        fault("/ex/jira/" + alpha + "/*", 429, 1, { retryAfter: data.retryAfter, refuseEarly: true })
        dispatcher.loadIssue(issueId("DEMO-1"))
        tryVerify(() => model.rateLimitWaitSeconds > 0, 15000, "the wait has begun")
        dispatcher.changeJiraSite(beta)
        compare(model.rateLimitWaitSeconds, 0)
        tryCompare(model, "initialDataLoaded", true, 15000)
        tryCompare(model, "loading", false, 15000)
        verify(requests("/rest/api/2/myself").some(entry => entry.path.indexOf("/ex/jira/" + beta + "/") === 0))

        clearRequests()
        events = []
        dispatcher.changeJiraSite(alpha)
        const left = model.rateLimitWaitSeconds
        verify(left > data.retryAfter - 60 && left <= data.retryAfter, left + " s left")
        dispatcher.loadIssue(issueId("DEMO-3"))
        if (data.kept) {
            const failure = waitForEvent("loadIssueFailed")
            compare(failure.args[2].status, 429)
            compare(requests(""), [])
            return
        }
        // Jira's clock, then the client's, moves past the wait: the first site's requests
        // go, each once.
        emulator.control("POST", "clock", { advance: data.retryAfter * 1000 })
        model.rateLimitClockOffset += data.retryAfter * 1000
        waitForEvent("issueLoaded")
        tryCompare(model, "initialDataLoaded", true, 15000)
        tryCompare(model, "loading", false, 15000)
        const myself = requests("/rest/api/2/myself")
        compare(myself.length, 1)
        verify(myself[0].path.indexOf("/ex/jira/" + alpha + "/") === 0, myself[0].path)
    }

    // Each site has its own favourites, since issue ids belong to their site: the second
    // site is not asked for the first one's, and switching back shows the first one's
    // again. Favourites stored before they were kept by site are the first site's, where
    // they were first read.
    function test_favouritesPerSite() {
        const beta = seeded.sites[1].id
        const lab = seed({ projects: [{ key: "LAB", name: "Lab", site: beta }],
                           issues: [{ project: "LAB", summary: "Calibrate the scale" }] }).issues[0]
        const demo2 = issueId("DEMO-2")
        store.setValue("favorites", [demo2])
        createModel()
        signIn()
        const alpha = model.jiraCloudId
        compare(model.favorites.favoriteIssues, [demo2])
        compare(store.getValue("favorites"), undefined)
        compare(store.getValue("favoritesBySite"), { [alpha]: [demo2] })
        tryCompare(model.favorites.favoritesModel, "count", 1, 15000)
        tryCompare(model, "loading", false, 15000)
        clearRequests()

        dispatcher.changeJiraSite(beta)
        compare(model.favorites.favoriteIssues, [])
        compare(model.favorites.isFavorite(demo2), false)
        tryCompare(model, "initialDataLoaded", true, 15000)
        tryCompare(model, "loading", false, 15000)
        const named = new RegExp("\\b" + demo2 + "\\b")
        for (const entry of requests(""))
            verify(!named.test(entry.path + " " + entry.body), entry.method + " " + entry.path + " " + entry.body)
        model.favorites.setFavorite(lab.id, true)
        tryCompare(model.favorites.favoritesModel, "count", 1, 15000)
        compare(model.favorites.favoritesModel.get(0).key, lab.key)

        dispatcher.changeJiraSite(alpha)
        compare(model.favorites.favoriteIssues, [demo2])
        tryVerify(() => model.favorites.favoritesModel.count === 1 && model.favorites.favoritesModel.get(0).key === "DEMO-2",
                  15000, "the first site's favourite is listed again")
        compare(store.getValue("favoritesBySite"), { [alpha]: [demo2], [beta]: [lab.id] })
        // A new start on the second site shows its own.
        dispatcher.changeJiraSite(beta)
        tryCompare(model, "initialDataLoaded", true, 15000)
        tryCompare(model, "loading", false, 15000)
        model.destroy()
        createModel()
        compare(model.favorites.favoriteIssues, [lab.id])
    }

    // A search of the first site whose rows are still being made at the switch (Jira's
    // reply is in, the search worker's rows come in a later turn of the event loop) is
    // not shown on the second site, not even when the second site is asked the same.
    function test_searchOfTheSiteBeforeIsNotShown_data() {
        return [
            { tag: "a text search", jql: false, askedAgain: false },
            { tag: "the recent issues, asked again of the new site", jql: true, askedAgain: true }
        ]
    }

    function test_searchOfTheSiteBeforeIsNotShown(data) {
        seed({ history: [{ user: "anna", issue: "DEMO-2" }] })
        createModel()
        signIn()
        tryCompare(model, "loading", false, 15000)
        const query = data.jql ? "issuekey in issueHistory()" : "Write"
        const beta = seeded.sites[1].id
        const shown = []
        const noteRows = () => shown.push(model.searchWorklogsModel.length)
        // Right when Jira's reply is taken: the switch runs before the worker's rows.
        const switchOnReply = () => {
            if (model.loading)
                return
            model.loadingChanged.disconnect(switchOnReply)
            Qt.callLater(() => {
                dispatcher.changeJiraSite(beta)
                model.searchWorklogsModelChanged.connect(noteRows)
                if (data.askedAgain)
                    dispatcher.queryIssues(query)
            })
        }
        model.loadingChanged.connect(switchOnReply)
        events = []
        if (data.jql)
            dispatcher.queryIssues(query)
        else
            dispatcher.searchIssues(query)
        tryCompare(model, "jiraCloudId", beta, 15000)
        tryCompare(model, "initialDataLoaded", true, 15000)
        tryCompare(model, "loading", false, 15000)
        model.searchWorklogsModelChanged.disconnect(noteRows)
        compare(shown.filter(rows => rows > 0), [])
        compare(eventsNamed("issuesSearched").length, 0)
        compare(eventsNamed("issuesQueried").length, data.askedAgain ? 1 : 0)
        compare(model.searchResults.count, 0)
    }

    // An issue asked for by key on the first site and not come before a switch is not
    // announced later, when an issue of that key arrives (here: back on the first site).
    function test_issueAwaitedByKeyIsForgottenAtASwitch() {
        createModel()
        signIn()
        tryCompare(model, "loading", false, 15000)
        emulator.control("POST", "faults", { endpoint: "*/rest/api/3/search/jql", fault: "hold" })
        dispatcher.loadIssueByKey("DEMO-3")
        tryVerify(() => model.loading, 15000, "the issue is asked for")
        const alpha = model.jiraCloudId
        dispatcher.changeJiraSite(seeded.sites[1].id)
        tryCompare(model, "initialDataLoaded", true, 15000)
        compare(emulator.control("POST", "release").released, 1)
        dispatcher.changeJiraSite(alpha)
        tryCompare(model, "initialDataLoaded", true, 15000)
        model.favorites.setFavorite(issueId("DEMO-3"), true)
        waitForIssues(["DEMO-3"])
        tryCompare(model, "loading", false, 15000)
        compare(eventsNamed("issueLoadedByKey").length, 0)
    }

    function test_restartRestoresTheCacheBeforeAnyReply() {
        createModel()
        signIn()
        tryCompare(model.worklogs, "count", 3)
        const until = store.getValue("lastWorklogUpdatedLoadDate")
        verify(until)
        model.destroy()
        clearRequests()
        // Jira answers slowly after the restart: the list must come from the cache.
        emulator.control("POST", "faults", { endpoint: "*/rest/api/2/myself", fault: "hold" })
        createModel()
        compare(model.initialized, true)
        compare(model.loggedIn, true)
        tryCompare(model.worklogs, "count", 3)
        compare(requests("/rest/api/2/worklog/updated").length, 0)
        emulator.control("POST", "release")
        tryCompare(model, "initialDataLoaded", true, 15000)
        // The incremental synchronisation goes on from the stored load date.
        const updated = requests("/rest/api/2/worklog/updated")
        compare(updated.length, 1)
        compare(Number(updated[0].params.since), new Date(until).getTime())
        compare(model.worklogs.count, 3)
    }
}
