import QtQuick

// The first run of the process test of an application ended by SIGTERM right after
// an action: a cached worklog is changed, reported once the data model has it, and
// the process is ended while the cache is being written.
WexaProcessCase {
    name: "UpdatedWorklog"

    function test_changedUntilTerminated() {
        signIn()
        const cached = main.dataModel._savedWorklogs
        const worklog = cached[Object.keys(cached)[0]]
        main.logic.updateWorklog(worklog.id, worklog.issueId, worklog.started, 4320, "changed before SIGTERM")
        tryVerify(() => main.dataModel._savedWorklogs[worklog.id].timeSpentSeconds === 4320, 15000)
        report("WORKLOG UPDATED", { id: worklog.id, issueId: worklog.issueId, started: worklog.started })
        waitToBeKilled()
    }
}
