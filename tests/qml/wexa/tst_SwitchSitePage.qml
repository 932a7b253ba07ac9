import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml/pages"

// The site choice of a Jira Cloud account with two sites: running timers, and a change
// of worklogs still waiting to be sent (out a rate limit or for a token refresh, a stopped
// timer's save among them), are only given up after a confirmation that says what the
// switch does; a worklog whose save is on its way is not given up, so nothing is asked
// for it.
WexaTestCase {
    id: testCase
    name: "SwitchSitePage"
    mode: "cloud"

    property var stack: null
    property var page: null

    Component {
        id: stackComponent
        NavigationStack {
            width: 400
            height: 600
            AppPage {}
        }
    }

    Component {
        id: pageComponent
        SwitchSitePage {}
    }

    // What waits in each kind of pending change: the change and its fault.
    readonly property var waitingChanges: ({
        "waiting": { action: "update", fault: { status: 429, retryAfter: 120 } },
        "refreshing": { action: "update", fault: { status: 401 } },
        "timer waiting": { action: "save", fault: { status: 429, retryAfter: 120 } }
    })

    // pending: "none", "running" (a timer), "saving" (a timer whose save is on its way
    // to Jira), "waiting" (a worklog's change waiting out a rate limit), "refreshing" (one
    // waiting for a token refresh) or "timer waiting" (a stopped timer whose save looks
    // for its worklog first, the look-up waiting out a rate limit).
    function openPage(pending) {
        createModel()
        signIn()
        const waiting = waitingChanges[pending]
        if (waiting) {
            tryCompare(model, "loading", false, 15000)
            if (pending === "refreshing")
                emulator.control("POST", "faults", { endpoint: "/oauth/token", fault: "hold" })
            startChange(waiting.action, waiting.fault)
            tryVerify(() => model.hasWaitingWorklogChanges(), 15000, "the change waits")
        } else if (pending !== "none") {
            waitForIssues(["DEMO-1"])
            dispatcher.startNewWorklog(issueId("DEMO-1"))
            verify(model.hasUnsavedWorklogs())
        }
        if (pending === "saving") {
            emulator.control("POST", "faults", { endpoint: "*/issue/*/worklog", method: "POST", fault: "hold" })
            const tempId = Object.keys(model.runningTimers)[0]
            dispatcher.saveWorklog(tempId, issueId("DEMO-1"), model.runningTimers[tempId].started, 600, "")
            tryVerify(() => requests("/worklog", "POST").length === 1, 15000, "the save is on its way")
            verify(model.isSaving(tempId))
        }
        stack = createTemporaryObject(stackComponent, testCase)
        stack.push(pageComponent)
        page = stack.currentPage
        tryVerify(() => !!rowOf(model.jiraCloudSites[1].id), 5000, "both rows are made")
    }

    function rowOf(siteId) {
        return page.listView.itemAtIndex(model.jiraCloudSites.findIndex(site => site.id === siteId))
    }

    function otherSite() {
        return model.jiraCloudSites.find(site => site.id !== model.jiraCloudId).id
    }

    function test_rowsMarkTheCurrentSite() {
        openPage("none")
        const current = rowOf(model.jiraCloudId)
        const other = rowOf(otherSite())
        compare(current.iconSource, IconType.check)
        compare(other.iconSource, " ")
        compare(other.text, model.jiraCloudSites.find(site => site.id === otherSite()).name)
    }

    function test_choice_data() {
        return [
            { tag: "current site with a timer", pending: "running", other: false, answer: null, switched: false,
              popped: true },
            { tag: "other site without timers", pending: "none", other: true, answer: null, switched: true, popped: true },
            { tag: "other site, timer, confirmed", pending: "running", other: true, answer: true, switched: true,
              popped: true },
            { tag: "other site, timer, cancelled", pending: "running", other: true, answer: false, switched: false,
              popped: false },
            { tag: "other site, timer being saved", pending: "saving", other: true, answer: null, switched: true,
              popped: true },
            { tag: "other site, change waiting, confirmed", pending: "waiting", other: true, answer: true,
              switched: true, popped: true },
            { tag: "other site, change waiting, cancelled", pending: "waiting", other: true, answer: false,
              switched: false, popped: false },
            { tag: "other site, change waiting for a token refresh, confirmed", pending: "refreshing", other: true,
              answer: true, switched: true, popped: true },
            { tag: "other site, stopped timer's save waiting, confirmed", pending: "timer waiting", other: true,
              answer: true, switched: true, popped: true },
            { tag: "other site, stopped timer's save waiting, cancelled", pending: "timer waiting", other: true,
              answer: false, switched: false, popped: false }
        ]
    }

    function test_choice(data) {
        openPage(data.pending)
        events = []
        const before = model.jiraCloudId
        const target = data.other ? otherSite() : before
        const asked = []
        const record = dialog => asked.push([dialog.text, dialog.informativeText])
        NativeDialogAnswers.answering.connect(record)
        // Where nothing may be asked, a question would be cancelled.
        answerNextDialog(data.answer !== null ? data.answer : false)
        rowOf(target).selected(0)
        NativeDialogAnswers.answering.disconnect(record)
        compare(asked, data.answer !== null ? [["Switch Site?", "Warning: Your running timers and unsaved worklogs will be discarded. Changes already on their way to Jira are saved on the current site, or Wexa tells you that they were not."]] : [])
        NativeDialogAnswers.clear()
        compare(model.jiraCloudId, data.switched ? target : before)
        compare(stack.depth, data.popped ? 1 : 2)
        compare(model.hasUnsavedWorklogs(), (data.pending === "running" || data.pending === "timer waiting")
                                             && !data.switched)
        // A change left waiting is told as not sent; one kept waits on.
        if (waitingChanges[data.pending]) {
            compare(model.hasWaitingWorklogChanges(), !data.switched)
            compare(eventsNamed("changeNotSaved").length, data.switched ? 1 : 0)
        }
        if (data.pending === "refreshing") {
            // The refresh goes on for the account, whichever site is current.
            const token = NativeUtils.getKeychainValue("accessToken")
            emulator.control("POST", "release")
            tryVerify(() => NativeUtils.getKeychainValue("accessToken") !== token, 15000, "the refreshed token is kept")
        }
        if (data.pending !== "saving")
            return
        // The save goes on to the site it was made on, and is not reported as not sent.
        compare(emulator.control("POST", "release").released, 1)
        waitForEveryReply()
        tryCompare(model, "loading", false, 15000)
        const posts = requests("/worklog", "POST")
        compare(posts.length, 1)
        verify(posts[0].path.startsWith("/ex/jira/" + before + "/"), posts[0].path)
        compare(eventsNamed("changeNotSaved"), [])
    }
}
