import QtQuick
import QtQuick.LocalStorage
import Daxum
import Daxum.impl 4

// Persistent key/value store: texts as keys, any JavaScript value stored as its JSON
// text in the table "settings" of a local SQLite database. All objects with the same
// databaseName share one data set.
Item {
    id: storage
    visible: false

    property string databaseName
    property bool cacheEnabled: false
    property bool logOutputStorageEnabled: false
    property bool clearAllAtStartup: false

    // errorData: {code, message, requestType}; code 10 for reads, 11 for writes, 12
    // (request type "open", at creation) when the database could not be read at the
    // application's start and was started empty. Texts name the key only, never the value.
    signal storageError(var errorData)

    onStorageError: errorData => {
        if (errorData === undefined || errorData === null)
            console.debug("ERROR: Storage.onStorageError called without errorData")
    }

    // Returns the stored value, or passes it to callback and returns undefined.
    function getValue(key, callback) {
        const name = String(key)
        let value
        try {
            value = _private.read(name)
        } catch (error) {
            _private.warnDatabaseError(name, error)
            value = undefined
        }
        if (value === undefined) {
            _private.fail(10, "getValue for key '" + name + "' failed", "getValue")
            return undefined
        }
        if (typeof callback === "function") {
            callback(value)
            return undefined
        }
        return value
    }

    // Returns 1 when the value was written, undefined otherwise.
    function setValue(key, value) {
        const name = String(key)
        let written = false
        try {
            written = _private.write(name, value)
        } catch (error) {
            _private.warnDatabaseError(name, error)
        }
        if (!written) {
            _private.fail(11, "setValue for key '" + name + "' failed", "setValue")
            return undefined
        }
        return 1
    }

    // Hands the stored value to callback(value), or undefined when none can be read (reported
    // as getValue reports it). A large value (a level) is parsed off the GUI thread and handed
    // over later, as is any value asked for while an earlier one is still on its way: callbacks
    // come in the order of the calls, and none after the storage is gone.
    function __readValue(key, callback) {
        const name = String(key)
        let size
        let text
        try {
            size = _private.storedSize(name)
            if (size !== undefined && size < jsonReader.threadedSize)
                text = _private.readText(name)
        } catch (error) {
            _private.warnDatabaseError(name, error)
            size = undefined
        }
        const answer = (value, error) => {
            if (size !== undefined && error !== "")
                _private.warnDatabaseError(name, new SyntaxError("JSON.parse: Parse error (" + error + ")"))
            if (size === undefined || error !== "") {
                _private.fail(10, "getValue for key '" + name + "' failed", "getValue")
                callback(undefined)
                return
            }
            callback(value)
        }
        if (size !== undefined && text === undefined)
            jsonReader.parseStored(_private.name(), name, answer)
        else
            jsonReader.parse(text === undefined ? "" : text, answer)
    }

    // The stored values of those of `keys` that hold one, read in one pass: an object
    // by key. For callers that handle many keys at once (a cloud store's reply).
    function __getValues(keys) {
        const values = {}
        try {
            _private.readMany(keys.map(String), values)
        } catch (error) {
            _private.warnDatabaseError(String(keys[0]), error)
            _private.fail(10, "getValue for key '" + String(keys[0]) + "' failed", "getValue")
        }
        return values
    }

    // Writes the [key, value] pairs in one transaction; returns 1 when all were written,
    // undefined otherwise (each key not written is reported as setValue reports it).
    function __setValues(entries) {
        if (entries.length === 0)
            return 1
        let written = false
        try {
            written = _private.writeMany(entries.map(entry => [String(entry[0]), JSON.stringify(entry[1])]))
        } catch (error) {
            _private.warnDatabaseError(String(entries[0][0]), error)
        }
        if (written)
            return 1
        for (const entry of entries)
            _private.fail(11, "setValue for key '" + String(entry[0]) + "' failed", "setValue")
        return undefined
    }

    // Returns 1 when the key is gone, undefined when the store refused the change.
    function clearValue(key) {
        const name = String(key)
        let cleared = false
        try {
            _private.execute("DELETE FROM settings WHERE setting=?;", [name])
            cleared = _private.holds("SELECT COUNT(*) = 0 AS held FROM settings WHERE setting=?", [name])
        } catch (error) {
            _private.warnDatabaseError(name, error)
        }
        if (!cleared) {
            _private.fail(11, "clearValue for key '" + name + "' failed", "clearValue")
            return undefined
        }
        return 1
    }

    function clearAll() {
        let cleared = false
        try {
            _private.initialize()
            _private.execute("DROP TABLE settings", [])
            _private.state.initialized = false
            _private.initialize()
            cleared = _private.state.initialized && _private.holds("SELECT COUNT(*) = 0 AS held FROM settings", [])
        } catch (error) {
            console.warn("Storage: database error while clearing " + _private.name() + ":", error.message)
        }
        if (!cleared)
            _private.fail(11, "clearAll failed", "clearAll")
    }

    Component.onCompleted: {
        if (cacheEnabled) {
            console.warn("WARNING: setting Storage::cacheEnabled to true is not supported in Mipso 2.0 yet")
            cacheEnabled = false
        }
        if (clearAllAtStartup)
            clearAll()
        if (_private.wasSetAside())
            _private.fail(12, "the database could not be read and was started empty", "open")
    }

    JsonReader {
        id: jsonReader
    }

    QtObject {
        id: _private

        // Plain state, not properties: reads from bindings must not depend on it.
        // The handle is kept for the object's life: it stays usable while the object
        // is being destroyed, when the engine-wide objects may already be gone.
        readonly property var state: ({ initialized: false, databaseId: "", database: null })

        function name() {
            if (!state.databaseId) {
                const identifier = System.getConfigValue("identifier")
                state.databaseId = String(identifier === undefined || identifier === null ? "" : identifier) + "-" + storage.databaseName
            }
            return state.databaseId
        }

        function handle() {
            if (!state.database) {
                // A damaged file is moved aside before it is opened.
                OfflineDatabaseCheck.damaged()
                state.database = LocalStorage.openDatabaseSync(name(), "1.0", "StorageDatabase", 100000)
            }
            return state.database
        }

        // The application object moves a damaged database aside at start.
        function wasSetAside() {
            return OfflineDatabaseCheck.damaged().indexOf(name()) >= 0
        }

        function log() {
            if (storage.logOutputStorageEnabled)
                console.debug(Array.prototype.slice.call(arguments).join(" "))
        }

        function initialize() {
            if (state.initialized)
                return
            log("Storage: initialize called for dbID", name())
            let created = false
            handle().transaction(tx => {
                tx.executeSql("CREATE TABLE IF NOT EXISTS settings(setting TEXT UNIQUE, value TEXT)")
            })
            // A transaction whose commit failed (a full disk) is rolled back without a
            // word: the table is looked for, and made again by the next call if missing.
            handle().readTransaction(tx => {
                created = tx.executeSql("SELECT name FROM sqlite_master WHERE type='table' AND name='settings'").rows.length > 0
            })
            state.initialized = created
            log("Storage: end of initialize for dbID", name())
        }

        function execute(statement, values) {
            initialize()
            let result
            handle().transaction(tx => { result = tx.executeSql(statement, values) })
            return result
        }

        // The stored JSON text, or undefined.
        function readText(key) {
            // What was handed to a cache writer of this database is read back too.
            PendingWrites.finish(name())
            const result = execute("SELECT value FROM settings WHERE setting=?", [key])
            const text = result.rows.length > 0 ? result.rows.item(0).value : null
            log("Storage: getData", name(), key)
            return text === null || text === undefined || text === "" ? undefined : text
        }

        // The length of the stored JSON text, or undefined.
        function storedSize(key) {
            PendingWrites.finish(name())
            const rows = execute("SELECT length(value) AS size FROM settings WHERE setting=?", [key]).rows
            const size = rows.length > 0 ? rows.item(0).size : null
            return size === null || size === undefined || size === 0 ? undefined : size
        }

        function read(key) {
            const text = readText(key)
            return text === undefined ? undefined : System.parseJson(text)
        }

        function write(key, value) {
            const text = JSON.stringify(value)
            const stored = text === undefined ? null : text
            log("Storage: setData for key:", key, name())
            const result = execute("INSERT OR REPLACE INTO settings VALUES (?,?);", [key, stored])
            if (result.rowsAffected > 0 && holdsValue(key, stored))
                return true
            console.debug("ERROR: Storage: call of Storage.setData() was not successful for key", key)
            return false
        }

        // Statements take at most a few hundred values each (SQLite's limit of bound
        // parameters).
        readonly property int chunkSize: 200

        function readMany(keys, values) {
            PendingWrites.finish(name())
            initialize()
            handle().readTransaction(tx => {
                for (let start = 0; start < keys.length; start += chunkSize) {
                    const chunk = keys.slice(start, start + chunkSize)
                    const rows = tx.executeSql("SELECT setting, value FROM settings WHERE setting IN ("
                                               + chunk.map(() => "?").join(",") + ")", chunk).rows
                    for (let i = 0; i < rows.length; ++i) {
                        const row = rows.item(i)
                        if (row.value !== null && row.value !== undefined && row.value !== "")
                            values[row.setting] = System.parseJson(row.value)
                    }
                }
            })
            log("Storage: getData of", keys.length, "keys", name())
        }

        function writeMany(pairs) {
            initialize()
            let affected = 0
            handle().transaction(tx => {
                for (let start = 0; start < pairs.length; start += chunkSize) {
                    const chunk = pairs.slice(start, start + chunkSize)
                    affected += tx.executeSql("INSERT OR REPLACE INTO settings VALUES "
                                              + chunk.map(() => "(?,?)").join(","),
                                              [].concat(...chunk.map(pair => [pair[0], pair[1] === undefined ? null : pair[1]])))
                                 .rowsAffected
                }
            })
            log("Storage: setData of", pairs.length, "keys", name())
            // The transaction is kept or refused whole: one row shows which.
            const last = pairs[pairs.length - 1]
            return affected >= pairs.length && holdsValue(last[0], last[1] === undefined ? null : last[1])
        }

        function holdsValue(key, stored) {
            return holds("SELECT value IS ? AS held FROM settings WHERE setting=?", [stored, key])
        }

        // Whether the query's one row says "held" once the last transaction is over: a
        // commit that a full disk refused is rolled back without a word, so what was
        // written is looked for afterwards.
        function holds(query, values) {
            let held = false
            handle().readTransaction(tx => {
                const rows = tx.executeSql(query, values).rows
                held = rows.length > 0 && rows.item(0).held === 1
            })
            return held
        }

        function fail(code, message, requestType) {
            storage.storageError({ code: code, message: message, requestType: requestType })
        }

        function warnDatabaseError(key, error) {
            console.warn("Storage: database error for key '" + key + "' in " + name() + ":", error.message)
        }
    }
}
