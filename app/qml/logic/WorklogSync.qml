import QtQuick
import "jirareplies.mjs" as JiraReplies

// Start-up restore and the incremental synchronisation of the signed-in user's
// worklogs: updated and deleted worklogs since the load dates, page by page.
QtObject {
    id: sync

    required property var model
    required property var account
    required property var queries

    function restoreAtStart() {
        if (account.restore()) {
            model._loggedIn = true
            model.loadCache()
            model.scheduleModelRefresh()
            loadData()
        }
        model._initialized = true
    }

    function loadData() {
        if (!model._loggedIn)
            return
        account.loadProfile(() => startSynchronisation())
    }

    // Updated, then deleted worklogs, each whatever the outcome of the one before;
    // the favourites load beside them.
    function startSynchronisation() {
        loadUpdatedWorklogs(() => {
            loadDeletedWorklogs(() => {
                model.scheduleModelRefresh()
                model._initialDataLoaded = true
            })
        })
        queries.loadFavouriteFilters(null)
        queries.loadFavouriteIssues()
    }

    function reload() {
        console.debug("Reload worklogs")
        model._reloadingWorklogs = true
        loadUpdatedWorklogs((success, response, err) => {
            if (!success) {
                model._reloadingWorklogs = false
                model.reloadWorkLogsFailed(response, err)
                return
            }
            loadDeletedWorklogs(() => {
                model.scheduleModelRefresh()
                model._reloadingWorklogs = false
            })
        })
    }

    function loadUpdatedWorklogs(callback) {
        const since = model.lastWorklogUpdatedLoadDate.getTime()
        model.doRequest("GET", "/rest/api/2/worklog/updated", { since: since }, (status, response, err) => {
            const page = status === 200 ? JiraReplies.worklogChanges(response) : null
            if (!page) {
                console.debug("Error:", err)
                callback(false, response, model.replyError(status, err))
                return
            }
            loadWorklogs(page.ids, (success, listResponse, listErr) => {
                if (!success) {
                    callback(false, listResponse, listErr)
                    return
                }
                _moveForward(page.until, date => model.setLastWorklogUpdatedLoadDate(date))
                if (!page.lastPage && page.until > since) {
                    console.debug("Continue with next page...")
                    loadUpdatedWorklogs(callback)
                } else {
                    callback(true, listResponse, listErr)
                }
            })
        })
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
            _moveForward(page.until, date => model.setLastWorklogDeletedLoadDate(date))
            if (!page.lastPage && page.until > since) {
                console.debug("Continue with next page...")
                loadDeletedWorklogs(callback)
            } else {
                callback(true)
            }
        })
    }

    function loadWorklogs(worklogIds, callback) {
        model.doRequest("POST", "/rest/api/2/worklog/list", { ids: worklogIds }, (status, response, err) => {
            const worklogs = status === 200 ? JiraReplies.worklogList(response) : null
            if (!worklogs) {
                console.debug("Error:", err)
                callback(false, response, model.replyError(status, err))
                return
            }
            if (!model._profile) {
                callback(false, response, err)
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
            for (const id in model._unsavedWorklogs)
                issueIds.push(String(model._unsavedWorklogs[id].issueId))
            const missing = issueIds.filter((id, index) => issueIds.indexOf(id) === index && !model.hasIssue(id))
            if (missing.length === 0) {
                console.debug("All issues already loaded, nothing to load for issues.")
                callback(true, response, err)
                return
            }
            queries.loadIssues(missing, [], () => callback(true, response, err))
        })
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
