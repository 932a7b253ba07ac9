.pragma library

// The level record rules shared by the containers that keep levels under their ids:
// date texts, checks of incoming records, id look-up and drawing, saving and removal.
// A container offers getValue(key), setValue(key, value), clearValue(key), its
// storageLocation, allLevels, currentActiveLevel and __keyForAllLevels.

var highestGeneratedLevelId = 10001

var dayNames = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]
var monthNames = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]

function twoDigits(number) {
    return (number < 10 ? "0" : "") + number
}

// The UTC time as "Fri, 03 May 2013 14:48:01 GMT".
function dateText(date) {
    var time = date || new Date()
    return dayNames[time.getUTCDay()] + ", " + twoDigits(time.getUTCDate()) + " " + monthNames[time.getUTCMonth()]
            + " " + time.getUTCFullYear() + " " + twoDigits(time.getUTCHours()) + ":" + twoDigits(time.getUTCMinutes())
            + ":" + twoDigits(time.getUTCSeconds()) + " GMT"
}

function isPlainObject(value) {
    return value !== null && typeof value === "object" && !Array.isArray(value)
}

// The keys of an object that may be copied by assignment: "__proto__" would set the
// copy's prototype instead of a key, so levels of other players could reach into
// every object made from theirs.
function copyableKeys(object) {
    if (object === null || typeof object !== "object")
        return []
    return Object.keys(object).filter(function (key) { return key !== "__proto__" })
}

// Copies the copyable keys of source into target and returns target.
function copyKeys(target, source) {
    if (isPlainObject(source)) {
        copyableKeys(source).forEach(function (key) { target[key] = source[key] })
    }
    return target
}

// Whether the level has an id: a missing id and 0 both mean none.
function hasLevelId(levelId) {
    return levelId !== undefined && levelId !== null && levelId !== 0
}

// The reason a record cannot be stored, or the empty text when it can: it must be an
// object whose metadata is an object with an integer id (or none) and a text name.
function recordProblem(levelData) {
    if (!isPlainObject(levelData))
        return "the level record is not an object"
    var metaData = levelData.levelMetaData
    if (!isPlainObject(metaData))
        return "levelMetaData is not an object"
    if (hasLevelId(metaData.levelId) && !(Number.isInteger(metaData.levelId) && metaData.levelId > 0))
        return "levelId is not a positive whole number"
    if (metaData.levelName !== undefined && metaData.levelName !== null && typeof metaData.levelName !== "string")
        return "levelName is not a text"
    var parts = ["entityData", "editableComponentData", "customData"]
    for (var i = 0; i < parts.length; ++i) {
        var part = levelData[parts[i]]
        if (part !== undefined && !isPlainObject(part))
            return parts[i] + " is not an object"
    }
    return ""
}

// Index of the first entry with this id, -1 without levels, without an id or without a match.
function findLevel(levelId, levels) {
    if (!Array.isArray(levels) || !hasLevelId(levelId))
        return -1
    for (var i = 0; i < levels.length; ++i) {
        if (levels[i] && levels[i].levelId === levelId)
            return i
    }
    return -1
}

// A free id in 1..highestGeneratedLevelId, or 0 when every one is taken.
function drawLevelId(levels) {
    var taken = {}
    var takenCount = 0
    levels.forEach(function (entry) {
        var levelId = entry ? entry.levelId : undefined
        if (Number.isInteger(levelId) && levelId >= 1 && levelId <= highestGeneratedLevelId && !taken[levelId]) {
            taken[levelId] = true
            ++takenCount
        }
    })
    if (takenCount >= highestGeneratedLevelId)
        return 0
    var levelId
    do {
        levelId = Math.round(Math.random() * (highestGeneratedLevelId - 1)) + 1
    } while (taken[levelId])
    return levelId
}

// The stored metadata array: empty when absent; a stored value that is not an array
// is reported and replaced.
function storedLevels(container) {
    var levels = container.getValue(container.__keyForAllLevels)
    if (levels === undefined || levels === null)
        return []
    if (!Array.isArray(levels)) {
        console.debug("ERROR: LevelStorage: allLevels are not an array - error at storing them?")
        return []
    }
    return levels
}

// Writes the record under its id, then the metadata list. False when either write is
// refused (a full disk): a new record whose list entry could not be written is taken out
// again, so the list never names a level that cannot be read.
function writeLevel(container, levelId, levelData, levels, isNew) {
    if (!container.setValue(String(levelId), levelData)) {
        console.debug("WARNING: LevelStorage: the level " + levelId + " could not be written into " + container.storageLocation)
        return false
    }
    if (container.setValue(container.__keyForAllLevels, levels))
        return true
    console.debug("WARNING: LevelStorage: the list of levels could not be written into " + container.storageLocation)
    if (isNew)
        container.clearValue(String(levelId))
    return false
}

var completedMetaDataKeys = ["levelId", "storageLocation", "lastModificationTime", "creationTime"]

// Stores the record under its id, drawing one for a new level without, and completes
// its metadata in place. False, with a warning and the record as it was, when the record
// is refused, no id is free or the storage refuses the writes.
function saveLevel(container, levelData) {
    var problem = recordProblem(levelData)
    if (problem !== "") {
        console.debug("WARNING: LevelStorage: level not saved into " + container.storageLocation + ": " + problem)
        return false
    }
    var metaData = levelData.levelMetaData
    var levels = storedLevels(container)
    var index = findLevel(metaData.levelId, levels)
    var levelId = metaData.levelId
    if (index < 0 && !hasLevelId(levelId)) {
        levelId = drawLevelId(levels)
        if (levelId === 0) {
            console.debug("WARNING: LevelStorage: level not saved into " + container.storageLocation
                          + ": all level ids are taken")
            return false
        }
    }
    var before = {}
    completedMetaDataKeys.forEach(function (key) {
        before[key] = Object.prototype.hasOwnProperty.call(metaData, key) ? {value: metaData[key]} : undefined
    })
    metaData.lastModificationTime = dateText()
    metaData.storageLocation = container.storageLocation
    metaData.levelId = levelId
    if (index >= 0) {
        levels[index] = metaData
    } else {
        metaData.creationTime = metaData.lastModificationTime
        levels.push(metaData)
    }
    if (!writeLevel(container, levelId, levelData, levels, index < 0)) {
        completedMetaDataKeys.forEach(function (key) {
            if (before[key])
                metaData[key] = before[key].value
            else
                delete metaData[key]
        })
        return false
    }
    container.allLevels = levels
    container.currentActiveLevel = levelData
    return true
}

// Reads the record of the id as getLevel does, for callback(record); a large record comes
// later (see Storage.__readValue).
function readLevel(container, levelId, callback) {
    container.__readValue(String(levelId), function (record) {
        container.currentActiveLevel = record
        callback(record)
    })
}

// Marks the list and every stored level of a cloud container deleted, then every key the
// cloud storage knows: keys written while offline are not in its key index yet.
function clearCloudLevels(container) {
    storedLevels(container).forEach(function (entry) {
        if (entry && hasLevelId(entry.levelId))
            container.clearValue(String(entry.levelId))
    })
    container.clearValue(container.__keyForAllLevels)
    container.clearAll()
    container.allLevels = []
    container.currentActiveLevel = undefined
}

// Removes the level's entry and record; an unknown id only clears its (absent) key.
function removeLevel(container, levelId) {
    var levels = storedLevels(container)
    var index = findLevel(levelId, levels)
    if (index >= 0) {
        levels.splice(index, 1)
        container.setValue(container.__keyForAllLevels, levels)
        container.allLevels = levels
        console.debug("LevelStorage: removed level with id", levelId)
    } else {
        console.debug("LevelStorage: no level with id found to remove for id:", levelId)
    }
    container.clearValue(String(levelId))
    if (container.currentActiveLevel && container.currentActiveLevel.levelMetaData
            && container.currentActiveLevel.levelMetaData.levelId === levelId)
        container.currentActiveLevel = undefined
}
