import QtQuick
import "jiratime.mjs" as JiraTime
import "jirareplies.mjs" as JiraReplies

// Start-up restore and the incremental synchronisation of the signed-in user's
// worklogs: updated and deleted worklogs since the load dates, page by page.
QtObject {
    id: sync

    required property var model
    required property var account
    required property var queries
    required property var actions
    // Upper bound of pages read for one issue's worklogs, or by id for one millisecond.
    property int maximumPages: 100
    // The most worklog ids Jira takes in one list request.
    readonly property int worklogListLimit: 1000

    function restoreAtStart() {
        // The caches are read while the account is restored (the secret store can take
        // a while to answer).
        model.readCache()
        if (account.restore()) {
            model._loggedIn = true
            model.loadCache(true)
            model.scheduleModelRefresh()
            loadData()
        }
        model._initialized = true
    }

    function loadData() {
        if (!model._loggedIn)
            return
        account.loadProfile((success, response, err) => {
            if (!success && account.storedPasswordRefused(err)) {
                account.signInAgain(err)
                return
            }
            startFirstSynchronisation()
        })
    }

    // The synchronisation of a start, a sign-in or a site switch: a failure is told as
    // that of a reload is, or the cached list would look current.
    function startFirstSynchronisation() {
        startSynchronisation(_reportFailure)
    }

    // Not after a sign-out: a refused password, for one, has signed the user out and
    // says so itself.
    function _reportFailure(response, err) {
        if (!model._loggedIn)
            return
        model._worklogsLoadFailed = true
        model.reloadWorkLogsFailed(response, err)
    }

    // The user's profile, which a start without a connection to Jira could not load:
    // it is asked for again by the next refresh or action that needs it, and once it
    // comes, what that start missed is loaded as well (failed(response, err) hears
    // when its worklogs still cannot be). callback(success, response, err). change: the
    // profile is a step of a change of worklogs.
    function withProfile(callback, failed, change) {
        if (model._profile) {
            callback(true, undefined, undefined)
            return
        }
        account.loadProfile((success, response, err) => {
            if (success) {
                if (_runningChain === 0)
                    startSynchronisation(failed)
            } else if (account.storedPasswordRefused(err)) {
                account.signInAgain(err)
            }
            callback(success, response, err)
        }, change)
    }

    // One synchronisation at a time: a reload asked for while one runs (the window is
    // activated during the first one after a sign-in) ends with it instead of asking
    // Jira for every page a second time. Each run has its number; 0 is none.
    property int _runningChain: 0
    property int _lastChain: 0
    // The run under way could not load the updated worklogs: a reload asked for after
    // that is not answered by it, but runs once it has ended (_reloadWhenEnded).
    property bool _chainMissedUpdates: false
    property bool _reloadWhenEnded: false

    // A sign-out or a site switch ends the synchronisation under way, whose replies go to
    // nobody: neither its indicator nor the failure of the last load stays for the next
    // account or site.
    function endSynchronisation() {
        _runningChain = 0
        model._reloadingWorklogs = false
        model._worklogsLoadFailed = false
    }

    function _beginChain() {
        _lastChain += 1
        _runningChain = _lastChain
        _chainMissedUpdates = false
        _reloadWhenEnded = false
        return _runningChain
    }

    // Whether the run was still the current one; it is over either way.
    function _endChain(chain) {
        if (chain !== _runningChain)
            return false
        _runningChain = 0
        return true
    }

    // Updated, then deleted worklogs, each whatever the outcome of the one before;
    // the favourites load beside them, and, once the user is known, the saves that
    // the end of the program cut short. failed(response, err), if given, hears when
    // the updated worklogs could not be loaded.
    function startSynchronisation(failed) {
        if (model._profile)
            actions.finishInterruptedSaves()
        const chain = _beginChain()
        const issues = _newIssueBatch()
        loadUpdatedWorklogs((success, response, err) => {
            if (success)
                model._worklogsLoadFailed = false
            else if (chain === _runningChain)
                _chainMissedUpdates = true
            if (!success && failed)
                failed(response, err)
            loadDeletedWorklogs(() => {
                const reloadNow = chain === _runningChain && _reloadWhenEnded
                const current = _endChain(chain)
                model.scheduleModelRefresh()
                model._initialDataLoaded = true
                if (reloadNow)
                    reload()
                else if (current)
                    model._reloadingWorklogs = false
            })
        }, issues)
        queries.loadFavouriteFilters(null)
        queries.loadFavouriteIssues(issues.asked)
    }

    // The issue loads of one synchronisation: the ids asked for (an object used as a
    // set) and those waiting until they fill a page or the worklogs are all read.
    function _newIssueBatch() {
        return { asked: {}, waiting: [] }
    }

    function reload() {
        console.debug("Reload worklogs")
        model._reloadingWorklogs = true
        if (_runningChain !== 0) {
            _reloadWhenEnded = _reloadWhenEnded || _chainMissedUpdates
            return
        }
        if (!model._profile) {
            withProfile((success, response, err) => {
                if (success)
                    return
                if (_runningChain === 0)
                    model._reloadingWorklogs = false
                _reportFailure(response, err)
            }, _reportFailure)
            return
        }
        const chain = _beginChain()
        loadUpdatedWorklogs((success, response, err) => {
            if (!success) {
                if (_endChain(chain))
                    model._reloadingWorklogs = false
                _reportFailure(response, err)
                return
            }
            model._worklogsLoadFailed = false
            loadDeletedWorklogs(() => {
                model.scheduleModelRefresh()
                if (_endChain(chain))
                    model._reloadingWorklogs = false
            })
        })
    }

    // The issues of all pages are asked for together, a page of them at a time (`issues`,
    // from _newIssueBatch(), when the caller shares it with other loads).
    function loadUpdatedWorklogs(callback, issues) {
        const batch = issues || _newIssueBatch()
        const since = model.lastWorklogUpdatedLoadDate.getTime()
        model.doRequest("GET", "/rest/api/2/worklog/updated", { since: since }, (status, response, err) => {
            const page = status === 200 ? JiraReplies.worklogChanges(response) : null
            if (!page) {
                console.debug("Error:", err)
                _loadWaitingIssues(batch, null)
                callback(false, response, model.replyError(status, err))
                return
            }
            loadWorklogs(page.ids, (success, listResponse, listErr) => {
                if (!success) {
                    _loadWaitingIssues(batch, null)
                    callback(false, listResponse, listErr)
                    return
                }
                if (_endsWhereItBegan(page, since)) {
                    _loadRestOfMillisecond(since, page.ids, batch, (restLoaded, restResponse, restErr) => {
                        if (!restLoaded) {
                            _loadWaitingIssues(batch, null)
                            callback(false, restResponse, restErr)
                            return
                        }
                        model.setLastWorklogUpdatedLoadDate(new Date(since + 1))
                        loadUpdatedWorklogs(callback, batch)
                    })
                    return
                }
                _moveForward(page.until, date => model.setLastWorklogUpdatedLoadDate(date))
                if (!page.lastPage && page.until > since) {
                    console.debug("Continue with next page...")
                    loadUpdatedWorklogs(callback, batch)
                } else {
                    _loadWaitingIssues(batch, () => callback(true, listResponse, listErr))
                }
            }, batch)
        })
    }

    // More changes in one millisecond than a page of the change feed holds (a bulk
    // import): every page then begins at that millisecond again, and the feed cannot
    // get past it.
    function _endsWhereItBegan(page, since) {
        return !page.lastPage && page.until === since
    }

    // The worklogs of such a millisecond past the feed's page, read by id: a bulk import
    // numbers its worklogs one after the other, so the ids following the page's highest
    // are asked for, a list page at a time, while they still hold worklogs changed in that
    // millisecond. callback(success, response, err).
    function _loadRestOfMillisecond(moment, pageIds, batch, callback) {
        console.debug("More changes at", moment, "than a page holds; reading the rest by id")
        const next = (afterId, pageIndex) => {
            const ids = []
            for (let id = afterId + 1; id <= afterId + worklogListLimit; ++id)
                ids.push(String(id))
            loadWorklogs(ids, (success, response, err) => {
                if (!success) {
                    callback(false, response, err)
                    return
                }
                const more = (JiraReplies.worklogList(response) || []).some(worklog => _changedAt(worklog) === moment)
                if (more && pageIndex + 1 < maximumPages)
                    next(afterId + worklogListLimit, pageIndex + 1)
                else
                    callback(true, response, err)
            }, batch)
        }
        const highest = _highestId(pageIds)
        if (isFinite(highest))
            next(highest, 0)
        else
            callback(true, [], undefined)
    }

    // The highest of the numeric ids (-Infinity for none). A page names any number of
    // ids: too many to spread into a call's arguments.
    function _highestId(ids) {
        let highest = -Infinity
        for (let index = 0; index < ids.length; ++index) {
            const id = Number(ids[index])
            if (id > highest)
                highest = id
        }
        return highest
    }

    function _changedAt(worklog) {
        return JiraTime.parseJiraDate(worklog.updated).getTime()
    }

    function loadDeletedWorklogs(callback) {
        const since = model.lastWorklogDeletedLoadDate.getTime()
        model.doRequest("GET", "/rest/api/2/worklog/deleted", { since: since }, (status, response, err) => {
            const page = status === 200 ? JiraReplies.worklogChanges(response) : null
            if (!page) {
                console.debug("Error:", err)
                callback(false)
                return
            }
            // The whole cache is one stored value: written once per page, and only
            // when the page removed something.
            let removed = 0
            for (const id of page.ids) {
                if (model._savedWorklogs[id] !== undefined) {
                    model.dropWorklog(id)
                    removed += 1
                }
            }
            if (removed > 0)
                model.saveWorklogs()
            // Past a millisecond with more deletions than a page holds: the feed would begin
            // there again for ever.
            _moveForward(_endsWhereItBegan(page, since) ? since + 1 : page.until,
                         date => model.setLastWorklogDeletedLoadDate(date))
            if (!page.lastPage && page.until >= since) {
                console.debug("Continue with next page...")
                loadDeletedWorklogs(callback)
            } else {
                callback(true)
            }
        })
    }

    // Without ids nothing is asked of Jira: the running timers' issues are still loaded.
    // The issues wait in `issues` (from _newIssueBatch()) when given, else load at once.
    function loadWorklogs(worklogIds, callback, issues) {
        if (worklogIds.length === 0 && model._profile) {
            _loadIssuesOf([], issues, () => callback(true, [], undefined))
            return
        }
        model.doRequest("POST", "/rest/api/2/worklog/list", { ids: worklogIds }, (status, response, err) => {
            const worklogs = status === 200 ? JiraReplies.worklogList(response) : null
            if (!worklogs) {
                console.debug("Error:", err)
                callback(false, response, model.replyError(status, err))
                return
            }
            if (!model._profile) {
                callback(false, response, new Error("Your Jira profile could not be loaded"))
                return
            }
            const issueIds = []
            let kept = 0
            for (const worklog of worklogs) {
                if (!isOwnWorklog(worklog))
                    continue
                worklog.tracking = false
                model.putWorklog(worklog)
                issueIds.push(String(worklog.issueId))
                kept += 1
            }
            if (kept > 0)
                model.saveWorklogs()
            console.debug("Parsed", kept, "user worklogs")
            _loadIssuesOf(issueIds, issues, () => callback(true, response, err))
        })
    }

    // The issues of the worklogs and of the running timers that are neither cached nor
    // asked for in this synchronisation: with a batch, asked for once they fill a page
    // (the rest when the worklogs are all read), else at once.
    function _loadIssuesOf(issueIds, batch, callback) {
        for (const id in model._unsavedWorklogs)
            issueIds.push(String(model._unsavedWorklogs[id].issueId))
        const waiting = batch || _newIssueBatch()
        const missing = queries.idsToAsk(issueIds, waiting.asked)
        if (missing.length === 0)
            console.debug("All issues already loaded, nothing to load for issues.")
        for (const id of missing)
            waiting.waiting.push(id)
        if (!batch) {
            _loadWaitingIssues(waiting, callback)
            return
        }
        const full = waiting.waiting.length - waiting.waiting.length % queries.issuePageSize
        queries.loadIssuesByPage(waiting.waiting.splice(0, full), callback)
    }

    function _loadWaitingIssues(batch, callback) {
        queries.loadIssuesByPage(batch.waiting.splice(0), callback || (() => {}))
    }

    // The signed-in user's worklog of the issue that started at that time (to the
    // second), if Jira has one: callback(success, worklog or null, response, err).
    // Jira Cloud lists only the worklogs around that start; Jira Server lists all. The
    // look-up is a step of the save or create that asks.
    function findOwnWorklog(issueId, started, callback) {
        withProfile((success, response, err) => {
            if (success)
                _findOwnWorklog(issueId, started, callback)
            else
                callback(false, null, response, err)
        }, null, true)
    }

    function _findOwnWorklog(issueId, started, callback) {
        const time = JiraTime.parseJiraDate(started).getTime()
        const query = { startedAfter: time - 60000, startedBefore: time + 60000 }
        const page = (startAt, pageIndex) => {
            query.startAt = startAt
            model.doRequest("GET", "/rest/api/2/issue/" + issueId + "/worklog", query, (status, response, err) => {
                if (status !== 200 || !response || !Array.isArray(response.worklogs)) {
                    console.debug("Error:", err)
                    callback(false, null, response, model.replyError(status, err))
                    return
                }
                const found = response.worklogs.find(worklog => {
                    const difference = JiraTime.parseJiraDate(worklog.started).getTime() - time
                    return isOwnWorklog(worklog) && Math.abs(difference) < 1000
                })
                const next = Number(response.startAt || 0) + response.worklogs.length
                const more = response.worklogs.length > 0 && next < Number(response.total)
                if (!found && more && pageIndex + 1 < maximumPages)
                    page(next, pageIndex + 1)
                else
                    callback(true, found || null, response, err)
            }, true)
        }
        page(0, 0)
    }

    // The signed-in user's own worklogs: by account id where Jira gives one (Cloud),
    // else by the user's key or name (Jira Server has no account ids).
    function isOwnWorklog(worklog) {
        const author = worklog ? worklog.author : undefined
        const profile = model._profile
        if (!author || !profile)
            return false
        if (author.accountId)
            return author.accountId === profile.accountId
        if (author.key && profile.key)
            return author.key === profile.key
        return !!author.name && author.name === profile.name
    }

    function _moveForward(until, setter) {
        const value = Number(until)
        if (isFinite(value) && value > 0)
            setter(new Date(value))
    }
}
