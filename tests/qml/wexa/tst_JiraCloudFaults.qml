import QtQuick
import QtTest
import Daxum
import DaxumTest

// The Jira Cloud sign-in, the token refresh and a saved timer against every fault of
// the emulated authorization server and API gateway. The request policy decides the
// outcome: a refused or unavailable token signs the user out (the running timer stays
// stored for the same account), an expired token is refreshed, a rate limit is waited
// out; a server that never answers or answers too much fails the request. After
// each, the user can sign in again and finds the timer as it was.
WexaTestCase {
    name: "JiraCloudFaults"
    mode: "cloud"

    readonly property string runningTimerId: "UNSAVED_" + "0".repeat(32)
    readonly property string stoppedTimerId: "UNSAVED_" + "1".repeat(32)

    // The request that meets the fault, and the outcome of each fault where it is not
    // a failure: "success" or "signed out".
    readonly property var actions: ({
        "sign-in": { endpoint: "/oauth/token", method: "POST", outcomes: { "latency": "success" } },
        // The next API request meets an expired token; its refresh meets the fault.
        "refresh": { endpoint: "/oauth/token", method: "POST", outcomes: { "latency": "success" },
                     allOthers: "signed out" },
        "save": { endpoint: "/rest/api/2/issue/*/worklog", method: "POST",
                  outcomes: { "401": "success", "403": "signed out", "429 with Retry-After": "success",
                              "503": "success", "latency": "success" } }
    })

    readonly property var faults: [
        { tag: "400 with field errors", spec: { status: 400, errors: { code: "Invalid code" } } },
        { tag: "401", spec: { status: 401 } },
        { tag: "403", spec: { status: 403 } },
        { tag: "404", spec: { status: 404 } },
        { tag: "429 with Retry-After", spec: { status: 429, retryAfter: 1 } },
        { tag: "500", spec: { status: 500 } },
        { tag: "503", spec: { status: 503, retryAfter: 1 } },
        // Qt sends a request again when its connection closes unanswered; the drops persist.
        { tag: "dropped connection", spec: { fault: "drop", count: 5 } },
        { tag: "latency", spec: { fault: "latency", delayMs: 500 } },
        { tag: "malformed JSON", spec: { fault: "malformed" } },
        { tag: "huge reply", spec: { fault: "huge", size: 8 * 1024 * 1024 } },
        // Fail within the data model's time limit (shortened here) and size limit.
        { tag: "no answer", spec: { fault: "hang" } },
        { tag: "reply over the limit", spec: { fault: "huge", size: 64 * 1024 * 1024 + 1 } }
    ]

    function expectedOutcome(action, faultTag) {
        const entry = actions[action]
        return entry.outcomes[faultTag] || entry.allOthers || "failure"
    }

    function perform(action) {
        if (action === "sign-in") {
            dispatcher.oAuthLogin(model.authorizationCode(authorizationRedirect()))
        } else if (action === "refresh") {
            emulator.control("POST", "faults", { endpoint: "*/rest/api/2/worklog/updated", status: 401, count: 1 })
            dispatcher.reloadWorklogs()
        } else {
            const started = new Date(Date.now() - hour).toISOString().replace("Z", "+0000")
            dispatcher.saveWorklog(stoppedTimerId, issueId("DEMO-1"), started, 600, "done")
        }
    }

    // "success", "failure", "signed out" or "" while the action runs.
    function outcome(action) {
        if (action === "sign-in")
            return eventsNamed("loginFailed").length > 0 ? "failure" : eventsNamed("userLoggedIn").length > 0 ? "success" : ""
        if (!model.loggedIn)
            return "signed out"
        if (action === "refresh")
            return model.reloadingWorklogs ? "" : "success"
        return eventsNamed("saveWorklogFailed").length > 0 ? "failure" : eventsNamed("worklogSaved").length > 0 ? "success" : ""
    }

    function finish(action) {
        tryVerify(() => outcome(action) !== "", 20000, action + " ends")
        return outcome(action)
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
        createModel()
        // Short where the server never answers (yet longer than the latency fault's
        // delay); the real limit where a loaded machine takes its time to send a huge
        // reply.
        model.requestTimeout = data.fault.spec.fault === "hang" ? 5000 : 30000
        let timerBefore
        if (action !== "sign-in") {
            signIn()
            waitForIssues(["DEMO-1", "DEMO-2"])
            dispatcher.startWorklog(runningTimerId, issueId("DEMO-2"))
            dispatcher.startWorklog(stoppedTimerId, issueId("DEMO-1"))
            timerBefore = JSON.stringify(model.runningTimers[runningTimerId])
        }
        events = []
        emulator.control("POST", "faults", Object.assign({ endpoint: "*" + actions[action].endpoint,
                                                           method: actions[action].method, count: 1 },
                                                         data.fault.spec))
        perform(action)
        const expected = expectedOutcome(action, data.fault.tag)
        compare(finish(action), expected)

        if (expected === "failure") {
            const failure = events.find(event => /Failed$/.test(event.name))
            const text = action === "sign-in" ? String(failure.args[0]) : viewHelper.errorMessage(failure.args[0],
                                                                                                  failure.args[1])
            verify(/\S/.test(text), "the failure explains itself")
        }
        if (expected === "signed out") {
            compare(NativeUtils.getKeychainValue("accessToken") || "", "", "no token is kept")
            verify(store.getValue("unsavedWorklogs")[runningTimerId], "the timer stays stored")
        }

        // Without the fault the user signs in (again) and finds the timer as it was.
        emulator.control("DELETE", "faults")
        if (!model.loggedIn) {
            events = []
            signIn()
        }
        if (timerBefore !== undefined)
            compare(JSON.stringify(model.runningTimers[runningTimerId]), timerBefore)
        // A save the sign-out cut short is finished once the same user is back.
        if (expected === "signed out" && action === "save") {
            compare(waitForEvent("worklogSaved").args[0], stoppedTimerId)
            compare(requests("/issue/" + issueId("DEMO-1") + "/worklog", "POST").length, 2)
        }
        if (expected === "failure" && action === "save") {
            events = []
            perform(action)
            compare(finish(action), "success")
        }
    }
}
