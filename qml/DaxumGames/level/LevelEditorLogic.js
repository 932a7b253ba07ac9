.pragma library
.import Daxum 4.0 as Daxum
.import Daxum.impl 4.0 as Internal
.import "LevelRecords.js" as LevelRecords

// The level editor's operations. Every function takes the editor (e), whose children,
// properties and signals it uses.

// Levels of these locations come from other players: they load no file named by the
// level and set nothing on entities beyond their stored record.
var communityLocations = ["userGenerated", "downloaded"]
var entityRecordKeys = ["entityId", "entityType", "variationType", "x", "y", "rotation"]
var recordParts = ["entityData", "editableComponentData", "levelMetaData", "customData"]

function emptyRecord() {
    return {levelMetaData: {levelId: undefined, levelName: undefined}, entityData: {}, editableComponentData: {},
            customData: {}}
}

function copyOf(value) {
    return value === undefined ? undefined : Internal.JsonValues.jsonCopy(value)
}

function isCommunityLocation(location) {
    return communityLocations.indexOf(location) >= 0
}

function locationOf(metaData) {
    return metaData && metaData.storageLocation ? metaData.storageLocation : "authorGenerated"
}

function emitLevelError(e, code, requestType, message) {
    var errorData = {code: code, requestType: requestType, requestParameters: "", message: message}
    console.debug("ERROR: LevelEditor: onLevelError occurred with the following errorData:", JSON.stringify(errorData))
    e.levelError(errorData)
}

function getStore(e, storageLocation) {
    var stores = {}
    stores[e.authorGeneratedLevelsLocation] = e.authorGeneratedLevelsStorage
    stores[e.applicationQMLLevelsLocation] = e.applicationQMLLevelsStorage
    stores[e.applicationJSONLevelsLocation] = e.applicationJSONLevelsStorage
    stores[e.userGeneratedLevelsLocation] = e.userGeneratedLevelStorage
    stores[e.downloadedLevelsLocation] = e.downloadedLevelStorage
    if (typeof storageLocation === "string" && Object.prototype.hasOwnProperty.call(stores, storageLocation))
        return stores[storageLocation]
    console.debug("ERROR: LevelEditorLogic: unsupported storageLocation in getStore:", storageLocation)
    return null
}

// The loaded level file when it is a level base (it has levelData), else null.
function loadedLevelBase(e) {
    var loader = e.levelLoaderItem
    var level = loader ? loader.loadedLevel : null
    return level && level.levelData !== undefined ? level : null
}

// Told only of a loaded level file that is no LevelBase: a game without a level loader,
// or whose loader has loaded nothing, keeps its levels without level files, which is valid.
function logNoLevelBase(e) {
    var loader = e.levelLoaderItem
    if (!loader || !loader.loadedLevel)
        return
    console.debug("LevelEditorLogic: the loaded level was not derived from LevelBase, as it has no levelData property: its levelData is neither filled nor saved.")
}

function copyRecordInto(record, levelData) {
    recordParts.forEach(function (part) {
        if (record[part] !== undefined)
            levelData[part] = record[part]
    })
}

// Makes the record (or, without one, the empty record) the current level.
function updateCurrentLevelData(e, levelData) {
    var record = levelData || emptyRecord()
    e.currentLevelData = record
    e.currentLevelId = levelData ? record.levelMetaData.levelId : undefined
    e.currentLevelName = levelData ? record.levelMetaData.levelName : undefined
    e.currentLevelStorageLocation = levelData && record.levelMetaData.storageLocation ? record.levelMetaData.storageLocation : ""
    copyRecordInto(record, e.levelDataObject)
    var level = loadedLevelBase(e)
    if (level) {
        copyRecordInto(record, level.levelData)
        level.levelLoaded()
    } else {
        logNoLevelBase(e)
    }
}

function removeEntities(e) {
    if (e.entityManagerItem)
        e.entityManagerItem.removeEntitiesByFilter(e.toRemoveEntityTypes)
}

// The level base file named by the metadata: its own levelBaseUrl (not for community
// levels), else the entry of its levelBaseName; undefined when there is none.
function levelBaseUrl(e, levelMetaData, storageLocation) {
    if (levelMetaData.levelBaseUrl !== undefined) {
        if (!isCommunityLocation(storageLocation))
            return levelMetaData.levelBaseUrl
        console.debug("WARNING: LevelEditor: the levelBaseUrl of a level of " + storageLocation + " is ignored:",
                      levelMetaData.levelBaseUrl)
    }
    var name = levelMetaData.levelBaseName
    if (typeof name !== "string" || name === "")
        return undefined
    var map = e.levelBaseNameToUrlMap
    var entry = map && Object.prototype.hasOwnProperty.call(map, name) ? map[name] : undefined
    if (entry && entry.url)
        return entry.url
    console.debug("ERROR: LevelEditor: this levelBaseName was not found in the levelBaseNameToUrlMap: " + name
                  + ", thus could not load the dynamic level with LevelLoader")
    return undefined
}

function loadLevelBase(e, levelMetaData, storageLocation) {
    var url = levelBaseUrl(e, levelMetaData, storageLocation)
    if (url !== undefined) {
        var loader = e.levelLoaderItem
        if (!loader) {
            console.debug("ERROR: LevelEditor: a levelUrl would be set, but no levelLoaderItem is defined! toLoadLevelUrl:", url)
            return
        }
        var resolved = Daxum.FileUtils.getPathUrl(String(url), loader)
        removeEntities(e)
        loader.levelSource = resolved
        return
    }
    console.debug("LevelEditor: no levelBaseName or levelBaseUrl set, no loading from LevelLoader is done")
    var changed = Object.keys(levelMetaData).some(function (key) {
        return levelMetaData[key] !== undefined && levelMetaData[key] !== e.levelDataObject[key]
    })
    if (changed)
        removeEntities(e)
}

function createNewLevel(e, newLevelProperties) {
    var properties = LevelRecords.isPlainObject(newLevelProperties) ? newLevelProperties : {}
    var levelMetaData = LevelRecords.copyKeys({}, properties.levelMetaData)
    levelMetaData.levelId = undefined
    levelMetaData.storageLocation = e.authorGeneratedLevelsLocation
    var customData = LevelRecords.isPlainObject(properties.customData) ? properties.customData : {}
    loadLevelBase(e, levelMetaData, levelMetaData.storageLocation)
    updateCurrentLevelData(e, {levelMetaData: levelMetaData, customData: customData, entityData: {},
                               editableComponentData: {}})
    e.newLevelFinished(true)
}

// Copies the keys of the level's own map that the save properties lack; keys given
// in the save properties win.
function mergeLevelKeys(given, levelMap, part) {
    LevelRecords.copyableKeys(levelMap).forEach(function (key) {
        if (part === "levelMetaData" && key === "levelId")
            return
        if (given[key]) {
            console.debug("WARNING: LevelEditorLogic: found a property that was already set in saveProperties to overwrite with saveCurrentLevel() within " + part + ":", key)
            return
        }
        given[key] = levelMap[key]
    })
}

function saveCurrentLevel(e, saveProperties) {
    var properties = LevelRecords.isPlainObject(saveProperties) ? saveProperties : {}
    var givenMetaData = LevelRecords.copyKeys({}, properties.levelMetaData)
    var customGiven = LevelRecords.isPlainObject(properties.customData)
    var givenCustomData = LevelRecords.copyKeys({}, properties.customData)
    var level = loadedLevelBase(e)
    if (level) {
        level.levelAboutToBeSaved()
        mergeLevelKeys(givenCustomData, level.levelData.customData || {}, "customData")
        mergeLevelKeys(givenMetaData, level.levelData.levelMetaData || {}, "levelMetaData")
        customGiven = true
    }
    var entityData = {}
    if (e.entityManagerItem)
        entityData = e.entityManagerItem.storeEntitiesAsJson(e.toStoreEntityTypes)
    else
        console.debug("ERROR: LevelEditor: the entityManager property is invalid, no entities are saved")
    var editableComponentData = e.itemEditorItem ? copyOf(e.itemEditorItem.saveAllComponentsToJSON()) || {} : {}
    var levelMetaData = LevelRecords.copyKeys({}, e.levelDataObject.levelMetaData)
    var fromCommunity = isCommunityLocation(locationOf(levelMetaData))
    for (var key in givenMetaData) {
        if (givenMetaData[key] !== levelMetaData[key]) {
            console.debug("LevelEditor: overwriting levelMetaData property", key)
            levelMetaData[key] = givenMetaData[key]
        }
    }
    // Another player's level file never becomes the base of one of the player's levels;
    // the game may still name one in the save properties.
    if (fromCommunity && !(LevelRecords.isPlainObject(properties.levelMetaData)
                           && properties.levelMetaData.levelBaseUrl !== undefined))
        delete levelMetaData.levelBaseUrl
    if (typeof levelMetaData.levelName !== "string" || levelMetaData.levelName === "") {
        levelMetaData.levelName = "DefaultLevelName"
        console.debug("LevelEditor: there was no levelName set when saving the level - thus the levelName was set to 'DefaultLevelName'")
    }
    var record = {entityData: entityData, editableComponentData: editableComponentData, levelMetaData: levelMetaData,
                  customData: customGiven ? givenCustomData : e.levelDataObject.customData}
    if (!e.authorGeneratedLevelsStorage.saveLevel(record)) {
        emitLevelError(e, 6, "saveCurrentLevel", "SaveCurrentLevel failed, because the level could not be stored")
        return false
    }
    updateCurrentLevelData(e, record)
    e.saveLevelFinished()
    return true
}

function duplicateCurrentLevel(e, newLevelProperties) {
    var properties = LevelRecords.isPlainObject(newLevelProperties) ? newLevelProperties : {}
    var levelMetaData = LevelRecords.copyKeys({}, properties.levelMetaData)
    levelMetaData.levelId = undefined
    var customData = LevelRecords.isPlainObject(properties.customData) ? properties.customData : {}
    if (saveCurrentLevel(e, {levelMetaData: levelMetaData, customData: customData}))
        e.newLevelFinished(false)
}

// Texts of another player's item JSON that would name something outside the game's
// folders, read with their percent escapes undone until none is left (natively: a value
// of megabytes costs what a scan of it costs): an address with a scheme (a colon
// followed by a space is text; a resource, file or data address whatever follows), an
// absolute or drive path, a backslash or "..".
function textLeavesGameFolders(text) {
    var decoded = Internal.TextEscapes.percentDecoded(text)
    return /^[A-Za-z][A-Za-z0-9+.\-]*:(?!\s)/.test(decoded) || /^(qrc|assets|file|data):/i.test(decoded)
            || /^:\//.test(decoded) || decoded.charAt(0) === "/" || decoded.indexOf("\\") >= 0
            || /(^|\/)\.\.([\/?#]|$)/.test(decoded)
}

// Whether a value, or any text inside a list or map of it, leaves the game's folders.
function leavesGameFolders(value) {
    var pending = [value]
    while (pending.length > 0) {
        var next = pending.pop()
        if (typeof next === "string" && textLeavesGameFolders(next))
            return true
        if (next !== null && typeof next === "object")
            Object.keys(next).forEach(function (key) { pending.push(next[key]) })
    }
    return false
}

// Whether another player's value may be set: values that leave the game's folders are
// dropped with a warning naming where they came from.
function isSafeCommunityValue(value, part, name) {
    if (!leavesGameFolders(value))
        return true
    console.debug("WARNING: LevelEditor: a path outside the game's folders in " + part + " is dropped:", name, value)
    return false
}

function communityComponentData(editableComponentData) {
    var result = {}
    LevelRecords.copyableKeys(editableComponentData).forEach(function (group) {
        var values = editableComponentData[group]
        if (!LevelRecords.isPlainObject(values)) {
            console.debug("WARNING: LevelEditor: editableComponentData group is not an object, dropped:", group)
            return
        }
        result[group] = {}
        LevelRecords.copyableKeys(values).forEach(function (name) {
            if (isSafeCommunityValue(values[name], "editableComponentData", group + "." + name))
                result[group][name] = values[name]
        })
    })
    return result
}

function createEntity(e, record, fromCommunity) {
    var manager = e.entityManagerItem
    if (!fromCommunity)
        return manager.createEntityFromEntityTypeAndVariationType(record)
    var properties = {}
    entityRecordKeys.forEach(function (key) {
        if (record[key] !== undefined)
            properties[key] = record[key]
    })
    var entityId = manager.createEntityFromEntityTypeAndVariationType(properties)
    var entity = entityId !== undefined ? manager.getEntityById(entityId) : null
    if (entity) {
        Array.prototype.forEach.call(entity.toStoreProperties || [], function (name) {
            if (record[name] === undefined || !isSafeCommunityValue(record[name], "entityData", name))
                return
            try {
                entity[name] = record[name]
            } catch (error) {
                console.debug("WARNING: LevelEditor: a stored value does not fit the entity's property:", name)
            }
        })
    }
    return entityId
}

function createEntities(e, entityData, fromCommunity) {
    if (!e.entityManagerItem) {
        console.debug("ERROR: LevelEditor: the entityManager property is invalid, no entities are loaded")
        return
    }
    for (var key in entityData) {
        var record = entityData[key]
        if (!LevelRecords.isPlainObject(record)) {
            console.debug("WARNING: LevelEditor: an entity record is not an object, skipped:", key)
            continue
        }
        if (createEntity(e, record, fromCommunity) === undefined)
            console.debug("ERROR: LevelEditor: loading the entity of type " + record.entityType
                          + "failed - did you add it to EntityManager.dynamicCreationEntityList?")
    }
}

// Levels load one after the other in the order asked for: a large record is read off the
// GUI thread, and a level asked for meanwhile waits for it.
function loadSingleLevel(e, levelMetaData) {
    if (!LevelRecords.isPlainObject(levelMetaData)) {
        console.debug("WARNING: LevelEditor: loadSingleLevel() needs level metadata, got:", JSON.stringify(levelMetaData))
        return
    }
    var store = getStore(e, locationOf(levelMetaData))
    if (!store)
        return
    e.__levelsToLoad.push({store: store, levelMetaData: levelMetaData})
    if (e.__levelsToLoad.length === 1)
        loadNextLevel(e)
}

function loadNextLevel(e) {
    var next = e.__levelsToLoad[0]
    next.store.readLevel(next.levelMetaData.levelId, function (record) {
        try {
            buildLevel(e, next.levelMetaData, record)
        } finally {
            e.__levelsToLoad.shift()
            if (e.__levelsToLoad.length > 0)
                loadNextLevel(e)
        }
    })
}

function buildLevel(e, levelMetaData, record) {
    var storageLocation = locationOf(levelMetaData)
    if (!record || !record.levelMetaData || record.levelMetaData.levelId !== levelMetaData.levelId) {
        console.debug("ERROR: LevelEditor: levelData was undefined, so a problem occurred at loading the level for levelObject:",
                      JSON.stringify(levelMetaData))
        return
    }
    var problem = LevelRecords.recordProblem(record)
    if (problem !== "") {
        console.debug("WARNING: LevelEditor: the stored level cannot be loaded:", problem)
        return
    }
    var fromCommunity = isCommunityLocation(storageLocation)
    loadLevelBase(e, record.levelMetaData, storageLocation)
    if (storageLocation !== e.applicationQMLLevelsLocation) {
        createEntities(e, record.entityData || {}, fromCommunity)
        var componentData = record.editableComponentData || {}
        if (fromCommunity)
            componentData = communityComponentData(componentData)
        if (e.itemEditorItem)
            e.itemEditorItem.loadAllComponentsFromJSON(componentData)
        else if (Object.keys(componentData).length > 0)
            console.debug("ERROR: LevelEditor: read editableComponentData, but no itemEditor exists! programmer error - set the itemEditor property")
    }
    updateCurrentLevelData(e, record)
    e.loadLevelFinished()
}

function removeCurrentLevel(e) {
    if (!LevelRecords.hasLevelId(e.currentLevelId)) {
        emitLevelError(e, 3, "removeCurrentLevel", "RemoveCurrentLevel failed, because there is none active currently")
        return
    }
    var storageLocation = locationOf(e.currentLevelData.levelMetaData)
    if (storageLocation === e.applicationJSONLevelsLocation || storageLocation === e.applicationQMLLevelsLocation) {
        emitLevelError(e, 4, "removeCurrentLevel",
                       "RemoveCurrentLevel failed, because the level is an application level and not a user-generated one")
        return
    }
    // A downloaded level cannot be removed on its own.
    if (storageLocation === e.downloadedLevelsLocation)
        return
    var store = getStore(e, storageLocation)
    if (!store)
        return
    store.removeLevel(e.currentLevelId)
    var removedLevelName = e.currentLevelName
    updateCurrentLevelData(e, undefined)
    e.removeLevelFinished(removedLevelName === undefined ? "" : removedLevelName)
}

function loadAllLevelsFromStorageLocation(e, storageLocation) {
    var store = getStore(e, storageLocation)
    if (!store)
        return
    store.loadAllLevels()
    e.loadAllLevelsFromStorageLocationFinished(storageLocation, store.allLevels)
}

// Control characters and the marks that turn the direction of text (a name that shows
// as "level.json" but is "nosj.level" written backwards).
var unsafeNameCharacters = /[\x00-\x1f\x7f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g

function isPlainFileName(name) {
    return typeof name === "string" && name !== "" && !/[\/\\]/.test(name) && !name.match(unsafeNameCharacters)
            && name.indexOf("..") < 0
}

// A level name (it may come from the server) reduced to a plain file name.
function plainFileName(name) {
    var parts = String(name).replace(unsafeNameCharacters, "").split(/[\/\\]/)
    var last = parts[parts.length - 1].replace(/\.\.+/g, "")
    return last !== "" ? last : "UndefinedLevel"
}

function exportLevelAsFile(e, filename) {
    var given = filename !== undefined && filename !== null && filename !== ""
    var name = given ? filename : plainFileName(e.currentLevelNameString)
    var fileName = String(name) + ".json"
    var record = {}
    recordParts.forEach(function (part) { record[part] = e.levelDataObject[part] })
    // A path, not a URL: a name such as "file:x" or "qrcx" is the file's name as it is.
    if (!isPlainFileName(name)
            || !Daxum.FileUtils.writeFile(Daxum.FileUtils.defaultWritablePath() + fileName, JSON.stringify(record))) {
        emitLevelError(e, 2, "exportLevelAsFile", "Error at saving level as file with filename" + fileName)
        return
    }
    e.exportLevelAsFileFinished()
}

function clearAllLevels(e) {
    e.authorGeneratedLevelsStorage.clearAllLevels()
    updateCurrentLevelData(e, undefined)
}

// Fills the two application locations, once at start.
function fillApplicationLocations(e) {
    if (!e.entityManagerItem)
        console.debug("ERROR: LevelEditor: the entityManager property is invalid - put an EntityManager to your main.qml file with the id entityManager to solve this error")
    e.applicationQMLLevelsStorage.clearAllLevels()
    if (e.qmlLevelList && e.qmlLevelList.length) {
        Array.prototype.forEach.call(e.qmlLevelList, function (entry) {
            e.applicationQMLLevelsStorage.saveLevel(copyOf(entry))
        })
    }
    e.applicationJSONLevelsStorage.clearAllLevels()
    var directory = String(e.applicationJSONLevelsDirectory)
    if (directory === "")
        return
    readLevelFiles(e, directory, Daxum.FileUtils.listFiles(directory, ["*.json"]), 0)
}

// Saves the level files from names[index] on into "applicationJSON", one after the other;
// a large file is read off the GUI thread.
function readLevelFiles(e, directory, names, index) {
    if (index >= names.length)
        return
    var path = directory + names[index]
    e.__levelFileReader.parseFile(path, function (record, error) {
        if (error !== "") {
            console.debug("WARNING: LevelEditor: the level file " + path + " is not JSON, no further level files are read")
            return
        }
        e.applicationJSONLevelsStorage.saveLevel(record)
        readLevelFiles(e, directory, names, index + 1)
    })
}

function gameNetworkOf(e, operation) {
    if (e.gameNetworkItem)
        return e.gameNetworkItem
    console.debug("ERROR: LevelEditor: " + operation + "() needs the gameNetworkItem")
    return null
}

function publishLevel(e) {
    var gameNetwork = gameNetworkOf(e, "publishLevel")
    if (gameNetwork)
        gameNetwork.saveLevel(e.userGeneratedLevelStorage.getServerDataFromLocalLevelData(e.currentLevelData))
}

function handleLevelSaved(e, levelId) {
    var publishedLevelId = e.gameNetworkItem.currentLevelId
    if (!publishedLevelId) {
        console.debug("ERROR: LevelEditor: no valid publishedLevelId")
        return
    }
    if (locationOf(e.currentLevelData.levelMetaData) === e.authorGeneratedLevelsLocation)
        saveCurrentLevel(e, {levelMetaData: {publishedLevelId: publishedLevelId}})
    e.levelPublished(levelId)
}

function unpublishLevel(e, levelMetaData) {
    console.debug("LevelEditor: unpublishLevel() for", JSON.stringify(levelMetaData))
    var metaData = levelMetaData || (e.currentLevelData.levelMetaData || {})
    var gameNetwork = gameNetworkOf(e, "unpublishLevel")
    if (!gameNetwork)
        return
    gameNetwork.deleteLevel(metaData.publishedLevelId)
    if (!LevelRecords.hasLevelId(metaData.levelId)) {
        console.debug("WARNING: LevelEditor: no levelId provided in unpublishLevel() levelMetaData")
        return
    }
    var record = e.authorGeneratedLevelsStorage.getLevel(metaData.levelId)
    if (!record)
        return
    delete record.levelMetaData.publishedLevelId
    if (!e.authorGeneratedLevelsStorage.saveLevel(record))
        emitLevelError(e, 6, "unpublishLevel", "UnpublishLevel could not update the author level, because it could not be stored")
}

function loadCommunityLevels(e, params, type) {
    var gameNetwork = gameNetworkOf(e, type === "userOrFriends" ? "loadUserOrFriendsLevels" : "loadCommunityLevels")
    if (!gameNetwork)
        return
    var filters = params || {}
    if (type === "userOrFriends") {
        gameNetwork.getUserLevels(copyOf(filters))
        e.userOrFriendLevelsFilters = filters
    } else {
        gameNetwork.getLevels(copyOf(filters))
        e.communityLevelFilters = filters
    }
    e.__lastCommunityLevelRequest = {type: type, params: filters}
}

function loadLastCommunityLevelRequest(e) {
    var request = e.__lastCommunityLevelRequest
    loadCommunityLevels(e, request.params, request.type)
}

function pageMetaData(serverLevels) {
    if (!serverLevels || !serverLevels.page)
        return {page: -1, perPage: -1, totalCount: -1, pageCount: -1}
    return {page: serverLevels.page, perPage: serverLevels.per_page, totalCount: serverLevels.total_count,
            pageCount: Math.ceil(serverLevels.total_count / serverLevels.per_page)}
}

// A list reply: false when the page could not be read, then everything shown stays.
function takeLevelPage(e, serverLevels) {
    if (!e.userGeneratedLevelStorage.parseLevels(serverLevels ? serverLevels.levels : []))
        return false
    e.updateUserGeneratedLevelsPageMetaData(serverLevels)
    return true
}

function downloadLevel(e, levelMetaData) {
    var levelId = LevelRecords.isPlainObject(levelMetaData) ? levelMetaData.levelId : undefined
    if (!LevelRecords.hasLevelId(levelId)) {
        console.debug("WARNING: LevelEditor: downloadLevel() needs level metadata with a levelId")
        e.levelDownloadedError(levelMetaData, {message: "no levelId"})
        return
    }
    var gameNetwork = gameNetworkOf(e, "downloadLevel")
    if (!gameNetwork)
        return
    var record = e.userGeneratedLevelStorage.getLevel(levelId)
    if (!record) {
        console.debug("ERROR: downloadLevel: the levelId is not known in the userGeneratedLevelStorage - when does this happen?")
        downloadLevelFromId(e, levelId, levelMetaData)
        return
    }
    // Saving changes the metadata only: the page's level keeps its own, and its parts are
    // not copied (a level's text can be megabytes).
    var downloaded = {}
    copyRecordInto(record, downloaded)
    downloaded.levelMetaData = copyOf(record.levelMetaData)
    if (!e.downloadedLevelStorage.saveLevel(downloaded)) {
        e.levelDownloadedError(levelMetaData, {message: "the level could not be stored"})
        return
    }
    gameNetwork.downloadLevel(levelId)
    e.levelDownloadedSuccessfully(levelMetaData)
}

// Fetches the level; it goes into "downloaded" when the game network has it.
function downloadLevelFromId(e, levelId, levelMetaData) {
    var gameNetwork = gameNetworkOf(e, "downloadLevelFromId")
    if (!gameNetwork)
        return
    e.__pendingDownloads[String(levelId)] = levelMetaData || {levelId: levelId}
    gameNetwork.getLevel(levelId)
    gameNetwork.downloadLevel(levelId)
}

function takePendingDownload(e, levelId) {
    var key = String(levelId)
    if (!Object.prototype.hasOwnProperty.call(e.__pendingDownloads, key))
        return undefined
    var levelMetaData = e.__pendingDownloads[key]
    delete e.__pendingDownloads[key]
    return levelMetaData
}

// The fetched level (not the current one) goes into "downloaded".
function handleLevelLoaded(e, levelId) {
    var requested = takePendingDownload(e, levelId)
    if (requested === undefined)
        return
    var record
    // The client read the body text already; a body left a text is not JSON and is read
    // again here for its error.
    var serverLevel = e.gameNetworkItem.currentLevelDataVerbose
    var body = e.gameNetworkItem.currentLevelData
    var readBody = serverLevel && typeof serverLevel.data === "string" && typeof body !== "string" ? body : undefined
    try {
        record = e.userGeneratedLevelStorage.getLocalLevelDataFromServerData(serverLevel, readBody)
    } catch (error) {
        e.levelDownloadedError(requested, {message: error.message})
        return
    }
    if (!e.downloadedLevelStorage.saveLevel(record)) {
        e.levelDownloadedError(requested, {message: "the level could not be stored"})
        return
    }
    e.levelDownloadedSuccessfully(record.levelMetaData)
}

function handleFailedLevelFetch(e, request, errorData) {
    if (!request || request.action !== "get_level")
        return
    var requested = takePendingDownload(e, request.level_id)
    if (requested !== undefined)
        e.levelDownloadedError(requested, errorData)
}
