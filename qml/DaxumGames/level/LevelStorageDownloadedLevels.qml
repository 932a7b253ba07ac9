import QtQuick
import Daxum
import "LevelRecords.js" as LevelRecords

// The published levels this player downloaded or bought, kept in the player's cloud
// storage for offline play on all devices. Each level keeps its server id; a level
// downloaded again keeps its place.
WebStorage {
    id: downloadedStorage

    readonly property string storageLocation: "downloaded"
    property var allLevels
    property var currentActiveLevel
    // Downloaded level id (as text) → true; undefined until first computed.
    property var downloadedLevelsMap
    readonly property string __keyForAllLevels: "levels"
    readonly property string __keyForDownloadedLevelsMap: "levelsMap"

    databaseName: storageLocation

    function saveLevel(levelData) {
        // The id only: a level's text can be megabytes.
        console.debug("saveLevel called for:", LevelRecords.isPlainObject(levelData) && LevelRecords.isPlainObject(levelData.levelMetaData)
                      ? "level " + levelData.levelMetaData.levelId : "no level record")
        const problem = LevelRecords.recordProblem(levelData)
        if (problem !== "" || !LevelRecords.hasLevelId(levelData.levelMetaData.levelId)) {
            console.debug("WARNING: LevelStorageDownloadedLevels: level not saved:", problem || "it has no levelId")
            return false
        }
        const metaData = levelData.levelMetaData
        metaData.lastDownloadedTime = LevelRecords.dateText()
        metaData.storageLocation = storageLocation
        const levels = LevelRecords.storedLevels(downloadedStorage)
        const index = LevelRecords.findLevel(metaData.levelId, levels)
        if (index >= 0)
            levels[index] = metaData
        else
            levels.push(metaData)
        if (!LevelRecords.writeLevel(downloadedStorage, metaData.levelId, levelData, levels, index < 0))
            return false
        allLevels = levels
        currentActiveLevel = levelData
        return true
    }

    function getLevel(levelId) {
        currentActiveLevel = getValue(String(levelId))
    }

    function readLevel(levelId, callback) {
        LevelRecords.readLevel(downloadedStorage, levelId, callback)
    }

    function loadAllLevels() {
        allLevels = getValue(__keyForAllLevels)
    }

    function clearAllLevels() {
        LevelRecords.clearCloudLevels(downloadedStorage)
    }

    function isLevelDownloaded(levelId) {
        return downloadedLevelsMap !== undefined && downloadedLevelsMap[String(levelId)] === true
    }

    onAllLevelsChanged: {
        const levelsMap = {}
        LevelRecords.storedLevels(downloadedStorage).forEach(entry => {
            if (entry && LevelRecords.hasLevelId(entry.levelId))
                levelsMap[String(entry.levelId)] = true
        })
        downloadedLevelsMap = levelsMap
    }
    onDownloadedLevelsMapChanged: setValue(__keyForDownloadedLevelsMap, downloadedLevelsMap)
    onInitiallyInServerSyncOrErrorChanged: loadAllLevels()
}
