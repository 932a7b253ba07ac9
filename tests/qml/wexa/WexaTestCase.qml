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
        "storeWriteFailed", "changeNotSent"]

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

    function signInServer(secret) {
        dispatcher.login(false, jira.address, "anna", secret)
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

    function signInCloud() {
        const code = model.authorizationCode(authorizationRedirect())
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
    // "delete"), or the save of a stopped timer whose first save Jira failed ("save"),
    // which looks for the worklog first; "save, profile unknown" loads the profile before
    // that look-up. Returns the faulted request, {path, method}.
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
        if (action.startsWith("save")) {
            waitForIssues(["DEMO-2"])
            dispatcher.startNewWorklog(demo2)
            const tempId = Object.keys(model.runningTimers)[0]
            const timerStarted = model.runningTimers[tempId].started
            fault(worklogs, 500, 1, { method: "POST" })
            dispatcher.saveWorklog(tempId, demo2, timerStarted, 1200, "meeting")
            waitForEvent("saveWorklogFailed")
            verify(model.hasUnsavedWorklogs(), "the timer is kept")
            first = { path: worklogs, method: "GET" }
            if (action === "save, profile unknown") {
                model._profile = undefined
                first.path = "/rest/api/2/myself"
            }
            send = () => dispatcher.saveWorklog(tempId, demo2, timerStarted, 1200, "meeting")
        }
        jira.control("POST", "faults", Object.assign({ endpoint: "*" + first.path, method: first.method }, faultValues))
        clearRequests()
        send()
        tryVerify(() => requests(first.path, first.method).length === 1, 15000, "the change is sent")
        return first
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
