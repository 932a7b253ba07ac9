import QtQuick
import "jiratime.mjs" as JiraTime

// Timers and worklogs: start, save, create, change and delete, and discarding a timer.
QtObject {
    id: actions

    required property var model
    required property var queries
    required property var sync

    // Timers whose save is under way: a second save of one waits for the first.
    property var _savesUnderWay: ({})

    // A save cut short by the end of the program is finished once the user's profile
    // is known again (start-up, sign-in).
    property Connections _profileLoads: Connections {
        target: actions.model
        function onUserProfileChanged() {
            if (actions.model.userProfile)
                actions.finishInterruptedSaves()
        }
    }

    // tracking: a timer (true) or the placeholder of a worklog being created (false).
    function startTimer(tempId, issueId, tracking) {
        const issue = model._issues[issueId]
        if (!issue) {
            console.debug("Cannot start a timer on an issue that is not loaded:", issueId)
            return
        }
        const now = new Date()
        const worktime = JiraTime.localTime(now)
        const timer = {
            id: tempId,
            title: issue.fields.summary,
            description: "<b>" + issue.key + "</b> at " + worktime,
            imageSrc: issue.fields.issuetype ? issue.fields.issuetype.iconUrl : "",
            started: JiraTime.jiraTimestamp(now),
            worktime: worktime,
            timeSpent: "",
            timeSpentSeconds: 0,
            tracking: tracking,
            issueId: String(issueId)
        }
        model._unsavedWorklogs[tempId] = timer
        model.saveRunningTimers()
        model.worklogsModel.unshift(timer)
        model.worklogsModelChanged()
        // A refresh computed before the timer existed may still be on its way; the
        // next one has the timer again.
        model.scheduleModelRefresh()
    }

    // callback(success, response, err, status).
    function addWorklog(issueId, started, timeSpentSeconds, comment, callback) {
        model.doRequest("POST", "/rest/api/2/issue/" + issueId + "/worklog",
                        { comment: comment, started: started, timeSpentSeconds: timeSpentSeconds },
                        (status, response, err) => {
                            const success = status === 201 && model.isWorklog(response)
                            if (success) {
                                response.tracking = false
                                model.putWorklogAndSave(response)
                            } else {
                                console.debug("Error:", err)
                            }
                            callback(success, response, success ? err : model.replyError(status, err), status)
                        })
    }

    // What is sent to save a timer is kept with it ("saveInFlight") and stored before
    // it is sent. A failure that does not say Jira refused the worklog (no reply, a
    // server error, an unreadable reply) keeps that mark: the worklog may exist, so
    // the next save of the timer looks for it first and takes it over instead of
    // sending it twice.
    function save(tempId, issueId, started, timeSpentSeconds, comment) {
        if (_savesUnderWay[tempId]) {
            console.debug("The timer is being saved already:", tempId)
            return
        }
        _savesUnderWay[tempId] = true
        const timer = model._unsavedWorklogs[tempId]
        if (!timer || !timer.saveInFlight) {
            _send(tempId, issueId, started, timeSpentSeconds, comment)
            return
        }
        sync.findOwnWorklog(issueId, timer.saveInFlight.started, (success, worklog, response, err) => {
            if (!success) {
                delete _savesUnderWay[tempId]
                model.saveWorklogFailed(response, err)
            } else if (worklog) {
                console.debug("The timer's worklog reached Jira before:", worklog.id)
                worklog.tracking = false
                model.putWorklogAndSave(worklog)
                _saved(tempId, issueId, worklog)
            } else {
                _send(tempId, issueId, started, timeSpentSeconds, comment)
            }
        })
    }

    function _send(tempId, issueId, started, timeSpentSeconds, comment) {
        _markSave(tempId, { started: started, timeSpentSeconds: timeSpentSeconds, comment: comment })
        addWorklog(issueId, started, timeSpentSeconds, comment, (success, response, err, status) => {
            if (success) {
                _saved(tempId, issueId, response)
                return
            }
            delete _savesUnderWay[tempId]
            if (status >= 400 && status < 500)
                _markSave(tempId, undefined)
            model.saveWorklogFailed(response, err)
        })
    }

    function _saved(tempId, issueId, worklog) {
        delete _savesUnderWay[tempId]
        removeRunningWorklog(tempId)
        queries.loadIssues([issueId], [], null)
        model.worklogSaved(tempId, worklog)
    }

    function _markSave(tempId, sent) {
        const timer = model._unsavedWorklogs[tempId]
        if (!timer)
            return
        if (sent)
            timer.saveInFlight = sent
        else
            delete timer.saveInFlight
        model.saveRunningTimers()
    }

    // Sends again, or takes over, the saves that were on their way when the program
    // ended, with what was sent then.
    function finishInterruptedSaves() {
        for (const tempId in model._unsavedWorklogs) {
            const timer = model._unsavedWorklogs[tempId]
            const sent = timer ? timer.saveInFlight : undefined
            if (sent && !_savesUnderWay[tempId])
                save(tempId, timer.issueId, sent.started, sent.timeSpentSeconds, sent.comment)
        }
    }

    function create(tempId, issueId, started, timeSpentSeconds, comment) {
        startTimer(tempId, issueId, false)
        addWorklog(issueId, started, timeSpentSeconds, comment, (success, response, err) => {
            removeRunningWorklog(tempId)
            if (!success) {
                model.createWorklogFailed(tempId, response, err)
                return
            }
            queries.loadIssues([issueId], [], null)
            model.worklogCreated(tempId, response)
        })
    }

    function update(worklogId, issueId, started, timeSpentSeconds, comment) {
        model.doRequest("PUT", "/rest/api/2/issue/" + issueId + "/worklog/" + worklogId,
                        { comment: comment, started: started, timeSpentSeconds: timeSpentSeconds },
                        (status, response, err) => {
                            if (status !== 200 || !model.isWorklog(response)) {
                                console.debug(status === 400 ? "Error: Invalid input" : "Error:", status, err)
                                model.updateWorklogFailed(worklogId, response, model.replyError(status, err))
                                return
                            }
                            response.tracking = false
                            model.putWorklogAndSave(response)
                            model.scheduleModelRefresh()
                            queries.loadIssues([issueId], [], null)
                            model.worklogUpdated(worklogId, response)
                        })
    }

    function remove(issueId, worklogId) {
        model.doRequest("DELETE", "/rest/api/2/issue/" + issueId + "/worklog/" + worklogId, {},
                        (status, response, err) => {
                            if (status === 204 || status === 404) {
                                if (status === 404)
                                    console.debug("Warning: Worklog to delete not found, ignoring error and removing from datamodel")
                                model.deleteWorklogFromCache(worklogId)
                                model.scheduleModelRefresh()
                                model.worklogDeleted(worklogId, response)
                                return
                            }
                            queries.loadIssues([issueId], [], null)
                            model.deleteWorklogFailed(response, model.replyError(status, err))
                        })
    }

    function removeRunningWorklog(tempId) {
        delete model._unsavedWorklogs[tempId]
        model.saveRunningTimers()
        model.scheduleModelRefresh()
    }
}
