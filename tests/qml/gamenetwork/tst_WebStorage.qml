import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../qml/DaxumGames/gamenetwork"
import "../../../qml/DaxumGames/gamenetwork/WebStorageLogic.js" as Logic

// The cloud key/value store against the game network emulator: key names, values of
// every kind, the write queue across restarts and lost replies, clearing, conflicts
// under each strategy and the merge of the key index with another device's.
TestCase {
    id: testCase
    name: "WebStorage"

    property var client: null
    property int storeCount: 0
    property string storeName
    property int annId: 0

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: clientComponent
        GameNetworkStandIn {}
    }

    Component {
        id: storageComponent
        WebStorage {}
    }

    Component {
        id: gameNetworkComponent
        DaxumGameNetwork {}
    }

    function initTestCase() {
        verify(emulator.start(false, true))
    }

    function cleanupTestCase() {
        emulator.stop()
    }

    // One emulator for all cases, emptied before each; the demo game is seeded again.
    function init() {
        emulator.control("POST", "reset")
        emulator.control("DELETE", "faults")
        annId = emulator.control("POST", "seed", {
            "games": [{"id": emulator.demoGameId, "secret": emulator.demoSecret}],
            "users": [{"ref": "ann", "deviceIds": ["device-a"]}]}).users.ann
        client = createTemporaryObject(clientComponent, testCase)
        client.connectTo(emulator)
        storeCount++
        storeName = "store" + storeCount
    }

    function createStorage(properties) {
        const storage = createTemporaryObject(storageComponent, testCase,
                                              Object.assign({"databaseName": storeName, "gameNetworkItem": client},
                                                            properties || {}))
        verify(storage !== null)
        return storage
    }

    function signIn(storage) {
        client.signIn("device-a")
        tryVerify(() => storage.initiallyInServerSync, 10000)
        tryVerify(() => storage.inServerSync, 10000)
    }

    function keyRequests() {
        return emulator.control("GET", "requests").filter(entry => entry.action !== "login")
    }

    function serverRecord(key) {
        const reply = keyRequests()
        for (let i = reply.length - 1; i >= 0; --i) {
            const entry = reply[i]
            if (entry.reply && entry.reply.status === "success" && entry.reply.data.key === key)
                return entry.reply.data
        }
        return undefined
    }

    // Another device's value and index, seeded on the server for ann or the given user.
    function seedRecords(records, indexTime, user) {
        const owner = user || annId
        const index = {}
        const specs = records.map(record => {
            index[storeName + "_" + record.key] = {"updatedAt": record.updatedAt}
            return {"user": owner, "key": storeName + "_" + record.key, "value": record.value,
                    "updatedAt": record.updatedAt}
        })
        specs.push({"user": owner, "key": storeName + "____allKeys", "value": JSON.stringify(index),
                    "updatedAt": indexTime})
        emulator.control("POST", "seed", {"records": specs})
    }

    // The game network client itself, signed out, on the given device.
    function createGameNetwork(deviceId) {
        const gameNetwork = createTemporaryObject(gameNetworkComponent, testCase, {
            "gameId": emulator.demoGameId, "secret": emulator.demoSecret,
            "hostingUrl": emulator.address + "/api/", "autoLogin": false})
        verify(gameNetwork !== null)
        gameNetwork.clearAllUserData()
        gameNetwork.user.userId = 0
        gameNetwork.user.authenticationToken = ""
        gameNetwork.user.deviceId = deviceId
        return gameNetwork
    }

    function test_game_network_client_drives_the_store() {
        const bobId = emulator.control("POST", "seed", {
            "users": [{"ref": "bob", "email": "bob@example.org", "password": "bobs-password"}]}).users.bob
        seedRecords([{"key": "coins", "value": "5", "updatedAt": "2030-01-01T10:00:00Z"}], "2030-01-01T10:00:00Z")
        seedRecords([{"key": "gems", "value": "7", "updatedAt": "2030-01-01T10:00:00Z"}], "2030-01-01T10:00:00Z", bobId)
        const gameNetwork = createGameNetwork("device-a")
        const storage = createStorage({"gameNetworkItem": gameNetwork})
        storage.setValue("level", 3)

        // The sign-in sends the waiting write and reads ann's data.
        gameNetwork.authenticateLocalPlayer()
        tryVerify(() => storage.initiallyInServerSync && storage.inServerSync, 10000)
        compare(storage.getValue("coins"), 5)
        tryVerify(() => serverRecord(storeName + "_level") !== undefined, 10000)
        compare(serverRecord(storeName + "_level").value, "3")
        compare(storage.getValue("gems"), undefined)

        // An e-mail sign-in into bob's account while signed in: the store leaves the
        // synchronised state and reads bob's data.
        gameNetwork.loginEmailUser("bob@example.org", "bobs-password")
        tryVerify(() => gameNetwork.user.userId === bobId, 10000)
        tryVerify(() => storage.initiallyInServerSync && storage.inServerSync, 10000)
        compare(storage.getValue("gems"), 7)

        // Clearing the user's data clears the store's local copy.
        gameNetwork.clearAllUserData()
        compare(storage.getValue("gems"), undefined)
        compare(storage.getAllKeysLocal(), undefined)
    }

    function test_game_network_client_reports_a_failed_first_sync() {
        const gameNetwork = createGameNetwork("device-a")
        const storage = createStorage({"gameNetworkItem": gameNetwork})
        const failed = createTemporaryObject(spyComponent, testCase, {"target": storage, "signalName": "errorAndNotInitiallySynced"})
        emulator.control("POST", "faults", {"action": "get_user_data", "fault": "drop"})
        gameNetwork.authenticateLocalPlayer()
        tryVerify(() => storage.initiallyInServerSyncOrError, 10000)
        verify(failed.count > 0)
        verify(!storage.initiallyInServerSync)

        // Once the server answers again, the next synchronisation of the client completes it.
        emulator.control("DELETE", "faults")
        gameNetwork.sync()
        tryVerify(() => storage.initiallyInServerSync && storage.inServerSync, 15000)
    }

    function test_key_names() {
        const storage = createStorage({"databaseName": "defaultDBName"})
        compare(storage.allKeysIdentifier, "defaultDBName____allKeys")
        compare(storage.__getModifiedKey(12), "defaultDBName_12")
        compare(storage.__getModifiedKey("defaultDBName_score"), "defaultDBName_score")
        compare(storage.__getUnmodifiedKey("defaultDBName_score"), "score")
        compare(storage.__internalDatbaseName, "defaultDBName")
        const shared = createStorage({"databaseName": "defaultDBName", "perUserStore": false})
        compare(shared.__internalDatbaseName, "_applicationStore" + "defaultDBName")
    }

    function test_merge_data() {
        const server = [10, {"key1": "value2", "key3": 3, "boolKey1": false}, [1, 2, {"inArrayServerKey": "hi"}],
                        {"key1": "value2", "key3": 3, "array1": [1, 2, 3, 4]}]
        const client = [20, {"key1": "value1", "key2": 2, "boolKey1": true},
                        [3, 4, 5, 6, 7, {"inArrayClientKey": "myClient"}], {"key1": "value1", "key2": 2, "array1": [5, 6]}]
        return [
            {"tag": "numbers", "server": server[0], "client": client[0], "serverWins": 10, "clientWins": 20},
            {"tag": "objects", "server": server[1], "client": client[1],
             "serverWins": {"key1": "value2", "key2": 2, "boolKey1": false, "key3": 3},
             "clientWins": {"key1": "value1", "key2": 2, "boolKey1": true, "key3": 3}},
            {"tag": "arrays", "server": server[2], "client": client[2],
             "serverWins": [1, 2, {"inArrayServerKey": "hi"}, 6, 7, {"inArrayClientKey": "myClient"}],
             "clientWins": [3, 4, 5, 6, 7, {"inArrayClientKey": "myClient"}]},
            {"tag": "nested arrays", "server": server[3], "client": client[3],
             "serverWins": {"key1": "value2", "key2": 2, "array1": [1, 2, 3, 4], "key3": 3},
             "clientWins": {"key1": "value1", "key2": 2, "array1": [5, 6, 3, 4], "key3": 3}},
            {"tag": "no client value", "server": {"a": 1}, "client": null, "serverWins": {"a": 1}, "clientWins": {"a": 1}},
        ]
    }

    function test_merge(data) {
        const copy = value => JSON.parse(JSON.stringify(value))
        compare(Logic.mergeClientAndServerData(copy(data.client), copy(data.server)), data.serverWins)
        if (data.client !== null)
            compare(Logic.mergeClientAndServerData(copy(data.server), copy(data.client)), data.clientWins)
    }

    function test_index_merge_by_version_times() {
        const merged = Logic.mergeIndexes(
            {"a": {"updatedAt": "2030-01-01T10:00:00Z"}, "b": {"updatedAt": "2030-01-01T10:00:00Z"},
             "c": {"updatedAt": "2030-01-01T12:00:00+0200"}, "s": {"updatedAt": "2030-01-01T10:00:00Z"}},
            {"a": {"updatedAt": "2030-01-01T11:00:00Z"}, "b": {"updatedAt": "2030-01-01T09:59:59.500Z"},
             "c": {"updatedAt": "2030-01-01T10:00:00Z"}, "l": {"updatedAt": "2030-01-01T10:00:00Z"}})
        compare(merged.index.a.updatedAt, "2030-01-01T11:00:00Z")
        compare(merged.index.b.updatedAt, "2030-01-01T10:00:00Z")
        // Equal to the millisecond once the offset is subtracted: the server's entry.
        compare(merged.index.c.updatedAt, "2030-01-01T12:00:00+0200")
        compare(merged.index.l.updatedAt, "2030-01-01T10:00:00Z")
        // Newer or only on the server: read, since the merged index shows no difference later.
        compare(merged.keysToRead.sort(), ["b", "s"])
    }

    function test_values_come_back_from_the_server_data() {
        return [
            {"tag": "false", "value": false, "back": false},
            {"tag": "0", "value": 0, "back": 0},
            {"tag": "empty string", "value": "", "back": ""},
            {"tag": "null", "value": null, "back": null},
            {"tag": "object", "value": {"a": [1, {"b": true}]}, "back": {"a": [1, {"b": true}]}},
            {"tag": "string spelling a number", "value": "123", "back": 123},
            {"tag": "string spelling true", "value": "true", "back": true},
            {"tag": "plain string", "value": "hello", "back": "hello"},
        ]
    }

    function test_values_come_back_from_the_server(data) {
        const storage = createStorage()
        signIn(storage)
        storage.setValue("k", data.value)
        compare(storage.getValue("k"), data.value)
        tryVerify(() => storage.inServerSync, 10000)
        const sent = keyRequests().filter(entry => entry.action === "set_user_data")[0].request
        compare(sent.key, storeName + "_k")
        compare(sent.value, typeof data.value === "string" ? data.value : JSON.stringify(data.value))
        compare(Object.keys(storage.getAllKeysLocal()), [storeName + "_k"])

        storage.clearAllLocally()
        compare(storage.getValue("k"), undefined)
        storage.synchWithServer()
        tryVerify(() => storage.inServerSync, 10000)
        compare(storage.getValue("k"), data.back)
        compare(storage.getMetaValue("k").inServerSync, true)
    }

    function test_undefined_is_no_value() {
        const storage = createStorage()
        signIn(storage)
        const before = keyRequests().length
        storage.setValue("k", undefined)
        wait(200)
        compare(storage.getValue("k"), undefined)
        compare(keyRequests().length, before)
    }

    function test_write_before_sign_in_survives_a_restart() {
        let storage = createStorage()
        storage.setValue("early", 5)
        compare(storage.getValue("early"), 5)
        wait(100)
        compare(emulator.control("GET", "requests").length, 0)
        const stored = storage.webStorageInternal.getValue("_requestQueue")
        compare(stored.length, 1)
        compare(stored[0].key, storeName + "_early")
        storage.destroy()
        wait(0)

        storage = createStorage()
        signIn(storage)
        const actions = keyRequests().map(entry => entry.action + ":" + (entry.request.key || entry.request.keys))
        compare(actions.slice(0, 2), ["get_user_data:" + storeName + "____allKeys", "set_user_data:" + storeName + "_early"])
        compare(serverRecord(storeName + "_early").value, "5")
        compare(storage.webStorageInternal.getValue("_requestQueue"), [])
        verify(storage.getAllKeysLocal().hasOwnProperty(storeName + "_early"))
    }

    function test_clear_value() {
        const storage = createStorage()
        const cleared = createTemporaryObject(spyComponent, testCase, {"target": storage, "signalName": "clearValueFinished"})
        signIn(storage)
        storage.setValue("gone", {"x": 1})
        tryVerify(() => storage.inServerSync, 10000)
        storage.clearValue("gone")
        compare(storage.getValue("gone"), undefined)
        verify(storage.getMetaValue("gone").deletedLocally)
        tryCompare(cleared, "count", 1, 10000)
        tryVerify(() => storage.inServerSync, 10000)
        compare(storage.webStorageInternal.getValue(storeName + "_gone"), undefined)
        verify(!storage.getAllKeysLocal().hasOwnProperty(storeName + "_gone"))
        compare(serverRecord(storeName + "_gone").value, "_deleted_")
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_unchanged_synced_value_sends_nothing_and_ignored_keys_stay_local() {
        const storage = createStorage({"ignoredKeysForServerSyncMap": {"local": true}})
        const written = createTemporaryObject(spyComponent, testCase, {"target": storage, "signalName": "writeValueFinished"})
        signIn(storage)
        storage.setValue("same", [1, 2])
        tryVerify(() => storage.inServerSync, 10000)
        compare(written.count, 1)
        compare(written.signalArguments[0][0].key, "same")
        const before = keyRequests().length
        storage.setValue("same", [1, 2])
        storage.setValue("local", "only here")
        wait(200)
        compare(keyRequests().length, before)
        compare(written.count, 1)
        compare(storage.getValue("local"), "only here")
        verify(!storage.getAllKeysLocal().hasOwnProperty(storeName + "_local"))
    }

    function test_writes_in_a_row_share_one_index_write() {
        const storage = createStorage()
        const written = createTemporaryObject(spyComponent, testCase, {"target": storage, "signalName": "writeValueFinished"})
        signIn(storage)
        storage.setValue("a", 1)
        storage.setValue("b", 2)
        tryVerify(() => storage.inServerSync, 10000)
        const indexWrites = keyRequests().filter(entry => entry.action === "set_user_data"
                                                 && entry.request.key === storeName + "____allKeys")
        compare(indexWrites.length, 1)
        compare(Object.keys(JSON.parse(indexWrites[0].reply.data.value)).sort(), [storeName + "_a", storeName + "_b"])
        compare(storage.getMetaValue(storage.allKeysIdentifier).inServerSync, true)
        compare(written.signalArguments.map(args => args[0].key), ["a", "b"])
    }

    function test_application_wide_store() {
        const storage = createStorage({"perUserStore": false})
        signIn(storage)
        storage.setValue("shared", 1)
        tryVerify(() => storage.inServerSync, 10000)
        const requests = keyRequests()
        verify(requests.length >= 2)
        for (const entry of requests) {
            verify(entry.action === "get_data" || entry.action === "set_data", entry.action)
            verify(!("token" in entry.request))
        }
    }

    function test_new_device_reads_without_writing_back() {
        seedRecords([{"key": "a", "value": "1", "updatedAt": "2030-01-01T10:00:00Z"},
                     {"key": "b", "value": "{\"x\":2}", "updatedAt": "2030-01-01T10:00:01Z"}],
                    "2030-01-01T10:00:02Z")
        const storage = createStorage()
        const read = createTemporaryObject(spyComponent, testCase, {"target": storage, "signalName": "readValueFinished"})
        signIn(storage)
        compare(keyRequests().map(entry => entry.action), ["get_user_data", "get_user_data"])
        compare(storage.getValue("a"), 1)
        compare(storage.getValue("b"), {"x": 2})
        compare(storage.getMetaValue("b"), {"inServerSync": true, "updatedAt": "2030-01-01T10:00:01Z"})
        compare(read.count, 2)
        compare(read.signalArguments.map(args => args[0].key).sort(), [storeName + "_a", storeName + "_b"])
    }

    // More keys than one database statement takes: every key is stored with its version
    // and listed in the index before its readValueFinished, and a later synchronisation
    // reads only the keys another device changed.
    function test_join_of_many_keys_stores_every_key_and_reads_only_changed_ones() {
        const count = 450
        const records = []
        for (let i = 0; i < count; ++i)
            records.push({"key": "k" + i, "value": JSON.stringify({"level": i}), "updatedAt": "2030-01-01T10:00:00Z"})
        seedRecords(records, "2030-01-01T10:00:01Z")
        const storage = createStorage()
        const seen = []
        storage.readValueFinished.connect(data => {
            const key = storage.__getUnmodifiedKey(data.key)
            seen.push({"key": key, "stored": storage.getValue(key), "signalled": data.value,
                       "indexed": !!storage.getAllKeysLocal()[data.key]})
        })
        signIn(storage)
        compare(keyRequests().map(entry => entry.action), ["get_user_data", "get_user_data"])
        compare(seen.length, count)
        for (const each of seen) {
            compare(each.stored, each.signalled, each.key)
            verify(each.indexed, each.key)
        }
        for (let i = 0; i < count; i += 149) {
            compare(storage.getValue("k" + i), {"level": i})
            compare(storage.getMetaValue("k" + i), {"inServerSync": true, "updatedAt": "2030-01-01T10:00:00Z"})
        }
        compare(Object.keys(storage.getAllKeysLocal()).length, count)

        const changed = [0, 200, 449]
        changed.forEach(i => records[i] = {"key": "k" + i, "value": JSON.stringify({"level": -i}),
                                           "updatedAt": "2030-01-02T10:00:00Z"})
        seedRecords(records, "2030-01-02T10:00:01Z")
        emulator.control("DELETE", "requests")
        seen.length = 0
        storage.synchWithServer()
        tryVerify(() => seen.length === changed.length, 10000)
        const reads = keyRequests()
        compare(reads.map(entry => entry.action), ["get_user_data", "get_user_data"])
        compare(reads[1].request.keys.sort(), changed.map(i => storeName + "_k" + i).sort())
        changed.forEach(i => {
            compare(storage.getValue("k" + i), {"level": -i})
            compare(storage.getMetaValue("k" + i).updatedAt, "2030-01-02T10:00:00Z")
        })
        compare(storage.getValue("k1"), {"level": 1})
    }

    function test_deleted_entry_from_the_index_is_cleared_silently() {
        seedRecords([{"key": "a", "value": "1", "updatedAt": "2030-01-01T10:00:00Z"}], "2030-01-01T10:00:00Z")
        const storage = createStorage()
        const read = createTemporaryObject(spyComponent, testCase, {"target": storage, "signalName": "readValueFinished"})
        signIn(storage)
        compare(storage.getValue("a"), 1)
        read.clear()
        seedRecords([{"key": "a", "value": "_deleted_", "updatedAt": "2030-01-01T11:00:00Z"}], "2030-01-01T11:00:00Z")
        storage.synchWithServer()
        tryVerify(() => storage.inServerSync, 10000)
        compare(storage.getValue("a"), undefined)
        compare(read.count, 0)
    }

    function test_conflict_strategies_data() {
        return [
            {"tag": "serverDataMergesClientData", "local": {"l": 1, "s": 1}, "server": {"s": 2, "o": 3},
             "result": {"l": 1, "s": 2, "o": 3}, "serverAfter": {"l": 1, "s": 2, "o": 3}, "inSync": true},
            {"tag": "clientDataMergesServerData", "local": {"l": 1, "s": 1}, "server": {"s": 2, "o": 3},
             "result": {"l": 1, "s": 1, "o": 3}, "serverAfter": {"l": 1, "s": 1, "o": 3}, "inSync": true},
            {"tag": "serverDataOverwritesClientData", "local": {"l": 1}, "server": {"o": 3},
             "result": {"o": 3}, "serverAfter": {"o": 3}, "inSync": true},
            {"tag": "clientDataOverwritesServerData", "local": {"l": 1}, "server": {"o": 3},
             "result": {"l": 1}, "serverAfter": {"l": 1}, "inSync": true},
            {"tag": "userResolve", "local": {"l": 1}, "server": {"o": 3},
             "result": undefined, "serverAfter": {"o": 3}, "inSync": false},
        ]
    }

    function test_conflict_strategies(data) {
        seedRecords([{"key": "k", "value": "{\"first\":0}", "updatedAt": "2030-01-01T10:00:00Z"}], "2030-01-01T10:00:00Z")
        const storage = createStorage({"dataConflictStrategy": data.tag})
        const conflicts = createTemporaryObject(spyComponent, testCase, {"target": storage, "signalName": "writeConflict"})
        signIn(storage)
        // Another device writes the key meanwhile.
        seedRecords([{"key": "k", "value": JSON.stringify(data.server), "updatedAt": "2030-01-01T11:00:00Z"}],
                    "2030-01-01T11:00:00Z")
        let answer = null
        storage.setValue("k", data.local, reply => answer = reply)
        tryVerify(() => answer !== null, 10000)
        tryVerify(() => storage.inServerSync, 10000)
        compare(answer.conflict, true)
        compare(conflicts.count, 1)
        const conflict = conflicts.signalArguments[0][0]
        compare(conflict.key, "k")
        compare(conflict.clientValue, data.local)
        compare(conflict.serverValue, data.server)
        compare(conflict.value, data.result)
        compare(conflict.usedDataConflictStrategy, data.tag)
        compare(storage.getValue("k"), data.result === undefined ? data.local : data.result)
        compare(storage.getMetaValue("k").inServerSync, data.inSync)
        const writes = keyRequests().filter(entry => entry.action === "set_user_data"
                                            && entry.request.key === storeName + "_k")
        compare(JSON.parse(writes[writes.length - 1].reply.data.value), data.serverAfter)
        // Overwritten by the server or left to the application: no write after the refused one.
        if (data.tag === "serverDataOverwritesClientData" || data.tag === "userResolve")
            compare(writes.length, 1)
    }

    function test_keys_of_two_devices_merge_in_the_index() {
        const storage = createStorage()
        const conflicts = createTemporaryObject(spyComponent, testCase, {"target": storage, "signalName": "writeConflict"})
        signIn(storage)
        storage.setValue("mine", 1)
        tryVerify(() => storage.inServerSync, 10000)
        // Another device adds its key and a newer index.
        const index = JSON.parse(serverRecord(storeName + "____allKeys").value)
        index[storeName + "_theirs"] = {"updatedAt": "2030-01-01T10:00:00Z"}
        emulator.control("POST", "seed", {"records": [
            {"user": annId, "key": storeName + "_theirs", "value": "\"t\"", "updatedAt": "2030-01-01T10:00:00Z"},
            {"user": annId, "key": storeName + "____allKeys", "value": JSON.stringify(index),
             "updatedAt": "2030-01-01T10:00:00Z"}]})
        storage.setValue("second", 2)
        tryVerify(() => storage.inServerSync, 10000)
        const serverIndex = JSON.parse(serverRecord(storeName + "____allKeys").value)
        compare(Object.keys(serverIndex).sort(), [storeName + "_mine", storeName + "_second", storeName + "_theirs"])
        compare(Object.keys(storage.getAllKeysLocal()).sort(), Object.keys(serverIndex).sort())
        // The other device's value is fetched after the merge; the index's own conflict
        // is not the game's.
        compare(storage.getValue("theirs"), "t")
        compare(conflicts.count, 0)
    }

    function test_write_without_version_on_an_existing_key_is_resolved() {
        seedRecords([{"key": "coins", "value": "{\"gold\":5}", "updatedAt": "2030-01-01T10:00:00Z"}],
                    "2030-01-01T10:00:00Z")
        const storage = createStorage()
        const conflicts = createTemporaryObject(spyComponent, testCase, {"target": storage, "signalName": "writeConflict"})
        storage.setValue("coins", {"silver": 7})
        signIn(storage)
        tryCompare(conflicts, "count", 1, 10000)
        tryVerify(() => storage.inServerSync, 10000)
        compare(storage.getValue("coins"), {"silver": 7, "gold": 5})
        compare(JSON.parse(serverRecord(storeName + "_coins").value), {"silver": 7, "gold": 5})
        compare(storage.getMetaValue("coins").inServerSync, true)
    }

    function test_lost_replies_do_not_stall_the_store_data() {
        return [
            {"tag": "dropped connection, sent again at sign-in", "fault": {"fault": "drop"}, "resend": "signIn"},
            {"tag": "503, sent again by the timer", "fault": {"fault": "status", "status": 503}, "resend": "timer"},
        ]
    }

    function test_lost_replies_do_not_stall_the_store(data) {
        const storage = createStorage()
        signIn(storage)
        emulator.control("POST", "faults", Object.assign({"action": "set_user_data"}, data.fault))
        storage.setValue("first", 1)
        storage.setValue("second", 2)
        tryVerify(() => keyRequests().some(entry => entry.fault), 10000)
        wait(300)
        verify(!storage.inServerSync)
        const persisted = storage.webStorageInternal.getValue("_requestQueue")
        compare(persisted.map(entry => entry.key), [storeName + "_first", storeName + "_second"])
        verify(!("token" in persisted[0]))
        verify("timestamp" in persisted[0])
        if (data.resend === "timer") {
            storage.__retryTimer.interval = 100
            storage.__retryTimer.restart()
        } else {
            client.synchAllStorages()
        }
        tryVerify(() => storage.inServerSync, 15000)
        const writes = keyRequests().filter(entry => entry.action === "set_user_data" && !entry.fault
                                            && entry.request.key !== storeName + "____allKeys")
        compare(writes.map(entry => entry.request.key).filter((key, i, all) => all.indexOf(key) === i),
                [storeName + "_first", storeName + "_second"])
        compare(serverRecord(storeName + "_first").value, "1")
        compare(serverRecord(storeName + "_second").value, "2")
        compare(storage.webStorageInternal.getValue("_requestQueue"), [])
    }
}
