import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest

// Shared levels against the game network emulator: the requests the client's level
// operations send, the last level and lists it keeps and the signals it raises.
TestCase {
    id: testCase
    name: "LevelHandler"

    property var client: null
    property int annId: 0
    // [signal name, level id] of each level signal of the client, oldest first.
    property var events: []

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: clientComponent
        DaxumGameNetwork {}
    }

    Storage {
        id: userStore
        databaseName: "zmgn"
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
        const signalNames = ["levelSaved", "levelLoaded", "levelsLoaded", "userLevelsLoaded", "userBestLevelsLoaded",
                             "levelDeleted", "levelPlayed", "levelDownloaded", "levelRated"]
        signalNames.forEach(signalName => client[signalName].connect(
                                levelId => testCase.events = testCase.events.concat([[signalName, levelId]])))
    }

    function cleanupTestCase() {
        client.destroy()
        emulator.stop()
    }

    function init() {
        emulator.control("DELETE", "requests")
        LogMessages.clear()
        events = []
    }

    function seedLevels(levels) {
        return emulator.control("POST", "seed", {"levels": levels.map(level => Object.assign({"user": annId}, level))}).levels
    }

    function settle() {
        tryVerify(() => !client.waitingForResponse, 10000)
    }

    // The requests the server received, without the fields the transport stamps on every one.
    function sentRequests() {
        return emulator.control("GET", "requests").map(entry => {
            const request = Object.assign({}, entry.request)
            delete request.token
            delete request.timestamp
            delete request.requestTimeStamp
            return request
        })
    }

    function test_saving_sends_the_data_as_text_and_keeps_the_callers_object() {
        const content = {"entities": {"box1": {"x": 10, "y": 20}}, "gravity": -9.81}
        const params = {"name": "First", "description": "Boxes", "data": content, "fields": {"world": "1"}}
        client.saveLevel(params)
        compare(params, {"name": "First", "description": "Boxes", "data": content, "fields": {"world": "1"}})
        tryVerify(() => events.length === 1, 10000)
        const sent = sentRequests()[0]
        compare(sent.action, "save_level")
        compare(typeof sent.data, "string")
        compare(JSON.parse(sent.data), content)
        const levelId = events[0][1]
        verify(levelId > 0)
        compare(events, [["levelSaved", levelId]])
        compare(client.currentLevelId, levelId)
        compare(client.currentLevelName, "First")
        compare(client.currentLevelData, content)
        compare(client.currentLevelDataVerbose.fields, {"world": "1"})

        // An update names the level by its server id, and may carry a picture id.
        client.saveLevel({"levelId": levelId, "name": "Renamed", "pictureId": 5})
        tryVerify(() => events.length === 2, 10000)
        const update = sentRequests()[1]
        compare([update.level_id, update.levelId, update.picture_id, update.name], [levelId, levelId, 5, "Renamed"])
        compare(events[1], ["levelSaved", levelId])
        compare(client.currentLevelName, "Renamed")
        compare(client.currentLevelData, content)
    }

    function test_level_data_kinds_data() {
        return [
            {"tag": "object text", "data": "{\"a\":[1,2]}", "expected": {"a": [1, 2]}},
            {"tag": "number text", "data": "12", "expected": 12},
            {"tag": "not JSON", "data": "level one {", "expected": "level one {"},
            {"tag": "empty", "data": "", "expected": ""},
        ]
    }

    function test_level_data_kinds(data) {
        const levelId = seedLevels([{"name": "Seeded", "data": data.data}])[0]
        client.getLevel(levelId)
        tryVerify(() => events.length === 1, 10000)
        compare(events, [["levelLoaded", levelId]])
        compare(client.currentLevelData, data.expected)
        compare(client.currentLevelDataVerbose.data, data.data)
        compare(client.currentLevelId, levelId)
    }

    function test_operations_without_a_level_send_nothing_data() {
        return [
            {"tag": "get", "operation": "getLevel", "call": () => client.getLevel(0)},
            {"tag": "play", "operation": "playLevel", "call": () => client.playLevel(0)},
            {"tag": "download", "operation": "downloadLevel", "call": () => client.downloadLevel(0)},
            {"tag": "delete", "operation": "deleteLevel", "call": () => client.deleteLevel(0)},
            {"tag": "delete without id", "operation": "deleteLevel", "call": () => client.deleteLevel()},
            {"tag": "rate id 0", "operation": "rateLevel", "call": () => client.rateLevel({"levelId": 0, "quality": 3})},
            {"tag": "rate without params", "operation": "rateLevel", "call": () => client.rateLevel()},
        ]
    }

    function test_operations_without_a_level_send_nothing(data) {
        data.call()
        verify(LogMessages.texts.some(text => text.indexOf("ERROR: ZMGN: " + data.operation
                                                            + ": levelId was 0, thus no level was selected before") >= 0))
        wait(200)
        compare(sentRequests(), [])
        compare(events, [])
    }

    function test_deleting_clears_the_current_level_after_the_reply() {
        const levelId = seedLevels([{"name": "Doomed", "data": "{}"}])[0]
        client.getLevel(levelId)
        tryCompare(client, "currentLevelId", levelId, 10000)
        events = []
        client.deleteLevel(levelId)
        compare(events, [])
        compare(client.currentLevelId, levelId)
        tryVerify(() => events.length === 1, 10000)
        compare(events, [["levelDeleted", levelId]])
        compare(sentRequests()[1], {"action": "delete_level", "level_id": levelId})
        compare([client.currentLevelId, client.currentLevelName], [0, ""])
        compare(client.currentLevelData, {})
        compare(client.currentLevelDataVerbose, {})

        // Gone at the server: its error reply raises nothing.
        client.deleteLevel(levelId)
        settle()
        compare(emulator.control("GET", "requests")[2].reply.data.code, 120)
        compare(events.length, 1)
    }

    function test_lists_keep_the_request_they_answer() {
        const ids = seedLevels([{"name": "Old", "data": "{}", "times_played": 90, "at": "2020-01-01T00:00:00Z"},
                                {"name": "New", "data": "{}", "times_played": 20}])
        client.getLevels()
        tryVerify(() => events.length === 1, 10000)
        compare(sentRequests()[0], {"action": "get_levels"})
        compare(client.allLevels.request.action, "get_levels")
        verify(client.allLevels.total_count >= 2)

        const params = {"perPage": 1, "order": "times_played", "timeLimit": 24}
        client.getLevels(params)
        tryVerify(() => events.length === 2, 10000)
        const sent = sentRequests()[1]
        compare([sent.per_page, sent.perPage, sent.time_limit, sent.order], [1, 1, 24, "times_played"])
        compare(client.allLevels.request.time_limit, 24)
        // The level from 2020 is outside the 24 hours.
        compare(client.allLevels.levels.map(level => level.id), [ids[1]])

        client.getUserLevels({"filters": ["created_by_user"], "order": "times_played"})
        tryVerify(() => events.length === 3, 10000)
        compare(client.userLevels.request.filters, ["created_by_user"])
        compare(client.userLevels.levels.slice(0, 2).map(level => level.id), [ids[0], ids[1]])

        client.getUserBestLevels({"timeLimit": 24})
        tryVerify(() => events.length === 4, 10000)
        compare(client.userBestLevels.time_limit, 24)
        compare(client.userBestLevels.most_played.id, ids[1])
        compare(events.map(event => event[0]), ["levelsLoaded", "levelsLoaded", "userLevelsLoaded",
                                                "userBestLevelsLoaded"])
    }

    function test_playing_downloading_and_rating() {
        const levelId = seedLevels([{"name": "Played", "data": "[1]"}])[0]
        client.playLevel(levelId)
        client.downloadLevel(levelId)
        client.rateLevel({"levelId": levelId, "quality": 4, "favored": true})
        tryVerify(() => events.length === 3, 10000)
        compare(events, [["levelPlayed", levelId], ["levelDownloaded", levelId], ["levelRated", levelId]])
        const sent = sentRequests()
        compare(sent.map(request => request.action), ["play_level", "download_level", "rate_level"])
        compare(sent[2].level_id, levelId)
        const level = client.currentLevelDataVerbose
        compare([level.times_played, level.times_downloaded, level.times_favored, level.average_quality],
                [1, 1, 1, 4])
        compare(level.rating.quality, 4)
        compare(client.currentLevelData, [1])
    }

    function test_level_writes_made_offline_are_sent_later() {
        const ids = seedLevels([{"name": "Kept", "data": "{}"}, {"name": "Removed", "data": "{}"}])
        emulator.control("POST", "down")
        client.playLevel(ids[0])
        client.getLevels()
        client.deleteLevel(ids[1])
        tryVerify(() => client.connectionError && client.api.currentlySendingRequest === undefined, 10000)
        compare(client.offlineSendingQueue.map(request => request.action), ["play_level", "delete_level"])
        compare(events, [])

        emulator.control("POST", "up")
        // This read fails at once and sends the first failed write again; the queue follows.
        client.getLevels()
        tryVerify(() => events.length === 2, 10000)
        compare(events, [["levelPlayed", ids[0]], ["levelDeleted", ids[1]]])
        compare(sentRequests().map(request => request.action), ["play_level", "delete_level"])
        compare(client.offlineSendingQueue, [])
    }
}
