import QtQuick
import QtTest
import Daxum
import DaxumTest

// Timers and worklogs against the emulated Jira Cloud: start, stop with the 60 s
// minimum, a save whose outcome stayed unknown, create, change, delete and their
// failure signals.
WexaTestCase {
    name: "WorklogActions"
    mode: "cloud"

    function jiraTime(date) {
        return date.toISOString().replace("Z", "+0000")
    }

    function test_timerStartsAtTheTop() {
        createModel()
        signIn()
        waitForIssues(["DEMO-2"])
        tryCompare(model.worklogs, "count", 3)
        dispatcher.startNewWorklog(issueId("DEMO-2"))
        compare(model.worklogsModel[0].tracking, true)
        compare(model.worklogsModel[0].title, "Fix the printer")
        tryCompare(model.worklogs, "count", 4)
        compare(model.worklogs.get(0).tracking, true)
        compare(Object.keys(store.getValue("unsavedWorklogs")).length, 1)
    }

    function test_stopPostsAtLeastOneMinute_data() {
        return [
            { tag: "20 s", elapsed: 20000, seconds: 60 },
            { tag: "61.9 s", elapsed: 61900, seconds: 61 }
        ]
    }

    function test_stopPostsAtLeastOneMinute(data) {
        createModel()
        signIn()
        const tempId = dispatcher.createTempWorklogId()
        const started = jiraTime(new Date(Date.now() - data.elapsed))
        model.runningTimers[tempId] = { id: tempId, issueId: issueId("DEMO-3"), started: started, tracking: true,
                                        title: "Plan the week", timeSpent: "", timeSpentSeconds: 0 }
        NativeDialogAnswers.answerNext(true, "done planning")
        dispatcher.saveRunningWorklog(tempId, issueId("DEMO-3"), started)
        const saved = waitForEvent("worklogSaved")
        compare(saved.args[0], tempId)
        const body = JSON.parse(requests("/worklog", "POST").pop().body)
        compare(body.timeSpentSeconds, data.seconds)
        compare(body.comment, "done planning")
        compare(body.started, started)
        compare(model.hasUnsavedWorklogs(), false)
        compare(store.getValue("unsavedWorklogs"), undefined)
        // Shown once, as a worklog.
        tryVerify(() => model.worklogsModel.filter(row => row.issueId === issueId("DEMO-3")).length === 1)
        verify(!model.worklogsModel.some(row => row.tracking))
    }

    // A busy store holds neither the GUI thread nor the save: the timer's mark is kept
    // beside the store at once, the request goes, and the store takes the outcome once
    // the other connection let go.
    function test_saveWhileTheStoreIsBusy() {
        createModel()
        signIn()
        waitForIssues(["DEMO-2"])
        tryVerify(() => !model.loading)
        const tempId = dispatcher.createTempWorklogId()
        const started = jiraTime(new Date(Date.now() - 120000))
        const posts = requests("/worklog", "POST").length
        whileStoreIsBusy(() => {
            dispatcher.startWorklog(tempId, issueId("DEMO-2"))
            dispatcher.saveWorklog(tempId, issueId("DEMO-2"), started, 120, "while busy")
            verify(model.runningTimers[tempId].saveInFlight, "the mark is set")
            verify(model.loading, "the request is on its way")
        })
        compare(waitForEvent("worklogSaved").args[0], tempId)
        compare(requests("/worklog", "POST").length, posts + 1)
        compare(JSON.parse(requests("/worklog", "POST").pop().body).comment, "while busy")
        compare(store.getValue("unsavedWorklogs"), undefined)
    }

    function test_cancelledCommentKeepsTheTimer() {
        createModel()
        signIn()
        waitForIssues(["DEMO-1"])
        dispatcher.startNewWorklog(issueId("DEMO-1"))
        const timer = model.worklogsModel[0]
        clearRequests()
        NativeDialogAnswers.answerNext(false)
        dispatcher.saveRunningWorklog(timer.id, timer.issueId, timer.started)
        wait(50)
        compare(requests("/worklog", "POST").length, 0)
        compare(model.hasUnsavedWorklogs(), true)
    }

    // The comment typed when stopping stays with the timer when the save fails, also
    // in the store, and is offered at the next stop.
    function test_failedSaveKeepsTheComment() {
        createModel()
        signIn()
        waitForIssues(["DEMO-1"])
        dispatcher.startNewWorklog(issueId("DEMO-1"))
        const timer = model.worklogsModel[0]
        fault("/worklog", 500)
        NativeDialogAnswers.answerNext(true, "wrote the summary")
        dispatcher.saveRunningWorklog(timer.id, timer.issueId, timer.started)
        waitForEvent("saveWorklogFailed")
        compare(model.runningTimers[timer.id].comment, "wrote the summary")
        compare(store.getValue("unsavedWorklogs")[timer.id].comment, "wrote the summary")
        tryVerify(() => model.worklogsModel.some(row => row.id === timer.id && row.comment === "wrote the summary"),
                  5000, "the timer's row shows the comment")

        // Stopped again, the dialog starts from the kept comment; OK sends it.
        NativeDialogAnswers.answerNext(true)
        dispatcher.saveRunningWorklog(timer.id, timer.issueId, timer.started)
        waitForEvent("worklogSaved")
        compare(JSON.parse(requests("/worklog", "POST").pop().body).comment, "wrote the summary")
        compare(model.hasUnsavedWorklogs(), false)
    }

    // While its save is under way a timer counts as saving; stopping it again says so
    // and neither asks for a comment nor sends anything.
    function test_secondStopWhileSaving() {
        createModel()
        signIn()
        waitForIssues(["DEMO-1"])
        dispatcher.startNewWorklog(issueId("DEMO-1"))
        const timer = model.worklogsModel[0]
        tryVerify(() => !model.loading)
        clearRequests()
        emulator.control("POST", "faults", { endpoint: "*/issue/*/worklog", method: "POST", fault: "hold" })
        NativeDialogAnswers.answerNext(true, "first")
        dispatcher.saveRunningWorklog(timer.id, timer.issueId, timer.started)
        tryVerify(() => model.isSaving(timer.id), 5000, "the timer is saving")
        const shown = []
        const note = dialog => shown.push(dialog.informativeText)
        NativeDialogAnswers.answering.connect(note)
        NativeDialogAnswers.answerNext(true)
        dispatcher.saveRunningWorklog(timer.id, timer.issueId, timer.started)
        tryVerify(() => shown.length === 1, 5000, "the second stop says something")
        NativeDialogAnswers.answering.disconnect(note)
        compare(shown, ["This timer is being saved already."])
        emulator.control("POST", "release")
        waitForEvent("worklogSaved")
        verify(!model.isSaving(timer.id), "saved")
        compare(requests("/worklog", "POST").length, 1)
        compare(JSON.parse(requests("/worklog", "POST")[0].body).comment, "first")
    }

    function test_secondTimerAsksAboutTheLatest() {
        createModel()
        signIn()
        waitForIssues(["DEMO-1", "DEMO-2"])
        dispatcher.startNewWorklog(issueId("DEMO-1"))
        NativeDialogAnswers.answerNext(false)
        dispatcher.startNewWorklog(issueId("DEMO-2"))
        compare(Object.keys(model.runningTimers).length, 2)
        // Stop the most recent one (DEMO-2), then the comment dialog.
        NativeDialogAnswers.answerNext(true)
        NativeDialogAnswers.answerNext(true, "")
        dispatcher.startNewWorklog(issueId("DEMO-1"))
        const saved = waitForEvent("worklogSaved")
        compare(saved.args[1].issueId, issueId("DEMO-2"))
        const running = Object.keys(model.runningTimers).map(id => model.runningTimers[id].issueId)
        compare(running, [issueId("DEMO-1"), issueId("DEMO-1")])
        compare(NativeDialogAnswers.pendingCount, 0)
    }

    function signedHeaders() {
        return { Authorization: "Bearer " + NativeUtils.getKeychainValue("accessToken") }
    }

    // Jira's worklogs of an issue, read with the application's token.
    function jiraWorklogs(issue) {
        const reply = emulator.call("GET", "/ex/jira/" + model.jiraCloudId + "/rest/api/2/issue/" + issue + "/worklog",
                                    undefined, false, signedHeaders())
        compare(reply.status, 200, reply.text)
        return JSON.parse(reply.text).worklogs
    }

    // A save whose reply was lost or unreadable may have reached Jira: the timer keeps
    // what was sent, and saving it again takes over the worklog Jira has instead of
    // sending it twice, and sends it the comment typed at the second stop. A refused save
    // leaves no mark.
    function test_saveWithUnknownOutcome_data() {
        return [
            { tag: "unreadable reply after the worklog was made", spec: { fault: "malformed", afterHandling: true },
              made: true, marked: true },
            { tag: "server error after the worklog was made", spec: { status: 502, afterHandling: true },
              made: true, marked: true },
            { tag: "connection dropped after the worklog was made", spec: { fault: "drop", afterHandling: true },
              made: true, marked: true },
            { tag: "connection dropped after the worklog was made, then another comment",
              spec: { fault: "drop", afterHandling: true }, made: true, marked: true, comment: "twice" },
            { tag: "server error before", spec: { status: 500 }, made: false, marked: true },
            { tag: "server error before, then another comment", spec: { status: 500 }, made: false, marked: true,
              comment: "twice" },
            { tag: "refused", spec: { status: 400, errors: { timeLogged: "Not now." } }, made: false, marked: false }
        ]
    }

    function test_saveWithUnknownOutcome(data) {
        createModel()
        signIn()
        waitForIssues(["DEMO-2"])
        const demo2 = issueId("DEMO-2")
        const before = jiraWorklogs(demo2).length
        const tempId = dispatcher.createTempWorklogId()
        dispatcher.startWorklog(tempId, demo2)
        const started = model.runningTimers[tempId].started
        emulator.control("POST", "faults", Object.assign({ endpoint: "*/issue/*/worklog", method: "POST" }, data.spec))
        dispatcher.saveWorklog(tempId, demo2, started, 600, "once")
        waitForEvent("saveWorklogFailed")
        compare(requests("/issue/" + demo2 + "/worklog", "POST").length, 1, "sent once")
        compare(jiraWorklogs(demo2).length, before + (data.made ? 1 : 0))
        const stored = store.getValue("unsavedWorklogs")[tempId]
        compare(stored.tracking, true, "the timer runs on")
        const sent = { started: started, timeSpentSeconds: 600, comment: "once", reported: true }
        compare(stored.saveInFlight, data.marked ? sent : undefined)

        events = []
        clearRequests()
        const comment = data.comment || "once"
        dispatcher.saveWorklog(tempId, demo2, started, 660, comment)
        const saved = waitForEvent("worklogSaved")
        const worklogs = jiraWorklogs(demo2)
        compare(worklogs.length, before + 1, "one worklog")
        compare(requests("/issue/" + demo2 + "/worklog", "POST").length, data.made ? 0 : 1)
        compare(requests("/worklog/" + saved.args[1].id, "PUT").length, data.made && comment !== "once" ? 1 : 0)
        compare(saved.args[1].id, worklogs[worklogs.length - 1].id)
        compare(saved.args[1].timeSpentSeconds, data.made ? 600 : 660)
        compare(saved.args[1].comment, comment)
        compare(worklogs[worklogs.length - 1].comment, comment)
        compare(model.hasUnsavedWorklogs(), false)
        compare(store.getValue("unsavedWorklogs"), undefined)
        compare(store.getValue("savedWorklogs")[saved.args[1].id].tracking, false)
    }

    // A create whose reply was lost or unreadable may have reached Jira: creating the
    // worklog again asks Jira for it first and takes it over, given what the new create
    // asks for, instead of making it twice. A refused create is simply sent again.
    function test_createWithUnknownOutcome_data() {
        return [
            { tag: "server error after the worklog was made", spec: { status: 502, afterHandling: true },
              made: true, asked: true, seconds: 600 },
            { tag: "connection dropped after the worklog was made, then changed",
              spec: { fault: "drop", afterHandling: true }, made: true, asked: true, seconds: 660 },
            { tag: "server error before", spec: { status: 500 }, made: false, asked: true, seconds: 600 },
            { tag: "refused", spec: { status: 400, errors: { timeLogged: "Not now." } }, made: false, asked: false,
              seconds: 600 }
        ]
    }

    function test_createWithUnknownOutcome(data) {
        createModel()
        signIn()
        waitForIssues(["DEMO-2"])
        const demo2 = issueId("DEMO-2")
        const before = jiraWorklogs(demo2).length
        const started = jiraTime(new Date(Date.now() - 3 * hour))
        emulator.control("POST", "faults", Object.assign({ endpoint: "*/issue/*/worklog", method: "POST" }, data.spec))
        dispatcher.createWorklog("UNSAVED_first", demo2, started, 600, "once")
        waitForEvent("createWorklogFailed")
        compare(jiraWorklogs(demo2).length, before + (data.made ? 1 : 0))
        compare(model.hasUnsavedWorklogs(), false)

        events = []
        clearRequests()
        dispatcher.createWorklog("UNSAVED_again", demo2, started, data.seconds, "once")
        const created = waitForEvent("worklogCreated")
        const worklogs = jiraWorklogs(demo2)
        compare(worklogs.length, before + 1, "one worklog")
        // Asked for the worklogs around the start, which no other flow asks for.
        const asked = requests("/issue/" + demo2 + "/worklog", "GET").filter(entry => "startedAfter" in entry.params)
        compare(asked.length > 0, data.asked, "Jira asked first")
        compare(requests("/issue/" + demo2 + "/worklog", "POST").length, data.made ? 0 : 1)
        const made = worklogs[worklogs.length - 1]
        compare(created.args[0], "UNSAVED_again")
        compare(created.args[1].id, made.id)
        compare(made.timeSpentSeconds, data.seconds)
        compare(created.args[1].timeSpentSeconds, data.seconds)
        compare(store.getValue("savedWorklogs")[made.id].timeSpentSeconds, data.seconds)
        compare(model.hasUnsavedWorklogs(), false)
    }

    // At the next start a save or an editor's create the program's end cut short is
    // finished (taken over or sent); a save whose failure was told is only taken over if
    // Jira has it. A placeholder without a mark never had its create sent and goes; one
    // whose create Jira refuses again goes with the failure told, and one Jira cannot take
    // now stays, with the failure told, for the next start.
    function test_interruptedSaveAtStart_data() {
        return [
            { tag: "cut short, made", reported: false, made: true, saved: true, posts: 0 },
            { tag: "cut short, not made", reported: false, made: false, saved: true, posts: 1 },
            { tag: "reported, made", reported: true, made: true, saved: true, posts: 0 },
            { tag: "reported, not made", reported: true, made: false, saved: false, posts: 0 },
            { tag: "create cut short, made", placeholder: true, made: true, saved: true, posts: 0 },
            { tag: "create cut short, not made", placeholder: true, made: false, saved: true, posts: 1 },
            { tag: "create cut short, refused when sent again", placeholder: true, refused: true, made: false,
              saved: false, posts: 1 },
            { tag: "create cut short, Jira failing when sent again", placeholder: true, failing: true, made: false,
              saved: false, posts: 1 },
            { tag: "placeholder without a mark", placeholder: true, unmarked: true, made: false, saved: false,
              posts: 0 }
        ]
    }

    function test_interruptedSaveAtStart(data) {
        createModel()
        signIn()
        waitForIssues(["DEMO-2"])
        const demo2 = issueId("DEMO-2")
        const tempId = dispatcher.createTempWorklogId()
        dispatcher.startWorklog(tempId, demo2)
        const timer = model.runningTimers[tempId]
        const start = new Date(Date.now() - hour)
        start.setSeconds(0, 0)
        const sent = { started: data.placeholder ? jiraTime(start) : timer.started, timeSpentSeconds: 600,
                       comment: "once" }
        if (data.reported)
            sent.reported = true
        if (!data.unmarked)
            timer.saveInFlight = sent
        timer.tracking = !data.placeholder
        store.setValue("unsavedWorklogs", { [tempId]: timer })
        if (data.made)
            emulator.call("POST", "/ex/jira/" + model.jiraCloudId + "/rest/api/2/issue/" + demo2 + "/worklog",
                          { started: sent.started, timeSpentSeconds: 600, comment: "once" }, false, signedHeaders())
        const before = jiraWorklogs(demo2).length

        model.destroy()
        clearRequests()
        if (data.refused)
            emulator.control("POST", "faults", { endpoint: "*/issue/*/worklog", method: "POST", status: 400,
                                                 errors: { timeLogged: "Not now." } })
        if (data.failing)
            emulator.control("POST", "faults", { endpoint: "*/issue/*/worklog", method: "POST", status: 500 })
        createModel()
        tryCompare(model, "initialDataLoaded", true, 15000)
        if (data.saved)
            compare(waitForEvent("worklogSaved").args[0], tempId)
        if (data.refused || data.failing)
            waitForEvent("saveWorklogFailed")
        if (data.failing) {
            // Kept, to be tried again at the next start as a create cut short.
            const kept = store.getValue("unsavedWorklogs")[tempId]
            compare(kept.saveInFlight, { started: sent.started, timeSpentSeconds: 600, comment: "once" })
            compare(model.hasUnsavedWorklogs(), true)
        } else if (data.saved || data.placeholder) {
            tryVerify(() => store.getValue("unsavedWorklogs") === undefined, 15000, "nothing is left stored")
            compare(model.hasUnsavedWorklogs(), false)
        } else {
            tryVerify(() => !store.getValue("unsavedWorklogs")[tempId].saveInFlight, 15000, "the mark goes")
            compare(model.runningTimers[tempId].tracking, true, "the timer runs on")
        }
        compare(requests("/issue/" + demo2 + "/worklog", "POST").length, data.posts)
        compare(jiraWorklogs(demo2).length, before + (data.saved && !data.made ? 1 : 0))
        compare(eventsNamed("saveWorklogFailed").length, data.refused || data.failing ? 1 : 0)
        compare(eventsNamed("worklogSaved").length, data.saved ? 1 : 0)
    }

    function test_actions_data() {
        return [
            { tag: "create", action: "create", success: "worklogCreated", spent: 2100 },
            { tag: "create fails", action: "create", fault: 400, failure: "createWorklogFailed" },
            { tag: "update", action: "update", success: "worklogUpdated", spent: 1200 },
            { tag: "update fails", action: "update", fault: 500, failure: "updateWorklogFailed" },
            { tag: "delete", action: "delete", success: "worklogDeleted", spent: null },
            { tag: "delete of a gone worklog", action: "delete", fault: 404, success: "worklogDeleted", spent: 900 },
            { tag: "delete fails", action: "delete", fault: 500, failure: "deleteWorklogFailed" }
        ]
    }

    // Jira Cloud's search shows an issue as before a write for a while (here as long as
    // the test takes): the issue reloaded after a write shows the time spent as it is now.
    function test_actions(data) {
        createModel()
        signIn()
        tryCompare(model.worklogs, "count", 3)
        emulator.control("POST", "searchLag", { ms: hour })
        const demo2 = issueId("DEMO-2")
        const worklogId = seeded.worklogs[2]
        const started = jiraTime(new Date(Date.now() - 2 * hour))
        if (data.fault)
            fault("/rest/api/2/issue/*", data.fault)
        if (data.action === "create")
            dispatcher.createWorklog("UNSAVED_new", demo2, started, 1200, "meeting")
        else if (data.action === "update")
            dispatcher.updateWorklog(worklogId, demo2, started, 1200, "meeting")
        else
            dispatcher.deleteWorklog(demo2, worklogId)
        const outcome = waitForEvent(data.success || data.failure)
        compare(events.filter(e => /Created|Updated|Deleted|Failed$/.test(e.name)).length, 1)
        compare(model.hasUnsavedWorklogs(), false)
        const saved = () => store.getValue("savedWorklogs")
        if (data.failure) {
            verify(String(outcome.args[outcome.args.length - 1]).indexOf("Error: ") === 0)
            compare(Object.keys(saved()).length, 3)
            compare(saved()[worklogId].timeSpentSeconds, 900)
            tryCompare(model.worklogs, "count", 3)
        } else if (data.action === "delete") {
            compare(saved()[worklogId], undefined)
            tryCompare(model.worklogs, "count", 2)
        } else {
            const reply = outcome.args[1]
            compare(reply.timeSpentSeconds, 1200)
            compare(reply.tracking, false)
            compare(saved()[reply.id].comment, "meeting")
            tryVerify(() => model.worklogsModel.some(row => row.id === reply.id && row.timeSpentSeconds === 1200))
            compare(model.worklogsModel.length, data.action === "create" ? 4 : 3)
        }
        if (data.success) {
            tryCompare(model, "loading", false)
            const spent = () => model.issues[demo2].fields.timespent
            tryVerify(() => spent() === data.spent, 5000, "the issue shows the time spent after the write")
            compare(JSON.parse(requests("/rest/api/3/search/jql").pop().body).reconcileIssues, [Number(demo2)])
        }
    }
}
