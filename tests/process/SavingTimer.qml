import QtQuick

// The first run of the process test of an application killed while it saves a timer:
// the timer is stopped and saved, and the process is killed while the save is on its
// way.
WexaProcessCase {
    name: "SavingTimer"

    function test_savedUntilKilled() {
        signIn()
        const timer = startTimer()
        main.logic.saveWorklog(timer.id, timer.issueId, timer.started, 600, "saved once")
        report("TIMER SAVING", { id: timer.id, started: timer.started, issueId: timer.issueId })
        waitToBeKilled()
    }
}
