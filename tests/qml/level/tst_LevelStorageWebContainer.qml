import QtQuick
import QtTest
import Daxum
import DaxumTest
import "qrc:/qml/DaxumGames/level"

// The page of published levels: server levels turned into level records and back,
// finding a level on the page, and the operations it hands to the level editor.
TestCase {
    id: testCase
    name: "LevelStorageWebContainer"

    // Stands for the level editor: records the calls the container hands to it.
    QtObject {
        id: editorStandIn
        property var calls: []
        function unpublishLevel(levelMetaData) {
            calls = calls.concat([["unpublishLevel", levelMetaData]])
        }
        function loadLastCommunityLevelRequest() {
            calls = calls.concat([["loadLastCommunityLevelRequest"]])
        }
    }

    LevelStorageWebContainer {
        id: container
        levelEditorItem: editorStandIn
    }

    function init() {
        container.parseLevels([])
        container.currentActiveLevel = undefined
        editorStandIn.calls = []
        LogMessages.clear()
    }

    function serverLevel(levelId, name, body) {
        return {"id": levelId, "game_id": 1, "name": name, "description": "", "data": JSON.stringify(body),
                "fields": {"world": "1"}, "times_played": 3, "created_at": "2013-05-13T14:43:57Z",
                "user": {"id": 8, "name": "ann"}}
    }

    function test_a_server_level_becomes_a_level_record() {
        const body = {"customLevelMetaData": {"levelBaseName": "DynamicLevel01", "creationTime": "Fri, 03 May 2013 14:48:01 GMT"},
                      "entityData": {"box_1": {"entityId": "box_1", "entityType": "box", "x": 1, "y": 2, "rotation": 0}},
                      "customData": {"gold": 5}}
        const record = container.getLocalLevelDataFromServerData(serverLevel(6640, "Castle", body))
        const metaData = record.levelMetaData
        compare([metaData.levelId, metaData.levelName, metaData.storageLocation, metaData.levelBaseName, metaData.creationTime],
                [6640, "Castle", "userGenerated", "DynamicLevel01", "Fri, 03 May 2013 14:48:01 GMT"])
        compare([metaData.data, metaData.times_played, metaData.user.name], [null, 3, "ann"])
        compare(record.entityData, body.entityData)
        compare(record.customData, {"gold": 5})
        verify(!("editableComponentData" in record))
    }

    // A body cannot make a level another one or move it to another location.
    function test_the_server_id_and_location_win_over_the_body() {
        const record = container.getLocalLevelDataFromServerData(serverLevel(7, "Sly", {
            "customLevelMetaData": {"levelId": 1, "storageLocation": "applicationQML"}}))
        compare([record.levelMetaData.levelId, record.levelMetaData.storageLocation], [7, "userGenerated"])
    }

    function test_save_parameters_data() {
        const author = {"levelId": 12, "levelName": "Mine", "description": "Hard", "storageLocation": "authorGenerated",
                        "levelBaseName": "DynamicLevel01", "creationTime": "Fri, 03 May 2013 14:48:01 GMT"}
        return [
            {"tag": "never published", "metaData": author, "levelId": undefined},
            {"tag": "published", "metaData": Object.assign({"publishedLevelId": 6640}, author), "levelId": 6640},
            {"tag": "community level", "metaData": {"levelId": 77, "levelName": "Theirs", "storageLocation": "userGenerated"},
             "levelId": 77},
            {"tag": "shipped level", "metaData": {"levelId": 3, "levelName": "Shipped", "storageLocation": "applicationJSON",
                                                 "publishedLevelId": 9}, "levelId": undefined},
        ]
    }

    function test_save_parameters(data) {
        const entityData = {"box_1": {"entityId": "box_1", "entityType": "box", "x": 1, "y": 2, "rotation": 0}}
        const params = container.getServerDataFromLocalLevelData({"levelMetaData": data.metaData, "entityData": entityData,
                                                                  "customData": {}, "fields": {"world": "2"}})
        compare(params.levelId, data.levelId)
        compare(params.name, data.metaData.levelName)
        compare(params.fields, {"world": "2"})
        const body = JSON.parse(params.data)
        compare(Object.keys(body), ["customLevelMetaData", "entityData", "customData"])
        compare(body.entityData, entityData)
        for (const key of ["levelName", "levelId", "description", "storageLocation", "publishedLevelId", "fields"])
            verify(!(key in body.customLevelMetaData), key)
    }

    function test_save_parameters_leave_out_empty_texts() {
        const params = container.getServerDataFromLocalLevelData({"levelMetaData": {"levelName": "", "description": ""}})
        compare(Object.keys(params), ["data"])
        compare(JSON.parse(params.data), {"customLevelMetaData": {}})
    }

    function test_round_trip_keeps_the_metadata() {
        const metaData = {"levelId": 12, "levelName": "Mine", "storageLocation": "authorGenerated",
                          "levelBaseName": "DynamicLevel01", "creationTime": "Fri, 03 May 2013 14:48:01 GMT", "price": 3}
        const params = container.getServerDataFromLocalLevelData({"levelMetaData": metaData, "entityData": {}})
        const back = container.getLocalLevelDataFromServerData({"id": 501, "name": params.name, "data": params.data})
        compare([back.levelMetaData.levelBaseName, back.levelMetaData.creationTime, back.levelMetaData.price],
                ["DynamicLevel01", "Fri, 03 May 2013 14:48:01 GMT", 3])
        compare(back.entityData, {})
    }

    function test_page_and_finding() {
        verify(container.parseLevels([serverLevel(5, "Five", {}), serverLevel(9, "Nine", {"customData": {"a": 1}})]))
        compare(container.allLevels.map(entry => [entry.levelId, entry.levelName]), [[5, "Five"], [9, "Nine"]])
        const found = container.getLevel(9)
        compare(found.customData, {"a": 1})
        compare(container.currentActiveLevel, found)
        compare(container.getLevel(0), undefined)
        compare(container.getLevel(6), undefined)
        compare(container.currentActiveLevel, found, "an unknown id keeps the last found level")
    }

    function test_a_page_that_does_not_parse_is_not_taken_data() {
        return [
            {"tag": "not JSON", "data": "abxde"},
            {"tag": "not an object", "data": "[1]"},
            {"tag": "no data", "data": undefined},
        ]
    }

    function test_a_page_that_does_not_parse_is_not_taken(data) {
        container.parseLevels([serverLevel(5, "Five", {})])
        const bad = serverLevel(6, "Six", {})
        bad.data = data.data
        verify(!container.parseLevels([serverLevel(7, "Seven", {}), bad]))
        compare(container.allLevels.map(entry => entry.levelId), [5])
        compare(container.getLevel(5).levelMetaData.levelName, "Five")
    }

    function test_saving_and_clearing_change_nothing() {
        container.parseLevels([serverLevel(5, "Five", {})])
        const record = {"levelMetaData": {"levelName": "Local"}}
        container.saveLevel(record)
        container.clearAllLevels()
        compare(record, {"levelMetaData": {"levelName": "Local"}})
        compare(container.allLevels.map(entry => entry.levelId), [5])
        compare(editorStandIn.calls, [])
    }

    function test_removal_and_reloading_go_through_the_editor() {
        container.removeLevel(5)
        container.loadAllLevels()
        compare(editorStandIn.calls, [["unpublishLevel", {"publishedLevelId": 5}], ["loadLastCommunityLevelRequest"]])
    }
}
