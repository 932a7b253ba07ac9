import QtQuick
import QtTest
import Daxum
import DaxumTest
import "qrc:/qml/DaxumGames/level"
import "fulldisk.js" as FullDisk

// The local level container: new ids, the metadata list beside the records, the
// location and times it writes into a record, removal, clearing and refused records.
TestCase {
    id: testCase
    name: "LevelStorage"

    readonly property var dateTextPattern:
        /^(Sun|Mon|Tue|Wed|Thu|Fri|Sat), \d\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d{4} \d\d:\d\d:\d\d GMT$/

    LevelStorage {
        id: authorStorage
        storageLocation: "authorGenerated"
    }

    LevelStorage {
        id: jsonStorage
        storageLocation: "applicationJSON"
    }

    // The same database as authorStorage, read and written key by key.
    Storage {
        id: authorDatabase
        databaseName: "authorGenerated"
    }

    function init() {
        authorStorage.clearAllLevels()
        jsonStorage.clearAllLevels()
        LogMessages.clear()
    }

    function record(levelMetaData) {
        return {"entityData": {"box_1": {"entityId": "box_1", "entityType": "box", "x": 10, "y": 20, "rotation": 0}},
                "editableComponentData": {}, "levelMetaData": levelMetaData, "customData": {}}
    }

    function test_a_new_level_gets_an_id_its_location_and_equal_times() {
        const level = record({"levelName": "First", "storageLocation": "applicationJSON"})
        verify(authorStorage.saveLevel(level))
        const metaData = level.levelMetaData
        verify(Number.isInteger(metaData.levelId) && metaData.levelId >= 1 && metaData.levelId <= 10001,
               "id " + metaData.levelId)
        compare(metaData.storageLocation, "authorGenerated")
        verify(dateTextPattern.test(metaData.creationTime), metaData.creationTime)
        compare(metaData.lastModificationTime, metaData.creationTime)
        const levels = authorDatabase.getValue("levels")
        compare(levels, [metaData])
        compare(authorDatabase.getValue(String(metaData.levelId)), level)
        compare(authorStorage.allLevels, levels)
        compare(authorStorage.currentActiveLevel, level)
    }

    function test_saving_again_keeps_id_place_and_creation_time() {
        const first = record({"levelName": "First"})
        const second = record({"levelName": "Second"})
        authorStorage.saveLevel(first)
        authorStorage.saveLevel(second)
        const levelId = first.levelMetaData.levelId
        const created = "Fri, 03 May 2013 14:48:01 GMT"
        first.levelMetaData.creationTime = created
        first.levelMetaData.lastModificationTime = created
        first.levelMetaData.levelName = "Renamed"
        authorStorage.saveLevel(first)
        compare(first.levelMetaData.levelId, levelId)
        compare(first.levelMetaData.creationTime, created)
        verify(first.levelMetaData.lastModificationTime !== created)
        verify(dateTextPattern.test(first.levelMetaData.lastModificationTime))
        compare(authorDatabase.getValue("levels").map(entry => entry.levelName), ["Renamed", "Second"])
        compare(authorStorage.getLevel(levelId).levelMetaData.levelName, "Renamed")
    }

    function test_given_ids_data() {
        return [
            {"tag": "0 draws an id", "levelId": 0, "kept": false},
            {"tag": "none draws an id", "levelId": undefined, "kept": false},
            {"tag": "42 is kept", "levelId": 42, "kept": true},
        ]
    }

    function test_given_ids(data) {
        const level = record({"levelName": "Given", "levelId": data.levelId})
        authorStorage.saveLevel(level)
        const levelId = level.levelMetaData.levelId
        if (data.kept)
            compare(levelId, data.levelId)
        else
            verify(levelId >= 1 && levelId <= 10001, "id " + levelId)
        compare(authorDatabase.getValue("levels").map(entry => entry.levelId), [levelId])
        compare(authorStorage.getLevel(levelId).levelMetaData.levelName, "Given")
    }

    function test_one_id_in_two_locations() {
        authorStorage.saveLevel(record({"levelId": 7, "levelName": "Mine"}))
        jsonStorage.saveLevel(record({"levelId": 7, "levelName": "Shipped"}))
        compare(authorStorage.getLevel(7).levelMetaData.levelName, "Mine")
        compare(jsonStorage.getLevel(7).levelMetaData.levelName, "Shipped")
        compare(jsonStorage.getLevel(7).levelMetaData.storageLocation, "applicationJSON")
    }

    function test_a_read_record_is_a_copy() {
        authorStorage.saveLevel(record({"levelId": 3, "levelName": "Kept"}))
        const read = authorStorage.getLevel(3)
        read.levelMetaData.levelName = "Changed"
        read.entityData.box_1.x = 99
        compare(authorStorage.getLevel(3).levelMetaData.levelName, "Kept")
        compare(authorStorage.getLevel(3).entityData.box_1.x, 10)
        compare(authorStorage.getLevel(4), undefined)
        compare(authorStorage.currentActiveLevel, undefined)
    }

    function test_removal() {
        authorStorage.saveLevel(record({"levelId": 1, "levelName": "One"}))
        authorStorage.saveLevel(record({"levelId": 2, "levelName": "Two"}))
        authorStorage.getLevel(1)
        authorStorage.removeLevel(1)
        compare(authorDatabase.getValue("levels").map(entry => entry.levelId), [2])
        compare(authorStorage.allLevels.map(entry => entry.levelId), [2])
        compare(authorDatabase.getValue("1"), undefined)
        compare(authorStorage.currentActiveLevel, undefined)

        const before = authorDatabase.getValue("levels")
        authorStorage.removeLevel(77)
        compare(authorDatabase.getValue("levels"), before)
        compare(authorStorage.getLevel(2).levelMetaData.levelName, "Two")
    }

    function test_clearing() {
        authorStorage.saveLevel(record({"levelName": "Gone"}))
        authorStorage.clearAllLevels()
        compare(authorStorage.allLevels, [])
        compare(authorStorage.currentActiveLevel, undefined)
        compare(authorDatabase.getValue("levels"), undefined)
        authorStorage.loadAllLevels()
        compare(authorStorage.allLevels, undefined)
    }

    function test_find_in_levels_data() {
        const levels = [{"levelId": 5}, {"levelId": 0}, {"levelId": 5}, {"levelId": 8}]
        return [
            {"tag": "first match", "levelId": 5, "levels": levels, "index": 0},
            {"tag": "later entry", "levelId": 8, "levels": levels, "index": 3},
            {"tag": "id 0 never matches", "levelId": 0, "levels": levels, "index": -1},
            {"tag": "no id", "levelId": undefined, "levels": levels, "index": -1},
            {"tag": "no levels", "levelId": 5, "levels": undefined, "index": -1},
            {"tag": "text id", "levelId": "5", "levels": levels, "index": -1},
        ]
    }

    function test_find_in_levels(data) {
        compare(authorStorage.__findLevelFromAllLevelsArray(data.levelId, data.levels), data.index)
    }

    function test_refused_records_change_nothing_data() {
        return [
            {"tag": "number", "level": 42},
            {"tag": "text", "level": "level"},
            {"tag": "array", "level": [1]},
            {"tag": "null", "level": null},
            {"tag": "no metadata", "level": {"entityData": {}}},
            {"tag": "metadata array", "level": {"levelMetaData": []}},
            {"tag": "text id", "level": {"levelMetaData": {"levelId": "42"}}},
            {"tag": "fractional id", "level": {"levelMetaData": {"levelId": 4.5}}},
            {"tag": "negative id", "level": {"levelMetaData": {"levelId": -3}}},
            {"tag": "name not text", "level": {"levelMetaData": {"levelName": 5}}},
            {"tag": "entity data array", "level": {"levelMetaData": {}, "entityData": []}},
        ]
    }

    function test_refused_records_change_nothing(data) {
        authorStorage.saveLevel(record({"levelId": 9, "levelName": "Before"}))
        const before = authorDatabase.getValue("levels")
        verify(!authorStorage.saveLevel(data.level))
        compare(authorDatabase.getValue("levels"), before)
        compare(authorStorage.allLevels, before)
        compare(authorDatabase.getValue("42"), undefined)
        verify(LogMessages.texts.some(text => text.indexOf("WARNING: LevelStorage: level not saved") >= 0))
    }

    // Every generated id taken: the save is refused instead of drawing for ever.
    function test_all_ids_taken() {
        const levels = []
        for (let levelId = 1; levelId <= 10001; ++levelId)
            levels.push({"levelId": levelId})
        authorDatabase.setValue("levels", levels)
        const level = record({"levelName": "One too many"})
        verify(!authorStorage.saveLevel(level))
        compare(level.levelMetaData.levelId, undefined)
        compare(authorDatabase.getValue("levels").length, 10001)

        // One free id is found.
        levels.splice(4711, 1)
        authorDatabase.setValue("levels", levels)
        verify(authorStorage.saveLevel(level))
        compare(level.levelMetaData.levelId, 4712)
    }

    // 40 levels of 200 KB on a disk with room for about 15: every save that returns true
    // reads back whole, every refused one leaves no entry, and the list is what is stored.
    function test_a_full_disk_lists_only_levels_that_read_back() {
        const results = FullDisk.saveAll(FileSizeLimiter, i => {
            const level = record({"levelName": "Level " + i})
            level.customData = {"filler": FullDisk.filler()}
            return level
        }, level => authorStorage.saveLevel(level))
        verify(results.stored.length > 0 && results.refused.length > 0, results.stored.length + " saved")
        const saved = results.stored.map(level => level.levelMetaData.levelId)
        compare(results.refused.map(level => Object.keys(level.levelMetaData)), results.refused.map(level => ["levelName"]),
                "a refused level keeps its metadata as it was")
        const listed = authorDatabase.getValue("levels")
        compare(listed.map(entry => entry.levelId), saved)
        compare(authorStorage.allLevels.map(entry => entry.levelId), saved)
        for (const entry of listed) {
            const level = authorStorage.getLevel(entry.levelId)
            verify(level !== undefined, entry.levelName + " reads back")
            compare(level.customData.filler.length, FullDisk.fillerLength)
            compare(level.levelMetaData.levelName, entry.levelName)
        }
        verify(authorStorage.saveLevel(record({"levelName": "After"})), "there is room again")
    }

    function test_read_errors_are_logged_only_with_levels_stored() {
        authorStorage.getLevel(5)
        verify(!LogMessages.texts.some(text => text.indexOf("ERROR: LevelStorage: onStorageError") >= 0))
        authorStorage.saveLevel(record({"levelId": 1}))
        authorStorage.getLevel(5)
        verify(LogMessages.texts.some(text => text.indexOf("ERROR: LevelStorage: onStorageError for storageLocation authorGenerated") >= 0))
    }
}
