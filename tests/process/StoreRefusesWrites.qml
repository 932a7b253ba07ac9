import QtQuick
import QtTest
import Daxum
import DaxumTest

// The first run of the process test of a full disk: once the test process has taken
// away the room for files, a timer is started; the dialog that says so is reported,
// the timer runs on, and it is stored once there is room again.
WexaProcessCase {
    name: "StoreRefusesWrites"

    property var dialogTexts: []

    Connections {
        target: NativeDialogAnswers
        function onAnswering(dialog) {
            dialogTexts.push(String(dialog.informativeText))
        }
    }

    // A database of its own: whether the disk takes a change.
    Storage {
        id: probe
        databaseName: "probe"
    }

    // The application's store, read behind its back.
    Storage {
        id: applicationStore
    }

    function diskTakesChanges() {
        return probe.setValue("probe", Date.now()) === 1
    }

    function test_timerKeptWhileTheDiskIsFull() {
        signIn()
        report("SIGNED IN", main.dataModel.loggedIn)
        tryVerify(() => !diskTakesChanges(), 60000, "the disk is full")
        NativeDialogAnswers.answerNext(true)
        const timer = startTimer()
        tryCompare(dialogTexts, "length", 1, 10000)
        report("DIALOG", dialogTexts[0])
        verify(!!main.dataModel.runningTimers[timer.id], "the timer runs on")
        report("TIMER KEPT", { id: timer.id })
        tryVerify(() => diskTakesChanges(), 60000, "the disk has room again")
        tryVerify(() => !!(applicationStore.getValue("unsavedWorklogs") || {})[timer.id], 15000, "the timer is stored")
        compare(dialogTexts.length, 1)
        report("TIMER STORED", { id: timer.id })
    }
}
