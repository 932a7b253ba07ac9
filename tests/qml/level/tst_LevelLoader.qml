import QtQuick
import QtTest
import Daxum
import DaxumTest

// The level loader: level files from the folder of the test, wrong and cleared
// sources, and level files offered over the network.
TestCase {
    id: testCase
    name: "LevelLoader"
    width: 300
    height: 200

    readonly property url meadowUrl: Qt.resolvedUrl("levels/MeadowLevel.qml")

    Component {
        id: loaderComponent
        Item {
            property alias loader: loader
            property alias errors: errors
            property alias loadings: loadings
            property alias loads: loads
            width: 300
            height: 200

            LevelLoader {
                id: loader
            }
            SignalSpy { id: errors; target: loader; signalName: "error" }
            SignalSpy { id: loadings; target: loader; signalName: "loading" }
            SignalSpy { id: loads; target: loader; signalName: "loaded" }
        }
    }

    TestHttpServer {
        id: server
    }

    function createLoader() {
        return createTemporaryObject(loaderComponent, testCase)
    }

    function test_localLevelIsThereWhenTheSourceIsSet() {
        const fixture = createLoader()
        fixture.loader.levelSource = meadowUrl
        // Created before the assignment returned, so the editor can fill it at once.
        verify(fixture.loader.loadedLevel)
        compare(fixture.loader.loadedLevel.objectName, "meadow")
        compare(fixture.loader.loadedLevel.width, 300)
        compare(fixture.loader.loadedLevel.height, 200)
        compare(fixture.loader.state, "")
        compare(fixture.loads.count, 1)
        compare(fixture.errors.count, 0)

        const level = fixture.loader.loadedLevel
        fixture.loader.levelSource = meadowUrl
        compare(fixture.loader.loadedLevel, level)
        compare(fixture.loads.count, 1)
    }

    function test_clearedSourceIsAnError() {
        const fixture = createLoader()
        fixture.loader.levelSource = meadowUrl
        fixture.loader.levelSource = ""
        compare(fixture.errors.count, 1)
        compare(fixture.loader.state, "error")
        compare(fixture.loader.loadedLevel, null)
    }

    function test_wrongFilesAreErrors_data() {
        return [
            { tag: "missing file", url: Qt.resolvedUrl("levels/NoSuchLevel.qml") },
            { tag: "file with errors", url: Qt.resolvedUrl("levels/BrokenLevel.qml") }
        ]
    }

    function test_wrongFilesAreErrors(data) {
        const fixture = createLoader()
        fixture.loader.levelSource = data.url
        compare(fixture.errors.count, 1)
        compare(fixture.loader.state, "error")
        compare(fixture.loader.loadedLevel, null)
        compare(fixture.loads.count, 0)

        fixture.loader.levelSource = meadowUrl
        compare(fixture.loader.state, "")
        verify(fixture.loader.loadedLevel)
    }

    // A level file from the network would run code from outside the game.
    function test_levelFromTheNetworkIsRefused_data() {
        return [
            { tag: "after a level", before: meadowUrl },
            { tag: "first source", before: "" }
        ]
    }

    function test_levelFromTheNetworkIsRefused(data) {
        server.respond("/Level.qml", 200, "import QtQuick\nItem { objectName: \"remote\" }", "text/plain")
        const fixture = createLoader()
        fixture.loader.levelSource = data.before
        fixture.errors.clear()
        fixture.loader.levelSource = server.url("/Level.qml")
        compare(fixture.loader.state, "error")
        compare(fixture.errors.count, 1)
        compare(fixture.loadings.count, 0)
        compare(fixture.loader.loadedLevel, null)
        compare(server.requestCount, 0)
    }
}
