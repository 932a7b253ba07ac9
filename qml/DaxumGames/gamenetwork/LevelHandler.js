.pragma library
.import "LevelBody.js" as LevelBody

// Replies to the shared-level requests of the game network client: the last level and
// the last lists are kept in the client's properties and each result is announced with
// the client's signal. Only successful replies reach here. The functions take the
// client (gn).

// Actions whose reply is one level record, and the signal that announces it.
var singleLevelSignals = {"save_level": "levelSaved", "get_level": "levelLoaded", "play_level": "levelPlayed",
                          "download_level": "levelDownloaded", "rate_level": "levelRated"}

var listProperties = {"get_levels": ["allLevels", "levelsLoaded"],
                      "get_user_levels": ["userLevels", "userLevelsLoaded"]}

// The server's page size of level lists when a request names none.
var defaultLevelsPerPage = 30

var actions = Object.keys(singleLevelSignals).concat(Object.keys(listProperties),
                                                     ["get_user_best_levels", "delete_level"])

function registerResponseHandlers(gn) {
    actions.forEach(function(action) {
        gn.responseHandlers[action] = function(request, response) {
            handleResponse(gn, request, response)
        }
    })
}

// False, with a log line, when no level id was given (0 means none is selected): the
// operation then sends nothing.
function levelSelected(operation, levelId) {
    if (levelId)
        return true
    console.debug("ERROR: ZMGN: " + operation + ": levelId was 0, thus no level was selected before")
    return false
}

// A level record's data as the value its JSON text stands for, or the text itself.
function parsedLevelData(record) {
    if (typeof record.data !== "string")
        return record.data
    try {
        return LevelBody.take(record)
    } catch (error) {
        return record.data
    }
}

// The levels a list request asked for at the most: a server may send more, and each
// level's body is read when the page is shown.
function levelsAskedFor(request, levels) {
    var asked = request.per_page > 0 ? request.per_page : defaultLevelsPerPage
    return Array.isArray(levels) && levels.length > asked ? levels.slice(0, asked) : levels
}

function updateCurrentLevelData(gn, responseData) {
    gn.currentLevelId = responseData.id
    gn.currentLevelData = parsedLevelData(responseData)
    gn.currentLevelName = responseData.name || ""
    gn.currentLevelDataVerbose = responseData
}

function clearCurrentLevel(gn) {
    gn.currentLevelId = 0
    gn.currentLevelData = {}
    gn.currentLevelName = ""
    gn.currentLevelDataVerbose = {}
}

// True when the action was a level action and was handled.
function handleResponse(gn, request, response) {
    var action = request.action
    var data = response.data
    if (singleLevelSignals[action] !== undefined) {
        updateCurrentLevelData(gn, data)
        gn[singleLevelSignals[action]](data.id)
    } else if (listProperties[action] !== undefined) {
        // The receiver learns which filters and time limit were asked for.
        data.request = request
        data.levels = levelsAskedFor(request, data.levels)
        gn[listProperties[action][0]] = data
        gn[listProperties[action][1]]()
    } else if (action === "get_user_best_levels") {
        data.time_limit = request.time_limit
        gn.userBestLevels = data
        gn.userBestLevelsLoaded()
    } else if (action === "delete_level") {
        if (data !== true)
            console.debug("ERROR: response for deletion of level was not true - this might happen if the level was"
                          + " deleted from another device in the meantime")
        clearCurrentLevel(gn)
        gn.levelDeleted(request.level_id)
    } else {
        return false
    }
    return true
}
