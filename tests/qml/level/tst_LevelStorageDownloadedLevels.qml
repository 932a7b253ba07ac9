import QtQuick
import QtTest
import Daxum
import DaxumTest
import "qrc:/qml/DaxumGames/level"
import "../gamenetwork"
import "fulldisk.js" as FullDisk

// The downloaded levels in the player's cloud storage, against the game network
// emulator: one entry per level in download order, the set of downloaded ids at once,
// clearing, refused records and the keys sent to the server.
TestCase {
    id: testCase
    name: "LevelStorageDownloadedLevels"

    property var client: null
    property var container: null

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: clientComponent
        GameNetworkStandIn {}
    }

    Component {
        id: containerComponent
        LevelStorageDownloadedLevels {}
    }

    Storage {
        id: localCopy
        databaseName: "downloaded"
    }

    // A binding on the downloaded set, as a list of levels would have one.
    QtObject {
        id: watcher
        property bool fiveDownloaded: testCase.container ? testCase.container.isLevelDownloaded(5) : false
    }

    readonly property var dateTextPattern:
        /^(Sun|Mon|Tue|Wed|Thu|Fri|Sat), \d\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d{4} \d\d:\d\d:\d\d GMT$/

    function initTestCase() {
        verify(emulator.start(false, true))
    }

    function cleanupTestCase() {
        emulator.stop()
    }

    function init() {
        emulator.control("POST", "reset")
        emulator.control("POST", "seed", {"games": [{"id": emulator.demoGameId, "secret": emulator.demoSecret}],
                                          "users": [{"ref": "ann", "deviceIds": ["device-a"]}]})
        localCopy.clearAll()
        LogMessages.clear()
        client = createTemporaryObject(clientComponent, testCase)
        client.connectTo(emulator)
        container = createTemporaryObject(containerComponent, testCase, {"gameNetworkItem": client})
    }

    function levelRecord(levelId, name) {
        return {"levelMetaData": {"levelId": levelId, "levelName": name, "storageLocation": "userGenerated"},
                "entityData": {}, "customData": {}}
    }

    function test_downloads_keep_one_entry_each_in_order() {
        verify(!watcher.fiveDownloaded)
        const first = levelRecord(5, "Five")
        verify(container.saveLevel(first))
        verify(container.saveLevel(levelRecord(9, "Nine")))
        compare(first.levelMetaData.storageLocation, "downloaded")
        verify(dateTextPattern.test(first.levelMetaData.lastDownloadedTime), first.levelMetaData.lastDownloadedTime)
        verify(container.isLevelDownloaded(5))
        verify(watcher.fiveDownloaded)
        compare(container.getValue("levelsMap"), {"5": true, "9": true})

        const again = levelRecord(5, "Five again")
        container.saveLevel(again)
        compare(container.getValue("levels").map(entry => [entry.levelId, entry.levelName]), [[5, "Five again"], [9, "Nine"]])
        compare(container.allLevels, container.getValue("levels"))
        compare(container.getValue("5").levelMetaData.levelName, "Five again")
        compare(container.currentActiveLevel, again)
        verify(!("creationTime" in again.levelMetaData))

        container.getLevel(9)
        compare(container.currentActiveLevel.levelMetaData.levelName, "Nine")
    }

    function test_refused_records_data() {
        return [
            {"tag": "number", "level": 5},
            {"tag": "no metadata", "level": {"entityData": {}}},
            {"tag": "no id", "level": {"levelMetaData": {"levelName": "None"}}},
            {"tag": "text id", "level": {"levelMetaData": {"levelId": "5"}}},
        ]
    }

    function test_refused_records(data) {
        container.saveLevel(levelRecord(9, "Nine"))
        verify(!container.saveLevel(data.level))
        compare(container.getValue("levels").map(entry => entry.levelId), [9])
        verify(!container.isLevelDownloaded(5))
    }

    // Downloads on a disk with room for some of them: each one said to be stored reads
    // back whole, each refused one is neither listed nor counted as downloaded.
    function test_a_full_disk_lists_only_levels_that_read_back() {
        const results = FullDisk.saveAll(FileSizeLimiter, i => {
            const level = levelRecord(i + 1, "Level " + i)
            level.customData = {"filler": FullDisk.filler()}
            return level
        }, level => container.saveLevel(level))
        verify(results.stored.length > 0 && results.refused.length > 0, results.stored.length + " stored")
        const stored = results.stored.map(level => level.levelMetaData.levelId)
        compare(container.getValue("levels").map(entry => entry.levelId), stored)
        compare(container.allLevels.map(entry => entry.levelId), stored)
        for (const levelId of stored) {
            container.getLevel(levelId)
            compare(container.currentActiveLevel.customData.filler.length, FullDisk.fillerLength)
            verify(container.isLevelDownloaded(levelId))
        }
        for (const level of results.refused)
            verify(!container.isLevelDownloaded(level.levelMetaData.levelId), "level " + level.levelMetaData.levelId)
    }

    function test_a_stored_list_that_is_not_an_array_is_replaced() {
        container.setValue("levels", {"5": true})
        container.saveLevel(levelRecord(5, "Five"))
        compare(container.getValue("levels").map(entry => entry.levelId), [5])
        verify(LogMessages.texts.some(text => text.indexOf("ERROR: LevelStorage: allLevels are not an array") >= 0))
    }

    function test_clearing() {
        container.saveLevel(levelRecord(5, "Five"))
        container.clearAllLevels()
        compare(container.allLevels, [])
        compare(container.currentActiveLevel, undefined)
        compare(container.getValue("levels"), undefined)
        compare(container.getValue("5"), undefined)
        verify(!container.isLevelDownloaded(5))
        verify(!watcher.fiveDownloaded)
    }

    // After sign-in the list is read and every download is written to the server too.
    function test_downloads_reach_the_server() {
        container.saveLevel(levelRecord(5, "Five"))
        container.allLevels = undefined
        client.signIn("device-a")
        tryVerify(() => container.initiallyInServerSyncOrError, 10000)
        compare(container.allLevels.map(entry => entry.levelId), [5])
        tryVerify(() => container.inServerSync, 10000)
        const written = emulator.control("GET", "requests").map(entry => entry.request)
                .filter(request => request.action === "set_user_data").map(request => request.key)
        verify(written.indexOf("downloaded_levels") >= 0, written)
        verify(written.indexOf("downloaded_levelsMap") >= 0, written)
        verify(written.indexOf("downloaded_5") >= 0, written)
    }
}
