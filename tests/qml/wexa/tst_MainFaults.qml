import QtQuick
import QtTest
import Daxum
import DaxumTest

// The application's window under faults of the emulated Jira Server: a failed save or
// delete (also one that Jira never answers, or answers with too much) is told in a
// dialog that names what failed and why, and the running timer and the listed
// worklog stay. A store that refuses writes is told once, naming what it could not
// keep.
MainTestCase {
    name: "MainFaults"
    mode: "server"

    property var dialogTexts: []

    Connections {
        target: NativeDialogAnswers
        function onAnswering(dialog) {
            dialogTexts.push({ title: String(dialog.text), text: String(dialog.informativeText) })
        }
    }

    function test_failureDialog_data() {
        const faults = [
            { tag: "400 with field errors", spec: { status: 400, errorMessages: [],
                                                    errors: { timeSpentSeconds: "Time spent must be more than 0" } },
              reason: "Time spent must be more than 0", refused: true },
            { tag: "500", spec: { status: 500 }, reason: "Internal server error" },
            { tag: "dropped connection", spec: { fault: "drop", count: 2 }, reason: "Connection closed" },
            { tag: "malformed JSON", spec: { fault: "malformed" }, reason: "could not be read" },
            { tag: "no answer", spec: { fault: "hang" }, reason: "Connection timed out" },
            { tag: "reply over the limit", spec: { fault: "huge", size: 64 * 1024 * 1024 + 1 },
              reason: "Reply too large" }
        ]
        const rows = []
        for (const fault of faults) {
            rows.push({ tag: "save, " + fault.tag, action: "save", fault: fault, title: "Could not save worklog:" })
            rows.push({ tag: "delete, " + fault.tag, action: "delete", fault: fault, title: "Could not delete worklog:" })
        }
        return rows
    }

    function test_failureDialog(data) {
        createMain()
        // Short where the server never answers; the real limit where a loaded machine
        // takes its time to send a huge reply.
        main.dataModel.requestTimeout = data.fault.spec.fault === "hang" ? 5000 : 30000
        main.logic.login(false, emulator.address, "anna", password)
        tryCompare(main.dataModel, "initialDataLoaded", true, 15000)
        tryVerify(() => main.dataModel.hasIssue(issueId("DEMO-1")), 15000)
        const timerId = "UNSAVED_" + "0".repeat(32)
        main.logic.startWorklog(timerId, issueId("DEMO-1"))
        tryCompare(main.dataModel.worklogs, "count", 4)
        const timer = JSON.stringify(main.dataModel.runningTimers[timerId])
        const worklogId = String(seeded.worklogs[2])

        emulator.control("POST", "faults", Object.assign({ endpoint: "*/rest/api/2/issue/*",
                                                           method: data.action === "save" ? "POST" : "DELETE" },
                                                         data.fault.spec))
        dialogTexts = []
        NativeDialogAnswers.answerNext(true)
        if (data.action === "save")
            main.logic.saveWorklog(timerId, issueId("DEMO-1"), main.dataModel.runningTimers[timerId].started, 600, "x")
        else
            main.logic.deleteWorklog(issueId("DEMO-2"), worklogId)
        tryCompare(dialogTexts, "length", 1, 20000)
        compare(dialogTexts[0].title, "Error")
        const text = dialogTexts[0].text
        verify(text.startsWith(data.title + "\n"), text)
        verify(text.indexOf(data.fault.reason) > data.title.length, text)
        verify(text.indexOf("Error: ") < 0, "the dialog titled Error does not say it again: " + text)

        // A save Jira did not refuse outright may have reached it: the timer keeps what was
        // sent, and a failed save keeps the typed comment with the timer.
        const running = Object.assign({}, main.dataModel.runningTimers[timerId])
        compare(!!running.saveInFlight, data.action === "save" && !data.fault.refused)
        delete running.saveInFlight
        const kept = JSON.parse(timer)
        if (data.action === "save")
            kept.comment = "x"
        compare(JSON.stringify(running), JSON.stringify(kept), "the timer runs on")
        verify(main.dataModel.worklogsModel.some(row => String(row.id) === worklogId), "the worklog stays listed")
        compare(main.dataModel.worklogs.count, 4)
    }

    function test_storeWriteFailureDialog() {
        createMain()
        main.logic.login(false, emulator.address, "anna", password)
        tryCompare(main.dataModel, "initialDataLoaded", true, 15000)
        tryVerify(() => main.dataModel.hasIssue(issueId("DEMO-1")), 15000)
        refuseStoreWrites(true)
        dialogTexts = []
        NativeDialogAnswers.answerNext(true)
        const timerId = "UNSAVED_" + "0".repeat(32)
        main.logic.startWorklog(timerId, issueId("DEMO-1"))
        main.logic.startWorklog("UNSAVED_" + "1".repeat(32), issueId("DEMO-1"))
        tryCompare(dialogTexts, "length", 1, 5000)
        compare(dialogTexts[0].title, "Error")
        compare(dialogTexts[0].text, "These could not be stored on this device: running timers. "
                                     + "Wexa keeps them while it runs and stores them as soon as it can.")
        compare(Object.keys(main.dataModel.runningTimers).length, 2)
        compare(store.getValue("unsavedWorklogs"), undefined)
        refuseStoreWrites(false)
        tryVerify(() => Object.keys(store.getValue("unsavedWorklogs") || {}).length === 2, 15000, "stored at last")
        compare(dialogTexts.length, 1)
    }
}
