import QtQuick
import Daxum
import "LevelRecords.js" as LevelRecords

// The levels of one local location, in a database of their own: the metadata of all
// levels under "levels" and each whole record under its level id.
Storage {
    id: levelStorage

    property string storageLocation
    property var allLevels
    property var currentActiveLevel
    readonly property string __keyForAllLevels: "levels"

    databaseName: storageLocation

    // Completes the record's metadata in place (id, location, times); false when the
    // record was refused or no level id is free.
    function saveLevel(levelData) {
        return LevelRecords.saveLevel(levelStorage, levelData)
    }

    // A fresh copy of the stored record, or undefined.
    function getLevel(levelId) {
        currentActiveLevel = getValue(String(levelId))
        return currentActiveLevel
    }

    function readLevel(levelId, callback) {
        LevelRecords.readLevel(levelStorage, levelId, callback)
    }

    function removeLevel(levelId) {
        LevelRecords.removeLevel(levelStorage, levelId)
    }

    function loadAllLevels() {
        allLevels = getValue(__keyForAllLevels)
    }

    function clearAllLevels() {
        clearAll()
        allLevels = []
        currentActiveLevel = undefined
    }

    function __findLevelFromAllLevelsArray(levelId, levels) {
        return LevelRecords.findLevel(levelId, levels)
    }

    // An empty location answers reads with an error; that is only worth a line once
    // levels are stored.
    Connections {
        target: levelStorage
        function onStorageError(errorData) {
            if (Array.isArray(levelStorage.allLevels) && levelStorage.allLevels.length > 0)
                console.debug("ERROR: LevelStorage: onStorageError for storageLocation", levelStorage.storageLocation,
                              JSON.stringify(errorData))
        }
    }
}
