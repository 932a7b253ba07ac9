import QtQuick
import QtTest
import Daxum 4.0

TestCase {
    id: testCase
    name: "FirebaseDatabase"

    readonly property string notSupported: 'Warning: Plugin "firebase" disabled: Plugin not supported on this platform'

    Component {
        id: databaseComponent
        FirebaseDatabase {
            property int loadedCount: 0
            onPluginLoaded: loadedCount++
        }
    }

    function startedDatabase(properties) {
        ignoreWarning(notSupported)
        const database = createTemporaryObject(databaseComponent, testCase, properties || {})
        tryCompare(database, "loadedCount", 1)
        return database
    }

    function test_writingListsKeepsOldOrderThenNew_data() {
        return [
            { tag: "shared", property: "realtimeValueKeys" },
            { tag: "per user", property: "realtimeUserValueKeys" }
        ]
    }

    function test_writingListsKeepsOldOrderThenNew(data) {
        failOnWarning(/Firebase Plugin/)
        const database = startedDatabase()
        database[data.property] = ["a", "c"]
        database[data.property] = ["b", "a", "b"]
        compare(database[data.property], ["a", "b"])
        database[data.property] = []
        compare(database[data.property], [])
    }

    function test_keyBookkeeping_data() {
        return [
            { tag: "shared", property: "realtimeValueKeys", add: "addRealtimeValueKey", remove: "removeRealtimeValueKey",
              listener: "value listener" },
            { tag: "per user", property: "realtimeUserValueKeys", add: "addRealtimeUserValueKey",
              remove: "removeRealtimeUserValueKey", listener: "user-value listener" }
        ]
    }

    function test_keyBookkeeping(data) {
        const database = startedDatabase()
        database[data.add]("score")
        database[data.add]("level")
        ignoreWarning('Firebase Plugin: Can not add ' + data.listener + ', key "score" already exists.')
        database[data.add]("score")
        compare(database[data.property], ["score", "level"])

        ignoreWarning('Firebase Plugin: Can not remove ' + data.listener + ', key "Score" does not exist.')
        database[data.remove]("Score")
        compare(database[data.property], ["score", "level"])
        database[data.remove]("score")
        compare(database[data.property], ["level"])
    }

    // Reads and writes reach no back end here: they answer nothing, whichever
    // arguments are left out.
    function test_valueCallsDoNothing() {
        const database = startedDatabase({ persistenceEnabled: false })
        verify(!database.persistenceEnabled)
        let answers = 0
        const count = function() { answers++ }
        database.setValue("a", 1, count)
        database.setValue("a")
        database.setUserValue("a", { b: 2 })
        database.getValue("a", {}, count)
        database.getValue("a")
        database.getUserValue("a", undefined, count)
        wait(0)
        compare(answers, 0)
    }
}
