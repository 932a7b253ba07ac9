import QtQuick
import QtTest
import DaxumTest

// Every action of the data model against every fault the emulated Jira Server can
// produce. After each: the expected result signal, a failure that carries a text
// explaining it, the running timers and the cached worklogs as they were, nothing
// but worklog records in the cache, and the same action succeeding once the fault
// is gone. Every action that changes the user's work against a store that refuses
// writes: told once, kept in memory, stored once the store takes writes again.
WexaTestCase {
    name: "DataModelFaults"
    mode: "server"

    // A timer that runs through every case, and the one that the save action stops.
    readonly property string runningTimerId: "UNSAVED_" + "0".repeat(32)
    readonly property string stoppedTimerId: "UNSAVED_" + "1".repeat(32)

    // endpoint and method of the request that meets the fault; the result signals;
    // the index of the failure signal's response argument (-1: the text comes first).
    readonly property var actions: ({
        "save": { endpoint: "/rest/api/2/issue/*/worklog", method: "POST", success: "worklogSaved",
                  failure: "saveWorklogFailed", responseAt: 0 },
        "create": { endpoint: "/rest/api/2/issue/*/worklog", method: "POST", success: "worklogCreated",
                    failure: "createWorklogFailed", responseAt: 1 },
        "update": { endpoint: "/rest/api/2/issue/*/worklog/*", method: "PUT", success: "worklogUpdated",
                    failure: "updateWorklogFailed", responseAt: 1 },
        "delete": { endpoint: "/rest/api/2/issue/*/worklog/*", method: "DELETE", success: "worklogDeleted",
                    failure: "deleteWorklogFailed", responseAt: 0 },
        "sync": { endpoint: "/rest/api/2/worklog/updated", method: "GET", failure: "reloadWorkLogsFailed",
                  responseAt: 0 },
        "refresh": { endpoint: "/rest/api/2/worklog/updated", method: "GET", failure: "reloadWorkLogsFailed",
                     responseAt: 0 },
        "search": { endpoint: "/rest/api/2/issue/picker", method: "GET", success: "issuesSearched",
                    failure: "searchIssuesFailed", responseAt: 1 },
        "sign-in": { endpoint: "/rest/api/2/myself", method: "GET", success: "userLoggedIn",
                     failure: "loginFailed", responseAt: -1 }
    })

    // spec: the emulator's fault; message: part of the text the failure must carry;
    // succeeds: the actions that still succeed.
    readonly property var faults: [
        { tag: "400 with field errors", message: "Time spent must be more than 0",
          spec: { status: 400, errorMessages: [], errors: { timeSpentSeconds: "Time spent must be more than 0" } } },
        { tag: "401", spec: { status: 401 }, message: "not authenticated" },
        { tag: "403", spec: { status: 403 }, message: "permission" },
        { tag: "404", spec: { status: 404 }, message: "does not exist", succeeds: ["delete"] },
        // Rate limits are waited out three times; the fourth reply counts.
        { tag: "429 with Retry-After", spec: { status: 429, retryAfter: 0, count: 4 }, message: "Rate limit" },
        { tag: "500", spec: { status: 500 }, message: "Internal server error" },
        { tag: "503", spec: { status: 503, retryAfter: 0, count: 4 }, message: "Service Unavailable" },
        // Twice: Qt sends a request once more when its connection closes unanswered.
        { tag: "dropped connection", spec: { fault: "drop", count: 2 }, message: "Connection closed" },
        { tag: "latency", spec: { fault: "latency", delayMs: 500 }, succeeds: Object.keys(actions) },
        { tag: "malformed JSON", spec: { fault: "malformed" }, message: "could not be read" },
        { tag: "huge reply", spec: { fault: "huge", size: 8 * 1024 * 1024 }, message: "Unexpected reply" }
    ]

    function jiraTime(date) {
        return date.toISOString().replace("Z", "+0000")
    }

    function perform(action) {
        const started = jiraTime(new Date(Date.now() - 2 * hour))
        const worklogId = String(seeded.worklogs[2])
        if (action === "save")
            dispatcher.saveWorklog(stoppedTimerId, issueId("DEMO-1"), started, 600, "done")
        else if (action === "create")
            dispatcher.createWorklog("UNSAVED_" + "2".repeat(32), issueId("DEMO-2"), started, 1200, "meeting")
        else if (action === "update")
            dispatcher.updateWorklog(worklogId, issueId("DEMO-2"), started, 1200, "changed")
        else if (action === "delete")
            dispatcher.deleteWorklog(issueId("DEMO-2"), worklogId)
        else if (action === "sync")
            createModel() // a new start with the stored sign-in loads the data again
        else if (action === "refresh")
            dispatcher.reloadWorklogs()
        else if (action === "search")
            dispatcher.searchIssues("printer")
        else
            dispatcher.login(false, emulator.address, "anna", password)
    }

    // "success", "failure" or "" while the action runs.
    function outcome(action) {
        const entry = actions[action]
        if (entry.failure && eventsNamed(entry.failure).length > 0)
            return "failure"
        if (action === "sync")
            return model.initialDataLoaded ? "success" : ""
        if (action === "refresh")
            return model.reloadingWorklogs ? "" : "success"
        return eventsNamed(entry.success).length > 0 ? "success" : ""
    }

    function finish(action) {
        tryVerify(() => outcome(action) !== "", 20000, action + " ends")
        wait(0) // replies that follow at once (issue loads, refreshes) start
        return outcome(action)
    }

    function failureText(action) {
        const entry = actions[action]
        const args = eventsNamed(entry.failure)[0].args
        return entry.responseAt < 0 ? String(args[0]) : viewHelper.errorMessage(args[entry.responseAt],
                                                                                 args[entry.responseAt + 1])
    }

    function verifyCacheHoldsWorklogsOnly() {
        const saved = store.getValue("savedWorklogs") || {}
        for (const id in saved)
            verify(saved[id] && typeof saved[id] === "object" && String(saved[id].id) === id,
                   "cached worklog " + id + ": " + JSON.stringify(saved[id]).substring(0, 80))
    }

    function test_fault_data() {
        const rows = []
        for (const action in actions) {
            for (const fault of faults)
                rows.push({ tag: action + ", " + fault.tag, action: action, fault: fault })
        }
        return rows
    }

    function test_fault(data) {
        const action = data.action
        const signIn = action !== "sign-in"
        createModel()
        if (signIn) {
            signInServer(password)
            tryCompare(model, "initialDataLoaded", true, 15000)
            waitForIssues(["DEMO-1", "DEMO-2"])
            dispatcher.startWorklog(runningTimerId, issueId("DEMO-2"))
            if (action === "save")
                dispatcher.startWorklog(stoppedTimerId, issueId("DEMO-1"))
            tryCompare(model.worklogs, "count", action === "save" ? 5 : 4)
            // A timer that met the store busy is written after the write under way.
            tryVerify(() => (store.getValue("unsavedWorklogs") || {})[runningTimerId] !== undefined, 5000)
        }
        const timerBefore = JSON.stringify((store.getValue("unsavedWorklogs") || {})[runningTimerId])
        const cachedBefore = JSON.stringify(store.getValue("savedWorklogs"))
        events = []

        const entry = actions[action]
        emulator.control("POST", "faults", Object.assign({ endpoint: "*" + entry.endpoint, method: entry.method,
                                                       count: 1 }, data.fault.spec))
        perform(action)
        const expected = (data.fault.succeeds || []).indexOf(action) >= 0 ? "success" : "failure"
        compare(finish(action), expected)

        if (expected === "failure") {
            // The sign-in failure is the error value's text; the others carry Jira's reply.
            const text = failureText(action)
            const expectedText = action === "sign-in" ? "Error: " : data.fault.message
            verify(text.indexOf(expectedText) >= 0, "the failure explains itself: \"" + text + "\"")
            compare(JSON.stringify(store.getValue("savedWorklogs")), cachedBefore, "the cached worklogs stay")
        }
        if (action === "sync")
            tryCompare(model.worklogs, "count", 4, 5000, "the cached list is shown")
        verifyCacheHoldsWorklogsOnly()
        if (signIn) {
            compare(JSON.stringify(store.getValue("unsavedWorklogs")[runningTimerId]), timerBefore)
            verify(model.runningTimers[runningTimerId], "the running timer stays")
            verify(model.loggedIn)
        } else {
            compare(model.loggedIn, expected === "success")
        }

        // Once the fault is gone the same action works.
        emulator.control("DELETE", "faults")
        if (expected === "failure") {
            events = []
            perform(action)
            compare(finish(action), "success")
        }
    }

    function test_storeWriteFailure_data() {
        return ["start", "save", "create", "update", "delete"].map(action => ({ tag: action, action: action }))
    }

    function test_storeWriteFailure(data) {
        createModel()
        signInServer(password)
        tryCompare(model, "initialDataLoaded", true, 15000)
        waitForIssues(["DEMO-1", "DEMO-2"])
        dispatcher.startWorklog(runningTimerId, issueId("DEMO-2"))
        if (data.action === "save")
            dispatcher.startWorklog(stoppedTimerId, issueId("DEMO-1"))
        const storedBefore = { timers: JSON.stringify(store.getValue("unsavedWorklogs")),
                               worklogs: JSON.stringify(store.getValue("savedWorklogs")) }
        events = []

        refuseStoreWrites(true)
        if (data.action === "start")
            dispatcher.startWorklog(stoppedTimerId, issueId("DEMO-1"))
        else
            perform(data.action)
        const success = { start: "", save: "worklogSaved", create: "worklogCreated", update: "worklogUpdated",
                          delete: "worklogDeleted" }[data.action]
        if (success)
            waitForEvent(success)
        // A second change in the same failure is not told again.
        dispatcher.startWorklog("UNSAVED_" + "3".repeat(32), issueId("DEMO-2"))
        const told = eventsNamed("storeWriteFailed")
        compare(told.length, 1, "told once")
        // Timers are written first when the action starts or ends one.
        const firstRefused = data.action === "update" || data.action === "delete" ? "savedWorklogs" : "unsavedWorklogs"
        compare(told[0].args[0], [firstRefused])
        compare(JSON.stringify(store.getValue("unsavedWorklogs")), storedBefore.timers, "the store is unchanged")
        compare(JSON.stringify(store.getValue("savedWorklogs")), storedBefore.worklogs, "the store is unchanged")
        verify(model.runningTimers[runningTimerId] && model.runningTimers["UNSAVED_" + "3".repeat(32)],
               "the timers are kept in memory")
        compare(!!model.runningTimers[stoppedTimerId], data.action === "start")

        refuseStoreWrites(false)
        tryVerify(() => JSON.stringify(store.getValue("unsavedWorklogs")) === JSON.stringify(model.runningTimers)
                  && JSON.stringify(store.getValue("savedWorklogs")) === JSON.stringify(model._savedWorklogs),
                  15000, "stored once the store takes writes")
        compare(eventsNamed("storeWriteFailed").length, 1)
    }
}
