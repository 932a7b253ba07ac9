import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../../../qml/DaxumGames/gamenetwork/multiplayer/Matchmaking.js" as Matchmaking

// Matchmaking: ranking windows, lobby filter text and room count with the multiplayer
// item's settings given as plain objects; then the multiplayer item's random joins against
// the room server, whose rooms are created by scripted hosts.
TestCase {
    id: testCase
    name: "Matchmaking"

    readonly property string appKey: "app-match"

    GameNetworkEmulator {
        id: networkEmulator
    }

    RealtimeEmulator {
        id: roomServer
    }

    // The parent of the client's sockets.
    Item {
        id: gameWindow
    }

    Component {
        id: networkComponent
        DaxumGameNetwork {}
    }

    Component {
        id: multiplayerComponent
        DaxumMultiplayer {
            appKey: testCase.appKey
            gameNetworkItem: testCase.network
        }
    }

    property var network: null
    // Seeded game network users by reference.
    property var users: ({})
    property var multiplayer: null
    property var initFailures: []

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

    // --- against the room server -----------------------------------------------------------

    function initTestCase() {
        verify(networkEmulator.start(false, true))
        users = networkEmulator.control("POST", "seed", { users: [
            { ref: "ann", screenName: "Ann", ranking: 900 }, { ref: "bo", screenName: "Bo", ranking: 1100 },
            { ref: "cy", screenName: "Cy", ranking: 1450 }, { ref: "di", screenName: "Di", ranking: 1000 },
            { ref: "ed", screenName: "Ed", ranking: 1300 }] }).users
        network = networkComponent.createObject(testCase, { gameId: networkEmulator.demoGameId,
                                                            secret: networkEmulator.demoSecret,
                                                            hostingUrl: networkEmulator.address + "/api/" })
        tryVerify(() => network.authenticated && network.user.userId > 0, 10000)
        // The server's answers set the user's ranking; the tests set their own.
        tryVerify(() => !network.waitingForResponse, 10000)
        verify(roomServer.start())
    }

    function cleanupTestCase() {
        roomServer.stop()
        network.destroy()
        networkEmulator.stop()
    }

    function init() {
        roomServer.control("POST", "reset")
        network.user.ranking = 1000
        initFailures = []
    }

    function cleanup() {
        // Slot details fetched from the game network arrive before the slots go.
        tryVerify(() => !network.waitingForResponse, 10000)
        if (multiplayer)
            multiplayer.destroy()
        multiplayer = null
        for (let i = 0; i < gameWindow.data.length; ++i)
            gameWindow.data[i].destroy()
        wait(0)
    }

    function create(properties) {
        multiplayer = multiplayerComponent.createObject(testCase, Object.assign({ playerCount: 2 }, properties))
        multiplayer.initFailed.connect(reason => initFailures.push(reason))
        return multiplayer
    }

    // A room of `maxPlayers` places created by a scripted host (a seeded user), its slot
    // order published as a leader does, every property listed in the lobby.
    function hostRoom(ref, properties, maxPlayers) {
        const host = roomServer.control("POST", "actors", { appId: appKey, appVersion: "1.0.0", region: "eu",
                                                            name: ref, properties: { zmgn: users[ref] } })
        const places = maxPlayers || 2
        const slots = Array.from({ length: places }, (unused, index) => index === 0 ? users[ref] : -(index + 1))
        const created = roomServer.control("POST", "actors/" + host.id, {
            op: "createRoom", name: "room of " + ref, maxPlayers: places, lobbyName: "LOBBY",
            customGameProperties: Object.assign({ leader: users[ref], allPlayerIdsIncludingAutoOnServer: slots,
                                                  playersEnabledOnServer: slots.map(() => true) }, properties),
            propsListedInLobby: Object.keys(properties) })
        compare(created.errorCode, 0, created.errorMessage)
        return host
    }

    function closeRoom(host) {
        compare(roomServer.control("POST", "actors/" + host.id,
                                   { op: "setRoomProperties", properties: {}, isOpen: false }).errorCode, 0)
    }

    // Joins the lobby, which then lists the rooms, and runs `operation`, recording (in the
    // returned array, as they come) the arguments of every call of the service client's
    // function `name`.
    function recordingCalls(name, operation) {
        multiplayer.joinLobby()
        tryCompare(multiplayer, "state", "3", 5000)
        tryVerify(() => multiplayer.rooms.length === roomsOnServer().length, 5000)
        const client = multiplayer.internal.client
        const calls = []
        const original = client[name]
        client[name] = function() {
            calls.push(Array.prototype.slice.call(arguments))
            return original.apply(client, arguments)
        }
        operation()
        return calls
    }

    // The lobby filters of the recorded random join attempts.
    function filtersOf(joins) {
        return joins.map(call => call[0].sqlLobbyFilter)
    }

    // The half width of each filter's ranking window.
    function windowsOf(filters) {
        return filters.map(filter => {
            const bounds = /C0 >= (-?\d+) AND C0 <= (-?\d+)$/.exec(filter)
            return bounds ? (Number(bounds[2]) - Number(bounds[1])) / 2 : null
        })
    }

    function roomsOnServer() {
        return roomServer.control("GET", "rooms")
    }

    // The room the local player is in, from the server's view.
    function joinedRoom() {
        tryCompare(multiplayer, "state", "5", 5000)
        const rooms = roomsOnServer().filter(room => room.actors.some(actor => actor.properties.zmgn
                                                                           === network.user.userId))
        compare(rooms.length, 1)
        compare(rooms[0].name, multiplayer.room)
        return rooms[0]
    }

    function test_randomJoins_data() {
        return [
            { tag: "five listed rooms: windows 0 to 500, then a new room", settings: {},
              hosts: [["ann", { C0: 1000, C1: 0 }], ["bo", { C0: 1000, C1: 0 }], ["cy", { C0: 1000, C1: 0 }],
                      ["di", { C0: 1000, C1: 0 }], ["ed", { C0: 1000, C1: 0 }]],
              windows: [0, 100, 200, 300, 400, 500], joined: null },
            { tag: "two listed rooms: window 500 at the second attempt", settings: {},
              hosts: [["ann", { C0: 3000, C1: 1 }], ["cy", { C0: 1450, C1: 1 }]],
              windows: [0, 500], joined: "room of cy" },
            { tag: "the nearest room of five is found first", settings: {},
              hosts: [["ann", { C0: 1350, C1: 1 }], ["bo", { C0: 1250, C1: 1 }], ["cy", { C0: 2000, C1: 1 }],
                      ["di", { C0: 2000, C1: 1 }], ["ed", { C0: 2000, C1: 1 }]],
              windows: [0, 100, 200, 300], joined: "room of bo" },
            { tag: "maxJoinTries 0: one exact attempt", settings: { maxJoinTries: 0 },
              hosts: [["ann", { C0: 1001, C1: 1 }]], windows: [0], joined: null },
            { tag: "without ranking any ranking fits", settings: { useRankingBasedMatchmaking: false },
              hosts: [["ann", { C0: 5000, C1: 1 }]], filters: ["C1 = 1 "], joined: "room of ann" },
            { tag: "rooms of another size are not joined", settings: { useRankingBasedMatchmaking: false },
              hosts: [["ann", { C0: 1000, C1: 1 }, 3]], filters: ["C1 = 1 ", "C1 = 1 ", "C1 = 1 ", "C1 = 1 ",
                                                                 "C1 = 1 ", "C1 = 1 "], joined: null },
            { tag: "custom values filter, ranking window 100",
              settings: { filterByValues: true, customFilterProperties: { C2: 5 }, fewRoomsThreshold: 0 },
              hosts: [["ann", { C0: 1000, C1: 1, C2: 6 }], ["bo", { C0: 1100, C1: 1, C2: 5 }]],
              filters: ["C1 = 1  AND C2 = 5 AND C0 >= 1000 AND C0 <= 1000",
                        "C1 = 1  AND C2 = 5 AND C0 >= 900 AND C0 <= 1100"],
              joined: "room of bo" }
        ]
    }

    function test_randomJoins(data) {
        for (const host of data.hosts)
            hostRoom(host[0], host[1], host[2])
        create(data.settings)
        const joins = recordingCalls("joinRandomRoom", () => multiplayer.joinOrCreateGame())
        const room = joinedRoom()
        if (data.windows)
            compare(windowsOf(filtersOf(joins)), data.windows)
        if (data.filters)
            compare(filtersOf(joins), data.filters)
        if (data.joined) {
            compare(room.name, data.joined)
            compare(room.actors.length, 2)
            return
        }
        // No room fitted: a random-match room for playerCount players with the player's ranking.
        compare(room.actors.length, 1)
        compare(room.maxPlayers, 2)
        compare(room.properties.anonymousPlayers, true)
        compare(room.properties.C1, 1)
        compare(room.properties.C0, 1000)
        compare(roomsOnServer().length, data.hosts.length + 1)
    }

    function test_customValuesOnlyFilter() {
        hostRoom("ann", { C1: 1, C2: "its", C3: 5 })
        hostRoom("bo", { C1: 1, C2: "it's", C3: 5 })
        create({ filterByValues: true, useRankingBasedMatchmaking: false,
                 customFilterProperties: { C2: "it's", "C2 = 'x' OR C3": 5, C3: 5 } })
        LogMessages.clear()
        const joins = recordingCalls("joinRandomRoom", () => multiplayer.joinOrCreateGame())
        compare(joinedRoom().name, "room of bo")
        compare(filtersOf(joins), ["C1 = 1  AND C2 = 'it''s' AND C3 = 5"])
        verify(LogMessages.texts.indexOf("WARNING: DaxumMultiplayer: custom filter property C2 = 'x' OR C3 left out"
                                         + " of the lobby filter: keys must be C2 to C9, values numbers or texts") >= 0,
               LogMessages.texts.join("\n"))
    }

    function test_refusedFilterEndsMatchmaking() {
        create({ filterSqlQuery: " AND C2 = 'open" })
        ignoreWarning(/Lobby filter refused: invalid filter/)
        const joins = recordingCalls("joinRandomRoom", () => multiplayer.joinOrCreateGame())
        tryCompare(multiplayer, "state", "4", 5000)
        compare(initFailures, ["Failed to make match, please try again later"])
        compare(filtersOf(joins), ["C1 = 1  AND C2 = 'open AND C0 >= 1000 AND C0 <= 1000"])
        compare(roomsOnServer(), [])
        verify(!multiplayer.initialized)
    }

    function test_createGame_data() {
        return [
            { tag: "without invitations: a random-match room", playerCount: 3, send: false,
              name: "", properties: { anonymousPlayers: true, C0: 1000, C1: 1, C2: 5 } },
            { tag: "for the invited and others (argument omitted)", playerCount: 3, send: undefined,
              name: "friends", properties: { anonymousPlayers: true, C0: 0, C1: 1, C2: 5 } },
            { tag: "for the invited only", playerCount: 2, send: true,
              name: "friends", properties: { anonymousPlayers: false, C0: 0, C1: 0, C2: 5 } }
        ]
    }

    function test_createGame(data) {
        create({ playerCount: data.playerCount, room: "friends", customFilterProperties: { C2: 5 },
                 invitees: [{ userId: users.ann, name: "Ann" }] })
        compare(multiplayer.players[1].invited, true)
        networkEmulator.control("DELETE", "requests")
        const created = recordingCalls("createRoom", () => multiplayer.createGame(data.send))
        compare(created.length, 1)
        compare(created[0][0], data.name)
        const options = created[0][1]
        compare(options.maxPlayers, data.playerCount)
        compare(options.lobbyName, "LOBBY")
        compare(options.customGameProperties, data.properties)
        compare(options.propsListedInLobby, ["anonymousPlayers", "C0", "C1", "C2"])
        const room = joinedRoom()
        compare(room.properties.C2, 5)
        compare(room.properties.anonymousPlayers, data.properties.anonymousPlayers)
        if (data.send === false) {
            verify(room.name !== "friends")
            tryVerify(() => !network.waitingForResponse, 10000)
            const sent = networkEmulator.control("GET", "requests").map(entry => entry.request)
            compare(sent.filter(request => request.action === "send_message"), [])
        }
    }

    function test_countOpenRoomsWithProperties() {
        hostRoom("ann", { C1: 1, C2: 5 })
        hostRoom("bo", { C1: 1, C2: 6 })
        closeRoom(hostRoom("cy", { C1: 1, C2: 5 }))
        create()
        compare(multiplayer.countOpenRoomsWithProperties({ C2: 5 }), 0)
        multiplayer.joinLobby()
        tryVerify(() => multiplayer.rooms.length === 3, 5000)
        tryVerify(() => multiplayer.rooms.filter(room => room.isOpen).length === 2, 5000)
        compare(multiplayer.countOpenRoomsWithProperties({ C2: 5 }), 1)
        compare(multiplayer.countOpenRoomsWithProperties({ C2: 6, C1: 1 }), 1)
        compare(multiplayer.countOpenRoomsWithProperties({ C2: "5" }), 0)
        compare(multiplayer.countOpenRoomsWithProperties({}), 2)
        compare(multiplayer.countOpenRoomsWithProperties(), 2)
    }

    function test_matchmakingDefaults() {
        create()
        compare([multiplayer.maxJoinTries, multiplayer.fewRoomsThreshold, multiplayer.joinRankingIncrease],
                [5, 5, 100])
        verify(multiplayer.useRankingBasedMatchmaking)
        verify(!multiplayer.filterByValues)
        compare(multiplayer.filterSqlQuery, "")
        compare(multiplayer.customFilterProperties, {})
        compare(multiplayer.rankingStrategy.levelKeys(), ["easy", "medium", "hard"])
        compare(multiplayer.rankingStrategy.getRanking(), 800)
    }
}
