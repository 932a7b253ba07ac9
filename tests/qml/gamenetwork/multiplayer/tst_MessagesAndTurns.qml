import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest

// Messages and turns of the multiplayer item against the room server: the local player
// is the multiplayer item signed in to the game network emulator, the other players are
// the room server's scripted actors.
TestCase {
    id: testCase
    name: "MessagesAndTurns"

    readonly property string appKey: "turns-test"
    // Game network ids of the scripted players.
    readonly property int idA: 9001
    readonly property int idB: 9002
    readonly property int idLeader: 9005

    property var network: null
    property var mp: null
    property var events: []

    GameNetworkEmulator {
        id: gameNetworkEmulator
    }

    RealtimeEmulator {
        id: realtime
    }

    // The parent of the adapter's sockets and timers.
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
            gameNetworkItem: testCase.network
            appKey: testCase.appKey
        }
    }

    SignalSpy {
        id: gameLeftSpy
        target: mp
        signalName: "gameLeft"
    }

    function initTestCase() {
        verify(realtime.start())
        verify(gameNetworkEmulator.start(false, true))
        network = networkComponent.createObject(testCase, { gameId: gameNetworkEmulator.demoGameId,
                                                            secret: gameNetworkEmulator.demoSecret,
                                                            hostingUrl: gameNetworkEmulator.address + "/api/" })
        tryVerify(() => network.authenticated && network.user.userId > 0, 10000)
    }

    function cleanupTestCase() {
        network.destroy()
    }

    function init() {
        realtime.control("POST", "reset")
        events = []
    }

    function cleanup() {
        if (mp && mp.state !== "0" && mp.state !== "1" && mp.state !== "4")
            mp.leaveGame()
        mp = null
        gameLeftSpy.clear()
        // The clients' sockets are the game window's; they end with the test.
        for (let i = 0; i < gameWindow.data.length; ++i)
            gameWindow.data[i].destroy()
        wait(0)
    }

    // A multiplayer item whose signals of messages and turns are recorded in `events`.
    function createMultiplayer(count) {
        mp = createTemporaryObject(multiplayerComponent, testCase, { playerCount: count })
        mp.messageReceived.connect((player, code, message) => events.push(
            ["message", player ? player.getCustomProperty("zmgn") : undefined, code, message, mp.myTurn]))
        mp.turnStarted.connect(playerId => events.push(["turn", playerId]))
        mp.myTurnStarted.connect(() => events.push(["myTurn"]))
        mp.gameStarted.connect(restarted => events.push(["started", restarted]))
        mp.gameEnded.connect(() => events.push(["ended"]))
        return mp
    }

    function eventsOf(kind) {
        return events.filter(event => event[0] === kind).map(event => event.slice(1))
    }

    // The local player creates a room and leads it.
    function enterRoomAsLeader(count) {
        createMultiplayer(count)
        mp.joinOrCreateGame()
        tryCompare(mp, "state", "5", 10000)
        tryVerify(() => mp.localPlayer.connected && mp.amLeader, 5000)
        return mp.room
    }

    // A scripted player with that game network id joins the room; its actor id.
    function join(zmgn, room) {
        const reply = realtime.control("POST", "actors", { appId: appKey, appVersion: "1.0.0", region: "eu",
                                                           name: "player " + zmgn,
                                                           properties: { zmgn: zmgn, ranking: 1000 },
                                                           room: room })
        verify(reply.id > 0, JSON.stringify(reply))
        if (mp && mp.initialized)
            tryVerify(() => mp.connectedPlayers.indexOf(zmgn) >= 0, 5000)
        return reply.id
    }

    function leave(actor) {
        realtime.control("DELETE", "actors/" + actor)
    }

    function act(actor, request) {
        return realtime.control("POST", "actors/" + actor, request)
    }

    function raise(actor, code, content) {
        act(actor, { op: "raiseEvent", code: code, content: content })
    }

    // The game messages a scripted player received, as [code, content].
    function messagesTo(actor) {
        const entry = realtime.control("GET", "actors").find(candidate => candidate.id === actor)
        return entry.received.filter(message => message.event === "custom")
                             .map(message => [message.code, message.content])
    }

    // The local player joins a room that a scripted player leads, whose shared slot order
    // holds that player and `autoIds`.
    function enterRoomLedBy(zmgn, autoIds) {
        const room = enterRoomAsLeader(autoIds.length + 1)
        const leader = join(zmgn, room)
        mp.leaveGame()
        tryCompare(gameLeftSpy, "count", 1, 5000)
        gameLeftSpy.clear()
        const order = [zmgn].concat(autoIds)
        act(leader, { op: "setRoomProperties", properties: {
            leader: zmgn, allPlayerIdsIncludingAutoOnServer: order,
            playersEnabledOnServer: order.map(() => true) }, expectedProperties: { leader: network.user.userId } })
        mp.room = room
        mp.joinGame()
        tryCompare(mp, "state", "5", 10000)
        verify(!mp.amLeader)
        compare(mp.leaderPlayer.userId, zmgn)
        return leader
    }

    function userIds() {
        return mp.players.map(slot => slot.userId)
    }

    // [local, A, Auto (disabled), B]
    function test_walkSkipsDisabledSlots_data() {
        return [
            { tag: "forwards", previous: false, turns: ["B", "local", "A"] },
            { tag: "backwards", previous: true, turns: ["local", "B", "A"] }
        ]
    }

    function test_walkSkipsDisabledSlots(data) {
        const room = enterRoomAsLeader(4)
        join(idA, room)
        mp.disablePlayer(2)
        const b = join(idB, room)
        const local = network.user.userId
        compare(userIds(), [local, idA, -3, idB])
        compare(mp.players.map(slot => slot.enabled), [true, true, false, true])
        compare(mp.enabledPlayerCount, 3)
        mp.triggerNextTurn(idA)
        compare(mp.activePlayer, mp.players[1])
        const names = { local: local, A: idA, B: idB }
        for (const expected of data.turns) {
            if (data.previous)
                mp.triggerPreviousTurn()
            else
                mp.triggerNextTurn()
            compare(mp.activePlayer.userId, names[expected])
            compare(mp.myTurn, expected === "local")
            compare(mp.players.map(slot => slot.activeTurn), mp.players.map(slot => slot.userId === names[expected]))
        }
        const announced = [idA].concat(data.turns.map(name => names[name]))
        compare(eventsOf("turn"), announced.map(id => [id]))
        compare(eventsOf("myTurn").length, 1)
        tryVerify(() => messagesTo(b).length === announced.length, 5000)
        compare(messagesTo(b), announced.map(id => [127, id]))
    }

    function test_nonLeaderAsksTheLeaderAndFollowsItsAnswer() {
        const leader = enterRoomLedBy(idLeader, [-2, -3])
        const local = network.user.userId
        compare(userIds(), [local, -3, idLeader])
        mp.triggerNextTurn()
        mp.sendNextTurnMessage({ move: 3 })
        mp.triggerPreviousTurn()
        mp.sendPreviousTurnMessage("back")
        tryVerify(() => messagesTo(leader).length === 4, 5000)
        compare(messagesTo(leader), [[128, null], [128, { move: 3 }], [129, null], [129, "back"]])
        // Nothing moves before the leader answers.
        compare(eventsOf("turn"), [])
        verify(!mp.activePlayer)
        raise(leader, 127, local)
        tryCompare(mp, "myTurn", true, 5000)
        // The answer reached messageReceived first, while it was not yet the local turn.
        compare(eventsOf("message"), [[idLeader, 127, local, false]])
        compare(eventsOf("turn"), [[local]])
        compare(eventsOf("myTurn").length, 1)
        compare(mp.activePlayer, mp.players[0])
        raise(leader, 127, -3)
        tryCompare(mp, "myTurn", false, 5000)
        compare(mp.activePlayer, mp.players[1])
        compare(mp.players.map(slot => slot.activeTurn), [false, true, false])
    }

    // The leader moves the turn when another player asks, and tells everybody.
    function test_requestsOfOtherPlayersMoveTheTurn() {
        const room = enterRoomAsLeader(3)
        const a = join(idA, room)
        const b = join(idB, room)
        // Nobody has the turn yet, so there is nobody to walk from.
        mp.triggerNextTurn()
        verify(!mp.activePlayer)
        compare(mp.players.map(slot => slot.activeTurn), [false, false, false])
        mp.triggerNextTurn(network.user.userId)
        raise(a, 128, { move: 1 })
        tryCompare(mp.activePlayer, "userId", idA, 5000)
        raise(b, 128, null)
        tryCompare(mp.activePlayer, "userId", idB, 5000)
        raise(a, 129, "undo")
        tryCompare(mp.activePlayer, "userId", idA, 5000)
        compare(eventsOf("turn"), [[null], [network.user.userId], [idA], [idB], [idA]])
        tryVerify(() => messagesTo(b).length === 7, 5000)
        compare(messagesTo(b), [[127, null], [127, network.user.userId], [128, { move: 1 }], [127, idA], [127, idB],
                                [129, "undo"], [127, idA]])
    }

    function test_walkContinuesAfterTheSlotOfAPlayerWhoLeft() {
        const room = enterRoomAsLeader(4)
        join(idA, room)
        const b = join(idB, room)
        mp.triggerNextTurn(idB)
        compare(mp.activePlayer, mp.players[2])
        leave(b)
        tryVerify(() => mp.connectedPlayers.indexOf(idB) < 0, 5000)
        compare(mp.players[2].oldUserId, idB)
        mp.triggerNextTurn()
        compare(mp.activePlayer, mp.players[3])
        compare(mp.activePlayer.userId, -4)
    }

    function test_singlePlayerSendsNothingWhileTurnsMove() {
        createMultiplayer(3)
        mp.createSinglePlayerGame()
        compare(mp.state, "2")
        const local = network.user.userId
        verify(mp.myTurn)
        compare(mp.activePlayer.userId, local)
        mp.sendMessage(7, "hello")
        mp.triggerNextTurn()
        compare(mp.activePlayer.userId, -2)
        mp.sendNextTurnMessage("move")
        compare(mp.activePlayer.userId, -3)
        mp.restartGame()
        mp.triggerNextTurn()
        compare(mp.activePlayer.userId, local)
        verify(mp.myTurn)
        compare(eventsOf("turn").slice(-3), [[-2], [-3], [local]])
        compare(eventsOf("started").pop(), [true])
        // No connection was opened for any of it.
        compare(mp.internal.client, null)
        compare(realtime.control("GET", "actors"), [])
        compare(eventsOf("message"), [])
    }

    function test_simulatedLatencyDelaysEveryMessageInOrder() {
        const room = enterRoomAsLeader(2)
        const a = join(idA, room)
        // When each message reaches the connection, in milliseconds after the calls.
        const handedOver = []
        const client = mp.internal.client
        const send = client.sendMessage
        const start = Date.now()
        client.sendMessage = function(code, message) {
            handedOver.push([code, Date.now() - start])
            send.call(client, code, message)
        }
        mp.latencySimulationTime = 300
        mp.sendMessage(1, "first")
        mp.sendMessage(2, { second: true })
        mp.sendMessage(3, [3])
        compare(handedOver, [])
        verify(findChild(mp, "latencyTimer"))
        tryVerify(() => messagesTo(a).length === 3, 5000)
        compare(messagesTo(a), [[1, "first"], [2, { second: true }], [3, [3]]])
        compare(handedOver.map(entry => entry[0]), [1, 2, 3])
        verify(handedOver.every(entry => entry[1] >= 300), JSON.stringify(handedOver))
        // The timers are gone once they fired.
        tryVerify(() => !findChild(mp, "latencyTimer"), 1000)
    }

    function test_restartAndEndReachEveryPlayer() {
        const room = enterRoomAsLeader(2)
        const a = join(idA, room)
        mp.restartGame()
        mp.endGame()
        compare(events, [["started", true], ["ended"]])
        tryVerify(() => messagesTo(a).length === 2, 5000)
        const local = network.user.userId
        compare(messagesTo(a), [[130, local], [131, local]])
        raise(a, 131, idA)
        raise(a, 130, idA)
        tryCompare(events, "length", 6, 5000)
        compare(events.slice(2), [["message", idA, 131, idA, false], ["ended"],
                                  ["message", idA, 130, idA, false], ["started", true]])
        compare(mp.state, "5")
    }

    // Announcements that only the leader may make, sent by a player who is not the leader:
    // they reach messageReceived and change nothing.
    function test_announcementsOfOthersThanTheLeaderChangeNothing_data() {
        return [
            { tag: "turn", code: 127, content: () => idA },
            { tag: "disable", code: 132, content: () => ({ enabled: false, userId: -4 }) },
            { tag: "invite", code: 133, content: () => ({ oldUserId: -4, userId: 77, name: "Eve" }) },
            { tag: "uninvite", code: 134, content: () => ({ userId: idB, autoUserId: -7 }) }
        ]
    }

    function test_announcementsOfOthersThanTheLeaderChangeNothing(data) {
        const room = enterRoomAsLeader(4)
        const a = join(idA, room)
        join(idB, room)
        const before = JSON.stringify(mp.players.map(slotState))
        raise(a, data.code, data.content())
        tryCompare(events, "length", 1, 5000)
        compare(events[0].slice(0, 4), ["message", idA, data.code, data.content()])
        wait(50)
        compare(JSON.stringify(mp.players.map(slotState)), before)
        compare(mp.enabledPlayerCount, 4)
        verify(!mp.activePlayer)
        compare(eventsOf("turn"), [])
    }

    function slotState(slot) {
        return [slot.userId, slot.nickName, slot.enabled, slot.invited, slot.activeTurn]
    }

    // The leader's announcements with contents of the right types act; others are ignored.
    function test_leaderAnnouncements_data() {
        return [
            { tag: "turn", code: 127, content: -3, slot: [-3, "Auto", true, false, true], enabledCount: 3 },
            { tag: "turn, id as text", code: 127, content: "-3", slot: [-3, "Auto", true, false, false],
              enabledCount: 3 },
            { tag: "disable", code: 132, content: { enabled: false, userId: -3 },
              slot: [-3, "Auto", false, false, false], enabledCount: 2 },
            { tag: "disable, flag as text", code: 132, content: { enabled: "false", userId: -3 },
              slot: [-3, "Auto", true, false, false], enabledCount: 3 },
            { tag: "invite", code: 133, content: { oldUserId: -3, userId: 77, name: "Eve" },
              slot: [77, "Eve", true, true, false], enabledCount: 3 },
            { tag: "invite, id as text", code: 133, content: { oldUserId: -3, userId: "77", name: "Eve" },
              slot: [-3, "Auto", true, false, false], enabledCount: 3 },
            { tag: "invite, no content", code: 133, content: null, slot: [-3, "Auto", true, false, false],
              enabledCount: 3 },
            { tag: "uninvite of a slot not invited", code: 134, content: { userId: -3, autoUserId: -7 },
              slot: [-7, "Auto", true, false, false], enabledCount: 3 },
            { tag: "uninvite, auto id missing", code: 134, content: { userId: -3 },
              slot: [-3, "Auto", true, false, false], enabledCount: 3 }
        ]
    }

    function test_leaderAnnouncements(data) {
        const leader = enterRoomLedBy(idLeader, [-2, -3])
        raise(leader, data.code, data.content)
        tryVerify(() => eventsOf("message").length === 1, 5000)
        compare(eventsOf("message")[0].slice(0, 3), [idLeader, data.code, data.content])
        wait(50)
        compare(eventsOf("turn"), data.slot[4] ? [[data.content]] : [])
        compare(slotState(mp.players[1]), data.slot)
        compare(mp.enabledPlayerCount, data.enabledCount)
        compare(mp.state, "5")
    }

    function test_leaderDisablingTheJoiningPlayersSlotKicksIt() {
        const leader = enterRoomLedBy(idLeader, [-2, -3])
        const room = mp.room
        compare(network.user.serverAutoId, -2)
        raise(leader, 132, { enabled: false, userId: -2 })
        tryCompare(gameLeftSpy, "count", 1, 5000)
        compare(gameLeftSpy.signalArguments[0][0], room)
        compare(gameLeftSpy.signalArguments[0][1], true)
        compare(mp.state, "0")
    }

    // A player who claims the leader's id, by joining with it, by writing itself into the
    // room's leader or by rewriting its own id, is not obeyed: the local player stays.
    function test_forgedLeaderIsNotObeyed_data() {
        return [
            { tag: "joins with the leader's id", joinAs: idLeader, request: null },
            { tag: "writes itself into the leader", joinAs: idA,
              request: { op: "setRoomProperties", properties: { leader: idA } } },
            { tag: "writes itself into the leader in the leader's place", joinAs: idA,
              request: { op: "setRoomProperties", properties: { leader: idA }, expectedProperties: { leader: idLeader } } },
            { tag: "rewrites its id to the leader's", joinAs: idA,
              request: { op: "setActorProperties", properties: { zmgn: idLeader } } }
        ]
    }

    function test_forgedLeaderIsNotObeyed(data) {
        const leader = enterRoomLedBy(idLeader, [-2, -3])
        const forger = realtime.control("POST", "actors", { appId: appKey, appVersion: "1.0.0", region: "eu",
                                                           name: "forger", room: mp.room,
                                                           properties: { zmgn: data.joinAs, ranking: 1000 } })
        if (forger.id) {
            if (data.request)
                act(forger.id, data.request)
            raise(forger.id, 132, { enabled: false, userId: -2 })
        } else {
            verify(forger.error.indexOf("is in the room") >= 0, JSON.stringify(forger))
        }
        // The leader's message comes after anything the forger sent.
        raise(leader, 1, "after")
        tryVerify(() => eventsOf("message").some(message => message[1] === 1), 5000)
        compare(gameLeftSpy.count, 0)
        compare(mp.state, "5")
        compare(mp.leaderPlayer.userId, idLeader)
    }

    function test_disableAndEnableRefuseBadCalls_data() {
        return [
            { tag: "disable before a room", call: "disablePlayer", index: 2, inRoom: false,
              log: "ERROR: DaxumMultiplayer.disablePlayer(): only the leader can enable or disable players" },
            { tag: "enable before a room", call: "enablePlayer", index: 2, inRoom: false,
              log: "ERROR: DaxumMultiplayer.enablePlayer(): only the leader can enable or disable players" },
            { tag: "disable below the slots", call: "disablePlayer", index: -1, inRoom: true,
              log: "ERROR: DaxumMultiplayer.disablePlayer(): invalid index" },
            { tag: "disable past the slots", call: "disablePlayer", index: 3, inRoom: true,
              log: "ERROR: DaxumMultiplayer.disablePlayer(): invalid index" },
            { tag: "disable without an index", call: "disablePlayer", index: undefined, inRoom: true,
              log: "ERROR: DaxumMultiplayer.disablePlayer(): invalid index" },
            { tag: "enable past the slots", call: "enablePlayer", index: 3, inRoom: true,
              log: "ERROR: DaxumMultiplayer.enablePlayer(): invalid index" },
            { tag: "disable a connected player", call: "disablePlayer", index: 1, inRoom: true,
              log: "ERROR: DaxumMultiplayer.disablePlayer(): cannot disable connected player" },
            { tag: "enable an enabled slot", call: "enablePlayer", index: 2, inRoom: true,
              log: "WARNING: DaxumMultiplayer.enablePlayer(): player already enabled" }
        ]
    }

    function test_disableAndEnableRefuseBadCalls(data) {
        let a = 0
        if (data.inRoom) {
            a = join(idA, enterRoomAsLeader(3))
        } else {
            createMultiplayer(3)
        }
        const before = JSON.stringify(mp.players.map(slotState))
        LogMessages.clear()
        mp[data.call](data.index)
        verify(LogMessages.texts.some(text => text.indexOf(data.log) >= 0), LogMessages.texts.join("\n"))
        compare(JSON.stringify(mp.players.map(slotState)), before)
        compare(mp.enabledPlayerCount, 3)
        if (a) {
            wait(100)
            compare(messagesTo(a), [])
        }
    }

    function test_disablingAnInvitedSlotWithdrawsTheInvitation() {
        const room = enterRoomAsLeader(3)
        const a = join(idA, room)
        mp.invitePlayers([{ userId: 77, name: "Eve" }])
        compare(slotState(mp.players[2]), [77, "Eve", true, true, false])
        mp.disablePlayer(2)
        compare(slotState(mp.players[2]), [-3, "Auto", false, false, false])
        compare(mp.enabledPlayerCount, 2)
        tryVerify(() => messagesTo(a).length === 3, 5000)
        compare(messagesTo(a), [[133, { oldUserId: -3, userId: 77, name: "Eve" }],
                                [132, { enabled: false, userId: 77 }], [134, { userId: 77, autoUserId: -3 }]])
        tryVerify(() => JSON.stringify(realtime.control("GET", "rooms")[0].properties.invited) === "[]", 5000)
    }

    function test_disableAndEnableTellTheRoom() {
        const room = enterRoomAsLeader(3)
        const a = join(idA, room)
        mp.disablePlayer(2)
        compare(mp.players[2].enabled, false)
        compare(mp.enabledPlayerCount, 2)
        LogMessages.clear()
        mp.disablePlayer(2)
        verify(LogMessages.texts.some(text => text.indexOf("WARNING: DaxumMultiplayer.disablePlayer(): player already disabled") >= 0))
        compare(mp.enabledPlayerCount, 2)
        const shared = () => JSON.stringify(realtime.control("GET", "rooms")[0].properties.playersEnabledOnServer)
        tryVerify(() => shared() === "[true,true,false]", 5000)
        mp.enablePlayer(2)
        compare(mp.players[2].enabled, true)
        compare(mp.enabledPlayerCount, 3)
        tryVerify(() => messagesTo(a).length === 2, 5000)
        compare(messagesTo(a), [[132, { enabled: false, userId: -3 }], [132, { enabled: true, userId: -3 }]])
        tryVerify(() => shared() === "[true,true,true]", 5000)
    }
}
