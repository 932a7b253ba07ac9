import QtQuick
import Daxum
import "LevelRecords.js" as LevelRecords

// The levels of one location kept in the signed-in player's cloud storage: the same
// keys and rules as a local LevelStorage.
WebStorage {
    id: levelWebStorage

    property string storageLocation
    property var allLevels
    property var currentActiveLevel
    readonly property string __keyForAllLevels: "levels"

    databaseName: storageLocation

    function saveLevel(levelData) {
        return LevelRecords.saveLevel(levelWebStorage, levelData)
    }

    function getLevel(levelId) {
        currentActiveLevel = getValue(String(levelId))
    }

    function readLevel(levelId, callback) {
        LevelRecords.readLevel(levelWebStorage, levelId, callback)
    }

    function removeLevel(levelId) {
        LevelRecords.removeLevel(levelWebStorage, levelId)
    }

    function loadAllLevels() {
        allLevels = getValue(__keyForAllLevels)
    }

    function clearAllLevels() {
        LevelRecords.clearCloudLevels(levelWebStorage)
    }

    function __findLevelFromAllLevelsArray(levelId, levels) {
        return LevelRecords.findLevel(levelId, levels)
    }
}
