import QtQuick
import Daxum.impl 4.0 as Internal
import "LevelRecords.js" as LevelRecords
import "../gamenetwork/LevelBody.js" as LevelBody

// The page of published levels last fetched from the game network, in memory only.
// Published levels change only through publishing: saving and clearing do nothing.
LevelStorageBase {
    id: webContainer

    // The level editor: removal and reloading go through its game network calls.
    property var levelEditorItem: typeof levelEditor !== "undefined" ? levelEditor : undefined
    // The full level records of the page, index for index with allLevels.
    property var __allLevelsModifiedForLocalUsage: []
    // Metadata keys that stay with the level on the device and are not sent inside the body.
    readonly property var __keysKeptOutOfBody: ["levelName", "levelId", "description", "storageLocation",
                                                "publishedLevelId", "fields"]

    storageLocation: "userGenerated"

    // Replaces the page; false, with the page kept, when a level body does not parse.
    function parseLevels(serverLevels) {
        const records = []
        try {
            (serverLevels || []).forEach(serverLevel => records.push(getLocalLevelDataFromServerData(serverLevel)))
        } catch (error) {
            console.debug("ERROR: LevelStorageWebContainer: a level of the page could not be read, the page is kept:",
                          error.message)
            return false
        }
        __allLevelsModifiedForLocalUsage = records
        allLevels = records.map(record => record.levelMetaData)
        return true
    }

    // Throws when the level body is not a JSON object. `readBody`: the body when it was read
    // already (a level's text can be megabytes), else it is read here.
    function getLocalLevelDataFromServerData(serverLevelData, readBody) {
        // The server's fields without the body, which is read below and can be megabytes.
        const metaData = {}
        for (const key of LevelRecords.copyableKeys(serverLevelData)) {
            if (key !== "data")
                metaData[key] = serverLevelData[key] === undefined ? undefined
                                                                   : Internal.JsonValues.jsonCopy(serverLevelData[key])
        }
        metaData.levelId = serverLevelData.id
        metaData.levelName = serverLevelData.name
        metaData.storageLocation = storageLocation
        metaData.data = null
        const body = readBody !== undefined ? readBody : LevelBody.take(serverLevelData)
        if (!LevelRecords.isPlainObject(body))
            throw new Error("the level body of level " + serverLevelData.id + " is not an object")
        const custom = LevelRecords.isPlainObject(body.customLevelMetaData) ? body.customLevelMetaData : {}
        for (const key of LevelRecords.copyableKeys(custom)) {
            if (metaData[key])
                console.debug("ERROR: LevelEditor: overwriting property " + key
                              + " of customLevelMetaData - this must never happen")
            metaData[key] = custom[key]
        }
        // The server's id and this location stay whatever the body claims; the author's
        // own level file is not the player's to load.
        metaData.levelId = serverLevelData.id
        metaData.storageLocation = storageLocation
        delete metaData.levelBaseUrl
        const levelData = {levelMetaData: metaData}
        for (const part of ["entityData", "editableComponentData", "customData"]) {
            if (body[part] !== undefined)
                levelData[part] = body[part]
        }
        return levelData
    }

    function getServerDataFromLocalLevelData(localLevelData) {
        const metaData = localLevelData.levelMetaData || {}
        const serverData = {}
        if (metaData.storageLocation === storageLocation && LevelRecords.hasLevelId(metaData.levelId))
            serverData.levelId = metaData.levelId
        else if ((metaData.storageLocation || "authorGenerated") === "authorGenerated"
                 && LevelRecords.hasLevelId(metaData.publishedLevelId))
            serverData.levelId = metaData.publishedLevelId
        if (metaData.levelName)
            serverData.name = metaData.levelName
        if (metaData.description)
            serverData.description = metaData.description
        if (localLevelData.fields !== undefined)
            serverData.fields = localLevelData.fields
        const customLevelMetaData = {}
        for (const key of LevelRecords.copyableKeys(metaData)) {
            if (__keysKeptOutOfBody.indexOf(key) < 0)
                customLevelMetaData[key] = metaData[key]
        }
        const body = {customLevelMetaData: customLevelMetaData}
        for (const part of ["entityData", "editableComponentData", "customData"]) {
            if (localLevelData[part] !== undefined)
                body[part] = localLevelData[part]
        }
        serverData.data = JSON.stringify(body)
        console.debug("getServerDataFromLocalLevelData returns: " + JSON.stringify(serverData))
        return serverData
    }

    function getLevel(levelId) {
        const index = LevelRecords.findLevel(levelId, allLevels)
        if (index < 0)
            return undefined
        currentActiveLevel = __allLevelsModifiedForLocalUsage[index]
        return currentActiveLevel
    }

    function removeLevel(levelId) {
        levelEditorItem.unpublishLevel({publishedLevelId: levelId})
    }

    function loadAllLevels() {
        levelEditorItem.loadLastCommunityLevelRequest()
    }
}
