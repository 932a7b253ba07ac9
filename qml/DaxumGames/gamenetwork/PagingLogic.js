.pragma library

// The paging entry of a list the server sends page by page (leaderboards, user search).

// Writes a list reply's paging into the entry; its other fields stay.
function writeReply(entry, data, perSinglePage) {
    entry.page = data.page
    entry.perPage = data.per_page
    entry.totalCount = data.total_count
    entry.showLoadMoreButton = data.total_count > data.per_page * data.page
    entry.perSinglePage = perSinglePage
    entry.lastUpdated = String(Date.now())
    entry.pos = data.pos
    entry.value = data.value
}
