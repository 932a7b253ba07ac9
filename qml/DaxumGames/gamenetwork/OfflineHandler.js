.pragma library
.import Daxum 4.0 as Daxum
.import Daxum.impl 4.0 as Internal

// The offline queue of the game network client: write requests that failed are kept,
// in the order made, and sent again after the next sign-in or when the connection
// returns. Read requests are asked again when needed and never kept. Every write
// request is on disk from the moment it is made until it is answered (the client's
// offlineStore, one row per request), so that neither a crash nor a server that never
// answers loses it; its row's id travels with the request, outside its JSON text. The
// functions take the client (gn), which holds the queue as offlineSendingQueue.

var requestsToStore = ["login", "authenticate", "update_user_identifier", "update_credentials", "submit_score",
    "add_score", "add_achievement_progress", "create_challenge", "accept_challenge", "update_user",
    "disconnect_device", "delete_user", "delete_user_facebook_data", "save_level", "play_level", "download_level",
    "rate_level", "delete_level", "send_message"]

// Fields with a password or a social-network token: such requests stay in memory for
// the run and are never written to the store.
var secretFields = ["credentials", "old_credentials", "new_credentials", "oauth_token"]

// Stamped anew each time a request is sent.
var sendingStamps = ["token", "timestamp", "requestTimeStamp"]

// Where earlier versions stored the whole queue as one JSON array; moved to the
// offline store at start.
var storageKey = "offlineSendingQueue"

function isWriteRequest(request) {
    return requestsToStore.indexOf(request.action) >= 0
}

function carriesSecret(request) {
    return secretFields.some(function(field) { return request[field] !== undefined })
}

// A copy as it is kept: no callback (a function cannot be stored) and no sending stamps.
function keptCopy(request) {
    var copy = Internal.JsonValues.jsonCopy(request)
    sendingStamps.forEach(function(field) { delete copy[field] })
    if (request.storedId !== undefined)
        markStored(copy, request.storedId)
    return copy
}

// A copy for the queue of this run: as kept, with the caller's callback, so that the caller
// learns the reply when the request goes again (a copy loaded from the store has none).
function queuedCopy(request) {
    var copy = keptCopy(request)
    if (typeof request.callback === "function")
        copy.callback = request.callback
    return copy
}

function markStored(request, id) {
    Object.defineProperty(request, "storedId", {"value": id, "configurable": true})
    return request
}

// Stores a write request that is not stored yet, unless it carries a secret (such
// requests stay in memory for the run). Returns the request.
function keep(gn, request) {
    if (gn.initialized && request.storedId === undefined && isWriteRequest(request) && !carriesSecret(request))
        markStored(request, gn.offlineStore.append(JSON.stringify(keptCopy(request))))
    return request
}

// Whether the request is on disk, if it is kept at all.
function isStored(gn, request) {
    return request.storedId === undefined || request.storedId <= gn.offlineStore.writtenUpTo
}

// The request was answered: it is stored no more.
function release(gn, request) {
    if (request.storedId === undefined)
        return
    gn.offlineStore.remove(request.storedId)
    delete request.storedId
}

function sameRequest(first, second) {
    return JSON.stringify(keptCopy(first)) === JSON.stringify(keptCopy(second))
}

function initializeAfterAppStart(gn) {
    var older = gn.userStorage.getValue(storageKey)
    var rows = gn.offlineStore.load((older || []).map(function(request) { return JSON.stringify(request) }))
    if (older !== undefined)
        gn.userStorage.clearValue(storageKey)
    gn.offlineSendingQueue = rows.map(function(row) { return markStored(Daxum.System.parseJson(row.request), row.id) })
}

// errorData: a connection error (code 1) or an error reply (code 2). A request judged
// unrecoverable (discardErrorRequest) is dropped.
function handleConnectionError(gn, errorData, discardErrorRequest) {
    if (errorData.code === 2) {
        console.debug("ERROR: ZMGN: error received from GameNetwork Server! \nrequest that failed:",
                      gn.redactedText(errorData.serverRequest), "\nresponse with error info:",
                      gn.redactedText(errorData.serverResponse))
        if (gn.errorReportingLevel >= 1)
            gn.showServerErrorBox(errorData.serverResponse)
    } else if (errorData.code === 1 && gn.errorReportingLevel >= 2 && errorData.firstTimeConnectionErrorOccured) {
        gn.showConnectionErrorBox()
    }
    if (discardErrorRequest) {
        console.debug("ERROR: OfflineHandler: the request is unrecoverable - continue sending the next requests in the queue and discard it")
        return
    }
    var queue = gn.offlineSendingQueue
    var failed = errorData.serverRequest
    if (failed && isWriteRequest(failed))
        queue.push(keep(gn, queuedCopy(failed)))
    gn.api.getSendRequestQueue().forEach(function(request) {
        if (isWriteRequest(request))
            queue.push(keep(gn, queuedCopy(request)))
    })
    gn.api.clearSendRequestQueue()
    gn.offlineSendingQueue = queue
}

// Whether the transport has the stored request on its way already (the probe that is
// out, or one waiting in its send queue): the same stored row, the same write.
function isUnderWay(gn, request) {
    if (request.storedId === undefined)
        return false
    return [gn.api.currentlySendingRequest].concat(gn.api.getSendRequestQueue()).some(function(other) {
        return !!other && other.storedId === request.storedId
    })
}

// probe: the request that was tried again while offline and has just been answered;
// its copy in the queue is not sent a second time, nor is the copy of a request the
// transport has on its way. The requests stay stored until they are answered.
function sendStoredRequests(gn, probe) {
    var queue = gn.offlineSendingQueue
    gn.offlineSendingQueue = []
    if (probe) {
        var index = queue.findIndex(function(request) { return sameRequest(request, probe) })
        if (index >= 0)
            queue.splice(index, 1)
    }
    queue.forEach(function(request) {
        if (!isUnderWay(gn, request))
            gn.api.sendRequest(request)
    })
}
