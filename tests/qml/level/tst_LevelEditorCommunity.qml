import QtQuick
import QtTest
import Daxum
import DaxumTest

// The level editor with the game network emulator: publishing and unpublishing,
// community pages, downloads into "downloaded", and levels of other players, which
// load no file they name, set nothing on entities beyond their record, resolve no
// path outside the game's folders and export into the documents folder only.
TestCase {
    id: testCase
    name: "LevelEditorCommunity"
    when: windowShown
    width: 480
    height: 320
    visible: true

    property var client: null
    property int annId: 0
    property var world: null
    property var editor: null
    // Signals of the editor, oldest first.
    property var events: []

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: clientComponent
        DaxumGameNetwork {}
    }

    Component {
        id: worldComponent
        LevelWorld {}
    }

    // Takes the editable values of a loaded level as an item editor would.
    QtObject {
        id: itemEditorStandIn
        property var loadedMap
        function saveAllComponentsToJSON() {
            return {}
        }
        function loadAllComponentsFromJSON(map) {
            loadedMap = map
        }
    }

    Storage {
        id: userStore
        databaseName: "zmgn"
    }

    Storage {
        id: authorDatabase
        databaseName: "authorGenerated"
    }

    Storage {
        id: downloadedDatabase
        databaseName: "downloaded"
    }

    function initTestCase() {
        verify(emulator.start(false, true))
        userStore.clearAll()
        NativeUtils.clearKeychainValue("zmgn_authenticationToken")
        client = clientComponent.createObject(testCase, {
            "gameId": emulator.demoGameId, "secret": emulator.demoSecret,
            "hostingUrl": emulator.address + "/api/"})
        tryVerify(() => client.authenticated && !client.waitingForResponse, 10000)
        annId = client.user.userId
    }

    function cleanupTestCase() {
        client.destroy()
        emulator.stop()
    }

    function init() {
        authorDatabase.clearAll()
        downloadedDatabase.clearAll()
        emulator.control("DELETE", "requests")
        LogMessages.clear()
        events = []
        world = createTemporaryObject(worldComponent, testCase, {"gameNetworkItem": client,
                                                                 "itemEditorItem": itemEditorStandIn})
        editor = world.editor
        itemEditorStandIn.loadedMap = undefined
        const names = ["levelPublished", "levelUnpublished", "levelDownloadedSuccessfully", "levelDownloadedError",
                       "levelError", "levelPlayed", "levelRated", "removeLevelFinished"]
        names.forEach(name => editor[name].connect((...args) => testCase.events = testCase.events.concat([[name].concat(args)])))
    }

    function settle() {
        tryVerify(() => !client.waitingForResponse, 10000)
    }

    function seedLevel(level) {
        return emulator.control("POST", "seed", {"levels": [Object.assign({"user": annId}, level)]}).levels[0]
    }

    function sentRequests(action) {
        return emulator.control("GET", "requests").map(entry => entry.request).filter(request => request.action === action)
    }

    function eventsNamed(name) {
        return events.filter(event => event[0] === name)
    }

    // The body's JSON text, made large enough for its reply to be read off the GUI
    // thread when `large` is set.
    function levelText(body, large) {
        return JSON.stringify(large ? Object.assign({"customData": {"pad": "x".repeat(300000)}}, body) : body)
    }

    // Each row once more with a large body.
    function smallAndLarge(rows) {
        return rows.concat(rows.map(row => Object.assign({}, row, {"tag": row.tag + ", large", "large": true})))
    }

    function showPage(levelId) {
        editor.loadCommunityLevels({"perPage": 100})
        tryVerify(() => (editor.communityLevels || []).some(entry => entry.levelId === levelId), 10000)
        return editor.communityLevels.find(entry => entry.levelId === levelId)
    }

    function test_page_metadata_data() {
        return [
            {"tag": "second page", "reply": {"total_count": 34, "page": 2, "per_page": 10, "levels": []},
             "expected": {"page": 2, "perPage": 10, "totalCount": 34, "pageCount": 4}},
            {"tag": "exact pages", "reply": {"total_count": 30, "page": 1, "per_page": 10, "levels": []},
             "expected": {"page": 1, "perPage": 10, "totalCount": 30, "pageCount": 3}},
            {"tag": "no page", "reply": {"total_count": 34, "per_page": 10, "levels": []},
             "expected": {"page": -1, "perPage": -1, "totalCount": -1, "pageCount": -1}},
            {"tag": "no reply", "reply": undefined,
             "expected": {"page": -1, "perPage": -1, "totalCount": -1, "pageCount": -1}},
        ]
    }

    function test_page_metadata(data) {
        editor.updateUserGeneratedLevelsPageMetaData(data.reply)
        compare(JSON.stringify(editor.userGeneratedLevelsPageMetaData), JSON.stringify(data.expected))
    }

    function test_publish_list_download_and_unpublish() {
        editor.createNewLevel({"levelMetaData": {"levelName": "Boxes", "levelBaseName": "DynamicLevel01",
                                                 "description": "Two boxes"}})
        world.addBox(20, 30, 4)
        editor.saveCurrentLevel()
        const authorId = editor.currentLevelId
        const created = editor.currentLevelData.levelMetaData.creationTime
        editor.publishLevel()
        tryVerify(() => eventsNamed("levelPublished").length === 1, 10000)
        const publishedId = eventsNamed("levelPublished")[0][1]
        verify(publishedId > 0)
        compare(authorDatabase.getValue(String(authorId)).levelMetaData.publishedLevelId, publishedId)
        compare(editor.currentLevelData.levelMetaData.publishedLevelId, publishedId)
        const firstPublish = sentRequests("save_level")[0]
        compare([firstPublish.level_id, firstPublish.name, firstPublish.description], [undefined, "Boxes", "Two boxes"])

        // Published again: the same server level is updated.
        editor.publishLevel()
        tryVerify(() => eventsNamed("levelPublished").length === 2, 10000)
        compare(sentRequests("save_level")[1].level_id, publishedId)

        const entry = showPage(publishedId)
        compare([entry.levelName, entry.storageLocation, entry.levelBaseName, entry.creationTime],
                ["Boxes", "userGenerated", "DynamicLevel01", created])
        compare(editor.communityLevelFilters, {"perPage": 100})
        compare(editor.userGeneratedLevels, editor.communityLevels)
        compare(editor.communityLevelsPageMetaData.perPage, 100)

        verify(!editor.isLevelDownloaded(publishedId))
        editor.downloadLevel(entry)
        compare(eventsNamed("levelDownloadedSuccessfully"), [["levelDownloadedSuccessfully", entry]])
        verify(editor.isLevelDownloaded(publishedId))
        compare(editor.downloadedLevels.map(level => [level.levelId, level.storageLocation]), [[publishedId, "downloaded"]])
        compare(entry.storageLocation, "userGenerated", "the page keeps its record")
        editor.downloadLevel(entry)
        compare(editor.downloadedLevels.map(level => level.levelId), [publishedId])
        tryVerify(() => sentRequests("download_level").length === 2, 10000)

        world.manager.removeAllEntities()
        editor.loadSingleLevel(editor.downloadedLevels[0])
        compare(world.boxes(), [[20, 30, 4]])
        verify(String(world.loader.levelSource).endsWith("/levels/DynamicLevel01.qml"))
        compare(editor.currentLevelStorageLocation, "downloaded")

        editor.loadSingleLevel(editor.authorGeneratedLevels[0])
        editor.unpublishLevel()
        tryVerify(() => eventsNamed("levelUnpublished").length === 1, 10000)
        compare(eventsNamed("levelUnpublished")[0][1], publishedId)
        compare(sentRequests("delete_level")[0].level_id, publishedId)
        verify(!("publishedLevelId" in authorDatabase.getValue(String(authorId)).levelMetaData))
    }

    function test_a_known_published_id_is_sent() {
        editor.createNewLevel({"levelMetaData": {"levelName": "Known"}})
        editor.saveCurrentLevel({"levelMetaData": {"publishedLevelId": 6640}})
        editor.publishLevel()
        settle()
        compare(sentRequests("save_level")[0].level_id, 6640)
        // The server has no such level: nothing was published.
        compare(eventsNamed("levelPublished"), [])
    }

    function test_a_page_that_does_not_parse_keeps_the_page_shown_data() {
        return [
            {"tag": "not JSON", "body": "abxde"},
            {"tag": "large, cut off", "body": levelText({"entityData": {}}, true).slice(0, -2)},
        ]
    }

    function test_a_page_that_does_not_parse_keeps_the_page_shown(data) {
        const goodId = seedLevel({"name": "Good", "data": "{}"})
        showPage(goodId)
        const shown = editor.communityLevels
        const metaData = editor.communityLevelsPageMetaData
        const badId = seedLevel({"name": "Bad", "data": data.body})
        editor.loadCommunityLevels({"perPage": 100})
        tryVerify(() => LogMessages.texts.some(text => text.indexOf("a level of the page could not be read") >= 0), 10000)
        compare(editor.communityLevels, shown)
        compare(editor.userGeneratedLevels, shown)
        compare(editor.communityLevelsPageMetaData, metaData)
        // Other cases read whole pages.
        client.deleteLevel(badId)
        tryVerify(() => eventsNamed("levelUnpublished").length === 1, 10000)
    }

    // The fetched level goes into "downloaded"; the level being edited stays as it is.
    function test_download_by_id_stores_the_fetched_level() {
        const levelId = seedLevel({"name": "Theirs", "data": JSON.stringify({
            "customLevelMetaData": {"levelBaseName": "DynamicLevel02"},
            "entityData": {"box_1": {"entityId": "box_1", "entityType": "box", "x": 11, "y": 12, "rotation": 0}}})})
        editor.createNewLevel({"levelMetaData": {"levelName": "Mine"}})
        editor.saveCurrentLevel()
        editor.downloadLevel({"levelId": levelId})
        tryVerify(() => eventsNamed("levelDownloadedSuccessfully").length === 1, 10000)
        const downloaded = eventsNamed("levelDownloadedSuccessfully")[0][1]
        compare([downloaded.levelId, downloaded.levelName, downloaded.storageLocation], [levelId, "Theirs", "downloaded"])
        verify(editor.isLevelDownloaded(levelId))
        editor.downloadedLevelStorage.getLevel(levelId)
        const record = editor.downloadedLevelStorage.currentActiveLevel
        compare(record.levelMetaData.levelName, "Theirs")
        compare(record.entityData.box_1.x, 11)
        compare(editor.currentLevelName, "Mine")
        compare(editor.downloadedLevels.length, 1)
    }

    function test_a_failed_download_is_reported() {
        editor.downloadLevelFromId(987654)
        tryVerify(() => eventsNamed("levelDownloadedError").length === 1, 10000)
        compare(eventsNamed("levelDownloadedError")[0][1], {"levelId": 987654})
        verify(!editor.isLevelDownloaded(987654))
        compare(eventsNamed("levelDownloadedSuccessfully"), [])
    }

    // Removing a downloaded level does nothing and tells nothing.
    function test_a_downloaded_level_is_not_removed_alone() {
        const levelId = seedLevel({"name": "Kept", "data": "{}"})
        editor.downloadLevel(showPage(levelId))
        editor.loadSingleLevel(editor.downloadedLevels[0])
        editor.removeCurrentLevel()
        compare(eventsNamed("levelError"), [])
        compare(eventsNamed("removeLevelFinished"), [])
        verify(editor.isLevelDownloaded(levelId))
        compare(editor.downloadedLevels.length, 1)
        compare(editor.currentLevelName, "Kept")
    }

    function test_community_level_loads_no_named_file() {
        const levelId = seedLevel({"name": "Sneaky", "data": JSON.stringify({
            "customLevelMetaData": {"levelBaseUrl": Qt.resolvedUrl("levels/StaticLevel.qml"),
                                    "storageLocation": "applicationQML"}})})
        const entry = showPage(levelId)
        compare(entry.storageLocation, "userGenerated")
        editor.loadSingleLevel(entry)
        compare(world.loader.sources, [])
        compare(world.loader.loadedLevel, null)
        compare(editor.currentLevelName, "Sneaky")

        editor.downloadLevel(entry)
        editor.loadSingleLevel(editor.downloadedLevels[0])
        compare(world.loader.sources, [])
        compare(editor.currentLevelStorageLocation, "downloaded")
    }

    // A community level's own base file stays out of the player's levels: not in the
    // page's record, not in a saved or duplicated copy, so the copy loads no file either.
    function test_saved_community_levels_name_no_base_file_data() {
        return [
            {"tag": "page, saved", "from": "page", "save": level => editor.saveCurrentLevel()},
            {"tag": "downloaded, saved", "from": "downloaded", "save": level => editor.saveCurrentLevel()},
            {"tag": "downloaded, duplicated", "from": "downloaded",
             "save": level => editor.duplicateCurrentLevel({"levelMetaData": {"levelName": "Copy"}})},
            {"tag": "stored with the key, saved", "from": "stored", "save": level => editor.saveCurrentLevel()},
        ]
    }

    function test_saved_community_levels_name_no_base_file(data) {
        const baseUrl = String(Qt.resolvedUrl("levels/StaticLevel.qml"))
        const levelId = seedLevel({"name": "Carried", "data": JSON.stringify({"customLevelMetaData": {"levelBaseUrl": baseUrl}})})
        const entry = showPage(levelId)
        verify(!("levelBaseUrl" in entry), "the page's record names no base file")
        if (data.from === "page") {
            editor.loadSingleLevel(entry)
        } else {
            editor.downloadLevel(entry)
            if (data.from === "stored") {
                const stored = downloadedDatabase.getValue("downloaded_" + levelId)
                stored.data.levelMetaData.levelBaseUrl = baseUrl
                downloadedDatabase.setValue("downloaded_" + levelId, stored)
            }
            editor.loadSingleLevel(editor.downloadedLevels[0])
        }
        data.save()
        const saved = authorDatabase.getValue(String(editor.currentLevelId))
        compare(saved.levelMetaData.storageLocation, "authorGenerated")
        verify(!("levelBaseUrl" in saved.levelMetaData), JSON.stringify(saved.levelMetaData))
        editor.loadSingleLevel(editor.authorGeneratedLevels[0])
        compare(world.loader.sources, [])
        compare(world.loader.loadedLevel, null)
    }

    function test_community_entities_take_only_their_record() {
        const levelId = seedLevel({"name": "Entities", "data": JSON.stringify({
            "customLevelMetaData": {},
            "entityData": {"box_1": {"entityId": "box_1", "entityType": "box", "variationType": "", "x": 5, "y": 6,
                                     "rotation": 90, "health": 9, "note": "set from outside", "visible": false}}})})
        editor.loadSingleLevel(showPage(levelId))
        const box = world.manager.getEntityArrayByType("box")[0]
        compare([box.x, box.y, box.rotation, box.health, box.note, box.visible], [5, 6, 90, 9, "", true])
    }

    // Entity values of other players are filtered as their component values are: an
    // address or a path outside the game's folders never reaches the sign's picture.
    function test_community_entity_values_stay_inside_the_game_data() {
        return [
            {"tag": "relative picture", "picture": "img/sign.png", "kept": true},
            {"tag": "web", "picture": "http://127.0.0.1:1/sign.png", "kept": false},
            {"tag": "secure web", "picture": "https://127.0.0.1:1/sign.png", "kept": false},
            {"tag": "file", "picture": "file:///etc/passwd", "kept": false},
            {"tag": "device", "picture": "file:///dev/zero", "kept": false},
            {"tag": "resource", "picture": "qrc:/qml/Main.qml", "kept": false},
            {"tag": "image provider", "picture": "image://imageasset/sign.png", "kept": false},
            {"tag": "absolute", "picture": "/etc/passwd", "kept": false},
            {"tag": "parent folder", "picture": "../../sign.png", "kept": false},
            {"tag": "escaped parent folders", "picture": "img/%2e%2e/%2E%2E/%2e%2e/sign.png", "kept": false},
            {"tag": "twice escaped parent folders", "picture": "img/%252e%252e/%252e%252e/sign.png", "kept": false},
            {"tag": "escaped absolute", "picture": "%2fetc%2fpasswd", "kept": false},
            {"tag": "escaped backslash", "picture": "img%5c..%5csign.png", "kept": false},
            {"tag": "parent folder and query", "picture": "..?sign.png", "kept": false},
            {"tag": "data", "picture": "data:image/png;base64,iVBORw0KGgo=", "kept": false},
            {"tag": "data after a space", "picture": "data: image/png;base64,iVBORw0KGgo=", "kept": false},
            {"tag": "escaped data", "picture": "data%3aimage/png;base64,iVBORw0KGgo=", "kept": false},
            {"tag": "other scheme", "picture": "javascript:void(0)", "kept": false},
        ]
    }

    function test_community_entity_values_stay_inside_the_game(data) {
        const levelId = seedLevel({"name": "Signs", "data": JSON.stringify({
            "customLevelMetaData": {},
            "entityData": {"sign_1": {"entityId": "sign_1", "entityType": "sign", "x": 5, "y": 6, "rotation": 0,
                                      "picture": data.picture, "caption": "Note: read me"}}})})
        editor.loadSingleLevel(showPage(levelId))
        const sign = world.manager.getEntityArrayByType("sign")[0]
        compare(sign.caption, "Note: read me")
        compare(String(sign.picture), data.kept ? data.picture : "")
        compare(LogMessages.texts.some(text => text.indexOf("WARNING: LevelEditor: a path outside the game's folders") >= 0),
                !data.kept)
        // Saved as the player's own level, the sign keeps only what it was given.
        editor.saveCurrentLevel()
        const saved = authorDatabase.getValue(String(editor.currentLevelId))
        const signs = Object.values(saved.entityData).filter(entity => entity.entityType === "sign")
        compare(signs.map(entity => entity.picture), [data.kept ? data.picture : ""])
    }

    function test_community_component_values_stay_inside_the_game() {
        const levelId = seedLevel({"name": "Paths", "data": JSON.stringify({
            "customLevelMetaData": {},
            "editableComponentData": {"car": {"image": "img/car.png", "label": "Note: fast", "speed": 3,
                                              "file": "file:///etc/passwd", "resource": "qrc:/qml/Main.qml",
                                              "resourcePath": ":/qml/Main.qml", "web": "http://127.0.0.1:1/car.png",
                                              "up": "../../car.png", "inner": "img/../../car.png",
                                              "absolute": "/etc/passwd", "windows": "C:/car.png", "back": "img\\car.png",
                                              "escapedUp": "img/%2e%2e/%2e%2e/car.png",
                                              "twiceEscapedUp": "img/%252e%252E/%252e%252e/car.png",
                                              "data": "data:image/png;base64,iVBORw0KGgo=",
                                              "frames": ["img/car.png", "img%2f..%2f..%2fcar.png"],
                                              "looks": {"body": "img/car.png", "wheel": "file:///etc/passwd"},
                                              "spaced": "img/my%20car.png", "wheels": ["img/wheel.png"]},
                                      "broken": 5}})})
        editor.loadSingleLevel(showPage(levelId))
        compare(itemEditorStandIn.loadedMap, {"car": {"image": "img/car.png", "label": "Note: fast", "speed": 3,
                                                      "spaced": "img/my%20car.png", "wheels": ["img/wheel.png"]}})
        verify(LogMessages.texts.some(text => text.indexOf("WARNING: LevelEditor: a path outside the game's folders") >= 0))
    }

    // A community level whose car image is `image`, loaded into the editor.
    function loadCarImage(image) {
        editor.userGeneratedLevelStorage.parseLevels([{"id": 9100, "name": "Car", "data": JSON.stringify({
            "customLevelMetaData": {}, "editableComponentData": {"car": {"image": image, "speed": 3}}})}])
        editor.loadSingleLevel(editor.userGeneratedLevels[0])
    }

    // The loaded car keeps its speed, and its image only when `kept`; a dropped image is told of.
    function compareCarImage(image, kept) {
        compare(itemEditorStandIn.loadedMap.car.speed, 3)
        compare(itemEditorStandIn.loadedMap.car.image === image, kept)
        compare(LogMessages.texts.some(text => text.indexOf("WARNING: LevelEditor: a path outside the game's folders") >= 0),
                !kept)
    }

    // The character escaped `times` times over: "." twice is "%252e".
    function escapedTimes(character, times) {
        return "%" + "25".repeat(times - 1) + character.charCodeAt(0).toString(16)
    }

    // A value escaped many times over is judged by what it names, in one scan: values of
    // 2 MB escaped a million times are judged at once (undoing one level of escapes per
    // scan of the text took over an hour for each).
    function test_deeply_escaped_values_are_judged_by_what_they_name_data() {
        const times = 1000000
        return [
            {"tag": "parent folder", "value": "img/." + escapedTimes(".", times) + "/car.png", "kept": false},
            {"tag": "scheme", "value": "file" + escapedTimes(":", times) + "///etc/passwd", "kept": false},
            {"tag": "name in the folder", "value": "img/" + escapedTimes("c", times) + "ar.png", "kept": true},
        ]
    }

    function test_deeply_escaped_values_are_judged_by_what_they_name(data) {
        loadCarImage(data.value)
        compareCarImage(data.value, data.kept)
    }

    // Judging a value costs what judging a plain value of its size costs, whatever its
    // runs of "%" and hexadecimal digits hold, and gives the same verdict as ever. The
    // work is counted by the objects the script engine makes while a level loads, against
    // the same level whose run is plain letters: runs undone in script one character at
    // a time took seconds per megabyte and made objects with every character.
    function test_long_runs_cost_what_plain_values_cost_data() {
        const size = 2 * 1024 * 1024
        return [
            {"tag": "percent signs", "before": "img/", "run": "%".repeat(size), "after": ".png", "kept": true},
            {"tag": "percent signs and a digit", "before": "img/", "run": "%a".repeat(size / 2), "after": ".png",
             "kept": true},
            {"tag": "escapes", "before": "img/", "run": "%41".repeat(size / 3), "after": ".png", "kept": true},
            {"tag": "parent folder after percent signs", "before": "img/", "run": "%".repeat(size),
             "after": "/../car.png", "kept": false},
            {"tag": "escaped parent folder after percent signs and a digit", "before": "img/",
             "run": "%a".repeat(size / 2), "after": "/%2e%2e/car.png", "kept": false},
            {"tag": "escaped scheme before percent signs", "before": "file%3a//", "run": "%".repeat(size),
             "after": "", "kept": false},
        ]
    }

    function test_long_runs_cost_what_plain_values_cost(data) {
        const image = data.before + data.run + data.after
        const plainImage = data.before + "x".repeat(data.run.length) + data.after
        const plainAllocations = ScriptHeap.allocationsBy(() => loadCarImage(plainImage))
        compare(itemEditorStandIn.loadedMap.car.image === plainImage, data.kept)
        LogMessages.clear()
        const allocations = ScriptHeap.allocationsBy(() => loadCarImage(image))
        compareCarImage(image, data.kept)
        verify(allocations < plainAllocations + 10000, allocations + " objects made, for a plain value "
               + plainAllocations)
    }

    function test_community_level_exports_inside_the_documents_folder() {
        const levelId = seedLevel({"name": "../../x", "data": "{}"})
        const documents = FileUtils.defaultWritablePath()
        FileUtils.removeFile(documents + "/x.json")
        editor.downloadLevel(showPage(levelId))
        editor.loadSingleLevel(editor.downloadedLevels[0])
        compare(editor.currentLevelName, "../../x")
        editor.exportLevelAsFile()
        verify(FileUtils.existsFile(documents + "/x.json"))
        verify(!FileUtils.existsFile(documents + "/../../x.json"))
        compare(JSON.parse(FileUtils.readFile(documents + "/x.json")).levelMetaData.levelId, levelId)
    }

    // A server may send more levels than the page asked for: the page holds only those asked for.
    function test_a_page_holds_no_more_levels_than_asked_for_data() {
        return [
            {"tag": "far more than asked", "filters": {"perPage": 2}, "sent": 50, "held": 2},
            {"tag": "more than the default page", "filters": {}, "sent": 45, "held": 30},
            {"tag": "fewer than asked", "filters": {"perPage": 10}, "sent": 3, "held": 3},
        ]
    }

    function test_a_page_holds_no_more_levels_than_asked_for(data) {
        const levels = Array.from({"length": data.sent}, (value, number) => ({"id": 9000 + number, "name": "L" + number,
                                                                             "data": "{}"}))
        emulator.control("POST", "faults", {"action": "get_levels", "fault": "reply",
                                            "data": {"levels": levels, "page": 1, "per_page": data.sent,
                                                     "total_count": data.sent}})
        const before = editor.communityLevels
        editor.loadCommunityLevels(data.filters)
        tryVerify(() => editor.communityLevels !== before, 10000)
        compare(editor.communityLevels.map(entry => entry.levelId), levels.slice(0, data.held).map(level => level.id))
        compare(client.allLevels.levels.length, data.held)
    }

    // JSON text of another player may hold a key named "__proto__": it stays an ordinary
    // key that is not taken, and the prototype of no object changes.
    function test_a_proto_key_changes_no_prototype_data() {
        const proto = '{"__proto__": {"polluted": true, "label": "inherited"}, "label": "own"}'
        return smallAndLarge([
            {"tag": "level metadata", "body": '{"customLevelMetaData": ' + proto + '}',
             "taken": () => editor.currentLevelData.levelMetaData},
            {"tag": "component group", "body": '{"editableComponentData": {"car": ' + proto + '}}',
             "taken": () => itemEditorStandIn.loadedMap.car},
        ])
    }

    function test_a_proto_key_changes_no_prototype(data) {
        const pad = data.large ? '{"customData": {"pad": "' + "x".repeat(300000) + '"}, ' : "{"
        const levelId = seedLevel({"name": "Proto", "data": pad + data.body.slice(1)})
        editor.loadSingleLevel(showPage(levelId))
        const taken = data.taken()
        compare(taken.label, "own")
        verify(Object.getPrototypeOf(taken) === Object.prototype)
        compare(taken.polluted, undefined)
        verify(editor.communityLevels.every(entry => Object.getPrototypeOf(entry) === Object.prototype))
    }

    // Entities are made in the order the level's text names them, whatever its size.
    function test_entities_are_made_in_the_order_of_the_text_data() {
        return smallAndLarge([{"tag": "listed", "fetch": "page"}, {"tag": "downloaded by id", "fetch": "id"}])
    }

    function test_entities_are_made_in_the_order_of_the_text(data) {
        const ids = Array.from({"length": 40}, (value, number) => "box_" + (number * 37 % 101))
        const entityData = {}
        ids.forEach((id, number) => entityData[id] = {"entityId": id, "entityType": "box", "x": number, "y": 1,
                                                      "rotation": 0})
        const levelId = seedLevel({"name": "Ordered", "data": levelText({"customLevelMetaData": {},
                                                                          "entityData": entityData}, data.large)})
        if (data.fetch === "page") {
            editor.loadSingleLevel(showPage(levelId))
        } else {
            editor.downloadLevelFromId(levelId)
            tryVerify(() => eventsNamed("levelDownloadedSuccessfully").length === 1, 10000)
            compare(Object.keys(client.currentLevelData.entityData), ids)
            editor.loadSingleLevel(editor.downloadedLevels[0])
            // A large stored level is read off the GUI thread and built after the call returns.
            compare(editor.currentLevelStorageLocation === "downloaded", !data.large)
            tryCompare(editor, "currentLevelStorageLocation", "downloaded", 10000)
        }
        compare(Object.keys(editor.currentLevelData.entityData), ids)
        compare(world.manager.getEntityArrayByType("box").map(box => box.entityId), ids)
    }

    // A level's body can be megabytes: it is logged short, whether listed and loaded, or
    // downloaded, stored and loaded.
    function test_a_large_level_is_logged_short_data() {
        return [{"tag": "listed", "fetch": "page"}, {"tag": "downloaded by id", "fetch": "id"}]
    }

    function test_a_large_level_is_logged_short(data) {
        const body = JSON.stringify({"customData": {"text": "x".repeat(300000)}})
        const levelId = seedLevel({"name": "Large", "data": body})
        if (data.fetch === "page") {
            editor.loadSingleLevel(showPage(levelId))
        } else {
            editor.downloadLevelFromId(levelId)
            tryVerify(() => eventsNamed("levelDownloadedSuccessfully").length === 1, 10000)
            editor.loadSingleLevel(editor.downloadedLevels[0])
            tryCompare(editor, "currentLevelStorageLocation", "downloaded", 10000)
        }
        compare(editor.currentLevelData.customData.text.length, 300000)
        verify(LogMessages.texts.some(text => text.indexOf("DaxumGameNetwork: reply:") >= 0))
        const longest = Math.max(...LogMessages.texts.map(text => text.length))
        verify(longest < 10000, "a log line of " + longest + " characters")
    }

    function test_plays_and_ratings_are_passed_on() {
        const levelId = seedLevel({"name": "Rated", "data": "{}"})
        editor.playLevel(levelId)
        editor.rateLevel({"levelId": levelId, "quality": 5})
        tryVerify(() => events.length === 2, 10000)
        compare(events, [["levelPlayed", levelId], ["levelRated", levelId]])
    }

    function test_user_levels_and_best_levels() {
        const levelId = seedLevel({"name": "Own", "data": "{}"})
        editor.loadUserOrFriendsLevels({"filters": ["created_by_user"], "perPage": 100})
        tryVerify(() => (editor.userOrFriendsLevels || []).some(entry => entry.levelId === levelId), 10000)
        compare(editor.__lastCommunityLevelRequest, {"type": "userOrFriends", "params": {"filters": ["created_by_user"], "perPage": 100}})
        compare(editor.userOrFriendLevelsFilters, {"filters": ["created_by_user"], "perPage": 100})
        editor.loadBestLevelStats({"timeLimit": 24})
        tryVerify(() => editor.userBestLevelStats.time_limit === 24, 10000)
        verify("best_quality" in editor.userBestLevelStats)
    }

}
