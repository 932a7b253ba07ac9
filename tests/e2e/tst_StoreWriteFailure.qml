import QtQuick
import QtTest
import Daxum
import DaxumTest

// The application on a store that refuses writes, as on a full disk: a timer started
// from a worklog row is told as not stored, runs on in the list, is stored once the
// store takes writes again, and is saved to Jira as usual.
EndToEndTestCase {
    name: "StoreWriteFailure"
    mode: "server"

    property var dialogTexts: []

    Connections {
        target: NativeDialogAnswers
        function onAnswering(dialog) {
            dialogTexts.push(String(dialog.informativeText))
        }
    }

    function storedTimers() {
        return Object.values(store.getValue("unsavedWorklogs") || {})
    }

    function test_timerOnAStoreThatRefusesWrites() {
        startApp()
        signInThroughForm()
        tryCompare(worklogList(), "count", 3, 15000)
        closeHints()

        refuseStoreWrites(true)
        dialogTexts = []
        answerNextDialog(true)
        clickRowAction(worklogRow(row => row.title === "Fix the printer", "the worklog of DEMO-2"), "startButton")
        tryCompare(dialogTexts, "length", 1, 5000)
        compare(dialogTexts[0], "These could not be stored on this device: running timers. "
                                + "Wexa keeps them while it runs and stores them as soon as it can.")
        const timer = worklogRow(row => row.tracking && row.title === "Fix the printer", "the running timer")
        compare(storedTimers().length, 0)
        saveScreenshot("store-refuses-writes")

        refuseStoreWrites(false)
        tryVerify(() => storedTimers().some(stored => stored.id === timer.id), 15000, "stored at last")
        answerNextDialog(true, "kept through a full disk")
        clickRowAction(timer, "stopButton")
        tryVerify(() => jiraWorklogs("DEMO-2").some(worklog => worklog.comment === "kept through a full disk"), 15000,
                  "the worklog reaches Jira")
        tryVerify(() => storedTimers().length === 0, 15000, "no timer is left")
        compare(dialogTexts.length, 2, "the store's dialog and the comment, no more")
    }
}
