import QtQuick
import "jiratime.mjs" as JiraTime
import "modelupdates.mjs" as ModelUpdates

// Timers and worklogs: start, save, create, change and delete, and discarding a timer.
QtObject {
    id: actions

    required property var model
    required property var queries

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
            description: ModelUpdates.worklogDescription(issue.key, worktime, ""),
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
                            callback(success, response, success ? err : model.replyError(status, err))
                        })
    }

    function save(tempId, issueId, started, timeSpentSeconds, comment) {
        keepComment(tempId, comment)
        addWorklog(issueId, started, timeSpentSeconds, comment, (success, response, err) => {
            if (!success) {
                model.saveWorklogFailed(response, err)
                return
            }
            removeRunningWorklog(tempId)
            queries.loadIssues([issueId], [], null)
            model.worklogSaved(tempId, response)
        })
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

    // The comment typed when stopping a timer is stored with it until the timer is
    // saved: a failed save offers it again.
    function keepComment(tempId, comment) {
        const timer = model._unsavedWorklogs[tempId]
        if (!timer || timer.comment === comment)
            return
        timer.comment = comment
        model.saveRunningTimers()
        model.scheduleModelRefresh()
    }

    function removeRunningWorklog(tempId) {
        delete model._unsavedWorklogs[tempId]
        model.saveRunningTimers()
        model.scheduleModelRefresh()
    }
}
