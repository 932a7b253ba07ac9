import QtQuick

// The first run of the process test of a killed application: a timer is started on a
// cached issue, reported, and runs until the process is killed.
WexaProcessCase {
    name: "RunningTimer"

    function test_timerRunsUntilKilled() {
        signIn()
        const timer = startTimer()
        report("TIMER RUNNING", { id: timer.id, started: timer.started, issueId: timer.issueId })
        waitToBeKilled()
    }
}
