import QtQuick

// What the level editor asks of every level container. This base stores nothing:
// its operations do nothing and find no level.
Item {
    visible: false

    property string storageLocation
    // The metadata of the location's levels.
    property var allLevels
    // The record last saved, read or found.
    property var currentActiveLevel

    function saveLevel(levelData) {
    }

    function getLevel(levelId) {
        return undefined
    }

    // getLevel() for callback(record), which a container that reads large records off the
    // GUI thread calls later; callbacks come in the order of the calls.
    function readLevel(levelId, callback) {
        getLevel(levelId)
        callback(currentActiveLevel)
    }

    function removeLevel(levelId) {
    }

    function loadAllLevels() {
    }

    function clearAllLevels() {
    }
}
