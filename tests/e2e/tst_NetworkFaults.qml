import QtQuick
import QtTest
import Daxum
import DaxumTest

// The application against an emulated Jira Server that never answers or answers with
// more than a reply may hold: stopping a timer and changing a worklog fail with a
// dialog that says why, the timer keeps running, the typed change stays in its field,
// and nothing reaches Jira.
EndToEndTestCase {
    name: "NetworkFaults"
    mode: "server"

    property var dialogTexts: []

    Connections {
        target: NativeDialogAnswers
        function onAnswering(dialog) {
            dialogTexts.push(String(dialog.informativeText))
        }
    }

    function signedIn() {
        startApp()
        signInThroughForm()
        tryCompare(main.dataModel, "initialDataLoaded", true, 15000)
        tryCompare(worklogList(), "count", 3)
        closeHints()
    }

    function test_fault_data() {
        return [
            { tag: "no answer", spec: { fault: "hang" }, reason: "Connection timed out" },
            { tag: "reply over the limit", spec: { fault: "huge", size: 64 * 1024 * 1024 + 1 },
              reason: "Reply too large" }
        ]
    }

    function test_fault(data) {
        signedIn()
        // Short where the server never answers, so that the test need not wait for the
        // real limit; the real one where a loaded machine takes its time to send a
        // huge reply.
        main.dataModel.requestTimeout = data.spec.fault === "hang" ? 5000 : 30000
        // The dialog comes at the latest when the request's time is up.
        const dialogWithin = main.dataModel.requestTimeout + 20000
        const timerId = "UNSAVED_" + "0".repeat(32)
        // Timers start on cached issues.
        tryVerify(() => main.dataModel.hasIssue(issueId("DEMO-1")), 15000, "DEMO-1 is cached")
        main.logic.startWorklog(timerId, issueId("DEMO-1"))
        const timer = worklogRow(row => row.tracking, "the running timer")
        const runningBefore = JSON.stringify(main.dataModel.runningTimers[timerId])
        const worklogsBefore = jiraWorklogs("DEMO-1").length

        emulator.control("POST", "faults", Object.assign({ endpoint: "/rest/api/2/issue/*/worklog",
                                                           method: "POST" }, data.spec))
        dialogTexts = []
        answerNextDialog(true, "planned the week")
        answerNextDialog(true)
        clickRowAction(timer, "stopButton")
        tryCompare(dialogTexts, "length", 2, dialogWithin)
        const failure = dialogTexts[1]
        verify(failure.startsWith("Could not save worklog:"), failure)
        verify(failure.indexOf(data.reason) > 0, failure)
        // The timer runs on with the typed comment, and with what was sent: Jira may
        // have the worklog.
        const running = Object.assign({}, main.dataModel.runningTimers[timerId])
        verify(running.saveInFlight, "the save's outcome is unknown")
        delete running.saveInFlight
        compare(JSON.stringify(running), JSON.stringify(Object.assign(JSON.parse(runningBefore),
                                                                      { comment: "planned the week" })),
                "the timer runs on")
        worklogRow(row => row.tracking, "the running timer")
        compare(jiraWorklogs("DEMO-1").length, worklogsBefore)
        saveScreenshot("fault-" + data.tag.replace(/ /g, "-"))

        // A change of a worklog meets the same fault: the typed time stays in its field.
        const drafting = worklogRow(row => !row.tracking && row.timeSpent === "30m", "a worklog")
        const worklogId = drafting.id
        click(drafting)
        closeOpeningHints()
        const spent = itemNamed("spentTimeText")
        emulator.control("POST", "faults", Object.assign({ endpoint: "/rest/api/2/issue/*/worklog/*",
                                                           method: "PUT" }, data.spec))
        dialogTexts = []
        answerNextDialog(true)
        retype(spent, "1h 15m")
        keyClick(Qt.Key_Return)
        tryCompare(dialogTexts, "length", 1, dialogWithin)
        verify(dialogTexts[0].indexOf(data.reason) > 0, dialogTexts[0])
        compare(spent.text, "1h 15m")
        verify(jiraWorklogs("DEMO-1").some(worklog => worklog.id === worklogId && worklog.timeSpentSeconds === 1800),
               "Jira keeps the worklog as it was")
    }
}
