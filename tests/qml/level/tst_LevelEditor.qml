import QtQuick
import QtQuick.LocalStorage
import QtTest
import Daxum
import DaxumTest
import "qrc:/qml/DaxumGames/level"
import "fulldisk.js" as FullDisk
import "largelevel.js" as LargeLevel

// The level editor on the device: new, saved, duplicated, loaded, removed and exported
// levels, the shipped locations filled at start, level base files and the order of
// its notifications.
TestCase {
    id: testCase
    name: "LevelEditor"
    when: windowShown
    width: 480
    height: 320
    visible: true

    // Signals of the editor and of the loaded level, oldest first.
    property var events: []

    Component {
        id: worldComponent
        LevelWorld {}
    }

    Storage {
        id: authorDatabase
        databaseName: "authorGenerated"
    }

    LevelStorage {
        id: jsonStorage
        storageLocation: "applicationJSON"
    }

    function init() {
        authorDatabase.clearAll()
        LogMessages.clear()
        events = []
    }

    function createWorld(properties) {
        const world = createTemporaryObject(worldComponent, testCase, properties || {})
        verify(world !== null)
        const editor = world.editor
        const record = name => (...args) => testCase.events = testCase.events.concat([[name].concat(args)])
        editor.saveLevelFinished.connect(record("saveLevelFinished"))
        editor.loadLevelFinished.connect(record("loadLevelFinished"))
        editor.newLevelFinished.connect(record("newLevelFinished"))
        editor.removeLevelFinished.connect(record("removeLevelFinished"))
        editor.exportLevelAsFileFinished.connect(record("exportLevelAsFileFinished"))
        editor.levelError.connect(errorData => testCase.events = testCase.events.concat([["levelError", errorData.code]]))
        return world
    }

    function followLevel(world) {
        const level = world.loader.loadedLevel
        level.levelAboutToBeSaved.connect(() => testCase.events = testCase.events.concat([["levelAboutToBeSaved"]]))
        level.levelLoaded.connect(() => testCase.events = testCase.events.concat([["levelLoaded"]]))
        return level
    }

    function storedNames() {
        return (authorDatabase.getValue("levels") || []).map(entry => entry.levelName)
    }

    function errorOf(world, call) {
        let received
        const receive = errorData => received = errorData
        world.editor.levelError.connect(receive)
        call()
        world.editor.levelError.disconnect(receive)
        return received
    }

    function test_a_new_level_is_stored_at_its_first_save() {
        const world = createWorld()
        const editor = world.editor
        compare([editor.currentLevelNameString, editor.currentLevelStorageLocation], ["UndefinedLevel", ""])
        editor.createNewLevel()
        compare(editor.currentLevelNameString, "UndefinedLevel")
        compare(editor.currentLevelStorageLocation, "authorGenerated")
        compare(editor.currentLevelId, undefined)
        compare(authorDatabase.getValue("levels"), undefined)
        compare(events, [["newLevelFinished", true]])

        world.addBox(40, 50, 3)
        editor.saveCurrentLevel()
        compare(events[1], ["saveLevelFinished"])
        compare(editor.currentLevelName, "DefaultLevelName")
        verify(editor.currentLevelId >= 1 && editor.currentLevelId <= 10001)
        const stored = authorDatabase.getValue(String(editor.currentLevelId))
        compare(stored.levelMetaData.levelName, "DefaultLevelName")
        const boxes = Object.keys(stored.entityData).map(key => stored.entityData[key])
        compare(boxes.map(box => [box.entityType, box.x, box.y, box.health]), [["box", 40, 50, 3]])
        compare(editor.authorGeneratedLevels.map(entry => entry.levelId), [editor.currentLevelId])
        compare(editor.levelDataObject.levelMetaData.levelId, editor.currentLevelId)
        verify(editor.isCurrentLevelOfLocation("authorGenerated"))
    }

    // Levels kept without level files are valid and tell nothing; a level file that is no
    // level base is told of once per new, saved and loaded level.
    function test_levels_without_a_level_base_data() {
        return [
            {"tag": "no level loader", "loader": false, "base": "", "told": 0},
            {"tag": "no level file", "loader": true, "base": "", "told": 0},
            {"tag": "a level file that is no level base", "loader": true, "base": "Plain", "told": 3},
        ]
    }

    function test_levels_without_a_level_base(data) {
        const world = createWorld()
        const editor = world.editor
        if (!data.loader)
            editor.levelLoaderItem = null
        editor.levelBaseNameToUrlMap = {"Plain": {"url": Qt.resolvedUrl("levels/PlainLevel.qml")}}
        LogMessages.clear()
        editor.createNewLevel({"levelMetaData": {"levelName": "Plain level", "levelBaseName": data.base}})
        world.addBox(40, 50, 3)
        editor.saveCurrentLevel()
        compare(editor.authorGeneratedLevels.length, 1)
        editor.loadSingleLevel(editor.authorGeneratedLevels[0])
        compare(world.boxes(), [[40, 50, 3]])
        compare(LogMessages.texts.filter(text => text.indexOf("LevelBase") >= 0).length, data.told,
                LogMessages.texts.join("\n"))
    }

    function test_rename_in_place_and_duplicate() {
        const world = createWorld()
        const editor = world.editor
        editor.createNewLevel({"levelMetaData": {"levelName": "A"}})
        editor.saveCurrentLevel()
        const idA = editor.currentLevelId
        // A was created long ago.
        const old = "Fri, 03 May 2013 14:48:01 GMT"
        const levels = authorDatabase.getValue("levels")
        levels[0].creationTime = old
        authorDatabase.setValue("levels", levels)
        const stored = authorDatabase.getValue(String(idA))
        stored.levelMetaData.creationTime = old
        authorDatabase.setValue(String(idA), stored)
        editor.authorGeneratedLevelsStorage.loadAllLevels()
        editor.loadSingleLevel(editor.authorGeneratedLevels[0])
        events = []

        editor.duplicateCurrentLevel({"levelMetaData": {"levelName": "B"}})
        compare(events, [["saveLevelFinished"], ["newLevelFinished", false]])
        compare(storedNames(), ["A", "B"])
        const idB = editor.currentLevelId
        verify(idB !== idA)
        const entryB = authorDatabase.getValue("levels")[1]
        verify(entryB.creationTime !== old)
        compare(entryB.creationTime, entryB.lastModificationTime)
        compare(authorDatabase.getValue("levels")[0].creationTime, old)

        editor.saveCurrentLevel({"levelMetaData": {"levelName": "C"}})
        compare(storedNames(), ["A", "C"])
        compare(editor.currentLevelId, idB)
        compare(authorDatabase.getValue("levels")[1].creationTime, entryB.creationTime)
    }

    function test_shipped_levels_are_filled_at_start() {
        const world = createWorld({
            "applicationJSONLevelsDirectory": Qt.resolvedUrl("shipped/"),
            "qmlLevelList": [{"levelMetaData": {"levelId": 1, "levelName": "Static", "levelBaseUrl": "levels/StaticLevel.qml"}}]})
        const editor = world.editor
        compare(editor.applicationJSONLevels.map(entry => [entry.levelId, entry.levelName, entry.storageLocation]),
                [[12, "Shipped", "applicationJSON"]])
        compare(editor.applicationQMLLevels.map(entry => [entry.levelId, entry.levelName, entry.storageLocation]),
                [[1, "Static", "applicationQML"]])
        compare(world.qmlLevelList[0].levelMetaData.storageLocation, undefined, "the game's list is not changed")
    }

    function test_shipped_folders_that_yield_no_level_data() {
        return [
            {"tag": "no trailing slash", "directory": Qt.resolvedUrl("shipped")},
            {"tag": "file does not parse", "directory": Qt.resolvedUrl("shipped-broken/")},
        ]
    }

    function test_shipped_folders_that_yield_no_level(data) {
        const world = createWorld({"applicationJSONLevelsDirectory": data.directory})
        compare(world.editor.applicationJSONLevels, [])
        verify(LogMessages.texts.some(text => text.indexOf("WARNING: LevelEditor: the level file") >= 0))
    }

    function test_a_shipped_level_saves_as_an_author_level() {
        const world = createWorld({"applicationJSONLevelsDirectory": Qt.resolvedUrl("shipped/")})
        const editor = world.editor
        editor.loadSingleLevel(editor.applicationJSONLevels[0])
        compare(world.boxes(), [[70, 30, 7]])
        compare(editor.currentLevelStorageLocation, "applicationJSON")
        world.addBox(10, 10, 1)
        editor.saveCurrentLevel()
        compare(editor.authorGeneratedLevels.map(entry => [entry.levelId, entry.storageLocation]),
                [[12, "authorGenerated"]])
        compare(editor.currentLevelStorageLocation, "authorGenerated")
        compare(Object.keys(authorDatabase.getValue("12").entityData).length, 2)
        const shipped = jsonStorage.getLevel(12)
        compare(shipped.levelMetaData.storageLocation, "applicationJSON")
        compare(Object.keys(shipped.entityData).length, 1)
    }

    function test_reloading_doubles_no_entity() {
        const world = createWorld()
        const editor = world.editor
        editor.createNewLevel({"levelMetaData": {"levelName": "Twice"}})
        world.addBox(10, 20, 1)
        world.addBox(30, 40, 2)
        editor.saveCurrentLevel()
        const levelMetaData = editor.authorGeneratedLevels[0]
        editor.loadSingleLevel(levelMetaData)
        editor.loadSingleLevel(levelMetaData)
        compare(world.boxes(), [[10, 20, 1], [30, 40, 2]])
        compare(events.slice(-2), [["loadLevelFinished"], ["loadLevelFinished"]])
    }

    function test_level_bases_are_exchanged() {
        const world = createWorld({
            "qmlLevelList": [{"levelMetaData": {"levelId": 1, "levelName": "Static", "levelBaseUrl": "levels/StaticLevel.qml"}}]})
        const editor = world.editor
        editor.createNewLevel({"levelMetaData": {"levelName": "Dynamic", "levelBaseName": "DynamicLevel01"}})
        verify(String(world.loader.levelSource).endsWith("/level/levels/DynamicLevel01.qml"), world.loader.levelSource)
        const level = followLevel(world)
        compare(level.levelData.levelMetaData.levelName, "Dynamic")
        world.addBox(5, 5, 0)
        level.startGold = 250
        editor.saveCurrentLevel()
        compare(events.slice(1), [["levelAboutToBeSaved"], ["levelLoaded"], ["saveLevelFinished"]])
        compare(authorDatabase.getValue(String(editor.currentLevelId)).customData, {"startGoldLevel": 250})
        const dynamicLevel = editor.authorGeneratedLevels[0]

        editor.loadSingleLevel(editor.applicationQMLLevels[0])
        verify(String(world.loader.levelSource).endsWith("/level/levels/StaticLevel.qml"), world.loader.levelSource)
        compare(world.loader.loadedLevel.levelData.levelMetaData.levelName, "Static")
        compare(world.boxes(), [])
        compare(editor.currentLevelStorageLocation, "applicationQML")

        editor.loadSingleLevel(dynamicLevel)
        const reloaded = followLevel(world)
        compare(reloaded.startGold, 250)
        compare(world.boxes(), [[5, 5, 0]])

        // The same level base file again: the level is told before the editor finishes.
        events = []
        editor.loadSingleLevel(dynamicLevel)
        compare(world.loader.loadedLevel, reloaded)
        compare(events, [["levelLoaded"], ["loadLevelFinished"]])
    }

    function test_listing_a_location() {
        const world = createWorld()
        const editor = world.editor
        let listed = []
        editor.loadAllLevelsFromStorageLocationFinished.connect((location, levels) => listed.push([location, levels]))
        authorDatabase.setValue("levels", [{"levelId": 4, "levelName": "Written elsewhere"}])
        editor.loadAllLevelsFromStorageLocation("authorGenerated")
        compare(listed, [["authorGenerated", [{"levelId": 4, "levelName": "Written elsewhere"}]]])
        compare(editor.authorGeneratedLevels, listed[0][1])
        editor.loadAllLevelsFromStorageLocation("elsewhere")
        compare(listed.length, 1)
        verify(LogMessages.texts.some(text => text.indexOf("ERROR: LevelEditorLogic: unsupported storageLocation in getStore: elsewhere") >= 0))
    }

    function test_unknown_level_base_name_loads_nothing() {
        const world = createWorld()
        world.editor.createNewLevel({"levelMetaData": {"levelBaseName": "toString"}})
        compare(String(world.loader.levelSource), "")
        verify(LogMessages.texts.some(text => text.indexOf("ERROR: LevelEditor: this levelBaseName was not found") >= 0))
    }

    function test_removal() {
        const world = createWorld({
            "applicationJSONLevelsDirectory": Qt.resolvedUrl("shipped/")})
        const editor = world.editor
        editor.createNewLevel()
        const none = errorOf(world, () => editor.removeCurrentLevel())
        compare(none, {"code": 3, "requestType": "removeCurrentLevel", "requestParameters": "",
                       "message": "RemoveCurrentLevel failed, because there is none active currently"})

        editor.loadSingleLevel(editor.applicationJSONLevels[0])
        compare(errorOf(world, () => editor.removeCurrentLevel()).code, 4)
        compare(jsonStorage.getLevel(12).levelMetaData.levelName, "Shipped")

        editor.createNewLevel({"levelMetaData": {"levelName": "Short-lived"}})
        world.addBox(1, 2, 3)
        editor.saveCurrentLevel()
        const levelId = editor.currentLevelId
        events = []
        editor.removeCurrentLevel()
        compare(events, [["removeLevelFinished", "Short-lived"]])
        compare(authorDatabase.getValue("levels"), [])
        compare(authorDatabase.getValue(String(levelId)), undefined)
        compare([editor.currentLevelId, editor.currentLevelName, editor.currentLevelStorageLocation],
                [undefined, undefined, ""])
        compare(world.boxes(), [[1, 2, 3]], "the entities stay")
    }

    function test_clearing_author_levels() {
        const world = createWorld()
        const editor = world.editor
        editor.createNewLevel()
        editor.saveCurrentLevel()
        editor.clearAllLevels()
        compare(editor.authorGeneratedLevels, [])
        compare(authorDatabase.getValue("levels"), undefined)
        compare(editor.currentLevelId, undefined)
        compare(editor.currentLevelData.levelMetaData.levelId, undefined)
    }

    function test_export_without_a_level() {
        const world = createWorld()
        const path = FileUtils.defaultWritablePath() + "/UndefinedLevel.json"
        FileUtils.removeFile(path)
        world.editor.exportLevelAsFile()
        compare(events, [["exportLevelAsFileFinished"]])
        compare(FileUtils.readFile(path), "{\"entityData\":{},\"editableComponentData\":{},\"levelMetaData\":{},\"customData\":{}}")
    }

    function test_export_writes_the_working_record() {
        const world = createWorld()
        const editor = world.editor
        editor.createNewLevel({"levelMetaData": {"levelName": "Exported"}})
        world.addBox(8, 9, 4)
        editor.saveCurrentLevel()
        world.addBox(100, 100, 0)
        editor.exportLevelAsFile("exported-level")
        const written = JSON.parse(FileUtils.readFile(FileUtils.defaultWritablePath() + "/exported-level.json"))
        compare(Object.keys(written), ["entityData", "editableComponentData", "levelMetaData", "customData"])
        compare(written.levelMetaData.levelName, "Exported")
        compare(Object.keys(written.entityData).length, 1, "the state of the last save, not the scene")
    }

    // Each name with the place where the file would land, from the documents folder.
    function test_export_takes_only_plain_names_data() {
        return [
            {"tag": "parent folder", "name": "../escaped", "place": "../escaped.json"},
            {"tag": "two dots", "name": "..", "place": "...json"},
            {"tag": "sub folder", "name": "sub/level", "place": "sub/level.json"},
            {"tag": "absolute", "name": "/tmp/level", "place": "/tmp/level.json"},
            {"tag": "backslash", "name": "sub\\level", "place": "sub\\level.json"},
            {"tag": "control character", "name": "level\n2", "place": "level\n2.json"},
            {"tag": "right-to-left override", "name": "level\u202Egpj", "place": "level\u202Egpj.json"},
            {"tag": "right-to-left isolate", "name": "level\u2067gpj", "place": "level\u2067gpj.json"},
        ]
    }

    function test_export_takes_only_plain_names(data) {
        const world = createWorld()
        const place = data.place.startsWith("/") ? data.place : FileUtils.defaultWritablePath() + "/" + data.place
        FileUtils.removeFile(place)
        const received = errorOf(world, () => world.editor.exportLevelAsFile(data.name))
        compare(received.code, 2)
        compare(received.message, "Error at saving level as file with filename" + data.name + ".json")
        verify(!FileUtils.existsFile(place), place)
        verify(!events.some(event => event[0] === "exportLevelAsFileFinished"))
    }

    // A given plain name is the file's name as it is; a level name is made plain first.
    function test_export_names_data() {
        return [
            {"tag": "given, like a resource", "given": "qrcplain", "file": "qrcplain.json", "not": "plain.json"},
            {"tag": "given, like a file address", "given": "file:fileprefix", "file": "file:fileprefix.json",
             "not": "fileprefix.json"},
            {"tag": "level name, like a resource", "levelName": "qrcplain", "file": "qrcplain.json", "not": "plain.json"},
            {"tag": "level name, right-to-left override", "levelName": "Mirror\u202Egpj.exe", "file": "Mirrorgpj.exe.json",
             "not": "Mirror\u202Egpj.exe.json"},
        ]
    }

    function test_export_names(data) {
        const world = createWorld()
        const documents = FileUtils.defaultWritablePath()
        FileUtils.removeFile(documents + data.file)
        FileUtils.removeFile(documents + data.not)
        world.editor.createNewLevel({"levelMetaData": {"levelName": data.levelName || "Named"}})
        world.editor.exportLevelAsFile(data.given)
        compare(events.filter(event => event[0] !== "newLevelFinished"), [["exportLevelAsFileFinished"]])
        compare(JSON.parse(FileUtils.readFile(documents + data.file)).levelMetaData.levelName, data.levelName || "Named")
        verify(!FileUtils.existsFile(documents + data.not), data.not)
    }

    function test_all_ids_taken_is_a_level_error() {
        const levels = []
        for (let levelId = 1; levelId <= 10001; ++levelId)
            levels.push({"levelId": levelId})
        authorDatabase.setValue("levels", levels)
        const world = createWorld()
        world.editor.createNewLevel()
        const received = errorOf(world, () => world.editor.saveCurrentLevel())
        compare([received.code, received.requestType], [6, "saveCurrentLevel"])
        compare(world.editor.currentLevelId, undefined)
        verify(!events.some(event => event[0] === "saveLevelFinished"))
    }

    // Saves on a disk with room for some of them: each either finishes or is level error
    // 6, and the list holds exactly the finished ones, each of which loads whole.
    function test_a_full_disk_save_is_a_level_error() {
        const world = createWorld()
        const editor = world.editor
        const results = FullDisk.saveAll(FileSizeLimiter, i => ({"levelMetaData": {"levelName": "Level " + i}}), level => {
            editor.createNewLevel({"levelMetaData": level.levelMetaData})
            events = []
            editor.saveCurrentLevel({"customData": {"filler": FullDisk.filler()}})
            const finished = events.some(event => event[0] === "saveLevelFinished")
            compare(events.filter(event => event[0] === "levelError"), finished ? [] : [["levelError", 6]])
            return finished
        })
        verify(results.stored.length > 0 && results.refused.length > 0, results.stored.length + " saved")
        const names = results.stored.map(level => level.levelMetaData.levelName)
        compare(storedNames(), names)
        compare(editor.authorGeneratedLevels.map(entry => entry.levelName), names)
        for (const entry of editor.authorGeneratedLevels) {
            editor.loadSingleLevel(entry)
            compare([editor.currentLevelName, editor.currentLevelData.customData.filler.length],
                    [entry.levelName, FullDisk.fillerLength])
        }
    }

    function test_loading_bad_input_changes_nothing_data() {
        return [
            {"tag": "no metadata", "levelMetaData": undefined},
            {"tag": "metadata text", "levelMetaData": "level"},
            {"tag": "unknown location", "levelMetaData": {"levelId": 1, "storageLocation": "elsewhere"}},
            {"tag": "unknown id", "levelMetaData": {"levelId": 999}},
        ]
    }

    function test_loading_bad_input_changes_nothing(data) {
        const world = createWorld()
        const editor = world.editor
        editor.createNewLevel({"levelMetaData": {"levelName": "Kept", "levelBaseName": "DynamicLevel02"}})
        world.addBox(3, 4, 5)
        editor.saveCurrentLevel()
        const source = String(world.loader.levelSource)
        events = []
        editor.loadSingleLevel(data.levelMetaData)
        compare(events, [])
        compare(editor.currentLevelName, "Kept")
        compare(String(world.loader.levelSource), source)
        compare(world.boxes(), [[3, 4, 5]])
    }

    // Records that are not objects are skipped; the level's other entities still come.
    function test_bad_entity_records_are_skipped() {
        const world = createWorld()
        const editor = world.editor
        authorDatabase.setValue("5", {"levelMetaData": {"levelId": 5, "levelName": "Odd", "storageLocation": "authorGenerated"},
                                      "entityData": {"a": 42, "b": "box", "c": null,
                                                     "d": {"entityId": "d", "entityType": "box", "x": 6, "y": 7, "rotation": 0, "health": 8},
                                                     "e": {"entityType": "ghost", "x": 1, "y": 1}},
                                      "editableComponentData": {}, "customData": {}})
        editor.loadSingleLevel({"levelId": 5})
        compare(world.boxes(), [[6, 7, 8]])
        compare(editor.currentLevelName, "Odd")
        compare(events, [["loadLevelFinished"]])
    }

    function test_stored_record_of_wrong_form_is_not_loaded() {
        const world = createWorld()
        authorDatabase.setValue("5", {"levelMetaData": {"levelId": 5}, "entityData": [1, 2]})
        world.editor.loadSingleLevel({"levelId": 5})
        compare(events, [])
        compare(world.editor.currentLevelId, undefined)
    }

    // Each level's name and the x of its boxes in the order made, as its load finishes.
    function followLoads(world) {
        const loads = []
        world.editor.loadLevelFinished.connect(() => loads.push([world.editor.currentLevelName,
                                                                 LargeLevel.creationOrder(world.manager)]))
        return loads
    }

    // A large stored record is read off the GUI thread: the level is built after the call
    // returns, its entities in the record's order, and a level asked for meanwhile after it.
    function test_a_large_stored_level_loads_later_in_document_order() {
        const world = createWorld()
        const loads = followLoads(world)
        authorDatabase.setValue("5", LargeLevel.record(300, {"levelId": 5, "levelName": "Large",
                                                             "storageLocation": "authorGenerated"}))
        authorDatabase.setValue("6", {"levelMetaData": {"levelId": 6, "levelName": "Small", "storageLocation": "authorGenerated"},
                                      "entityData": {}, "editableComponentData": {}, "customData": {}})
        world.editor.loadSingleLevel({"levelId": 5})
        world.editor.loadSingleLevel({"levelId": 6})
        compare(events, [], "nothing is built while the caller waits")
        tryVerify(() => loads.length === 2, 30000)
        compare(loads[0], ["Large", LargeLevel.documentOrder(300)])
        compare(loads[1][0], "Small")
        compare(world.editor.currentLevelName, "Small")
    }

    function test_a_broken_large_stored_level_is_reported() {
        const world = createWorld()
        const text = JSON.stringify(LargeLevel.record(300, {"levelId": 5, "storageLocation": "authorGenerated"}))
        const identifier = System.getConfigValue("identifier")
        LocalStorage.openDatabaseSync((identifier === undefined || identifier === null ? "" : String(identifier))
                                      + "-authorGenerated", "1.0", "StorageDatabase", 100000)
            .transaction(tx => tx.executeSql("INSERT OR REPLACE INTO settings VALUES (?,?)", ["5", text.slice(0, -2)]))
        world.editor.loadSingleLevel({"levelId": 5})
        tryVerify(() => LogMessages.texts.some(line => line.indexOf("levelData was undefined") >= 0), 30000)
        verify(LogMessages.texts.some(line => line.indexOf("Storage: database error for key '5'") >= 0))
        compare(events, [])
        compare(world.editor.currentLevelId, undefined)
    }

    // A large level file is read off the GUI thread: the location fills after the start,
    // and the level loads with its entities in the file's order; a broken one is reported.
    function test_a_large_shipped_level_is_read_later_data() {
        return [{"tag": "whole", "folder": "largeWhole/", "cut": false},
                {"tag": "cut off", "folder": "largeCut/", "cut": true}]
    }

    function test_a_large_shipped_level_is_read_later(data) {
        const folder = FileUtils.defaultWritablePath() + data.folder
        const text = JSON.stringify(LargeLevel.record(300, {"levelId": 30, "levelName": "Big"}))
        verify(FileUtils.writeFile(folder + "big.json", data.cut ? text.slice(0, -2) : text))
        const world = createWorld({"applicationJSONLevelsDirectory": "file://" + folder})
        const editor = world.editor
        compare(editor.applicationJSONLevels, [], "not read while the start waits")
        if (data.cut) {
            tryVerify(() => LogMessages.texts.some(line => line.indexOf("WARNING: LevelEditor: the level file") >= 0), 30000)
            compare(editor.applicationJSONLevels, [])
            return
        }
        tryVerify(() => editor.applicationJSONLevels.length === 1, 30000)
        const loads = followLoads(world)
        editor.loadSingleLevel(editor.applicationJSONLevels[0])
        compare(loads, [])
        tryVerify(() => loads.length === 1, 30000)
        compare(loads[0], ["Big", LargeLevel.documentOrder(300)])
    }
}
