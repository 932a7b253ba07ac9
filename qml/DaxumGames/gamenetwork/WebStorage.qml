import QtQuick
import Daxum 4.0
import "WebStorageLogic.js" as Logic

// A key/value store with the surface of Storage whose data is also kept on the game
// network server: every value is stored locally at once, then written to the server one
// request at a time and merged with other devices' data by version times.
Item {
    id: webStorage
    visible: false

    property string databaseName: "defaultDBName"
    property bool perUserStore: true
    property bool inServerSync: false
    property bool initiallyInServerSync: false
    property bool initiallyInServerSyncOrError: false
    property string dataConflictStrategy: "serverDataMergesClientData"
    property var ignoredKeysForServerSyncMap
    property bool syncLocalValueToServerIfExistsLocallyButNotOnServer: true
    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    property bool clearAllLocallyAtStartup: false
    property bool clearAllAtStartup: false
    property alias logOutputStorageEnabled: webStorageInternal.logOutputStorageEnabled
    property alias webStorageInternal: webStorageInternal
    readonly property string __keyPrefix: databaseName + "_"
    readonly property string __internalDatbaseName: perUserStore ? databaseName : "_applicationStore" + databaseName
    readonly property string allKeysIdentifier: __keyPrefix + "___allKeys"
    readonly property string deletedEntryValueOnServer: Logic.deletedEntryValueOnServer
    readonly property string keyForOfflineStoredWriteQueue: Logic.keyForOfflineStoredWriteQueue
    // A request without an answer is sent again after this time at the latest.
    property alias __retryTimer: retryTimer

    signal writeConflict(var data)
    signal readValueFinished(var data)
    signal writeValueFinished(var data)
    signal clearValueFinished(var data)
    signal errorAndNotInitiallySynced()

    onInitiallyInServerSyncChanged: {
        console.debug("WebStorage: initiallyInServerSync changed to", initiallyInServerSync)
        initiallyInServerSyncOrError = initiallyInServerSync
    }
    onErrorAndNotInitiallySynced: initiallyInServerSyncOrError = true

    // The local value at once, also offline; undefined without a record or after clearValue.
    function getValue(key, callback) {
        const held = Logic.record(key)
        if (held === undefined || held === null || (held.metaData && held.metaData.deletedLocally))
            return undefined
        return held.data
    }

    // Hands the local value to callback(value) as getValue() returns it; a large value
    // comes later (see Storage.__readValue), callbacks in the order of the calls.
    function __readValue(key, callback) {
        webStorageInternal.__readValue(__getModifiedKey(key), held => {
            callback(held === undefined || held === null || (held.metaData && held.metaData.deletedLocally)
                     ? undefined : held.data)
        })
    }

    // Returns 1 when the value is stored locally (it then goes to the server), undefined
    // when it is not (a full disk: nothing is sent either).
    function setValue(key, value, callback) {
        if (value === undefined) {
            console.debug("ERROR: WebStorage: setValue() without a value is ignored for key:", key)
            return undefined
        }
        const modifiedKey = __getModifiedKey(key)
        let held = webStorageInternal.getValue(modifiedKey)
        if (held === undefined || held === null) {
            held = {"data": value, "metaData": {"inServerSync": false}}
        } else {
            const meta = held.metaData || {}
            if (initiallyInServerSync && meta.inServerSync === true && JSON.stringify(value) === JSON.stringify(held.data)) {
                console.debug("WebStorage: the value for setValue() is the same as already in sync - so no save request is sent for key:",
                              key)
                return 1
            }
            held.data = value
            meta.inServerSync = false
            held.metaData = meta
        }
        held.metaData.deletedLocally = value === Logic.deletedEntryValueOnServer
        if (!webStorageInternal.setValue(modifiedKey, held))
            return undefined
        if (!(ignoredKeysForServerSyncMap && ignoredKeysForServerSyncMap[key]))
            Logic.sendRequest({"action": "set_data", "key": modifiedKey, "value": value,
                               "ignoreToken": !perUserStore, "userCallback": callback})
        return 1
    }

    function clearValue(key, callback) {
        return setValue(key, Logic.deletedEntryValueOnServer, callback)
    }

    function clearAll() {
        const keys = getAllKeysLocal() || {}
        console.debug("WebStorage: clearAll() called, these are the current local keys:", JSON.stringify(keys))
        for (const key in keys) {
            console.debug("WebStorage: clearing this local key as part of clearAll:", key)
            clearValue(key)
        }
        clearAllKeys()
    }

    function clearAllLocally() {
        console.debug("WebStorage: clearAllLocally() called, these are the current local keys:",
                      JSON.stringify(getAllKeysLocal()))
        webStorageInternal.clearAll()
    }

    function synchWithServer() {
        if (!Logic.userAlreadyAuthenticated) {
            console.debug("WebStorage: synchWithServer() waits for the first authentication")
            return
        }
        getServerValue([allKeysIdentifier])
    }

    function getServerValue(keys, callback) {
        const list = Array.isArray(keys) ? keys : [__getModifiedKey(keys)]
        Logic.sendRequest(Logic.readRequest(list, callback))
    }

    function getMetaValue(key) {
        const held = Logic.record(key)
        return held ? held.metaData : undefined
    }

    function setMetaValue(key, metaData) {
        const held = Logic.record(key)
        if (held === undefined || held === null) {
            console.debug("ERROR: WebStorage: wanted to call setMetaValue for key", key, "and value",
                          JSON.stringify(metaData), "but no value in the the internal DB found!")
            return
        }
        Logic.storeRecord(key, held.data, metaData)
    }

    function getAllKeysLocal() {
        const held = Logic.record(allKeysIdentifier)
        return held ? held.data : undefined
    }

    function addToAllKeys(key, updatedAt) {
        const keys = getAllKeysLocal() || {}
        keys[__getModifiedKey(key)] = {"updatedAt": updatedAt}
        setValue(allKeysIdentifier, keys)
    }

    function removeFromAllKeys(key) {
        const keys = getAllKeysLocal()
        const modifiedKey = __getModifiedKey(key)
        if (!keys || !keys.hasOwnProperty(modifiedKey))
            return
        delete keys[modifiedKey]
        setValue(allKeysIdentifier, keys)
    }

    function clearAllKeys() {
        setValue(allKeysIdentifier, {})
    }

    function __clearValueLocally(key) {
        webStorageInternal.clearValue(__getModifiedKey(key))
        removeFromAllKeys(key)
    }

    function __getModifiedKey(key) {
        if (typeof key === "string" && key.indexOf(__keyPrefix) === 0)
            return key
        return __keyPrefix + key
    }

    function __getUnmodifiedKey(key) {
        return String(key).replace(__keyPrefix, "")
    }

    Storage {
        id: webStorageInternal
        databaseName: webStorage.__internalDatbaseName
    }

    Timer {
        id: retryTimer
        interval: 30000
        onTriggered: Logic.resumeSending()
    }

    Connections {
        target: webStorage.gameNetworkItem ? webStorage.gameNetworkItem : null
        ignoreUnknownSignals: true

        function onSynchAllStorages() {
            Logic.userGotAuthenticated()
        }
        function onClearAllStorages() {
            webStorage.clearAll()
        }
        function onClearAllStoragesLocally() {
            console.debug("WebStorage: clearAllStoragesLocally received of ZMGN")
            Logic.sendRequestQueue = []
            webStorage.clearAllLocally()
        }
        function onUserIdChangedOrAboutToChange() {
            webStorage.inServerSync = false
            webStorage.initiallyInServerSync = false
        }
        function onError(errorData) {
            if (!webStorage.initiallyInServerSync)
                webStorage.errorAndNotInitiallySynced()
        }
    }

    // The transport tells of requests that ended without an answer.
    Connections {
        target: webStorage.gameNetworkItem && webStorage.gameNetworkItem.api ? webStorage.gameNetworkItem.api : null
        ignoreUnknownSignals: true

        function onRequestDropped(request) {
            Logic.requestLost(request)
        }
        function onError(errorData) {
            Logic.requestLost(errorData ? errorData.serverRequest : undefined)
        }
        function onConnectionErrorChanged() {
            if (!webStorage.gameNetworkItem.api.connectionError)
                Logic.resumeSending()
        }
    }

    Component.onCompleted: Logic.initializeAfterAppStart()
}
