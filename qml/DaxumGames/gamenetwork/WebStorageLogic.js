.import Daxum 4.0 as Daxum
.import Daxum.impl 4.0 as Internal
.import "jQueryHelper.js" as JQueryHelper

// State and logic of one WebStorage (every importing item has its own copy). The
// functions reach the item as "webStorage" and its local database as
// "webStorageInternal", the ids of the importing document.

var sendRequestQueue = []
var currentlySendingRequest = undefined
var initialized = false
var userAlreadyAuthenticated = false
var queueRead = false

var deletedEntryValueOnServer = "_deleted_"
var keyForOfflineStoredWriteQueue = "_requestQueue"

function log() {
    console.debug(Array.prototype.slice.call(arguments).join(" "))
}

function isWrite(request) {
    return request.action === "set_data" || request.action === "set_user_data"
}

function isIndexWrite(request) {
    return isWrite(request) && request.key === webStorage.allKeysIdentifier
}

function textOf(value) {
    return JSON.stringify(value)
}

function copyOf(value) {
    return value === undefined ? undefined : Internal.JsonValues.jsonCopy(value)
}

// A server value is JSON text; anything else is taken as the plain string.
function parseServerValue(text) {
    if (typeof text !== "string")
        return text
    try {
        return Daxum.System.parseJson(text)
    } catch (error) {
        log("WebStorage: could not parse server value, as it probably was already parsed:", text)
        return text
    }
}

function record(key) {
    return webStorageInternal.getValue(webStorage.__getModifiedKey(key))
}

function storeRecord(key, data, metaData) {
    webStorageInternal.setValue(webStorage.__getModifiedKey(key), {"data": data, "metaData": metaData})
}

function inSyncLocally(metaData) {
    return !metaData || metaData.inServerSync === true
}

// ---- start-up and authentication

function readSendRequestQueueFromStorage() {
    if (queueRead)
        return
    queueRead = true
    const stored = webStorageInternal.getValue(keyForOfflineStoredWriteQueue)
    if (stored === undefined || !Array.isArray(stored))
        storeQueuePersistently()
    else
        sendRequestQueue = stored.concat(sendRequestQueue)
}

function initializeAfterAppStart() {
    if (webStorage.clearAllLocallyAtStartup)
        webStorage.clearAllLocally()
    initialized = true
    readSendRequestQueueFromStorage()
    if (userAlreadyAuthenticated)
        userGotAuthenticated()
    if (webStorage.clearAllAtStartup) {
        log("WebStorage: clearAllAtStartup is set, removing all keys on the server now")
        webStorage.clearAll()
    }
}

// Waiting writes keep their order: without a known index its read goes first and
// counts as this synchronisation; otherwise the first waiting request goes out and the
// index read waits behind the queue.
function userGotAuthenticated() {
    userAlreadyAuthenticated = true
    if (!initialized)
        return
    if (currentlySendingRequest === undefined && webStorage.getAllKeysLocal() === undefined) {
        sendRequestWithApi(indexReadRequest())
        return
    }
    if (currentlySendingRequest === undefined && sendRequestQueue.length > 0)
        sendRequestWithApi(sendRequestQueue.shift())
    webStorage.synchWithServer()
}

// ---- requests

function indexReadRequest() {
    return {"action": "get_data", "keys": [webStorage.allKeysIdentifier], "ignoreToken": !webStorage.perUserStore}
}

function readRequest(keys, callback) {
    return {"action": "get_data", "keys": keys, "ignoreToken": !webStorage.perUserStore, "userCallback": callback}
}

// Requests wait while one is outstanding, before completion and the first sign-in,
// and behind a request that is waiting to be sent again.
function sendRequest(request) {
    if (!initialized) {
        log("ERROR: WebStorage: sendRequest() called before initialized is true - reading it now")
        readSendRequestQueueFromStorage()
    }
    webStorage.inServerSync = false
    const waits = currentlySendingRequest !== undefined || !initialized || !userAlreadyAuthenticated
            || sendRequestQueue.length > 0
    if (waits) {
        // One index write waits at most: it carries the newest index, so that index
        // writes in a row do not answer each other with an older index.
        const waitingIndexWrite = isIndexWrite(request) ? sendRequestQueue.find(isIndexWrite) : undefined
        if (waitingIndexWrite)
            waitingIndexWrite.value = request.value
        else
            sendRequestQueue.push(request)
        storeQueuePersistently()
        return
    }
    if (isWrite(request) && webStorage.getAllKeysLocal() === undefined) {
        // The index must be known before the first write replaces it on the server.
        sendRequestQueue.push(request)
        sendRequestWithApi(indexReadRequest())
        return
    }
    sendRequestWithApi(request)
}

function sendRequestWithApi(request) {
    currentlySendingRequest = request
    storeQueuePersistently()
    request.callback = handleResponse
    const api = webStorage.gameNetworkItem.api
    if (isWrite(request)) {
        delete request.client_updated_at
        const held = record(request.key)
        if (held && held.metaData && held.metaData.updatedAt)
            request.client_updated_at = held.metaData.updatedAt
        api.setValue(request)
    } else {
        api.getValue(request)
    }
}

// The outstanding and the waiting writes, without callbacks and without the session token.
function storeQueuePersistently() {
    log("WebStorage: writing _requestQueue in storeQueuePersistently()")
    const writes = []
    if (currentlySendingRequest !== undefined && isWrite(currentlySendingRequest))
        writes.push(currentlySendingRequest)
    sendRequestQueue.forEach(request => {
        if (isWrite(request))
            writes.push(request)
    })
    const entries = writes.map(request => {
        const entry = copyOf(request)
        delete entry.token
        return entry
    })
    webStorageInternal.setValue(keyForOfflineStoredWriteQueue, entries)
}

// A request that ended without an answer goes back to the head of the queue and is
// sent again on the next sign-in, on reconnection or by the retry timer.
function requestLost(request) {
    if (request === undefined || request !== currentlySendingRequest)
        return
    log("WARNING: WebStorage: request got no answer, it is sent again later:", request.action, request.key || "")
    currentlySendingRequest = undefined
    sendRequestQueue.unshift(request)
    storeQueuePersistently()
    webStorage.inServerSync = false
    webStorage.__retryTimer.restart()
}

function resumeSending() {
    if (initialized && userAlreadyAuthenticated && currentlySendingRequest === undefined
            && sendRequestQueue.length > 0)
        sendRequestWithApi(sendRequestQueue.shift())
}

function handleResponse(request, response) {
    if (request !== currentlySendingRequest) {
        log("WebStorage: ignored the answer of a request that is sent again")
        return
    }
    const status = response ? response.status : undefined
    const data = response ? response.data : undefined
    if (status === "success") {
        if (isWrite(request))
            handleSetDataResponse(data)
        else
            handleGetDataResponse(request, data)
    } else if (status === "error") {
        log("ERROR: WebStorage: Response status was error", JSON.stringify(data), request.key || "")
        if (isWrite(request) && data && data.code === 160)
            recoverUnversionedWrite(request.key)
    } else {
        log("ERROR: WebStorage: unknown response status!")
    }
    currentlySendingRequest = undefined
    if (sendRequestQueue.length > 0) {
        sendRequestWithApi(sendRequestQueue.shift())
    } else {
        webStorage.inServerSync = true
        if (!webStorage.initiallyInServerSync)
            webStorage.initiallyInServerSync = true
        storeQueuePersistently()
    }
    if (typeof request.userCallback === "function")
        request.userCallback(data)
}

// A write without version hit a key that exists on the server: its value and version
// are read, and the pending local value is then resolved like a refused write.
function recoverUnversionedWrite(key) {
    const request = readRequest([key], undefined)
    request.recoverKey = key
    sendRequest(request)
}

// ---- write replies

// Notes the key's server version in `index`; whether that changed the index.
function noteInIndex(index, key, updatedAt) {
    if (key === webStorage.allKeysIdentifier || (index[key] && index[key].updatedAt === updatedAt))
        return false
    index[key] = {"updatedAt": updatedAt}
    return true
}

function updateIndexEntry(key, updatedAt) {
    const index = webStorage.getAllKeysLocal() || {}
    if (noteInIndex(index, key, updatedAt))
        webStorage.setValue(webStorage.allKeysIdentifier, index)
}

// The game hears of its own keys only, never of the index.
function handleSetDataResponse(data) {
    const key = data.key
    const gameKey = key !== webStorage.allKeysIdentifier
    const serverValue = parseServerValue(data.value)
    if (serverValue !== deletedEntryValueOnServer)
        updateIndexEntry(key, data.updated_at)
    let inSync = true
    const localValue = webStorage.getValue(key)
    const localText = textOf(localValue)
    if (data.value !== localText && textOf(data.value) !== localText) {
        log("WARNING: WebStorage conflict: server value not equal to local client one; server value:",
            data.value, "local value:", localText, "key:", key)
        inSync = false
        if (data.conflict === true) {
            const resolution = resolveConflict(key, localValue, serverValue, data.value)
            inSync = resolution.inSync
            data.mergedData = resolution.value
            if (gameKey)
                webStorage.writeConflict({"key": webStorage.__getUnmodifiedKey(key), "value": resolution.value,
                                          "clientValue": localValue, "serverValue": serverValue,
                                          "usedDataConflictStrategy": resolution.strategy})
        }
    } else {
        log("WebStorage: the received value from the key matches the one stored locally, thus this key is in sync now:", key)
    }
    if (serverValue === deletedEntryValueOnServer && localValue === undefined) {
        log("WebStorage: clearValue was successfully handled by the server for key", key)
        const held = record(key)
        if (held && held.metaData && held.metaData.deletedLocally)
            webStorage.__clearValueLocally(key)
        webStorage.clearValueFinished(data)
        return
    }
    webStorage.setMetaValue(key, {"inServerSync": inSync, "updatedAt": data.updated_at})
    if (serverValue !== deletedEntryValueOnServer && gameKey)
        webStorage.writeValueFinished({"key": webStorage.__getUnmodifiedKey(key), "value": webStorage.getValue(key)})
}

// Returns {value, inSync, strategy}; localValue is not changed (it is reported as the
// client's value).
function resolveConflict(key, localValue, serverValue, serverText) {
    const strategy = webStorage.dataConflictStrategy
    if (key === webStorage.allKeysIdentifier) {
        const merged = mergeIndexes(serverValue, localValue)
        webStorage.setValue(key, merged.index)
        merged.keysToRead.forEach(readKey => webStorage.getServerValue(readKey))
        return {"value": merged.index, "inSync": false, "strategy": strategy}
    }
    if (serverValue === deletedEntryValueOnServer) {
        if (localValue !== undefined)
            webStorage.setValue(key, localValue)
        return {"value": localValue, "inSync": false, "strategy": strategy}
    }
    const localMeta = webStorage.getMetaValue(key)
    let result
    let store = false
    switch (strategy) {
    case "serverDataMergesClientData":
        result = mergeClientAndServerData(copyOf(localValue), serverValue)
        store = textOf(result) === serverText
        break
    case "clientDataMergesServerData":
        result = mergeClientAndServerData(copyOf(serverValue), copyOf(localValue))
        break
    case "serverDataOverwritesClientData":
        result = serverValue
        store = true
        break
    case "clientDataOverwritesServerData":
        result = localValue
        break
    case "userResolve":
        return {"value": undefined, "inSync": false, "strategy": strategy}
    default:
        log("ERROR: WebStorage: unknown dataConflictStrategy value:", strategy)
        return {"value": undefined, "inSync": false, "strategy": strategy}
    }
    if (store)
        storeRecord(key, result, localMeta)
    else
        webStorage.setValue(key, result)
    return {"value": result, "inSync": store, "strategy": strategy}
}

// ---- read replies

function handleGetDataResponse(request, data) {
    // A refused index write (recoverKey) is resolved like any refused write.
    if (data && data.hasOwnProperty(webStorage.allKeysIdentifier) && request.recoverKey !== webStorage.allKeysIdentifier) {
        handleIndexRead(data[webStorage.allKeysIdentifier])
        return
    }
    handleKeyReads(data || {}, request.recoverKey)
}

function handleIndexRead(entry) {
    const serverKeys = parseServerValue(entry.value) || {}
    const serverUpdatedAt = entry.updated_at
    const localKeys = webStorage.getAllKeysLocal() || {}
    const indexMeta = webStorage.getMetaValue(webStorage.allKeysIdentifier)
    const indexPending = !inSyncLocally(indexMeta)
    if (indexPending) {
        // A local index change still waits to be written: keep it beside the server's
        // entries, and keep its version so that the waiting write is merged on the server.
        storeRecord(webStorage.allKeysIdentifier, mergeIndexes(serverKeys, localKeys).index, indexMeta)
    } else if (webStorage.getAllKeysLocal() === undefined || !indexMeta || indexMeta.updatedAt !== serverUpdatedAt) {
        storeRecord(webStorage.allKeysIdentifier, serverKeys, {"inServerSync": true, "updatedAt": serverUpdatedAt})
    }
    const keysToRead = Object.keys(serverKeys).filter(key => !localKeys[key]
                                                      || localKeys[key].updatedAt !== serverKeys[key].updatedAt)
    if (!indexPending)
        Object.keys(localKeys).filter(key => !serverKeys.hasOwnProperty(key)).forEach(dropOrUploadLocalKey)
    if (keysToRead.length > 0)
        webStorage.getServerValue(keysToRead)
    else
        log("WebStorage: no keys need to updated from server, all are in sync! serverKeys:",
            JSON.stringify(serverKeys), "localKeys:", JSON.stringify(localKeys))
}

// A key the local index lists and the server's does not.
function dropOrUploadLocalKey(key) {
    const held = record(key)
    const value = webStorage.getValue(key)
    if (value !== undefined && held.metaData) {
        if (held.metaData.inServerSync === true)
            webStorage.__clearValueLocally(key)
        else if (webStorage.syncLocalValueToServerIfExistsLocallyButNotOnServer)
            webStorage.setValue(key, value)
        else
            webStorage.__clearValueLocally(key)
    } else if (held && held.metaData && held.metaData.deletedLocally) {
        webStorage.__clearValueLocally(key)
    } else {
        log("ERROR: WebStorage: key listed in the local index has no local record:", key)
    }
}

// Returns the merged value, or undefined where the strategy leaves the key to the
// application (the local value is then kept).
function mergedByStrategy(localValue, serverValue) {
    switch (webStorage.dataConflictStrategy) {
    case "serverDataMergesClientData":
        return mergeClientAndServerData(copyOf(localValue), serverValue)
    case "clientDataMergesServerData":
        return mergeClientAndServerData(copyOf(serverValue), copyOf(localValue))
    case "serverDataOverwritesClientData":
        return serverValue
    case "clientDataOverwritesServerData":
        return localValue
    default:
        return undefined
    }
}

// The keys of one read reply are handled in one pass: their records are read at once,
// the index is read once, and what only needs storing is stored together before
// readValueFinished is emitted for each key, in the order of the reply.
function handleKeyReads(data, recoverKey) {
    const keys = Object.keys(data)
    const reading = {"records": webStorageInternal.__getValues(keys), "index": webStorage.getAllKeysLocal() || {},
                     "indexChanged": false, "stored": [], "finished": []}
    for (const key of keys)
        handleKeyRead(key, data[key], recoverKey === key, reading)
    if (reading.stored.length > 0)
        webStorageInternal.__setValues(reading.stored)
    if (reading.indexChanged)
        webStorage.setValue(webStorage.allKeysIdentifier, reading.index)
    reading.finished.forEach(finished => webStorage.readValueFinished(finished))
}

// `reading` holds the records read before, the index and what is stored or emitted
// after the reply's keys were handled.
function handleKeyRead(key, entry, recovering, reading) {
    if (entry.value === null || entry.value === undefined) {
        log("WebStorage: the server holds no value for key", key)
        return
    }
    const serverValue = parseServerValue(entry.value)
    const serverUpdatedAt = entry.updated_at
    const held = reading.records[key]
    const localMeta = held ? held.metaData : undefined
    const localValue = held === undefined || held === null || (localMeta && localMeta.deletedLocally) ? undefined : held.data
    const inSync = inSyncLocally(localMeta)
    if (recovering && !inSync && localValue !== undefined) {
        recoverConflict(key, localValue, serverValue, entry)
        return
    }
    if (serverValue === deletedEntryValueOnServer) {
        log("ERROR: WebStorage: the received value from the server was _deleted_ - this means a wrong entry existed in the allKeys")
        if (inSync)
            webStorage.clearValue(key)
        return
    }
    let newData = localValue
    let newMeta = localMeta
    let changed = false
    let writeBack = false
    let unresolved = false
    if (localValue === undefined || textOf(localValue) !== textOf(serverValue)) {
        if (!inSync) {
            log("WARNING: WebStorage: the server value would have been different than the client value, but the clientValue is currently not in sync!, serverValue:",
                entry.value, "clientValue:", textOf(localValue))
        } else if (localValue === undefined) {
            newData = serverValue
            changed = true
        } else {
            newData = mergedByStrategy(localValue, serverValue)
            unresolved = newData === undefined
            if (unresolved) {
                // Left to the application: the local value stays, marked as not in sync.
                newData = localValue
                newMeta = {"inServerSync": false, "updatedAt": localMeta ? localMeta.updatedAt : undefined}
            }
            writeBack = !unresolved && textOf(newData) !== textOf(serverValue)
            changed = true
        }
    }
    if (!localMeta || localMeta.updatedAt !== serverUpdatedAt) {
        if (noteInIndex(reading.index, key, serverUpdatedAt))
            reading.indexChanged = true
        if (inSync && !unresolved)
            newMeta = {"inServerSync": true, "updatedAt": serverUpdatedAt}
        changed = true
    }
    if (changed && writeBack) {
        // A write-back carries the version just read, so the server takes it unless the
        // key changed there once more.
        storeRecord(key, newData, newMeta)
        webStorage.setValue(key, newData)
    } else if (changed) {
        reading.stored.push([key, {"data": newData, "metaData": newMeta}])
    }
    reading.finished.push({"key": key, "value": newData})
}

function recoverConflict(key, localValue, serverValue, entry) {
    const held = record(key)
    storeRecord(key, held.data, {"inServerSync": false, "updatedAt": entry.updated_at})
    updateIndexEntry(key, entry.updated_at)
    if (textOf(localValue) === textOf(serverValue)) {
        webStorage.setMetaValue(key, {"inServerSync": true, "updatedAt": entry.updated_at})
        return
    }
    const resolution = resolveConflict(key, localValue, serverValue, entry.value)
    if (resolution.inSync)
        webStorage.setMetaValue(key, {"inServerSync": true, "updatedAt": entry.updated_at})
    webStorage.writeConflict({"key": webStorage.__getUnmodifiedKey(key), "value": resolution.value,
                              "clientValue": localValue, "serverValue": serverValue,
                              "usedDataConflictStrategy": resolution.strategy})
}

// ---- merging

// Version times: date and time in UTC, optional seconds and fraction, an optional
// offset that is subtracted; what follows (such as "Z") is ignored. NaN when unparsable.
function parseISO8601String(text) {
    const match = /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2})(\.\d+)?)?(?:([+-])(\d{2}):?(\d{2}))?/.exec(String(text))
    if (!match)
        return NaN
    const milliseconds = match[7] ? Math.round(parseFloat("0" + match[7]) * 1000) : 0
    let time = Date.UTC(+match[1], +match[2] - 1, +match[3], +match[4], +match[5], match[6] ? +match[6] : 0,
                        milliseconds)
    if (match[8]) {
        const offset = (+match[9] * 60 + +match[10]) * 60000
        time -= match[8] === "+" ? offset : -offset
    }
    return time
}

// The server's index wins unless the local entry is later; keys whose newer value only
// the server has are returned in keysToRead.
function mergeIndexes(serverIndex, localIndex) {
    const index = copyOf(serverIndex) || {}
    const keysToRead = []
    const local = localIndex || {}
    Object.keys(index).forEach(key => {
        if (!local.hasOwnProperty(key))
            keysToRead.push(key)
    })
    Object.keys(local).forEach(key => {
        if (!index.hasOwnProperty(key)) {
            index[key] = local[key]
            return
        }
        const localTime = parseISO8601String(local[key] && local[key].updatedAt)
        const serverTime = parseISO8601String(index[key] && index[key].updatedAt)
        if (isNaN(localTime) || isNaN(serverTime) || localTime === serverTime)
            return
        if (localTime > serverTime)
            index[key] = local[key]
        else
            keysToRead.push(key)
    })
    return {"index": index, "keysToRead": keysToRead}
}

// The second argument wins.
function mergeClientAndServerData(clientData, serverData) {
    if (clientData === null || clientData === undefined)
        return serverData
    return JQueryHelper.jQuery.extend(true, clientData, serverData)
}
