import QtQuick
import QtQuick.LocalStorage
import QtTest
import Daxum
import DaxumTest

// The key/value store over the local SQLite database: key forms, JSON round trips,
// the exact error payloads and database errors reported instead of thrown.
TestCase {
    id: testCase
    name: "Storage"

    Component {
        id: storageComponent
        Storage {
            property var errors: []
            onStorageError: errorData => errors.push(errorData)
        }
    }

    SignalSpy { id: spy }

    property int counter: 0

    // Each test gets its own database, so nothing leaks between cases.
    function createStorage(name) {
        counter++
        return createTemporaryObject(storageComponent, testCase, { databaseName: name || ("test" + counter) })
    }

    // Opens the same database as a Storage of that name, behind its back.
    function rawDatabase(storage) {
        const identifier = typeof system !== "undefined" && system ? String(system.getConfigValue("identifier") || "") : ""
        return LocalStorage.openDatabaseSync(identifier + "-" + storage.databaseName, "1.0", "StorageDatabase", 100000)
    }

    function rawValue(storage, key) {
        let text
        rawDatabase(storage).readTransaction(tx => {
            const rows = tx.executeSql("SELECT value FROM settings WHERE setting=?", [key]).rows
            text = rows.length ? rows.item(0).value : "<no row>"
        })
        return text
    }

    function test_numberAndTextKeysAreOneRow() {
        const storage = createStorage()
        compare(storage.setValue(123, "a"), 1)
        compare(storage.getValue("123"), "a")
        compare(storage.setValue("123", "b"), 1)
        compare(storage.getValue(123), "b")
        let count = 0
        rawDatabase(storage).readTransaction(tx => { count = tx.executeSql("SELECT * FROM settings").rows.length })
        compare(count, 1)
    }

    function test_roundTrips_data() {
        return [
            { tag: "text", value: "hello", raw: "\"hello\"" },
            { tag: "number", value: 42.5, raw: "42.5" },
            { tag: "bool", value: false, raw: "false" },
            { tag: "array", value: [1, "two", { three: 3 }], raw: "[1,\"two\",{\"three\":3}]" },
            { tag: "json text", value: "{\"width\":480}", raw: "\"{\\\"width\\\":480}\"" },
            { tag: "null", value: null, raw: "null" }
        ]
    }

    function test_roundTrips(data) {
        const storage = createStorage()
        compare(storage.setValue("key", data.value), 1)
        compare(rawValue(storage, "key"), data.raw)
        compare(storage.getValue("key"), data.value)
        compare(storage.errors.length, 0)
    }

    function test_objectRoundTripIsACopy() {
        const storage = createStorage()
        const stored = { name: "x", nested: { list: [1, 2] } }
        storage.setValue("object", stored)
        const first = storage.getValue("object")
        compare(first, stored)
        verify(first !== stored)
        first.nested.list.push(3)
        compare(storage.getValue("object").nested.list, [1, 2])
    }

    function test_undefinedIsANullRowAndAMissingValue() {
        const storage = createStorage()
        compare(storage.setValue("gone", undefined), 1)
        compare(rawValue(storage, "gone"), null)
        compare(storage.getValue("gone"), undefined)
        compare(storage.errors, [{ code: 10, message: "getValue for key 'gone' failed", requestType: "getValue" }])
    }

    function test_missingKeyAndCallback() {
        const storage = createStorage()
        let called = []
        compare(storage.getValue("never", value => called.push(value)), undefined)
        compare(called, [])
        compare(storage.errors, [{ code: 10, message: "getValue for key 'never' failed", requestType: "getValue" }])
        storage.setValue("there", 7)
        compare(storage.getValue("there", value => called.push(value)), undefined)
        compare(called, [7])
    }

    function test_sharedDatabaseAndClear() {
        const first = createStorage("shared" + counter)
        const second = createStorage(first.databaseName)
        first.setValue("k", 1)
        compare(second.getValue("k"), 1)
        second.clearValue("k")
        compare(first.getValue("k"), undefined)
        first.setValue("a", 1)
        first.clearAll()
        compare(second.getValue("a"), undefined)
        second.setValue("b", 2)
        compare(first.getValue("b"), 2)
    }

    function test_clearAllOnNewDatabaseLeavesEmptyTable() {
        const storage = createStorage()
        storage.clearAll()
        compare(rawValue(storage, "x"), "<no row>")
    }

    // Database errors reach the caller as storageError payloads naming the key only.
    function test_databaseErrorsAreReported() {
        const storage = createStorage()
        rawDatabase(storage).transaction(tx => tx.executeSql(
            "CREATE TABLE settings(setting TEXT UNIQUE, value TEXT CHECK(length(value) < 8))"))
        compare(storage.setValue("secret", "a long secret value"), undefined)
        compare(storage.errors, [{ code: 11, message: "setValue for key 'secret' failed", requestType: "setValue" }])

        const broken = createStorage()
        rawDatabase(broken).transaction(tx => tx.executeSql("CREATE TABLE settings(setting TEXT UNIQUE, other TEXT)"))
        compare(broken.getValue("k"), undefined)
        compare(broken.errors, [{ code: 10, message: "getValue for key 'k' failed", requestType: "getValue" }])
    }

    // Many keys in one pass, more than one statement takes: what getValue and setValue
    // would give key by key; a refused row leaves the whole batch unwritten and reported.
    function test_manyValuesAtOnce() {
        const storage = createStorage()
        const entries = []
        for (let i = 0; i < 450; ++i)
            entries.push(["key" + i, i % 3 === 0 ? { level: i, done: i % 2 === 0 } : (i % 3 === 1 ? "text " + i : i)])
        compare(storage.__setValues(entries), 1)
        compare(storage.getValue("key3"), { level: 3, done: false })
        compare(rawValue(storage, "key448"), "\"text 448\"")
        const keys = entries.map(entry => entry[0]).concat(["absent"])
        const values = storage.__getValues(keys)
        compare(Object.keys(values).length, entries.length)
        for (const entry of entries)
            compare(values[entry[0]], entry[1])
        compare(storage.errors, [])

        const refusing = createStorage()
        rawDatabase(refusing).transaction(tx => tx.executeSql(
            "CREATE TABLE settings(setting TEXT UNIQUE, value TEXT CHECK(length(value) < 8))"))
        compare(refusing.__setValues([["short", 1], ["long", "a long secret value"]]), undefined)
        compare(rawValue(refusing, "short"), "<no row>")
        compare(refusing.errors, [{ code: 11, message: "setValue for key 'short' failed", requestType: "setValue" },
                                  { code: 11, message: "setValue for key 'long' failed", requestType: "setValue" }])
    }

    // On a full disk SQLite rolls the commit back without a word. A store of 230 KB
    // (its last rows lie past 50 KB) on a disk that lets no file grow past 50 KB: every
    // change that did not stay is reported (code 11), and what was stored stays readable.
    function test_changesRefusedByAFullDiskAreReported_data() {
        const large = "x".repeat(100000)
        return [
            { tag: "new key", change: storage => storage.setValue("new", large), key: "new", before: undefined,
              requestType: "setValue" },
            { tag: "changed key", change: storage => storage.setValue("kept", large), key: "kept", before: "old",
              requestType: "setValue" },
            { tag: "cleared key", change: storage => storage.clearValue("kept"), key: "kept", before: "old",
              requestType: "clearValue" },
            { tag: "clear all", change: storage => storage.clearAll(), key: "kept", before: "old", requestType: "clearAll" },
            { tag: "values at once", change: storage => storage.__setValues([["new", large]]), key: "new", before: undefined,
              requestType: "setValue" },
        ]
    }

    function test_changesRefusedByAFullDiskAreReported(data) {
        const storage = createStorage()
        const filler = "f".repeat(200000)
        compare(storage.setValue("filler", filler), 1)
        rawDatabase(storage).transaction(tx => {
            for (let i = 0; i < 300; ++i)
                tx.executeSql("INSERT INTO settings VALUES (?, ?)", ["row" + i, JSON.stringify("r".repeat(100))])
        })
        compare(storage.setValue("kept", "old"), 1)
        FileSizeLimiter.limit(50000)
        let result
        try {
            result = data.change(storage)
        } finally {
            FileSizeLimiter.lift()
        }
        if (data.requestType !== "clearAll")
            compare(result, undefined)
        compare(storage.errors.map(error => [error.code, error.requestType]), [[11, data.requestType]])
        compare(storage.getValue(data.key), data.before)
        compare(storage.getValue("filler"), filler)
        compare(storage.setValue(data.key, "after"), 1, "there is room again")
        compare(storage.getValue(data.key), "after")
    }

    function test_cacheEnabledIsSwitchedOff() {
        ignoreWarning("WARNING: setting Storage::cacheEnabled to true is not supported in Mipso 2.0 yet")
        const storage = createTemporaryObject(storageComponent, testCase, { databaseName: "cache", cacheEnabled: true })
        compare(storage.cacheEnabled, false)
    }
}
