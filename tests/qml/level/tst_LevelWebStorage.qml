import QtQuick
import QtTest
import Daxum
import DaxumTest
import "qrc:/qml/DaxumGames/level"

// Levels kept in the player's cloud storage by the rules of the local container: new
// ids, places and times, removal and clearing through the cloud storage.
TestCase {
    id: testCase
    name: "LevelWebStorage"

    LevelWebStorage {
        id: levelStorage
        storageLocation: "cloudLevels"
        gameNetworkItem: null
    }

    Storage {
        id: localCopy
        databaseName: "cloudLevels"
    }

    function init() {
        localCopy.clearAll()
        levelStorage.allLevels = undefined
        levelStorage.currentActiveLevel = undefined
    }

    function test_levels_are_kept_by_the_local_rules() {
        const first = {"levelMetaData": {"levelName": "First"}, "entityData": {}}
        verify(levelStorage.saveLevel(first))
        const levelId = first.levelMetaData.levelId
        verify(levelId >= 1 && levelId <= 10001, "id " + levelId)
        compare(first.levelMetaData.storageLocation, "cloudLevels")
        compare(first.levelMetaData.creationTime, first.levelMetaData.lastModificationTime)
        levelStorage.saveLevel({"levelMetaData": {"levelName": "Second", "levelId": 42}})
        first.levelMetaData.levelName = "Renamed"
        levelStorage.saveLevel(first)
        compare(levelStorage.getValue("levels").map(entry => [entry.levelId, entry.levelName]),
                [[levelId, "Renamed"], [42, "Second"]])

        compare(levelStorage.getLevel(42), undefined, "the level is handed over as currentActiveLevel")
        compare(levelStorage.currentActiveLevel.levelMetaData.levelName, "Second")

        levelStorage.removeLevel(42)
        compare(levelStorage.allLevels.map(entry => entry.levelId), [levelId])
        compare(levelStorage.getValue("42"), undefined)
        compare(levelStorage.currentActiveLevel, undefined)
    }

    function test_clearing_marks_every_key_deleted() {
        levelStorage.saveLevel({"levelMetaData": {"levelId": 3}})
        levelStorage.clearAllLevels()
        compare(levelStorage.allLevels, [])
        compare(levelStorage.getValue("levels"), undefined)
        compare(levelStorage.getValue("3"), undefined)
        verify(levelStorage.getMetaValue("3").deletedLocally)
    }

    function test_refused_record() {
        verify(!levelStorage.saveLevel({"levelMetaData": {"levelId": "3"}}))
        compare(levelStorage.getValue("levels"), undefined)
    }
}
