import QtQuick
import "jiratime.mjs" as JiraTime
import "modelupdates.mjs" as ModelUpdates

// Timers and worklogs: start, save, create, change and delete, and discarding a timer.
QtObject {
    id: actions

    required property var model
    required property var queries
    required property var sync

    // Timers whose save is under way, with the cache generation it started in: a
    // second save of one waits for the first. A sign-out ends the requests it cut
    // short without an answer; their saves are no longer under way.
    property var _savesUnderWay: ({})
    // The temporary ids of the timers and new worklogs whose save is under way; worked
    // out again when a save begins or ends and when the cache generation changes.
    readonly property var savingIds: _idsUnderWay(_saveChanges, model._generation)
    property int _saveChanges: 0
    // Creates whose reply did not say whether Jira made the worklog (no reply, a server
    // error, an unreadable reply), by issue and start: creating one of them again asks
    // Jira for it first instead of making it twice.
    property var _unclearCreates: ({})

    // tracking: a timer (true) or the placeholder of a worklog being created (false);
    // a placeholder is stored with what its create sends (sent), in the same write.
    function startTimer(tempId, issueId, tracking, sent) {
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
            description: ModelUpdates.worklogDescription(model.keyAtTimeFormat, issue.key, worktime, ""),
            imageSrc: issue.fields.issuetype ? issue.fields.issuetype.iconUrl : "",
            started: JiraTime.jiraTimestamp(now),
            worktime: worktime,
            timeSpent: "",
            timeSpentSeconds: 0,
            tracking: tracking,
            issueId: String(issueId),
            // Shown while the issue is not cached (after a sign-out that kept the timer).
            issueKey: String(issue.key)
        }
        if (sent)
            timer.saveInFlight = sent
        // Its row is in the list at once.
        model._unsavedWorklogs[tempId] = timer
        model.saveRunningTimers()
        model.worklogsModelChanged()
        model.scheduleModelRefresh()
    }

    // callback(success, response, err, status).
    function addWorklog(issueId, started, timeSpentSeconds, comment, callback) {
        _sendWorklog("POST", "/rest/api/2/issue/" + issueId + "/worklog", 201, started, timeSpentSeconds, comment,
                     callback)
    }

    // Changes a worklog in Jira; callback(success, response, err, status), as addWorklog's.
    function changeWorklog(worklogId, issueId, started, timeSpentSeconds, comment, callback) {
        _sendWorklog("PUT", "/rest/api/2/issue/" + issueId + "/worklog/" + worklogId, 200, started, timeSpentSeconds,
                     comment, callback)
    }

    // Sends a worklog's values; the worklog Jira answers with is kept as a saved one.
    function _sendWorklog(method, path, expectedStatus, started, timeSpentSeconds, comment, callback) {
        model.doRequest(method, path, { comment: comment, started: started, timeSpentSeconds: timeSpentSeconds },
                        (status, response, err) => {
                            const success = status === expectedStatus && model.isWorklog(response)
                            if (success)
                                _keepSaved(response)
                            else
                                console.debug(status === 400 ? "Error: Invalid input" : "Error:", status, err)
                            callback(success, response, success ? err : model.replyError(status, err), status)
                        }, true)
    }

    // A worklog as Jira has it goes into the cache as a saved one.
    function _keepSaved(worklog) {
        worklog.tracking = false
        model.putWorklogAndSave(worklog)
    }

    // Whether Jira said it will not take the request; any other failure leaves the
    // outcome unknown.
    function _refused(status) {
        return status >= 400 && status < 500
    }

    // What is sent to save a timer is kept with it ("saveInFlight") and stored before
    // it is sent. A failure that does not say Jira refused the worklog (no reply, a
    // server error, an unreadable reply) keeps that mark, noted as reported: the
    // worklog may exist, so the next save of the timer looks for it first and takes it
    // over instead of sending it twice.
    function save(tempId, issueId, started, timeSpentSeconds, comment) {
        if (_underWay(tempId)) {
            console.debug("The timer is being saved already:", tempId)
            return
        }
        _beginSave(tempId)
        const timer = model._unsavedWorklogs[tempId]
        if (!timer || !timer.saveInFlight) {
            // The comment is stored with what is sent, in one write.
            if (timer)
                timer.comment = comment
            _send(tempId, issueId, started, timeSpentSeconds, comment)
            model.scheduleModelRefresh()
            return
        }
        keepComment(tempId, comment)
        _findSent(tempId, issueId, timer.saveInFlight, (success, response, err) => {
            if (success)
                _send(tempId, issueId, started, timeSpentSeconds, comment)
            else
                _failed(tempId, response, err)
        }, comment)
    }

    // The worklog of an earlier save, found in Jira, is the timer's; a comment typed
    // since (where given) is sent to it.
    function _takeOver(tempId, issueId, worklog, comment) {
        if (comment === undefined || worklog.comment === comment) {
            _keepSaved(worklog)
            _saved(tempId, issueId, worklog)
            return
        }
        changeWorklog(worklog.id, issueId, worklog.started, worklog.timeSpentSeconds, comment,
                      (changed, response, err) => {
                          if (changed)
                              _saved(tempId, issueId, response)
                          else
                              _failed(tempId, response, err)
                      })
    }

    // Saves and creates that the end of the program cut short are finished with what
    // was sent then; saves whose failure was reported are only taken over if Jira has
    // them. A placeholder without a mark never had its create sent: it goes.
    function finishInterruptedSaves() {
        for (const tempId in model._unsavedWorklogs) {
            const timer = model._unsavedWorklogs[tempId]
            const sent = timer ? timer.saveInFlight : undefined
            if (_underWay(tempId))
                continue
            if (!sent) {
                if (!timer.tracking)
                    removeRunningWorklog(tempId)
                continue
            }
            if (!sent.reported) {
                save(tempId, timer.issueId, sent.started, sent.timeSpentSeconds, sent.comment)
                continue
            }
            _beginSave(tempId)
            _findSent(tempId, timer.issueId, sent, success => {
                _endSave(tempId)
                if (success)
                    _markSave(tempId, undefined)
            })
        }
    }

    function _underWay(tempId) {
        return _savesUnderWay[tempId] === model._generation
    }

    function _beginSave(tempId) {
        _savesUnderWay[tempId] = model._generation
        _saveChanges += 1
    }

    function _endSave(tempId) {
        delete _savesUnderWay[tempId]
        _saveChanges += 1
    }

    function _idsUnderWay(changes, generation) {
        return Object.keys(_savesUnderWay).filter(tempId => _savesUnderWay[tempId] === generation)
    }

    // Takes over the worklog of an earlier save if Jira has it, with the comment given;
    // else notFound(true), or notFound(false, response, err) when Jira could not be asked.
    function _findSent(tempId, issueId, sent, notFound, comment) {
        sync.findOwnWorklog(issueId, sent.started, (success, worklog, response, err) => {
            if (!success || !worklog) {
                notFound(success, response, err)
                return
            }
            console.debug("The timer's worklog reached Jira before:", worklog.id)
            _takeOver(tempId, issueId, worklog, comment)
        })
    }

    function _send(tempId, issueId, started, timeSpentSeconds, comment) {
        const sent = { started: started, timeSpentSeconds: timeSpentSeconds, comment: comment }
        _markSave(tempId, sent)
        _whenMarkKept(tempId, () => addWorklog(issueId, started, timeSpentSeconds, comment, (success, response, err, status) => {
            if (success) {
                _saved(tempId, issueId, response)
                return
            }
            sent.reported = true
            _markSave(tempId, _refused(status) ? undefined : sent)
            _failed(tempId, response, err)
        }))
    }

    function _saved(tempId, issueId, worklog) {
        _endSave(tempId)
        removeRunningWorklog(tempId)
        queries.reloadWrittenIssue(issueId)
        model.worklogSaved(tempId, worklog)
    }

    // The user is told. A placeholder whose create Jira refused goes, as after any
    // failed create; one whose create Jira could not take now keeps what it sends and is
    // tried again at the next start, after asking Jira whether it has it.
    function _failed(tempId, response, err) {
        _endSave(tempId)
        const record = model._unsavedWorklogs[tempId]
        if (record && !record.tracking) {
            const sent = record.saveInFlight
            if (!sent)
                removeRunningWorklog(tempId)
            else if (sent.reported)
                _markSave(tempId, { started: sent.started, timeSpentSeconds: sent.timeSpentSeconds,
                                    comment: sent.comment })
        }
        model.saveWorklogFailed(response, err)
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

    // The placeholder carries what its create sends ("saveInFlight", as a timer's save
    // does), stored before the request goes out: a create cut short by the end of the
    // program is finished at the next start. The reply removes the placeholder either way.
    function create(tempId, issueId, started, timeSpentSeconds, comment) {
        const sent = { started: started, timeSpentSeconds: timeSpentSeconds, comment: comment }
        startTimer(tempId, issueId, false, sent)
        _beginSave(tempId)
        const unclear = JSON.stringify([String(issueId), started])
        const send = () => _whenMarkKept(tempId, () => addWorklog(issueId, started, timeSpentSeconds, comment,
                                                                  (success, response, err, status) => {
            if (success)
                delete _unclearCreates[unclear]
            else if (!_refused(status))
                _unclearCreates[unclear] = true
            _created(tempId, issueId, success, response, err)
        }))
        if (!_unclearCreates[unclear]) {
            send()
            return
        }
        sync.findOwnWorklog(issueId, started, (success, worklog, response, err) => {
            if (!_underWay(tempId))
                return
            if (!success) {
                _created(tempId, issueId, false, response, err)
                return
            }
            delete _unclearCreates[unclear]
            if (!worklog) {
                send()
                return
            }
            console.debug("The worklog reached Jira before:", worklog.id)
            if (worklog.timeSpentSeconds === timeSpentSeconds && worklog.comment === comment) {
                _keepSaved(worklog)
                _created(tempId, issueId, true, worklog, "")
                return
            }
            // It is given what this create asks for.
            changeWorklog(worklog.id, issueId, started, timeSpentSeconds, comment,
                          (changed, response, err) => _created(tempId, issueId, changed, response, err))
        })
    }

    // The end of a create: the placeholder goes either way.
    function _created(tempId, issueId, success, response, err) {
        _endSave(tempId)
        removeRunningWorklog(tempId)
        if (!success) {
            model.createWorklogFailed(tempId, response, err)
            return
        }
        queries.reloadWrittenIssue(issueId)
        model.worklogCreated(tempId, response)
    }

    // The request goes once its mark is kept (at once unless the store refuses it),
    // and not when the cache was cleared or the user signed out meanwhile.
    function _whenMarkKept(tempId, send) {
        model.whenTimersKept(() => {
            if (_underWay(tempId))
                send()
        })
    }

    function update(worklogId, issueId, started, timeSpentSeconds, comment) {
        changeWorklog(worklogId, issueId, started, timeSpentSeconds, comment, (success, response, err) => {
            if (!success) {
                model.updateWorklogFailed(worklogId, response, err)
                return
            }
            model.scheduleModelRefresh()
            queries.reloadWrittenIssue(issueId)
            model.worklogUpdated(worklogId, response)
        })
    }

    // The issue is reloaded whatever the outcome: after a delete its time spent is less.
    function remove(issueId, worklogId) {
        model.doRequest("DELETE", "/rest/api/2/issue/" + issueId + "/worklog/" + worklogId, {},
                        (status, response, err) => {
                            queries.reloadWrittenIssue(issueId)
                            if (status === 204 || status === 404) {
                                if (status === 404)
                                    console.debug("Warning: Worklog to delete not found, ignoring error and removing from datamodel")
                                model.deleteWorklogFromCache(worklogId)
                                model.scheduleModelRefresh()
                                model.worklogDeleted(worklogId, response)
                                return
                            }
                            model.deleteWorklogFailed(response, model.replyError(status, err))
                        }, true)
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
