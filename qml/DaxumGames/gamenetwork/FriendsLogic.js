.pragma library
.import "PagingLogic.js" as Paging
.import Daxum.impl 4.0 as Internal

// The game network client's friends, friend requests, user search and messages.
// The functions take the client (gn).

var searchAction = "search_user"

function registerResponseHandlers(gn) {
    var handlers = gn.responseHandlers
    handlers["get_friends"] = function(request, response) {
        gn.friends = response.data.friends
    }
    handlers[searchAction] = function(request, response) {
        takeSearchPage(gn, response.data)
    }
    handlers["inbox"] = function(request, response) {
        gn.inboxEntries = newestFirst(response.data.conversations || [])
    }
    handlers["get_messages"] = function(request, response) {
        gn.invites = openInvitations(response.data.messages || [])
    }
}

function showFriendList(gn) {
    gn.api.getFriends()
    if (gn.friendsView)
        gn.friendsView.visible = true
    else
        console.debug("ERROR: DaxumGameNetwork: no friendListDelegate set, but showFriendList is called")
}

// A reply handler that calls back (success) and logs the reply of a failure after the warning.
function reportingHandler(warning, callback) {
    return function(request, response) {
        var success = response.status === "success"
        if (!success)
            console.debug(warning, JSON.stringify(response))
        if (typeof callback === "function")
            callback(success)
    }
}

// Missing ids, 0, negative ones and texts that are no number name nobody.
function sendFriendRequest(gn, userId, text, callback) {
    if (!(Number(userId) > 0)) {
        console.debug("Invalid userId given:", userId)
        if (typeof callback === "function")
            callback(false)
        return
    }
    gn.api.sendFriendRequest(userId, text, reportingHandler("Warning, can't add friend:", callback))
}

function sendFriendResponse(gn, userId, callback) {
    gn.api.sendFriendResponse(userId, reportingHandler("Warning, can't send response:", callback))
}

function removeFriend(gn, userId, callback) {
    gn.api.sendUnFriendMessage(userId, reportingHandler("Warning, can't send response:", callback))
}

// A new search starts from page 1: the paging entry of the last search is dropped.
function searchUser(gn, query) {
    if (gn.pageForRequestMetaData && gn.pageForRequestMetaData[searchAction] !== undefined) {
        var paging = copyOfPaging(gn)
        delete paging[searchAction]
        gn.pageForRequestMetaData = paging
    }
    gn.api.searchUser(query, 1, gn.defaultPerPageCount)
}

function loadMoreSearchResults(gn, request) {
    var entry = gn.pageForRequestMetaData ? gn.pageForRequestMetaData[searchAction] : undefined
    if (entry)
        gn.api.searchUser(request.query, entry.page + 1, entry.perPage)
    else
        gn.api.searchUser(request.query, 2, gn.defaultPerPageCount)
}

// The paging entry is stored first, so that a view reading it on the result's change
// sees the page the result belongs to.
function takeSearchPage(gn, data) {
    var paging = copyOfPaging(gn)
    var entry = paging[searchAction] || {}
    Paging.writeReply(entry, data, gn.defaultPerPageCount)
    paging[searchAction] = entry
    gn.pageForRequestMetaData = paging
    var found = data.friends || []
    if (data.page > 1 && Array.isArray(gn.userSearchResult))
        gn.userSearchResult = gn.userSearchResult.concat(found)
    else
        gn.userSearchResult = found
}

function copyOfPaging(gn) {
    var copy = {}
    var paging = gn.pageForRequestMetaData
    for (var key in paging)
        copy[key] = paging[key]
    return copy
}

function messageTime(conversation) {
    var time = conversation.last_message ? Date.parse(conversation.last_message.timestamp) : NaN
    return isNaN(time) ? 0 : time
}

function newestFirst(conversations) {
    return stableSorted(conversations, function(a, b) { return messageTime(b) - messageTime(a) })
}

// Invitations others sent, at most one per sender: the first that is not closed, so a
// closed invitation does not hide a later open one.
function openInvitations(messages) {
    var senders = {}
    return messages.filter(function(message) {
        if (message.type !== "invite" || message.sent_by_me || (message.data && message.data.closed === true))
            return false
        var sender = message.user ? String(message.user.id) : ""
        if (senders[sender])
            return false
        senders[sender] = true
        return true
    })
}

// In place: confirmed friends, then "pending", then "requested", then everybody else;
// within one status by the server's position. Natively: a search result holds hundreds.
function sortUserListByStatusAndName(userList) {
    Internal.UserLists.sortByStatusAndPosition(userList)
}

// A copy sorted by compare; equal elements keep their order.
function stableSorted(list, compare) {
    var indexed = list.map(function(element, index) { return {"element": element, "index": index} })
    indexed.sort(function(a, b) { return compare(a.element, b.element) || a.index - b.index })
    return indexed.map(function(entry) { return entry.element })
}
