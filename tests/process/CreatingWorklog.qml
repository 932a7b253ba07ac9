import QtQuick

// The first run of the process test of an application killed while it creates a
// worklog from the editor: the worklog is created on a cached issue, and the process
// is killed while the create is on its way.
WexaProcessCase {
    name: "CreatingWorklog"

    function test_createdUntilKilled() {
        signIn()
        const issueId = Object.keys(main.dataModel.issues)[0]
        const tempId = main.logic.createTempWorklogId()
        const start = new Date(Date.now() - 2 * 3600 * 1000)
        // Off the whole minute: no demo worklog starts at the same time.
        start.setSeconds(17, 0)
        const started = start.toISOString().replace("Z", "+0000")
        main.logic.createWorklog(tempId, issueId, started, 600, "created once")
        verify(main.dataModel.runningTimers[tempId], "the placeholder is shown")
        report("WORKLOG CREATING", { id: tempId, started: started, issueId: issueId })
        waitToBeKilled()
    }
}
