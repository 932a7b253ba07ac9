import QtQuick
import QtTest
import DaxumTest
import "../../../../qml/DaxumGames/gamenetwork/multiplayer/Matchmaking.js" as Matchmaking

// Matchmaking's ranking windows, lobby filter text and room count, with the multiplayer
// item's settings given as plain objects.
TestCase {
    name: "Matchmaking"

    readonly property var defaults: ({ maxJoinTries: 5, fewRoomsThreshold: 5, joinRankingIncrease: 100,
                                       rooms: [], filterByValues: false, filterSqlQuery: "",
                                       customFilterProperties: {}, useRankingBasedMatchmaking: true })

    function settings(changes) {
        return Object.assign({}, defaults, changes)
    }

    function listedRooms(count) {
        return Array.from({ length: count }, (unused, index) => ({ name: "r" + index, isOpen: true }))
    }

    function warnings() {
        return LogMessages.texts.filter(text => text.indexOf("WARNING: DaxumMultiplayer: custom filter property") >= 0)
    }

    function test_windowsWidenUntilTheAttemptsEnd_data() {
        return [
            { tag: "many rooms", changes: { rooms: listedRooms(5) }, windows: [0, 100, 200, 300, 400, 500, -1] },
            { tag: "few rooms", changes: { rooms: listedRooms(2) }, windows: [0, 500, 1000, 1500, 2000, 2500, -1] },
            { tag: "no room list", changes: { rooms: undefined }, windows: [0, 500, 1000, 1500, 2000, 2500, -1] },
            { tag: "one exact attempt", changes: { maxJoinTries: 0, rooms: listedRooms(9) }, windows: [0, -1] },
            { tag: "own step, never few", changes: { joinRankingIncrease: 50, fewRoomsThreshold: 0, maxJoinTries: 2 },
              windows: [0, 50, 100, -1] }
        ]
    }

    function test_windowsWidenUntilTheAttemptsEnd(data) {
        const multiplayer = settings(data.changes)
        compare(data.windows.map((unused, tryNumber) => Matchmaking.variance(multiplayer, tryNumber)), data.windows)
    }

    function test_filterText_data() {
        return [
            { tag: "custom values with a ranking window", ranking: 1000, variance: 100,
              changes: { filterByValues: true, customFilterProperties: { C2: 5 }, filterSqlQuery: " AND C9 = 1" },
              filter: "C1 = 1  AND C2 = 5 AND C0 >= 900 AND C0 <= 1100" },
            { tag: "the game's own filter text", ranking: 1000, variance: 0,
              changes: { filterSqlQuery: " AND C3 = 2", customFilterProperties: { C2: 5 } },
              filter: "C1 = 1  AND C3 = 2 AND C0 >= 1000 AND C0 <= 1000" },
            { tag: "no ranking window", ranking: 1000, variance: 300,
              changes: { useRankingBasedMatchmaking: false }, filter: "C1 = 1 " },
            { tag: "no ranking window, custom values in order", ranking: 1000, variance: 300,
              changes: { useRankingBasedMatchmaking: false, filterByValues: true,
                         customFilterProperties: { C3: "red", C2: 5 } },
              filter: "C1 = 1  AND C3 = 'red' AND C2 = 5" },
            { tag: "quotes inside texts are doubled", ranking: 800, variance: 500,
              changes: { filterByValues: true, customFilterProperties: { C4: "it's 'x'" } },
              filter: "C1 = 1  AND C4 = 'it''s ''x''' AND C0 >= 300 AND C0 <= 1300" },
            { tag: "player without a ranking", ranking: -1, variance: 100, changes: {},
              filter: "C1 = 1  AND C0 >= -101 AND C0 <= 99" }
        ]
    }

    function test_filterText(data) {
        LogMessages.clear()
        compare(Matchmaking.filterText(settings(data.changes), data.ranking, data.variance), data.filter)
        compare(warnings(), [])
    }

    function test_unsafeCustomValuesAreLeftOut() {
        LogMessages.clear()
        const properties = { C1: 0, C2: 1, C10: 3, "C3 = 1 OR C1": 2, c5: 4, C4: true, C5: null, C6: { a: 1 },
                             C7: NaN, C8: -2.5, C9: Infinity }
        const multiplayer = settings({ filterByValues: true, customFilterProperties: properties,
                                       useRankingBasedMatchmaking: false })
        compare(Matchmaking.filterText(multiplayer, 1000, 0), "C1 = 1  AND C2 = 1 AND C8 = -2.5")
        const left = warnings()
        compare(left.length, 9)
        verify(left[0].indexOf("custom filter property C1 left out") >= 0, left[0])
        verify(left[2].indexOf("custom filter property C3 = 1 OR C1 left out") >= 0, left[2])
        // The game's own filter text does not look at the custom values.
        LogMessages.clear()
        multiplayer.filterByValues = false
        compare(Matchmaking.filterText(multiplayer, 1000, 0), "C1 = 1 ")
        compare(warnings(), [])
    }

    function test_countOpenRooms_data() {
        return [
            { tag: "all open rooms", properties: undefined, count: 3 },
            { tag: "empty object", properties: {}, count: 3 },
            { tag: "a number", properties: { C2: 5 }, count: 1 },
            { tag: "a text is not a number", properties: { C2: "5" }, count: 1 },
            { tag: "every member", properties: { C2: 5, C3: "x" }, count: 1 },
            { tag: "a closed room does not count", properties: { C3: "y" }, count: 0 },
            { tag: "missing property", properties: { C4: 1 }, count: 0 }
        ]
    }

    function test_countOpenRooms(data) {
        const rooms = [
            { name: "a", isOpen: true, _customProperties: { C2: 5, C3: "x" } },
            { name: "b", isOpen: true, _customProperties: { C2: "5" } },
            { name: "c", isOpen: false, _customProperties: { C2: 5, C3: "y" } },
            { name: "d", isOpen: true, _customProperties: {} }
        ]
        compare(Matchmaking.countOpenRooms(rooms, data.properties), data.count)
        compare(Matchmaking.countOpenRooms([], data.properties), 0)
    }
}
