import QtQuick
import Daxum
import "jql.mjs" as Jql
import "jirareplies.mjs" as JiraReplies

// Issue loads into the issue cache, text search and JQL queries, favourite filters
// and the load of the favourite issues.
QtObject {
    id: queries

    required property var model
    // "/rest/api/3/search/jql" on Jira Cloud, "/rest/api/2/search" on Jira Server.
    property string searchEndpoint: cloudSearchEndpoint
    readonly property string cloudSearchEndpoint: "/rest/api/3/search/jql"
    readonly property string serverSearchEndpoint: "/rest/api/2/search"
    readonly property color starColor: typeof viewHelper !== "undefined" && viewHelper ? viewHelper.jiraYellow : "#FFAB00"
    // Upper bound of pages read for one query.
    property int maximumPages: 100
    // Issues asked for per page by issue loads: the most Jira gives, lowered to what a
    // reply shows the site allows (Jira shortens a page past its cap without an error).
    readonly property int largestIssuePage: 1000
    property int issuePageSize: largestIssuePage
    // The most issue ids Jira Cloud's search takes in reconcileIssues (more fail the search).
    readonly property int reconcileLimit: 50
    // The text search or JQL query the search results are for: a reply to an earlier
    // one, come late, is not shown, even one for the same text (on the site before a
    // switch). Each search has its number, which the search worker's reply carries.
    property var _currentSearch: null
    property int _searches: 0

    // Whether the site may have the other search than searchEndpoint: Jira reached with
    // basic authentication (a Jira Server, or Jira Cloud with an API token). Jira Cloud
    // through OAuth has its own search only.
    property bool otherSearchPossible: false

    // searchEndpoint answered that it is not there (the Server search gone, 410, or the
    // Cloud search missing, 404) and the other search worked: the site is Jira Cloud
    // (cloud) or a Jira Server, whatever was known of it.
    signal otherSearchWorked(bool cloud)

    onSearchEndpointChanged: issuePageSize = largestIssuePage

    // Every page of a JQL search: nextPageToken on Jira Cloud, startAt on Jira Server.
    // callback(success, issues, response, err). With a pageSize, pages of that many
    // issues are asked for (Jira's default otherwise), at most what the site allows,
    // which issuePageSize learns. Jira Cloud's search shows the issues of reconcileIds
    // as they are now, not as its index may still have them.
    function search(jql, callback, pageSize, reconcileIds) {
        _search(jql, callback, pageSize, reconcileIds || [], searchEndpoint, null)
    }

    // notThere: the reply {status, response, err} with which searchEndpoint said it is not
    // there, when this is the other search, tried once; it is the failure reported when
    // the other search does not work either.
    function _search(jql, callback, pageSize, reconcileIds, endpoint, notThere) {
        const collected = []
        const page = (pageIndex, cursor) => {
            // Jira Server's search takes the expansions as a list.
            const expand = endpoint === serverSearchEndpoint ? ["renderedFields"] : "renderedFields"
            const body = { jql: jql, expand: expand, fields: ["*all"] }
            if (cursor.nextPageToken)
                body.nextPageToken = cursor.nextPageToken
            if (cursor.startAt)
                body.startAt = cursor.startAt
            if (pageSize > 0)
                body.maxResults = pageSize
            if (reconcileIds.length > 0 && endpoint === cloudSearchEndpoint)
                body.reconcileIssues = reconcileIds.map(Number)
            model.doRequest("POST", endpoint, body, (status, response, err) => {
                const reply = { status: status, response: response, err: err }
                const other = pageIndex === 0 && !notThere ? _otherSearch(status, endpoint) : ""
                if (other !== "") {
                    _search(jql, callback, pageSize, reconcileIds, other, reply)
                    return
                }
                const result = status === 200 ? JiraReplies.searchPage(response) : null
                if (!result) {
                    console.debug("Error:", err)
                    const failed = pageIndex === 0 && notThere ? notThere : reply
                    callback(false, collected, failed.response, model.replyError(failed.status, failed.err))
                    return
                }
                if (pageIndex === 0 && notThere)
                    otherSearchWorked(endpoint === cloudSearchEndpoint)
                for (const issue of result.issues)
                    collected.push(issue)
                if (pageSize > 0) {
                    pageSize = _allowedPageSize(pageSize, response, result)
                    issuePageSize = Math.min(issuePageSize, pageSize)
                }
                if (result.next && pageIndex + 1 < maximumPages)
                    page(pageIndex + 1, result.next)
                else
                    callback(true, collected, response, err)
            })
        }
        page(0, {})
    }

    // The search to try when the first reply of a search says that its endpoint is not
    // there: the Server search gone (410) or the Cloud search missing (404); "" for none.
    // What is known of the site changes only once the other search has worked: a single
    // 404 of a Jira Cloud site changes nothing.
    function _otherSearch(status, endpoint) {
        if (!otherSearchPossible)
            return ""
        if (status === 410 && endpoint === serverSearchEndpoint)
            return cloudSearchEndpoint
        if (status === 404 && endpoint === cloudSearchEndpoint)
            return serverSearchEndpoint
        return ""
    }

    // The page size a reply shows the site allows: Jira Server says it in maxResults,
    // Jira Cloud gives fewer issues than asked for on a page that is not the last.
    function _allowedPageSize(asked, response, result) {
        const allowed = Number(response.maxResults)
        if (allowed > 0 && allowed < asked)
            return allowed
        if (result.next && response.issues.length > 0 && response.issues.length < asked)
            return response.issues.length
        return asked
    }

    // callback(success, issues, err); no request when no valid id or key is given.
    // reconcile: their worklogs were just written, which Jira Cloud's search may not show yet.
    function loadIssues(issueIds, issueKeys, callback, reconcile) {
        const reconcileIds = reconcile ? Jql.validIds(issueIds) : []
        if (reconcileIds.length > reconcileLimit) {
            _loadReconciledBatches(reconcileIds, issueKeys, [], callback)
            return
        }
        const jql = Jql.issueQuery(issueIds, issueKeys)
        if (jql === "") {
            if (callback)
                callback(true, [], undefined)
            return
        }
        search(jql, (success, issues, response, err) => {
            if (success) {
                console.debug("Loaded", issues.length, "issues")
                model.mergeIssues(issues)
            }
            if (callback)
                callback(success, success ? issues : response, err)
        }, issuePageSize, reconcileIds)
    }

    // Issues to reconcile, reconcileLimit at a time, one search after the other (the keys
    // with the first); callback(success, issues, err) after the last or the first failure.
    function _loadReconciledBatches(issueIds, issueKeys, loaded, callback) {
        const batch = issueIds.slice(0, reconcileLimit)
        const rest = issueIds.slice(batch.length)
        loadIssues(batch, issueKeys, (success, result, err) => {
            if (success) {
                for (const issue of result)
                    loaded.push(issue)
            }
            if (success && rest.length > 0)
                _loadReconciledBatches(rest, [], loaded, callback)
            else if (callback)
                callback(success, success ? loaded : result, err)
        }, true)
    }

    // An issue after a write of its worklogs, with the time spent as it is now.
    function reloadWrittenIssue(issueId) {
        loadIssues([issueId], [], null, true)
    }

    // The valid ids among `ids` that are neither cached nor in `asked` (an object used
    // as a set), each once; they are added to `asked`.
    function idsToAsk(ids, asked) {
        const result = []
        for (const id of Jql.validIds(ids)) {
            if (asked[id] || model.hasIssue(id))
                continue
            asked[id] = true
            result.push(id)
        }
        return result
    }

    // Issue loads of one page each, one after the other; callback() after the last.
    function loadIssuesByPage(issueIds, callback) {
        if (issueIds.length === 0) {
            callback()
            return
        }
        const page = issueIds.slice(0, issuePageSize)
        loadIssues(page, [], () => loadIssuesByPage(issueIds.slice(page.length), callback))
    }

    // Whether the search worker's reply for the search numbered `search` is to be shown.
    function isCurrentSearch(search) {
        return !!_currentSearch && _currentSearch.number === search
    }

    function _beginSearch(type, query) {
        _searches += 1
        _currentSearch = { type: type, query: query, number: _searches }
        return _searches
    }

    function clearSearchResults() {
        _currentSearch = null
        model.searchWorklogsModel = []
    }

    // The rows shown stay until the next answer; a text search for another text that is
    // still out is answered into nothing.
    function searchTextChanged(text) {
        if (!!_currentSearch && _currentSearch.type === "search" && _currentSearch.query !== text)
            _currentSearch = null
    }

    function searchAction(query) {
        console.debug("Search issues with query:", query)
        const number = _beginSearch("search", query)
        model.doRequest("GET", "/rest/api/2/issue/picker", { query: query, showSubTasks: true, currentJQL: "" },
                        (status, response, err) => {
                            if (status === 200 && JiraReplies.isPickerResult(response)) {
                                model._syncSearchModel({ action: "syncSearchModel", type: "search", query: query,
                                                         search: number, data: { result: response } })
                                return
                            }
                            model.issuesSearched(query)
                            model.searchIssuesFailed(query, response, model.replyError(status, err))
                        })
    }

    function queryAction(jql) {
        console.debug("Search issues with jql:", JSON.stringify(jql))
        const number = _beginSearch("jql", jql)
        model.searchWorklogsModel = []
        search(jql, (success, issues, response, err) => {
            if (!success) {
                model.issuesQueried(jql)
                model.queryIssuesFailed(jql, response, err)
                return
            }
            model.mergeIssues(issues)
            model._syncSearchModel({ action: "syncSearchModel", type: "jql", query: jql, search: number, data: issues })
        })
    }

    function loadIssueAction(issueId) {
        console.debug("Load issue:", issueId)
        if (Jql.validIds([issueId]).length === 0) {
            model.loadIssueFailed(String(issueId), undefined, "Error: Invalid issue id")
            return
        }
        loadIssues([issueId], [], (success, result, err) => {
            if (success)
                model.issueLoaded(String(issueId))
            else
                model.loadIssueFailed(String(issueId), result, err)
        })
    }

    function loadIssueByKeyAction(key) {
        console.debug("Load issues for key:", key)
        if (Jql.validKeys([key]).length === 0) {
            model.loadIssueByKeyFailed(String(key), undefined, "Error: Invalid issue key")
            return
        }
        model._pendingKey = String(key)
        loadIssues([], [key], (success, result, err) => {
            if (success)
                return
            model._pendingKey = ""
            model.loadIssueByKeyFailed(String(key), result, err)
        })
    }

    function loadFavouriteFilters(callback) {
        model.doRequest("GET", "/rest/api/2/filter/favourite", {}, (status, response, err) => {
            const filters = status === 200 ? JiraReplies.favouriteFilters(response) : null
            const success = filters !== null
            if (success) {
                model._favoriteFilters = filters.map(filter => ({
                    text: filter.name, cat: qsTranslate("DataModel", "Starred"), icon: IconType.star,
                    iconColor: starColor, jql: filter.jql
                }))
            } else {
                console.debug("Error:", err)
            }
            if (callback)
                callback(success, response, err)
        })
    }

    // The favourites not cached yet, nor asked for in the same synchronisation (`asked`).
    function loadFavouriteIssues(asked) {
        loadIssues(idsToAsk(model.favorites.favoriteIssues, asked || {}), [], null)
    }
}
