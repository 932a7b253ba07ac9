import QtQuick
import QtQuick.LocalStorage
import QtTest
import Daxum
import DaxumTest
import "../../../qml/DaxumGames/gamenetwork/WebStorageLogic.js" as WebStorageLogic
import "../../../qml/DaxumGames/gamenetwork/ZMGNAPILogic.js" as RequestLogic
import "../../../qml/DaxumGames/gamenetwork/MipsoGameNetworkLogic.js" as GameNetworkLogic
import "../../../qml/DaxumGames/gamenetwork/LevelBody.js" as LevelBody
import "../../../qml/DaxumGames/gamenetwork/SocialConnection.js" as SocialConnection
import "../../../qml/DaxumGames/gamenetwork/multiplayer/photon/LoadBalancing.js" as LoadBalancing
import "../../../app/qml/logic/recordview.mjs" as RecordView

// JSON text from storage, files and the network holding an array of 600,000 members,
// more than the script engine's own JSON.parse takes without ending the process: each
// source hands on the value, and text cut short gets the source's usual answer to text
// that is not JSON.
TestCase {
    id: testCase
    name: "LargeJsonDocuments"

    readonly property int members: 600000
    readonly property string largeArray: "[" + new Array(members).fill(0).join(",") + "]"

    TestHttpServer { id: server }

    PhysicsWorld {
        id: physicsWorld
        running: false
    }

    Component {
        id: storageComponent
        Storage {
            databaseName: "large"
            property var errors: []
            onStorageError: errorData => errors.push(errorData.code)
        }
    }

    Component {
        id: parserComponent
        RubeParser {}
    }

    Component {
        id: levelComponent
        Item {}
    }

    // Puts the text in the store's row of `key` as it stands in the database.
    function storeText(storage, key, text) {
        const identifier = String(system.getConfigValue("identifier") || "")
        LocalStorage.openDatabaseSync(identifier + "-" + storage.databaseName, "1.0", "StorageDatabase", 100000)
            .transaction(tx => {
                tx.executeSql("CREATE TABLE IF NOT EXISTS settings(setting TEXT UNIQUE, value TEXT)")
                tx.executeSql("INSERT OR REPLACE INTO settings VALUES (?,?)", [key, text])
            })
    }

    function lengthOf(value) {
        return Array.isArray(value) ? value.length : value
    }

    function fromStorage(text) {
        const storage = createTemporaryObject(storageComponent, testCase)
        storeText(storage, "value", text)
        const value = storage.getValue("value")
        return value === undefined ? storage.errors : lengthOf(value)
    }

    function manyFromStorage(text) {
        const storage = createTemporaryObject(storageComponent, testCase)
        storeText(storage, "value", text)
        const values = storage.__getValues(["value"])
        return "value" in values ? lengthOf(values.value) : storage.errors
    }

    function fromReply(text) {
        server.respond("/large", 200, text, "application/json")
        let response
        HttpRequest.get(server.url("/large")).end((err, res) => { response = res })
        tryVerify(() => response !== undefined, 20000)
        return typeof response.body === "string" ? "text" : lengthOf(response.body)
    }

    function fromRoomServer(text) {
        const client = new LoadBalancing.LoadBalancingClient("Game", "app-1", "1.0")
        let received
        client._onServerEvent = message => { received = message }
        client._onSocketMessage('{"event": "custom", "data": ' + text + '}')
        return received === undefined ? "dropped" : lengthOf(received.data)
    }

    function fromSceneFile(text) {
        const path = FileUtils.defaultWritablePath() + "large-scene.json"
        verify(FileUtils.writeFile(path, '{"positionIterations": 7, "metaData": ' + text + '}'))
        physicsWorld.positionIterations = 3
        const parser = createTemporaryObject(parserComponent, testCase)
        parser.setupLevelFromJSON(path, physicsWorld, createTemporaryObject(levelComponent, testCase))
        return physicsWorld.positionIterations === 7 ? "read" : "not read"
    }

    function thrownBy(read) {
        try {
            return lengthOf(read())
        } catch (error) {
            return error.name
        }
    }

    function fromRecordView(text) {
        const store = { recordText: id => id === "1" ? text : "" }
        const records = RecordView.recordView(store, text => System.parseJson(text))
        return thrownBy(() => records["1"])
    }

    readonly property var storageWarning: /^Storage: database error for key 'value' in .*: JSON.parse: Parse error$/

    // read(text): what the source hands on (the array's length, where it hands on the
    // array); cutShort: its answer to the text cut short, with the warnings it logs.
    function test_sourcesHandOnTheValue_data() {
        return [
            { tag: "Storage.getValue", read: fromStorage, cutShort: [10], warnings: [storageWarning] },
            { tag: "Storage.__getValues", read: manyFromStorage, cutShort: [10], warnings: [storageWarning] },
            { tag: "request kit reply", read: fromReply, cutShort: "text" },
            { tag: "cloud storage server value", read: text => lengthOf(WebStorageLogic.parseServerValue(text)) },
            { tag: "game network error reply", cutShort: undefined,
              read: text => lengthOf(RequestLogic.plainErrorReply('{"data": {"message": ' + text + '}}').data.message) },
            { tag: "game network upload reply", cutShort: undefined,
              read: text => lengthOf(GameNetworkLogic.uploadReplyData({ status: "success", data: text })) },
            { tag: "game network level body", cutShort: "SyntaxError",
              read: text => thrownBy(() => LevelBody.take({ data: text })) },
            { tag: "social graph result", cutShort: "", expected: "7",
              read: text => SocialConnection.idOfGraphResult('{"id": 7, "friends": ' + text + '}') },
            { tag: "room server message", read: fromRoomServer, cutShort: "dropped",
              warnings: ["Invalid message from the server: JSON.parse: Parse error"] },
            { tag: "physics scene file", read: fromSceneFile, expected: "read", cutShort: "not read",
              warnings: ["RubePaser: Error parsing JSON file:", "JSON.parse: Parse error", "SyntaxError"] },
            { tag: "tracker record view", read: fromRecordView, cutShort: "SyntaxError" }
        ]
    }

    function test_sourcesHandOnTheValue(data) {
        compare(data.read(largeArray), data.expected === undefined ? members : data.expected)
        if (!("cutShort" in data))
            return
        for (const warning of data.warnings || [])
            ignoreWarning(warning)
        compare(data.read(largeArray.slice(0, -1)), data.cutShort)
    }

    // A large value written is read back by the next start of the program, whose store
    // reads the database anew.
    function test_storedValueIsReadAfterARestart() {
        const value = new Array(members).fill(1)
        const writing = createTemporaryObject(storageComponent, testCase, { databaseName: "restart" })
        compare(writing.setValue("level", value), 1)
        let closed = false
        writing.Component.destruction.connect(() => { closed = true })
        writing.destroy()
        tryVerify(() => closed)

        const reading = createTemporaryObject(storageComponent, testCase, { databaseName: "restart" })
        const read = reading.getValue("level")
        compare(read.length, members)
        compare(read[members - 1], 1)
        compare(reading.errors, [])
    }
}
