.pragma library
.import Daxum.impl 4.0 as Internal

// The user search of the user lists: the query sent for a field text, the private copy
// of a result, its paging record, and "Show more..." for the query whose result is shown.
//
// A view keeps one state object from newSearch() and calls:
//   start(gn, search, query)        first page of a new search; query from one of:
//     plainQuery(text)              the field text as it is, an empty one too
//     filterQuery(text, customDataOnly)  the filter form that also matches custom data
//   takeResult(gn, search, current) when the client's userSearchResult changes; returns
//                                   {users, pageMetaData}: the private copy and the paging
//                                   record to show (the current record when none is known)
//   pagingRecord(gn, current)       the client's record of the user search, or current
//                                   while the client has no paging records at all
//   loadMore(gn, search)            next page of the query that produced the shown result,
//                                   whatever the field holds now
//   copyOf(value)                   deep copy (JSON), undefined for undefined or null
// gn is the game network client (searchUser, loadMore, pageForRequestMetaData).

var searchAction = "search_user"

function newSearch() {
    return {"sent": undefined, "shown": undefined}
}

function plainQuery(text) {
    return text === undefined || text === null ? "" : String(text)
}

// An empty text with customDataOnly looks for ":", which every custom-data text holds;
// the service takes no empty parameter, so an empty query is one space.
function filterQuery(text, customDataOnly) {
    var wanted = plainQuery(text)
    if (wanted === "" && customDataOnly)
        wanted = ":"
    if (wanted === "")
        return " "
    return JSON.stringify(JSON.stringify({"filter": wanted}))
}

function start(gn, search, query) {
    search.sent = query
    gn.searchUser(query)
}

// Natively where the value is plain data (a result of hundreds of users costs the script a
// good part of a frame), through the script's JSON where it holds anything else.
function copyOf(value) {
    return value === undefined || value === null ? undefined : Internal.JsonValues.jsonCopy(value)
}

function pagingRecord(gn, current) {
    var paging = gn ? gn.pageForRequestMetaData : undefined
    return paging !== undefined && paging !== null ? paging[searchAction] : current
}

function takeResult(gn, search, current) {
    search.shown = search.sent
    return {"users": copyOf(gn ? gn.userSearchResult : undefined), "pageMetaData": pagingRecord(gn, current)}
}

// Nothing is asked before a result of this view's own search was shown.
function loadMore(gn, search) {
    if (search.shown === undefined)
        return
    gn.loadMore({"action": searchAction, "query": search.shown})
}
