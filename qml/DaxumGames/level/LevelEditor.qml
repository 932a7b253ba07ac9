import QtQuick
import Daxum
import Daxum.impl 4
import "LevelEditorLogic.js" as Logic

// Creates, saves, loads, removes and exports the game's levels, lists the levels of
// each storage location and shares levels with the game's players through the game
// network: publishing, community lists, downloads, ratings and plays.
Item {
    id: levelEditor
    visible: false

    property var toStoreEntityTypes
    property var toRemoveEntityTypes
    property var currentLevelData: ({})
    property var currentLevelName
    property var currentLevelId
    readonly property string currentLevelNameString: currentLevelName ? String(currentLevelName) : "UndefinedLevel"
    property string currentLevelStorageLocation

    readonly property string authorGeneratedLevelsLocation: "authorGenerated"
    readonly property string applicationQMLLevelsLocation: "applicationQML"
    readonly property string applicationJSONLevelsLocation: "applicationJSON"
    readonly property string userGeneratedLevelsLocation: "userGenerated"
    readonly property string downloadedLevelsLocation: "downloaded"
    readonly property alias authorGeneratedLevels: authorStorage.allLevels
    readonly property alias applicationQMLLevels: qmlStorage.allLevels
    readonly property alias applicationJSONLevels: jsonStorage.allLevels
    readonly property alias userGeneratedLevels: communityStorage.allLevels
    readonly property alias downloadedLevels: downloadedStorage.allLevels

    property url applicationJSONLevelsDirectory
    property var qmlLevelList
    property var levelBaseNameToUrlMap
    property var levelLoaderItem: typeof levelLoader !== "undefined" ? levelLoader : null
    property var itemEditorItem: typeof itemEditor !== "undefined" ? itemEditor : null
    property var entityManagerItem: typeof entityManager !== "undefined" ? entityManager : null
    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined

    property var communityLevelFilters: ({})
    property var userOrFriendLevelsFilters: ({})
    property var communityLevels
    property var userOrFriendsLevels
    property var userGeneratedLevelsPageMetaData: Logic.pageMetaData(undefined)
    property var communityLevelsPageMetaData: Logic.pageMetaData(undefined)
    property var userOrFriendsLevelsPageMetaData: Logic.pageMetaData(undefined)
    property var __lastCommunityLevelRequest: ({"type": "community", "params": {}})
    property var userBestLevelStats: ({})
    // Level id (as text) → metadata of a download waiting for its level.
    property var __pendingDownloads: ({})
    // {store, levelMetaData} of the levels asked to load, the one loading first.
    property var __levelsToLoad: []

    property alias authorGeneratedLevelsStorage: authorStorage
    property alias applicationQMLLevelsStorage: qmlStorage
    property alias applicationJSONLevelsStorage: jsonStorage
    property alias userGeneratedLevelStorage: communityStorage
    property alias downloadedLevelStorage: downloadedStorage
    property alias levelDataObject: workingLevelData
    property alias __levelFileReader: levelFileReader

    signal saveLevelFinished()
    signal loadLevelFinished()
    signal newLevelFinished(bool createEmptyLevel)
    signal loadAllLevelsFromStorageLocationFinished(string storageLocation, var allLevelsData)
    signal exportLevelAsFileFinished()
    signal removeLevelFinished(string removedLevelName)
    // errorData: {code, requestType, requestParameters, message}
    signal levelError(var errorData)
    signal levelDownloadedSuccessfully(var levelData)
    signal levelDownloadedError(var levelData, var errorData)
    signal levelPublished(int levelId)
    signal levelUnpublished(int levelId)
    signal levelPlayed(int levelId)
    signal levelRated(int levelId)

    function createNewLevel(newLevelProperties) {
        Logic.createNewLevel(levelEditor, newLevelProperties)
    }

    function duplicateCurrentLevel(newLevelProperties) {
        Logic.duplicateCurrentLevel(levelEditor, newLevelProperties)
    }

    function saveCurrentLevel(saveProperties) {
        Logic.saveCurrentLevel(levelEditor, saveProperties)
    }

    function loadSingleLevel(levelMetaData) {
        Logic.loadSingleLevel(levelEditor, levelMetaData)
    }

    function removeCurrentLevel() {
        Logic.removeCurrentLevel(levelEditor)
    }

    function loadAllLevelsFromStorageLocation(storageLocation) {
        Logic.loadAllLevelsFromStorageLocation(levelEditor, storageLocation)
    }

    // filename: a plain base name, ".json" is appended; the file goes to the documents folder.
    function exportLevelAsFile(filename) {
        Logic.exportLevelAsFile(levelEditor, filename)
    }

    function clearAllLevels() {
        Logic.clearAllLevels(levelEditor)
    }

    function isCurrentLevelOfLocation(storageLocation) {
        return currentLevelStorageLocation === storageLocation
    }

    function publishLevel() {
        Logic.publishLevel(levelEditor)
    }

    function unpublishLevel(levelMetaData) {
        Logic.unpublishLevel(levelEditor, levelMetaData)
    }

    // params: page, perPage, order, fields, timeLimit.
    function loadCommunityLevels(params) {
        Logic.loadCommunityLevels(levelEditor, params, "community")
    }

    // params: as for loadCommunityLevels, plus filters.
    function loadUserOrFriendsLevels(params) {
        Logic.loadCommunityLevels(levelEditor, params, "userOrFriends")
    }

    function loadLastCommunityLevelRequest() {
        Logic.loadLastCommunityLevelRequest(levelEditor)
    }

    function loadBestLevelStats(params) {
        const gameNetwork = Logic.gameNetworkOf(levelEditor, "loadBestLevelStats")
        if (gameNetwork)
            gameNetwork.getUserBestLevels(Logic.copyOf(params))
    }

    function downloadLevel(levelMetaData) {
        Logic.downloadLevel(levelEditor, levelMetaData)
    }

    function downloadLevelFromId(levelId) {
        Logic.downloadLevelFromId(levelEditor, levelId)
    }

    function playLevel(levelId) {
        const gameNetwork = Logic.gameNetworkOf(levelEditor, "playLevel")
        if (gameNetwork)
            gameNetwork.playLevel(levelId)
    }

    // params: levelId, quality, difficulty, favored.
    function rateLevel(params) {
        const gameNetwork = Logic.gameNetworkOf(levelEditor, "rateLevel")
        if (gameNetwork)
            gameNetwork.rateLevel(params)
    }

    function isLevelDownloaded(levelId) {
        return downloadedStorage.isLevelDownloaded(levelId)
    }

    function clearAllDownloadedLevels() {
        downloadedStorage.clearAllLevels()
    }

    function updateUserGeneratedLevelsPageMetaData(serverLevels) {
        userGeneratedLevelsPageMetaData = Logic.pageMetaData(serverLevels)
    }

    LevelStorage {
        id: authorStorage
        storageLocation: levelEditor.authorGeneratedLevelsLocation
    }

    LevelStorage {
        id: qmlStorage
        storageLocation: levelEditor.applicationQMLLevelsLocation
    }

    LevelStorage {
        id: jsonStorage
        storageLocation: levelEditor.applicationJSONLevelsLocation
    }

    LevelStorageWebContainer {
        id: communityStorage
        levelEditorItem: levelEditor
    }

    LevelStorageDownloadedLevels {
        id: downloadedStorage
        gameNetworkItem: levelEditor.gameNetworkItem
    }

    LevelData {
        id: workingLevelData
    }

    JsonReader {
        id: levelFileReader
    }

    Connections {
        target: levelEditor.gameNetworkItem ? levelEditor.gameNetworkItem : null
        ignoreUnknownSignals: true

        function onLevelSaved(levelId) {
            Logic.handleLevelSaved(levelEditor, levelId)
        }
        function onLevelDeleted(levelId) {
            console.debug("LevelEditor: level unpublished from the communityLevels with levelId", levelId)
            levelEditor.levelUnpublished(levelId)
        }
        function onLevelsLoaded() {
            if (!Logic.takeLevelPage(levelEditor, levelEditor.gameNetworkItem.allLevels))
                return
            levelEditor.communityLevels = levelEditor.userGeneratedLevels
            levelEditor.communityLevelsPageMetaData = levelEditor.userGeneratedLevelsPageMetaData
        }
        function onUserLevelsLoaded() {
            if (!Logic.takeLevelPage(levelEditor, levelEditor.gameNetworkItem.userLevels))
                return
            levelEditor.userOrFriendsLevels = levelEditor.userGeneratedLevels
            levelEditor.userOrFriendsLevelsPageMetaData = levelEditor.userGeneratedLevelsPageMetaData
        }
        function onUserBestLevelsLoaded() {
            levelEditor.userBestLevelStats = levelEditor.gameNetworkItem.userBestLevels
        }
        function onLevelLoaded(levelId) {
            Logic.handleLevelLoaded(levelEditor, levelId)
        }
        function onLevelRated(levelId) {
            levelEditor.levelRated(levelId)
        }
        function onLevelPlayed(levelId) {
            levelEditor.levelPlayed(levelId)
        }
    }

    // A level fetched for a download that the server refused or that never arrived.
    Connections {
        target: levelEditor.gameNetworkItem && levelEditor.gameNetworkItem.api ? levelEditor.gameNetworkItem.api : null
        ignoreUnknownSignals: true

        function onResponseFinished(request, response) {
            if (!response || response.status !== "success")
                Logic.handleFailedLevelFetch(levelEditor, request, response)
        }
        function onError(errorData) {
            Logic.handleFailedLevelFetch(levelEditor, errorData ? errorData.serverRequest : undefined, errorData)
        }
    }

    Component.onCompleted: Logic.fillApplicationLocations(levelEditor)
}
