import QtQuick
import QtQuick.LocalStorage
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml/logic"
import "../fixture"

// Base of the time tracker's tests against the Jira emulator: one emulator per test
// file, a fresh store and emulator for every test, a dispatcher and data model made
// on demand, sign-in helpers and the emulator's request log. Like the application's
// root, it offers `dataModel`, `logic`, `viewHelper` and `settings` by bare name to the
// screens a test declares, inside a real application window.
AppTestCase {
    id: fixture

    // "server" or "cloud" (https, API gateway and authorization server).
    property string mode: "cloud"
    readonly property alias emulator: jira
    readonly property alias store: cacheStore
    readonly property string password: "correct horse"
    readonly property string apiToken: "api-token-0001"
    readonly property int hour: 3600000
    // Set by init(): the seeded sites, users, issues and worklogs.
    property var seeded: null
    property var dispatcher: null
    property var model: null
    // Every result signal of the current data model: {name, args}.
    property var events: []

    // The application-wide names the screens use.
    readonly property var dataModel: model
    readonly property var logic: dispatcher
    readonly property ViewHelper viewHelper: ViewHelper {}
    readonly property AppSettings settings: app.settings

    JiraEmulator {
        id: jira
    }

    Storage {
        id: cacheStore
    }

    Component {
        id: logicComponent
        Logic {
            appSettings: fixture.settings
            model: null
        }
    }

    Component {
        id: modelComponent
        DataModel {
            cloudApiHost: jira.host
            cloudAuthHost: jira.host
            oauthClientId: jira.clientId
            oauthClientSecret: jira.clientSecret
        }
    }

    readonly property var resultSignals: ["userLoggedIn", "loginFailed", "issuesQueried", "queryIssuesFailed",
        "issuesSearched", "searchIssuesFailed", "issueLoaded", "issueLoadedByKey", "loadIssueFailed",
        "loadIssueByKeyFailed", "worklogSaved", "saveWorklogFailed", "worklogCreated", "createWorklogFailed",
        "worklogUpdated", "updateWorklogFailed", "worklogDeleted", "deleteWorklogFailed", "reloadWorkLogsFailed",
        "storeWriteFailed", "changeNotSaved"]

    function initTestCase() {
        verify(jira.start(mode, mode === "cloud"), "the Jira emulator starts")
    }

    function cleanupTestCase() {
        jira.stop()
    }

    function init() {
        cacheStore.clearAll()
        settings.clearAll()
        for (const secret of ["jiraPassword", "accessToken", "refreshToken"])
            NativeUtils.clearKeychainValue(secret)
        jira.control("POST", "reset", {})
        seeded = seed(baseData())
        // Changes of the last minute are not reported by Jira; the seed is older.
        jira.control("POST", "clock", { advance: 2 * 60000 })
        events = []
    }

    // Two users (the second one's worklogs must never be kept), one project, three
    // issues, three worklogs of ours and one of the other user. The oldest of ours
    // starts a whole day before the newest, so it is on another workday at any hour.
    function baseData() {
        const now = Date.now()
        const data = {
            users: [{ name: "anna", password: password, apiToken: apiToken, accountId: "acc-anna" },
                    { name: "bert", password: "other", accountId: "acc-bert" }],
            projects: [{ key: "DEMO", name: "Demo" }],
            issues: [{ project: "DEMO", summary: "Write the report", status: "In Progress" },
                     { project: "DEMO", summary: "Fix the printer", status: "Done" },
                     { project: "DEMO", summary: "Plan the week" }],
            worklogs: [{ issue: "DEMO-1", author: "anna", started: now - 3 * hour, timeSpentSeconds: 1800,
                         comment: "drafting", updated: now - 2 * hour },
                       { issue: "DEMO-1", author: "anna", started: now - 5 * hour, timeSpentSeconds: 3600,
                         updated: now - 2 * hour },
                       { issue: "DEMO-2", author: "anna", started: now - 27 * hour, timeSpentSeconds: 900,
                         updated: now - 20 * hour },
                       { issue: "DEMO-3", author: "bert", started: now - 4 * hour, timeSpentSeconds: 600,
                         updated: now - 2 * hour }]
        }
        if (mode === "cloud")
            data.sites = [{ name: "alpha" }, { name: "beta" }]
        return data
    }

    function seed(data) {
        const reply = jira.control("POST", "seed", data)
        verify(reply && reply.users, JSON.stringify(reply))
        return reply
    }

    // A dispatcher and a data model restored from the current store, recording their
    // result signals.
    function createModel() {
        dispatcher = createTemporaryObject(logicComponent, fixture)
        model = createTemporaryObject(modelComponent, fixture, { dispatcher: dispatcher })
        verify(model)
        dispatcher.model = model
        events = []
        for (const name of resultSignals) {
            const signalName = name
            model[signalName].connect(function (...args) { events.push({ name: signalName, args: args }) })
        }
        return model
    }

    function eventsNamed(name) {
        return events.filter(event => event.name === name)
    }

    function waitForEvent(name) {
        tryVerify(() => eventsNamed(name).length > 0, 15000, "the data model emits " + name)
        return eventsNamed(name)[0]
    }

    // --- sign-in ---------------------------------------------------------------------

    function signInServer(secret, user) {
        dispatcher.login(false, jira.address, user || "anna", secret)
        tryVerify(() => eventsNamed("userLoggedIn").length + eventsNamed("loginFailed").length > 0, 15000)
    }

    // The authorization page's redirect for an authorization address (by default the
    // data model's current one), as the consent page answers it.
    function authorizationRedirect(account, authorizationUrl) {
        const address = String(authorizationUrl || model.authorizationUrl)
        const query = address.substring(address.indexOf("?") + 1)
        const form = { decision: "accept", account: account || seeded.users[0].accountId }
        for (const pair of query.split("&")) {
            const parts = pair.split("=")
            form[parts[0]] = decodeURIComponent(parts[1])
        }
        const reply = jira.call("POST", "/authorize", form, true)
        compare(reply.status, 302, reply.text)
        return reply.location
    }

    function signInCloud(account) {
        const code = model.authorizationCode(authorizationRedirect(account))
        verify(code !== "")
        dispatcher.oAuthLogin(code)
        waitForEvent("userLoggedIn")
    }

    // Signs in through the form or the authorization flow and waits for the first
    // synchronisation.
    function signIn() {
        if (mode === "cloud")
            signInCloud()
        else
            signInServer(password)
        tryCompare(model, "initialDataLoaded", true, 15000)
    }

    // The application's store refuses every change, as on a full disk, or takes them
    // again. Clearing the store ends the refusal.
    // Runs action while another connection holds the store for writing.
    function whileStoreIsBusy(action) {
        const identifier = String(system.getConfigValue("identifier") || "")
        const database = LocalStorage.openDatabaseSync(identifier + "-", "1.0", "StorageDatabase", 100000)
        database.transaction(tx => {
            tx.executeSql("INSERT OR REPLACE INTO settings VALUES ('busy', '1')")
            action()
        })
    }

    function refuseStoreWrites(refuse) {
        const identifier = String(system.getConfigValue("identifier") || "")
        const database = LocalStorage.openDatabaseSync(identifier + "-", "1.0", "StorageDatabase", 100000)
        database.transaction(tx => {
            for (const change of ["INSERT", "UPDATE", "DELETE"]) {
                const trigger = "refuse" + change
                if (refuse)
                    tx.executeSql("CREATE TRIGGER IF NOT EXISTS " + trigger + " BEFORE " + change
                                  + " ON settings BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                else
                    tx.executeSql("DROP TRIGGER IF EXISTS " + trigger)
            }
        })
    }

    // --- emulator --------------------------------------------------------------------

    // The logged requests whose path ends with the given path, in order.
    function requests(path, method) {
        return jira.control("GET", "requests").filter(entry => entry.path.endsWith(path)
                                                           && (!method || entry.method === method))
    }

    function clearRequests() {
        jira.control("DELETE", "requests")
    }

    // The next `count` calls of the endpoint answer with the status (or fail).
    function fault(endpoint, status, count, extra) {
        const spec = Object.assign({ endpoint: "*" + endpoint, status: status, count: count || 1 }, extra || {})
        jira.control("POST", "faults", spec)
    }

    // Starts a change of worklogs of DEMO-2 with the emulator's fault (status, retryAfter,
    // fault, …) on the change's first request, and waits until that request has reached
    // Jira: a new worklog ("create"), an edit or a delete of our worklog of it ("update",
    // "delete"), the save of a stopped timer ("stop"), or the save of one whose first save
    // Jira failed ("save"), which looks for the worklog first; "save, profile unknown"
    // loads the profile before that look-up. Returns the faulted request, {path, method}.
    function startChange(action, faultValues) {
        const demo2 = issueId("DEMO-2")
        const started = new Date(Date.now() - 2 * hour).toISOString().replace("Z", "+0000")
        const worklogs = "/rest/api/2/issue/" + demo2 + "/worklog"
        const worklogId = seeded.worklogs[2]
        let first = { path: worklogs + (action === "create" ? "" : "/" + worklogId),
                      method: { create: "POST", update: "PUT", delete: "DELETE" }[action] }
        let send = () => dispatcher.updateWorklog(worklogId, demo2, started, 1200, "meeting")
        if (action === "create")
            send = () => dispatcher.createWorklog("UNSAVED_new", demo2, started, 1200, "meeting")
        else if (action === "delete")
            send = () => dispatcher.deleteWorklog(demo2, worklogId)
        if (action === "stop" || action.startsWith("save")) {
            waitForIssues(["DEMO-2"])
            dispatcher.startNewWorklog(demo2)
            const tempId = Object.keys(model.runningTimers)[0]
            const timerStarted = model.runningTimers[tempId].started
            first = { path: worklogs, method: "POST" }
            send = () => dispatcher.saveWorklog(tempId, demo2, timerStarted, 1200, "meeting")
        }
        if (action.startsWith("save")) {
            fault(worklogs, 500, 1, { method: "POST" })
            send()
            waitForEvent("saveWorklogFailed")
            verify(model.hasUnsavedWorklogs(), "the timer is kept")
            first = { path: worklogs, method: "GET" }
            if (action === "save, profile unknown") {
                model._profile = undefined
                first.path = "/rest/api/2/myself"
            }
        }
        jira.control("POST", "faults", Object.assign({ endpoint: "*" + first.path, method: first.method }, faultValues))
        clearRequests()
        send()
        tryVerify(() => requests(first.path, first.method).length === 1, 15000, "the change is sent")
        return first
    }

    // --- replies after a sign-out or a site switch --------------------------------------

    // A request of each kind the data model makes, whose reply the emulator holds until
    // after the end of the sign-in ("sign-out") or of the site ("switch", Jira Cloud):
    // changes of worklogs, a look-up that a timer's save needs (which the end leaves
    // unsent: `reported`), the loads of a synchronisation (held from the sign-in on), the
    // profile, an issue, a text and a JQL search, and on Jira Cloud a token refresh.
    // `late`: the reply comes once the next account has signed in. Changes whose request
    // then fails (`held`: the emulator's hold, with the error it holds; `release`: "drop"
    // cuts the connection, "time-out" leaves the request unanswered until the client
    // gives up) are not saved, and so `reported`; a delete answered "not found" is done.
    function lateReplyData(ends) {
        const search = mode === "cloud" ? "/rest/api/3/search/jql" : "/rest/api/2/search"
        const kinds = [
            { tag: "an edit", change: "update" },
            { tag: "an edit answered to the next sign-in", change: "update", late: true },
            { tag: "a new worklog", change: "create" },
            { tag: "a delete", change: "delete" },
            { tag: "a stopped timer's save", change: "stop" },
            { tag: "a stopped timer's save answered to the next sign-in", change: "stop", late: true },
            { tag: "a timer's look-up", change: "save", reported: true },
            { tag: "an edit that Jira fails", change: "update", held: { status: 500 }, reported: true },
            { tag: "a new worklog whose connection is lost", change: "create", release: "drop", reported: true },
            { tag: "a delete that times out", change: "delete", held: { fault: "hang" }, release: "time-out",
              reported: true },
            { tag: "a delete of a worklog Jira no longer has", change: "delete", held: { status: 404 } },
            { tag: "a stopped timer's save that Jira refuses", change: "stop", held: { status: 400 }, reported: true },
            { tag: "the worklogs of a synchronisation", endpoint: "/rest/api/2/worklog/list", ask: "sign-in" },
            { tag: "the favourite filters", endpoint: "/rest/api/2/filter/favourite", ask: "sign-in" },
            { tag: "the profile", endpoint: "/rest/api/2/myself", ask: "reload without the profile" },
            { tag: "an issue", endpoint: search, ask: "issue" },
            { tag: "a text search", endpoint: "/rest/api/2/issue/picker", ask: "text search" },
            { tag: "a JQL search", endpoint: search, ask: "JQL search" }
        ]
        if (mode === "cloud")
            kinds.push({ tag: "a token refresh", endpoint: "/oauth/token", ask: "reload with an expired token" })
        const rows = []
        for (const end of ends) {
            for (const kind of kinds) {
                if (end === "sign-out" || !kind.late)
                    rows.push(Object.assign({}, kind, { tag: kind.tag + ", " + end, end: end }))
            }
        }
        return rows
    }

    // Signs in as anna (a sign-in whose own load is the row's, with that reply held) and
    // asks Jira as the row says, holding the reply; returns once the request reached Jira.
    function askWithTheReplyHeld(data) {
        seed({ filters: [{ name: "Team board", jql: "project = DEMO", owner: "anna" }] })
        createModel()
        const hold = { endpoint: "*" + data.endpoint, fault: "hold" }
        if (data.ask === "sign-in") {
            jira.control("POST", "faults", hold)
            if (mode === "cloud")
                signInCloud()
            else
                signInServer(password)
        } else {
            signIn()
            waitForIssues(["DEMO-1", "DEMO-2"])
            tryCompare(model, "loading", false, 15000)
            if (data.change) {
                if (data.release === "time-out")
                    model.requestTimeout = 5000
                startChange(data.change, Object.assign({ fault: "hold" }, data.held))
                return
            }
            jira.control("POST", "faults", hold)
            clearRequests()
            if (data.ask === "reload without the profile") {
                model._profile = undefined
                dispatcher.reloadWorklogs()
            } else if (data.ask === "reload with an expired token") {
                fault("/rest/api/2/worklog/updated", 401)
                dispatcher.reloadWorklogs()
            } else if (data.ask === "issue") {
                dispatcher.loadIssue(issueId("DEMO-1"))
            } else if (data.ask === "text search") {
                dispatcher.searchIssues("Write")
            } else {
                dispatcher.queryIssues("project = DEMO")
            }
        }
        tryVerify(() => requests(data.endpoint).length === 1, 15000, "the request is under way")
    }

    // The held reply comes after a sign-out (and, `late`, once bert has signed in) or a
    // switch to the second site. None of it comes back: no row, nothing stored, nothing
    // in the secret store, no result signal but the report of a change left unsent. The
    // next account (or site) then sees only its own: its worklogs, issues, filters and
    // the rows of its own search, which the search worker makes after any earlier one.
    function replyAfterTheEnd(data) {
        askWithTheReplyHeld(data)
        const site = model.jiraSiteName
        const ownWorklogs = data.end === "switch" ? [] : [String(seeded.worklogs[3])]
        events = []
        if (data.end === "switch") {
            dispatcher.changeJiraSite(seeded.sites[1].id)
        } else {
            dispatcher.logout()
            compare(model.loggedIn, false)
        }
        const next = () => {
            if (data.end === "sign-out" && mode === "cloud")
                signInCloud("acc-bert")
            else if (data.end === "sign-out")
                signInServer("other", "bert")
            tryCompare(model, "initialDataLoaded", true, 15000)
        }
        if (data.late)
            next()
        else if (data.end === "switch")
            tryCompare(model, "initialDataLoaded", true, 15000)
        // What the sign-in or site before asked no longer counts as under way: neither
        // the screens after a sign-out nor the next account or site wait for it.
        if (data.end === "sign-out" && !data.late)
            compare(model.loading, false)
        else
            tryCompare(model, "loading", false, 15000)
        if (data.release !== "time-out")
            compare(jira.control("POST", "release", { drop: data.release === "drop" }).released, 1)
        waitForEveryReply()
        tryCompare(model, "loading", false, 15000)
        // Issue merges wait for the next turn of the event loop.
        wait(0)
        if (data.end === "sign-out" && !data.late) {
            compare(model.worklogs.count, 0)
            compare(model.issuesModel.count, 0)
            compare(model.favoriteFilters, [])
            compare(model.userProfile, undefined)
            for (const key of ["savedWorklogs", "unsavedWorklogs", "issues", "lastWorklogUpdatedLoadDate",
                               "lastWorklogDeletedLoadDate", "jiraBaseUrl", "jiraUser", "jiraSites",
                               "currentCloudId", "expiresAt"])
                compare(store.getValue(key), undefined, key)
            for (const secret of ["jiraPassword", "accessToken", "refreshToken"])
                compare(NativeUtils.getKeychainValue(secret), "", secret)
            next()
        }
        tryCompare(model, "initialDataLoaded", true, 15000)
        dispatcher.searchIssues("Plan")
        tryVerify(() => eventsNamed("issuesSearched").length > 0, 15000, "the next account's search is shown")
        tryCompare(model, "loading", false, 15000)
        wait(0)
        compare(eventsNamed("changeNotSaved").map(event => event.args),
                data.reported ? [[site, data.end === "sign-out"]] : [])
        compare(events.filter(event => !["userLoggedIn", "changeNotSaved"].includes(event.name))
                      .map(event => event.name + " " + JSON.stringify(event.args[0])), ["issuesSearched \"Plan\""])
        const listed = []
        for (let row = 0; row < model.worklogs.count; ++row)
            listed.push(String(model.worklogs.get(row).id))
        compare(listed, ownWorklogs)
        compare(Object.keys(store.getValue("savedWorklogs") || {}), ownWorklogs)
        compare(model.hasUnsavedWorklogs(), false)
        for (const key of ["DEMO-1", "DEMO-2"])
            compare(model.hasIssue(issueId(key)), false, key)
        compare(model.favoriteFilters, [])
        compare(model.searchWorklogsModel.map(row => row.key), data.end === "switch" ? [] : ["DEMO-3"])
        const user = seeded.users[data.end === "switch" ? 0 : 1]
        compare(mode === "cloud" ? model.userProfile.accountId : model.userProfile.name,
                mode === "cloud" ? user.accountId : user.name)
    }

    // Every request has had its reply handled, also one of a sign-in or site that ended,
    // which the data model's `loading` no longer counts.
    function waitForEveryReply() {
        tryCompare(HttpNetworkActivityIndicator, "activeRequests", 0, 15000)
    }

    // Issue merges finish after the synchronisation; timers start on cached issues only.
    function waitForIssues(keys) {
        tryVerify(() => keys.every(key => model.hasIssue(issueId(key))), 15000, "issues cached: " + keys)
    }

    function issueId(key) {
        return seeded.issues.find(issue => issue.key === key).id
    }

    // A list's count follows its model at once, its rows only at its next layout:
    // rows are read once the layout has taken every change.
    function rowAt(list, index) {
        list.forceLayout()
        return list.itemAtIndex(index)
    }
}
