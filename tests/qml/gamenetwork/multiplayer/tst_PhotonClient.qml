import QtQuick
import QtTest
import DaxumTest
import "../../../../qml/DaxumGames/gamenetwork/multiplayer/photon/PhotonClient.js" as PhotonClient
import "../../../../qml/DaxumGames/gamenetwork/multiplayer/photon/LoadBalancing.js" as LoadBalancing

// The multiplayer item's adapter over a scripted connection: the test plays the room server,
// reading what the client sends and answering with the server's messages.
TestCase {
    id: testCase
    name: "PhotonClient"

    // A double of the multiplayer item: what the adapter reads and writes.
    Item {
        id: multiplayer

        property int socketTimeoutMs: 4000
        property bool filterByValues: false
        property var customFilterProperties: ({})
        property string filterSqlQuery
        property bool useRankingBasedMatchmaking: true
        property var gameNetworkItem: ({ user: { userId: 7, name: "Ada", ranking: 1000 } })
        property QtObject internal: QtObject {
            property int stateInternal: 0
            property string stateInternalName
            property var rooms: []
            property int playerCountOnServer: 0
            property int playerCountOnMasterServer: 0
            property int gameCountOnServer: 0
        }
    }

    // The browser WebSocket as the client uses it; `sent` keeps the parsed requests.
    function fakeSocket(url) {
        const fake = { url: url, readyState: 0, sent: [], timeoutMs: -1, closed: false }
        fake.send = function(text) { fake.sent.push(JSON.parse(text)) }
        fake.close = function() { fake.closed = true }
        fake.setTimeoutMs = function(ms) { fake.timeoutMs = ms }
        return fake
    }

    RealtimeEmulator {
        id: emulator
    }

    // The parent of the client's sockets.
    Item {
        id: gameWindow
    }

    property var socket: null
    property var calls: []
    property var client: null

    function init() {
        multiplayer.filterByValues = false
        multiplayer.customFilterProperties = {}
        multiplayer.filterSqlQuery = ""
        multiplayer.useRankingBasedMatchmaking = true
        multiplayer.internal.stateInternal = 0
        multiplayer.internal.stateInternalName = ""
        calls = []
        socket = null
        client = newClient("ws://127.0.0.1:1")
    }

    // A client whose handlers record their calls as [name, arguments...].
    function newClient(address) {
        const created = new PhotonClient.GameLoadBalancingClient("Game", "app-1", "1.0")
        created.getNameServerAddress = function() { return address }
        created._createSocket = function(url) {
            socket = fakeSocket(url)
            return socket
        }
        const handlers = ["onGameStart", "onPlayersReady", "onGamePropertiesChange", "onActivePlayersChange",
                          "onMessage", "onLeaderChange", "onPlayerLeave", "onPlayerJoin", "onClientError",
                          "onConnectionLost"]
        handlers.forEach(function(handler) {
            created[handler] = function() {
                calls.push([handler].concat(Array.prototype.slice.call(arguments)))
            }
        })
        return created
    }

    function callsOf(handler) {
        return calls.filter(function(call) { return call[0] === handler }).map(function(call) {
            return call.slice(1)
        })
    }

    function serverSends(message) {
        socket.onmessage({ type: "message", data: JSON.stringify(message) })
    }

    // The requests of that operation sent since the last call, removed from the record.
    function takeSent(op) {
        const taken = socket.sent.filter(function(request) { return request.op === op })
        socket.sent = socket.sent.filter(function(request) { return request.op !== op })
        return taken
    }

    function joinLobby() {
        let result
        client.joinLobby("eu", function(ok) { result = ok })
        verify(socket !== null)
        socket.readyState = 1
        socket.onopen({ type: "open" })
        const connect = takeSent("connect")
        compare(connect.length, 1)
        serverSends({ op: "connect", errorCode: 0, errorMessage: "", peerId: 1 })
        const lobby = takeSent("joinLobby")
        compare(lobby.length, 1)
        compare(lobby[0].lobbyName, "LOBBY")
        serverSends({ op: "joinLobby", errorCode: 0, errorMessage: "", lobbyName: "LOBBY" })
        compare(result, true)
        return connect[0]
    }

    function actor(nr, zmgn, name) {
        return { actorNr: nr, name: name || "player " + zmgn, properties: { zmgn: zmgn } }
    }

    // Enters a room: the server's answer to the pending join, then the own join event.
    function enterRoom(op, myNr, others, properties) {
        const me = actor(myNr, 7, "Ada")
        serverSends({ op: op, errorCode: 0, errorMessage: "", name: "room-1", isOpen: true, maxPlayers: 4,
                      properties: properties || {}, actors: others.concat([me]), actorNr: myNr })
        serverSends({ event: "actorJoin", actor: me })
    }

    function test_connectionStatesAndIdentity() {
        const states = []
        multiplayer.internal.stateInternalNameChanged.connect(function() {
            states.push(multiplayer.internal.stateInternalName)
        })
        const connect = joinLobby()
        compare(socket.url, "ws://127.0.0.1:1")
        compare(connect.appId, "app-1")
        compare(connect.appVersion, "1.0")
        compare(connect.region, "eu")
        compare(connect.name, "Ada")
        compare(connect.properties, { zmgn: 7, ranking: 1000 })
        compare(states, ["ConnectingToMasterserver", "ConnectedToMaster", "JoinedLobby"])
        compare(multiplayer.internal.stateInternal, LoadBalancing.State.JoinedLobby)
        compare(socket.timeoutMs, 4000)
        compare(client.connectOptions.lobbyType, PhotonClient.LobbyType.SqlLobby)
    }

    function test_roomListAndStatistics() {
        joinLobby()
        serverSends({ event: "roomList", lobbyName: "LOBBY", rooms: [
            { name: "r1", isOpen: true, playerCount: 1, maxPlayers: 2, properties: { C0: 800, C1: 1 } }] })
        compare(multiplayer.internal.rooms.length, 1)
        compare(multiplayer.internal.rooms[0].name, "r1")
        compare(multiplayer.internal.rooms[0].playerCount, 1)
        compare(multiplayer.internal.rooms[0]._customProperties, { C0: 800, C1: 1 })
        serverSends({ event: "roomList", lobbyName: "LOBBY", rooms: [] })
        compare(multiplayer.internal.rooms.length, 0)
        serverSends({ event: "appStats", peerCount: 5, masterPeerCount: 3, gameCount: 2 })
        compare(multiplayer.internal.playerCountOnServer, 5)
        compare(multiplayer.internal.playerCountOnMasterServer, 3)
        compare(multiplayer.internal.gameCountOnServer, 2)
    }

    function test_ownJoinIsReportedAsPlayerJoin() {
        joinLobby()
        let joined
        client.makeMatch(2, function(ok) { joined = ok }, true)
        const create = takeSent("createRoom")
        compare(create.length, 1)
        compare(create[0].name, "")
        compare(create[0].maxPlayers, 2)
        compare(create[0].customGameProperties, { anonymousPlayers: true, C0: 1000, C1: 1 })
        compare(create[0].propsListedInLobby, ["anonymousPlayers", "C0", "C1"])
        compare(takeSent("joinRandomRoom").length, 0)
        enterRoom("createRoom", 1, [])
        compare(joined, true)
        compare(callsOf("onPlayerJoin"), [[1]])
        compare(callsOf("onLeaderChange"), [[7]])
        compare(callsOf("onActivePlayersChange").pop(), [[7]])
        compare(client.getGameId(), "room-1")
        compare(client.getPlayerId(), 7)
        verify(client.amLeader())
        compare(multiplayer.internal.stateInternalName, "Joined")
        compare(socket.timeoutMs, 4000)
    }

    function test_propertyWritesReachTheHandler() {
        joinLobby()
        client.joinMatch("room-1", undefined, function() {})
        compare(takeSent("joinRoom"), [{ op: "joinRoom", name: "room-1" }])
        enterRoom("joinRoom", 2, [actor(1, 3)], { leader: 3 })
        calls = []
        client.myRoom().setCustomProperty("turn", 4)
        compare(callsOf("onGamePropertiesChange"), [[true, { turn: 4 }]])
        compare(takeSent("setRoomProperties"), [{ op: "setRoomProperties", properties: { turn: 4 } }])
        serverSends({ event: "roomProperties", actorNr: 1, properties: { playersReady: true } })
        compare(callsOf("onGamePropertiesChange"), [[true, { turn: 4 }], [false, { playersReady: true }]])
        compare(callsOf("onPlayersReady").length, 1)
        compare(client.myRoom().getCustomPropertyOrElse("playersReady", false), true)
    }

    function test_leaderSuccession_data() {
        return [
            { tag: "stored leader leaves, I am the smallest", stored: 5, others: [[1, 5], [3, 9]], leaving: 1,
              leader: 7 },
            { tag: "stored leader leaves, another is the smallest", stored: 9, others: [[1, 3], [3, 9]], leaving: 3,
              leader: 3 },
            { tag: "another player leaves", stored: 5, others: [[1, 5], [3, 9]], leaving: 3, leader: 5 }
        ]
    }

    function test_leaderSuccession(data) {
        joinLobby()
        client.joinMatch("room-1", undefined, function() {})
        enterRoom("joinRoom", 2, data.others.map(function(pair) { return actor(pair[0], pair[1]) }),
                  { leader: data.stored })
        compare(client.getLeaderId(), data.stored)
        takeSent("setRoomProperties")
        calls = []
        serverSends({ event: "actorLeave", actorNr: data.leaving })
        compare(callsOf("onLeaderChange"), [[data.leader]])
        compare(callsOf("onPlayerLeave")[0][0].actorNr, data.leaving)
        const rewritten = takeSent("setRoomProperties")
        // Compare-and-set from the leader that left.
        compare(rewritten, data.leader === data.stored ? []
                                                      : [{ op: "setRoomProperties", properties: { leader: data.leader },
                                                           expectedProperties: { leader: data.stored } }])
        compare(client.myRoom().getCustomPropertyOrElse("leader", -1), data.leader)
        compare(client.amLeader(), data.leader === 7)
        compare(client.getLeaderName(), data.leader === 7 ? "Ada" : "player " + data.leader)
    }

    // The leader stays until it leaves the room: a "leader" written meanwhile, by another
    // player or by the leader itself, is ignored, and so is an id that another player took
    // by rewriting its properties. Leader 5 (actor 1), 9 (actor 3) and the local player 7.
    function test_leaderChangesOnlyOnceItLeft_data() {
        const leaderLeaves = { event: "actorLeave", actorNr: 1 }
        return [
            { tag: "another player writes itself", messages: [
                  { event: "roomProperties", actorNr: 3, properties: { leader: 9 } }], leader: 5, written: [] },
            { tag: "another player writes itself, the leader leaves", messages: [
                  { event: "roomProperties", actorNr: 3, properties: { leader: 9 } }, leaderLeaves],
              leader: 7, written: [7] },
            { tag: "another player writes the local one", messages: [
                  { event: "roomProperties", actorNr: 3, properties: { leader: 7 } }], leader: 5, written: [] },
            { tag: "the leader hands over", messages: [
                  { event: "roomProperties", actorNr: 1, properties: { leader: 9 } }], leader: 5, written: [] },
            { tag: "another player takes the leader's id, the leader leaves", messages: [
                  { event: "actorProperties", actorNr: 3, name: "player 9", properties: { zmgn: 5 } }, leaderLeaves],
              leader: 7, written: [7] },
            { tag: "the leader leaves, the successor written", messages: [
                  leaderLeaves, { event: "roomProperties", actorNr: 3, properties: { leader: 7 } }],
              leader: 7, written: [7] }
        ]
    }

    function test_leaderChangesOnlyOnceItLeft(data) {
        joinLobby()
        client.joinMatch("room-1", undefined, function() {})
        enterRoom("joinRoom", 2, [actor(1, 5), actor(3, 9)], { leader: 5 })
        compare(client.getLeaderId(), 5)
        calls = []
        data.messages.forEach(serverSends)
        compare(client.getLeaderId(), data.leader)
        compare(client.amLeader(), data.leader === 7)
        compare(takeSent("setRoomProperties").map(function(request) { return request.properties.leader }),
                data.written)
        compare(callsOf("onLeaderChange").map(function(call) { return call[0] }),
                data.messages.some(function(message) { return message.event === "actorLeave" }) ? [data.leader] : [])
    }

    function test_randomJoinAttemptsWidenUntilTheVarianceEndsThem() {
        joinLobby()
        const asked = []
        client.getVariance = function(ranking, tryNumber) {
            asked.push([ranking, tryNumber])
            return tryNumber > 2 ? -1 : tryNumber * 100
        }
        multiplayer.filterByValues = true
        multiplayer.customFilterProperties = { C2: 5 }
        let joined
        client.makeMatch(3, function(ok) { joined = ok }, false)
        const filters = []
        for (let attempt = 0; attempt < 3; ++attempt) {
            const join = takeSent("joinRandomRoom")
            compare(join.length, 1)
            compare(join[0].expectedMaxPlayers, 3)
            compare(join[0].lobbyName, "LOBBY")
            filters.push(join[0].sqlLobbyFilter)
            serverSends({ op: "joinRandomRoom", errorCode: 14, errorMessage: "no room matches" })
        }
        compare(asked, [[1000, 0], [0, 1], [0, 2], [0, 3]])
        compare(filters, ["C1 = 1  AND C2 = 5 AND C0 >= 1000 AND C0 <= 1000",
                          "C1 = 1  AND C2 = 5 AND C0 >= 900 AND C0 <= 1100",
                          "C1 = 1  AND C2 = 5 AND C0 >= 800 AND C0 <= 1200"])
        compare(takeSent("joinRandomRoom").length, 0)
        compare(client.randomJoinCounter, 0)
        // The attempts gave up: a random-match room with the game's properties is created.
        const create = takeSent("createRoom")
        compare(create.length, 1)
        compare(create[0].maxPlayers, 3)
        compare(create[0].customGameProperties, { anonymousPlayers: true, C0: 1000, C1: 1, C2: 5 })
        compare(create[0].propsListedInLobby, ["anonymousPlayers", "C0", "C1", "C2"])
        verify(joined === undefined)
        serverSends({ op: "createRoom", errorCode: 13, errorMessage: "room exists" })
        compare(joined, false)
    }

    function test_randomJoinWithoutVarianceFunction_data() {
        return [
            { tag: "extra filter text", byValues: false, sql: " AND C3 = 2", ranked: true,
              filter: "C1 = 1  AND C3 = 2 AND C0 >= 900 AND C0 <= 1100" },
            { tag: "no ranking", byValues: false, sql: "", ranked: false, filter: "C1 = 1 " }
        ]
    }

    function test_randomJoinWithoutVarianceFunction(data) {
        joinLobby()
        multiplayer.filterByValues = data.byValues
        multiplayer.filterSqlQuery = data.sql
        multiplayer.useRankingBasedMatchmaking = data.ranked
        let joined
        client.makeMatch(2, function(ok) { joined = ok }, false)
        compare(takeSent("joinRandomRoom").map(function(join) { return join.sqlLobbyFilter }), [data.filter])
        serverSends({ op: "joinRandomRoom", errorCode: 14, errorMessage: "no room matches" })
        compare(takeSent("joinRandomRoom").length, 0)
        compare(takeSent("createRoom").length, 1)
        enterRoom("createRoom", 1, [])
        compare(joined, true)
    }

    function test_refusedFilterEndsTheMatchWithoutARoom() {
        joinLobby()
        client.getVariance = function(ranking, tryNumber) { return tryNumber * 100 }
        multiplayer.filterSqlQuery = " AND C2 = 'open"
        let joined
        client.makeMatch(2, function(ok) { joined = ok }, false)
        compare(takeSent("joinRandomRoom").length, 1)
        ignoreWarning(/Lobby filter refused: invalid filter/)
        serverSends({ op: "joinRandomRoom", errorCode: LoadBalancing.ErrorCode.InvalidFilter,
                      errorMessage: "invalid filter: unexpected text at 16" })
        compare(joined, false)
        compare(client.randomJoinCounter, 0)
        compare(takeSent("joinRandomRoom").length, 0)
        compare(takeSent("createRoom").length, 0)
        // The next match starts afresh.
        client.makeMatch(2, function(ok) { joined = ok }, false)
        compare(takeSent("joinRandomRoom").length, 1)
        enterRoom("joinRandomRoom", 2, [actor(1, 3)])
        compare(joined, true)
    }

    function test_successfulRandomJoinResetsTheCounter() {
        joinLobby()
        client.getVariance = function(ranking, tryNumber) { return tryNumber * 100 }
        let joined
        client.makeMatch(2, function(ok) { joined = ok }, false)
        serverSends({ op: "joinRandomRoom", errorCode: 14, errorMessage: "no room matches" })
        compare(client.randomJoinCounter, 2)
        enterRoom("joinRandomRoom", 2, [actor(1, 3)])
        compare(joined, true)
        compare(client.randomJoinCounter, 0)
        compare(takeSent("createRoom").length, 0)
    }

    function test_startMatchCreatesARoomForInvitedPlayers_data() {
        return [
            { tag: "anonymous players allowed", allowAnon: true, C1: 1 },
            { tag: "invited players only", allowAnon: false, C1: 0 }
        ]
    }

    function test_startMatchCreatesARoomForInvitedPlayers(data) {
        joinLobby()
        let joined
        client.startMatch("friends", data.allowAnon, 4, function(ok) { joined = ok })
        const create = takeSent("createRoom")
        compare(create.length, 1)
        compare(create[0].name, "friends")
        compare(create[0].maxPlayers, 4)
        compare(create[0].customGameProperties, { anonymousPlayers: data.allowAnon, C0: 0, C1: data.C1 })
        serverSends({ op: "createRoom", errorCode: 13, errorMessage: "room friends exists" })
        compare(joined, false)
    }

    function test_joinMatchFailureAndLeave() {
        joinLobby()
        let joined
        client.joinMatch("gone", 3, function(ok) { joined = ok })
        compare(takeSent("joinRoom"), [{ op: "joinRoom", name: "gone", joinToken: 3 }])
        serverSends({ op: "joinRoom", errorCode: 10, errorMessage: "no such room" })
        compare(joined, false)
        compare(multiplayer.internal.stateInternalName, "JoinedLobby")
        client.joinMatch("room-1", undefined, function(ok) { joined = ok })
        enterRoom("joinRoom", 2, [actor(1, 3)])
        compare(joined, true)
        let left
        client.leaveGamePermanently(function(ok) { left = ok })
        compare(takeSent("leaveRoom").length, 1)
        serverSends({ op: "leaveRoom", errorCode: 0, errorMessage: "" })
        compare(left, true)
        compare(client.getActivePlayerCount(), 0)
        compare(multiplayer.internal.stateInternalName, "JoinedLobby")
    }

    function test_startGameWritesBothPropertiesTogether() {
        joinLobby()
        client.joinMatch("room-1", undefined, function() {})
        enterRoom("joinRoom", 2, [actor(1, 3)], { leader: 3 })
        takeSent("setRoomProperties")
        calls = []
        let started
        client.startGame(false, function(ok) { started = ok })
        compare(started, true)
        compare(callsOf("onGameStart").length, 1)
        compare(callsOf("onGamePropertiesChange"), [[true, { gameStarted: true, initialPlayerIds: ["1", "2"] }]])
        compare(takeSent("setRoomProperties"), [
            { op: "setRoomProperties", properties: {}, isOpen: false },
            { op: "setRoomProperties", properties: { gameStarted: true, initialPlayerIds: ["1", "2"] } }])
        verify(!client.myRoom().isOpen)
    }

    function test_messagesGoToTheRoom() {
        joinLobby()
        ignoreWarning(/error: raiseEvent: not joined to a room/)
        client.sendMessage(3, { a: 1 })
        compare(takeSent("raiseEvent").length, 0)
        client.joinMatch("room-1", undefined, function() {})
        enterRoom("joinRoom", 2, [actor(1, 3)])
        client.sendMessage(3, { a: 1 })
        compare(takeSent("raiseEvent"), [{ op: "raiseEvent", code: 3, content: { a: 1 } }])
        serverSends({ event: "custom", code: 4, content: "hi", actorNr: 1 })
        compare(callsOf("onMessage"), [[1, 4, "hi"]])
        compare(client.getPlayerForZmgnId(3).actorNr, 1)
        compare(client.getActorWithActorNr(2).name, "Ada")
        verify(client.isPlayerActive(3))
        verify(!client.isPlayerActive(4))
    }

    function test_failuresReachTheGame() {
        // No server address: an error state, the error, and the lobby join fails.
        client = newClient("")
        let lobby
        ignoreWarning(/Error -1: /)
        client.joinLobby("eu", function(ok) { lobby = ok })
        compare(lobby, false)
        compare(socket, null)
        compare(multiplayer.internal.stateInternalName, "Error")
        compare(callsOf("onClientError").length, 1)
        compare(callsOf("onClientError")[0][0], LoadBalancing.ErrorCode.NoServerAddress)

        // The lobby join refused.
        calls = []
        client = newClient("ws://127.0.0.1:1")
        client.joinLobby("eu", function(ok) { lobby = ok })
        socket.readyState = 1
        socket.onopen({ type: "open" })
        serverSends({ op: "connect", errorCode: 0, errorMessage: "" })
        ignoreWarning(/Error 1: Lobby join failed: bad lobby/)
        serverSends({ op: "joinLobby", errorCode: 1, errorMessage: "bad lobby" })
        compare(lobby, false)
        compare(callsOf("onClientError"), [[1, "Lobby join failed: bad lobby"]])

        // The connection lost in a room: the error, then the disconnected state.
        calls = []
        client = newClient("ws://127.0.0.1:1")
        joinLobby()
        client.joinMatch("room-1", undefined, function() {})
        enterRoom("joinRoom", 1, [])
        ignoreWarning(/Error -3: Connection lost \(code 4000\)/)
        socket.readyState = 3
        socket.onclose({ type: "close", closeCode: 4000, closeReason: "", wasClean: false })
        compare(callsOf("onClientError").length, 1)
        compare(callsOf("onClientError")[0][0], LoadBalancing.ErrorCode.ConnectionLost)
        compare(multiplayer.internal.stateInternalName, "Disconnected")
        compare(client.getActivePlayerCount(), 0)
    }

    // A connection that ends without the client's asking, with any close code, is lost: the
    // game hears of it once, and every operation still waiting ends as failed without sending
    // anything more. One the client ends itself is no loss.
    function test_lostConnectionEndsWaitingOperations_data() {
        const inRoom = function() {
            client.joinMatch("room-1", undefined, function() {})
            enterRoom("joinRoom", 2, [actor(1, 3)])
        }
        return [
            { tag: "random join, dropped", close: 1006, lost: true,
              start: done => client.makeMatch(2, done, false) },
            { tag: "room creation, closed with a code", close: 4000, lost: true,
              start: done => client.startMatch("friends", false, 2, done) },
            { tag: "join by name, closed normally", close: 1000, lost: true,
              start: done => client.joinMatch("room-1", undefined, done) },
            { tag: "leave", close: 1006, lost: true,
              start: done => { inRoom(); client.leaveGamePermanently(done) } },
            { tag: "join by name, the client disconnects", close: 1000, lost: false, disconnect: true,
              start: done => client.joinMatch("room-1", undefined, done) }
        ]
    }

    function test_lostConnectionEndsWaitingOperations(data) {
        joinLobby()
        const results = []
        data.start(ok => results.push(ok))
        socket.sent = []
        calls = []
        if (data.disconnect)
            client.disconnect()
        if (data.lost)
            ignoreWarning(new RegExp("Error -3: Connection lost \\(code " + data.close + "\\)"))
        socket.readyState = 3
        socket.onclose({ type: "close", closeCode: data.close, closeReason: "", wasClean: data.close === 1000 })
        compare(callsOf("onClientError").map(call => call[0]), data.lost ? [LoadBalancing.ErrorCode.ConnectionLost] : [])
        compare(callsOf("onConnectionLost").length, data.lost ? 1 : 0)
        compare(results, data.lost ? [false] : [])
        compare(socket.sent, [])
        compare(multiplayer.internal.stateInternalName, "Disconnected")
    }

    // Outside a room a game start ends at once as failed.
    function test_gameStartOutsideARoomFails() {
        joinLobby()
        let started
        client.startGame(false, function(ok) { started = ok })
        compare(started, false)
        compare(socket.sent, [])
        compare(callsOf("onGameStart"), [])
    }

    // --- against the room server ---

    function serverClient() {
        verify(emulator.start())
        const created = newClient("")
        delete created.getNameServerAddress
        delete created._createSocket
        return created
    }

    function test_roomServerEndToEnd() {
        client = serverClient()
        let lobby
        client.joinLobby("eu", function(ok) { lobby = ok })
        tryVerify(function() { return lobby === true }, 5000)
        compare(multiplayer.internal.stateInternalName, "JoinedLobby")
        tryCompare(multiplayer.internal, "playerCountOnMasterServer", 1, 5000)
        compare(multiplayer.internal.playerCountOnServer, 1)

        // No room yet: the random join fails once and a room is created, which the own join enters.
        let joined
        client.makeMatch(2, function(ok) { joined = ok }, false)
        tryVerify(function() { return joined === true && callsOf("onPlayerJoin").length === 1 }, 5000)
        compare(callsOf("onPlayerJoin"), [[1]])
        compare(client.getLeaderId(), 7)
        const room = client.getGameId()
        const rooms = emulator.control("GET", "rooms")
        compare(rooms.length, 1)
        compare(rooms[0].name, room)
        compare(rooms[0].properties.leader, 7)
        compare(rooms[0].properties.C0, 1000)

        // Another player joins; its property write arrives with byClient false.
        const other = emulator.control("POST", "actors", { appId: "app-1", appVersion: "1.0", region: "eu",
                                                           name: "Bo", properties: { zmgn: 3 }, room: room })
        tryVerify(function() { return callsOf("onPlayerJoin").length === 2 }, 5000)
        compare(client.getActivePlayerIds(), [7, 3])
        emulator.control("POST", "actors/" + other.id, { op: "setRoomProperties", properties: { turn: 2 } })
        tryVerify(function() {
            return callsOf("onGamePropertiesChange").some(function(call) { return call[1].turn === 2 })
        }, 5000)
        verify(callsOf("onGamePropertiesChange").some(function(call) {
            return call[0] === false && call[1].turn === 2
        }))

        // Events go to the other actor only, and its events reach the game.
        client.sendMessage(5, { x: 1 })
        emulator.control("POST", "actors/" + other.id, { op: "raiseEvent", code: 6, content: "hello" })
        tryVerify(function() { return callsOf("onMessage").length === 1 }, 5000)
        compare(callsOf("onMessage"), [[2, 6, "hello"]])
        const received = emulator.control("GET", "actors").filter(function(peer) {
            return peer.id === other.id
        })[0].received
        verify(received.some(function(message) {
            return message.event === "custom" && message.code === 5 && message.content.x === 1
        }))

        // The server ends the connection: the game hears of it.
        emulator.control("POST", "faults", { type: "close", code: 4000, reason: "maintenance" })
        tryCompare(multiplayer.internal, "stateInternalName", "Disconnected", 5000)
        compare(callsOf("onClientError").length, 1)
        compare(callsOf("onClientError")[0][0], LoadBalancing.ErrorCode.ConnectionLost)
        emulator.stop()
    }
}
