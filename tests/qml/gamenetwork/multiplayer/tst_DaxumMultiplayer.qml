import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest

// The multiplayer client of one player against the room server and the game network
// emulator; the other players of a room are the room server's scripted actors.
TestCase {
    id: testCase
    name: "DaxumMultiplayer"

    readonly property string appKey: "app-test"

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

    // The game network item found by its context id.
    Component {
        id: contextDefaultComponent
        Item {
            property alias multiplayer: contextMultiplayer
            property alias gameNetwork: gameNetwork
            QtObject {
                id: gameNetwork
                property LocalUser user: LocalUser {}
            }
            DaxumMultiplayer {
                id: contextMultiplayer
            }
        }
    }

    // The host in another process: its own user, no game network of its own.
    Component {
        id: otherHostComponent
        Item {
            property alias multiplayer: hostMultiplayer
            property alias user: hostUser
            QtObject {
                id: hostNetwork
                property LocalUser user: LocalUser {
                    id: hostUser
                }
                property QtObject api: QtObject {
                    function sendGameFinished(room) {}
                }
                function fetchUserDetails(slot) {}
            }
            DaxumMultiplayer {
                id: hostMultiplayer
                appKey: testCase.appKey
                gameNetworkItem: hostNetwork
                playerCount: 2
            }
        }
    }

    // Stands for the ready-made screens.
    QtObject {
        id: screens
        property int loadingCounter: 0
        property var shown: []
        property QtObject chatView: QtObject {
            property var userId
            property string userName
        }
        function show(name) {
            shown.push(name)
        }
    }

    property var network: null
    // Seeded game network users by reference ("ann", "bo", "cy").
    property var users: ({})
    property var multiplayer: null
    // Signals of `multiplayer` as [name, arguments...].
    property var events: []
    // The leader as the game sees it when initFinished comes.
    property var leaderAtInit: null

    readonly property var signalNames: ["playerJoined", "playerLeft", "gameStarted", "initFinished", "initFailed",
        "gameLeft", "playersReady", "error"]

    function initTestCase() {
        verify(networkEmulator.start(false, true))
        users = networkEmulator.control("POST", "seed", { users: [
            { ref: "ann", screenName: "Ann", ranking: 900 }, { ref: "bo", screenName: "Bo", ranking: 1100 },
            { ref: "cy", screenName: "Cy", ranking: 1000 }] }).users
        network = networkComponent.createObject(testCase, { gameId: networkEmulator.demoGameId,
                                                            secret: networkEmulator.demoSecret,
                                                            hostingUrl: networkEmulator.address + "/api/" })
        tryVerify(() => network.authenticated && network.user.userId > 0, 10000)
        verify(roomServer.start())
    }

    function cleanupTestCase() {
        roomServer.stop()
        network.destroy()
        networkEmulator.stop()
    }

    function init() {
        roomServer.control("POST", "reset")
        events = []
        leaderAtInit = null
        screens.loadingCounter = 0
        screens.shown = []
    }

    function cleanup() {
        // The slots' detail requests end while their item exists.
        tryVerify(() => !network.waitingForResponse, 5000)
        if (multiplayer)
            multiplayer.destroy()
        multiplayer = null
        // Sockets of the clients are the game window's; they end with the test.
        for (let i = 0; i < gameWindow.data.length; ++i)
            gameWindow.data[i].destroy()
        wait(0)
    }

    function create(properties) {
        multiplayer = multiplayerComponent.createObject(testCase, properties || {})
        for (const name of signalNames) {
            multiplayer[name].connect(function() {
                events.push([name].concat(Array.prototype.slice.call(arguments)))
            })
        }
        multiplayer.initFinished.connect(function() {
            leaderAtInit = { amLeader: multiplayer.amLeader, leaderPlayer: multiplayer.leaderPlayer }
        })
        return multiplayer
    }

    function eventsOf(name) {
        return events.filter(event => event[0] === name).map(event => event.slice(1))
    }

    function ids() {
        return multiplayer.players.map(slot => slot.userId)
    }

    function serverRoom() {
        const rooms = roomServer.control("GET", "rooms")
        compare(rooms.length, 1)
        return rooms[0]
    }

    // Another player joins the local player's room.
    function scriptedJoin(ref) {
        return roomServer.control("POST", "actors", { appId: appKey, appVersion: "1.0.0", region: "eu",
                                                      name: ref, properties: { zmgn: users[ref] },
                                                      room: multiplayer.room })
    }

    function enterNewRoom(playerCount) {
        create({ playerCount: playerCount })
        multiplayer.joinOrCreateGame()
        tryCompare(multiplayer, "state", "5", 5000)
        tryVerify(() => multiplayer.localPlayer.connected && multiplayer.amLeader, 5000)
    }

    function test_defaults() {
        const item = createTemporaryObject(contextDefaultComponent, testCase)
        const defaults = item.multiplayer
        compare(defaults.gameNetworkItem, item.gameNetwork)
        compare(defaults.localPlayer, item.gameNetwork.user)
        compare(defaults.state, defaults.stateEnum.uninitialized)
        compare([defaults.turnMessageResponseId, defaults.nextTurnMessageId, defaults.previousTurnMessageId,
                 defaults.restartGameMessageId, defaults.endGameMessageId, defaults.playerEnabledChangedMessageId,
                 defaults.playerInvitedMessageId, defaults.playerUninvitedMessageId],
                [127, 128, 129, 130, 131, 132, 133, 134])
        // No vendor ids are built in.
        compare(defaults.appKey, "")
        compare(defaults.pushKey, "")
        compare(defaults.appVersion, "1.0.0")
        compare(defaults.region, "eu")
        // Without a playerCount there are no slots.
        compare(defaults.players, [])
        LogMessages.clear()
        defaults.joinLobby()
        verify(LogMessages.texts.indexOf("WARNING: DaxumMultiplayer: appKey is not set, the real-time service will "
                                         + "refuse the connection") >= 0, LogMessages.texts.join("\n"))
    }

    function test_isInState_data() {
        return [
            { tag: "undefined", check: undefined, result: false },
            { tag: "null", check: null, result: false },
            { tag: "the current state", check: "0", result: true },
            { tag: "another state", check: "5", result: false }
        ]
    }

    function test_isInState(data) {
        create()
        compare(multiplayer.isInState(data.check), data.result)
    }

    function test_slotListOnCompletion_data() {
        return [
            { tag: "four Auto slots", playerCount: 4, invitees: [], ids: [0, -2, -3, -4],
              names: ["", "Auto", "Auto", "Auto"], invited: [false, false, false, false] },
            { tag: "invitees fill the slots from the end", playerCount: 3,
              invitees: [{ userId: 51, name: "A" }, { userId: 52, name: "B" }], ids: [0, 52, 51],
              names: ["", "B", "A"], invited: [false, true, true] },
            { tag: "more invitees than slots", playerCount: 2,
              invitees: [{ userId: 51, name: "A" }, { userId: 52, name: "B" }], ids: [0, 52],
              names: ["", "B"], invited: [false, true] }
        ]
    }

    function test_slotListOnCompletion(data) {
        network.user.invited = true
        create({ playerCount: data.playerCount, invitees: data.invitees })
        const expectedIds = data.ids.slice()
        expectedIds[0] = network.user.userId
        compare(ids(), expectedIds)
        compare(multiplayer.players[0], network.user)
        compare(multiplayer.players.slice(1).map(slot => slot.nickName), data.names.slice(1))
        compare(multiplayer.players.map(slot => slot.invited), data.invited)
        compare(multiplayer.enabledPlayerCount, data.playerCount)
        compare(multiplayer.availablePlayerSlots, data.playerCount)
    }

    function test_playerCountRebuildsTheSlots() {
        create({ playerCount: 3 })
        const third = multiplayer.players[2]
        multiplayer.playerCount = 2
        compare(ids(), [network.user.userId, -2])
        multiplayer.playerCount = 4
        compare(ids(), [network.user.userId, -2, -3, -4])
        verify(multiplayer.players.indexOf(third) < 0)
    }

    function test_roomPropertiesWithoutClient_data() {
        return [
            { tag: "set", call: mp => mp.setCustomGameProperty("turn", 1), result: undefined,
              log: "setCustomGameProperty() called, but no room exists yet -> call ignored!" },
            { tag: "get", call: mp => mp.getCustomGamePropertyOrElse("turn", 9), result: 9,
              log: "getCustomGamePropertyOrElse() called, but no room exists yet -> no return value!" },
            { tag: "get all", call: mp => mp.getCustomGameProperties(), result: [],
              log: "getCustomGameProperties() called, but no room exists yet -> no return value!" }
        ]
    }

    function test_roomPropertiesWithoutClient(data) {
        create({ playerCount: 2 })
        LogMessages.clear()
        compare(data.call(multiplayer), data.result)
        verify(LogMessages.texts.indexOf(data.log) >= 0, LogMessages.texts.join("\n"))
    }

    function test_roomLifecycleWithJoinersAndLeavers() {
        const states = []
        const ownNickName = network.user.nickName
        create({ playerCount: 4, multiplayerView: screens })
        multiplayer.stateChanged.connect(() => states.push(multiplayer.state))
        multiplayer.joinOrCreateGame()
        compare(states, ["1"])
        // Leaving while the client connects changes nothing.
        multiplayer.leaveGame()
        compare(multiplayer.state, "1")
        tryCompare(multiplayer, "state", "5", 5000)
        compare(states, ["1", "3", "5"])
        verify(multiplayer.isInState(multiplayer.stateEnum.room))
        verify(multiplayer.initialized)
        verify(multiplayer.room !== "")
        compare(eventsOf("initFinished").length, 1)
        verify(leaderAtInit.amLeader)
        compare(leaderAtInit.leaderPlayer, network.user)
        tryVerify(() => multiplayer.localPlayer.connected, 5000)
        verify(multiplayer.amLeader)
        compare(multiplayer.leaderPlayer, network.user)
        verify(network.user.leader)
        // The own join does not turn the display name into a chosen nick name.
        compare(network.user.nickName, ownNickName)

        // The leader publishes the slot order and the free slots.
        const me = network.user.userId
        let room = serverRoom()
        compare(room.properties.leader, me)
        compare(room.properties.allPlayerIdsIncludingAutoOnServer, [me, -2, -3, -4])
        compare(room.properties.playersEnabledOnServer, [true, true, true, true])
        compare(room.properties.C1, 1)
        compare(room.properties.C0, network.user.ranking)
        verify(room.isOpen)
        compare(multiplayer.availablePlayerSlots, 3)

        // Joiners take the Auto slot with the highest id.
        const slots = multiplayer.players.slice()
        scriptedJoin("ann")
        tryVerify(() => multiplayer.connectedPlayers.length === 2, 5000)
        compare(ids(), [me, users.ann, -3, -4])
        compare(slots[1].autoUserId, -2)
        verify(slots[1].connected)
        compare(eventsOf("playerJoined").map(args => args[0]), [network.user, slots[1]])
        const bo = scriptedJoin("bo")
        tryVerify(() => multiplayer.connectedPlayers.length === 3, 5000)
        compare(ids(), [me, users.ann, users.bo, -4])
        tryVerify(() => serverRoom().properties.allPlayerIdsIncludingAutoOnServer[2] === users.bo, 5000)
        compare(multiplayer.availablePlayerSlots, 1)

        // A leaver's slot takes an auto id above the ones in use; the slot object stays.
        roomServer.control("DELETE", "actors/" + bo.id)
        tryVerify(() => multiplayer.connectedPlayers.length === 2, 5000)
        compare(multiplayer.players[2], slots[2])
        compare(slots[2].userId, -3)
        compare(slots[2].oldUserId, users.bo)
        compare(slots[2].autoUserId, -3)
        compare(slots[2].nickName, "Auto")
        verify(!slots[2].connected)
        compare(eventsOf("playerLeft"), [[slots[2]]])
        tryVerify(() => serverRoom().properties.allPlayerIdsIncludingAutoOnServer[2] === -3, 5000)

        // Leaving: gameLeft names the room although `room` is already empty.
        const roomName = multiplayer.room
        multiplayer.leaveGame()
        compare(multiplayer.state, "0")
        compare(multiplayer.room, "")
        verify(!multiplayer.initialized)
        verify(!multiplayer.amLeader)
        compare(ids(), [me, -2, -3, -4])
        tryVerify(() => eventsOf("gameLeft").length === 1, 5000)
        compare(eventsOf("gameLeft"), [[roomName, false]])
        tryVerify(() => serverRoom().actors.length === 1, 5000)
    }

    function test_leaderLeaves() {
        // Ann leads her room, which Bo and the local player join; her leaving hands the lead to the smallest
        // present id.
        create({ playerCount: 4, room: "ann's" })
        const ann = roomServer.control("POST", "actors", { appId: appKey, appVersion: "1.0.0", region: "eu",
                                                           name: "ann", properties: { zmgn: users.ann } })
        roomServer.control("POST", "actors/" + ann.id, { op: "createRoom", name: "ann's", maxPlayers: 4,
            customGameProperties: { leader: users.ann, allPlayerIdsIncludingAutoOnServer: [users.ann, users.bo, -3, -4],
                                    playersEnabledOnServer: [true, true, true, true] } })
        scriptedJoin("bo")
        multiplayer.joinGame()
        tryCompare(multiplayer, "state", "5", 5000)
        tryVerify(() => multiplayer.connectedPlayers.length === 3, 5000)
        compare(multiplayer.leaderPlayer.userId, users.ann)
        roomServer.control("DELETE", "actors/" + ann.id)
        tryVerify(() => multiplayer.connectedPlayers.length === 2, 5000)
        const successor = Math.min(users.bo, network.user.userId)
        compare(multiplayer.leaderPlayer.userId, successor)
        compare(multiplayer.amLeader, successor === network.user.userId)
        compare(multiplayer.players.filter(slot => slot.leader).map(slot => slot.userId), [successor])
        tryVerify(() => serverRoom().properties.leader === successor, 5000)
    }

    // The host's socket drops mid-match: the guest sees the host's slot freed and takes the
    // lead; the host starts over from matchmaking and gets into a room again.
    function test_hostSocketDroppedMidMatch() {
        const other = createTemporaryObject(otherHostComponent, testCase)
        other.user.userId = users.ann
        const host = other.multiplayer
        const hostErrors = []
        host.error.connect((code, message) => hostErrors.push([code, message]))
        host.createGame()
        tryVerify(() => host.state === "5" && host.amLeader, 5000)
        create({ playerCount: 2, room: host.room })
        multiplayer.joinGame()
        tryCompare(multiplayer, "state", "5", 5000)
        tryVerify(() => multiplayer.connectedPlayers.length === 2 && host.connectedPlayers.length === 2, 5000)
        host.forceStartGame(false)
        tryCompare(multiplayer, "state", "2", 5000)
        compare(multiplayer.leaderPlayer.userId, users.ann)
        const actors = roomServer.control("GET", "actors")
        const hostActor = actors.find(actor => actor.properties.zmgn === users.ann)
        verify(actors.filter(actor => actor.name === hostActor.name).length === 1, "the host's socket alone has its name")
        compare(roomServer.control("POST", "faults", { type: "drop", name: hostActor.name }).sockets, 1)
        tryCompare(hostErrors, "length", 1, 5000)

        tryVerify(() => multiplayer.connectedPlayers.length === 1, 5000)
        tryVerify(() => multiplayer.amLeader, 5000)
        compare(multiplayer.leaderPlayer, network.user)
        const freed = multiplayer.players[1]
        compare(freed.oldUserId, users.ann)
        verify(!freed.connected)
        verify(freed.userId < 0)
        compare(eventsOf("playerLeft").length, 1)
        tryVerify(() => serverRoom().properties.leader === network.user.userId, 5000)
        compare(multiplayer.state, "2")

        // The host hears of the lost connection, is back at matchmaking and tries again.
        compare(hostErrors.length, 1)
        compare(host.state, "4")
        host.joinOrCreateGame()
        tryVerify(() => host.state === "5" && host.amLeader && host.localPlayer.connected, 10000)
        verify(host.room !== multiplayer.room)
    }

    // A room of four slots whose shared state another player wrote: the local player
    // created it, the scripted players joined, the local player left.
    function prepareRoom(refs, properties) {
        enterNewRoom(4)
        const actors = refs.map(ref => scriptedJoin(ref))
        tryVerify(() => multiplayer.connectedPlayers.length === refs.length + 1, 5000)
        const name = multiplayer.room
        multiplayer.leaveGame()
        tryVerify(() => eventsOf("gameLeft").length === 1, 5000)
        roomServer.control("POST", "actors/" + actors[0].id, { op: "setRoomProperties", properties: properties })
        events = []
        return name
    }

    // Ids of the table: the seeded users by reference, "me" for the local user.
    function idsOf(list) {
        return list.map(id => id === "me" ? network.user.userId : typeof id === "string" ? users[id] : id)
    }

    function test_joiningAPreparedRoom_data() {
        return [
            { tag: "unknown player present", refs: ["ann", "bo"], order: ["ann", -2, -3, -4], invited: [],
              log: "Unknown player with ID " },
            { tag: "known player gone", refs: ["ann"], order: ["ann", 999, -3, -4], invited: [],
              log: "Known player with ID 999 did not exist when joining a room, must leave game" },
            { tag: "another number of slots", refs: ["ann"], order: ["ann", -2], invited: [],
              log: "the room has 2 slots, the game 4, must leave game" },
            { tag: "an invited player keeps its slot", refs: ["ann"], order: ["ann", "cy", -3, -4],
              invited: ["cy"], slots: ["me", -4, "ann", "cy"], serverAutoId: -3 },
            { tag: "the invited local player takes its own slot", refs: ["ann"], order: ["ann", "me", -3, -4],
              invited: ["me"], slots: ["me", -3, -4, "ann"], serverAutoId: -5 }
        ]
    }

    function test_joiningAPreparedRoom(data) {
        const invited = idsOf(data.invited).map(id => ({ userId: id, name: "Invited " + id }))
        const name = prepareRoom(data.refs, { allPlayerIdsIncludingAutoOnServer: idsOf(data.order),
                                              playersEnabledOnServer: data.order.map(() => true),
                                              invited: invited })
        const ownNickName = network.user.nickName
        LogMessages.clear()
        multiplayer.room = name
        multiplayer.joinGame()
        if (data.log) {
            tryVerify(() => eventsOf("gameLeft").length === 1, 5000)
            compare(eventsOf("gameLeft"), [[name, true]])
            compare(eventsOf("initFinished"), [])
            compare(multiplayer.state, "0")
            verify(LogMessages.texts.some(text => text.indexOf(data.log) >= 0), LogMessages.texts.join("\n"))
            return
        }
        tryCompare(multiplayer, "state", "5", 5000)
        compare(ids(), idsOf(data.slots))
        compare(network.user.serverAutoId, data.serverAutoId)
        const invitedSlot = multiplayer.getPlayerForUserId(invited[0].userId)
        verify(invitedSlot.invited)
        // The local user's nick name is never replaced by a name from the room.
        compare(invitedSlot.nickName, invitedSlot === network.user ? ownNickName : invited[0].name)
        compare(multiplayer.invitees, [invitedSlot])
        compare(eventsOf("initFinished").length, 1)
        compare(eventsOf("initFinished")[0][0].map(entry => entry.userId), [invited[0].userId])
        verify(multiplayer.getPlayerForUserId(users.ann).connected)
        // The leader is known with the room: the one the room stores.
        const leader = serverRoom().properties.leader
        compare(leaderAtInit.leaderPlayer.userId, leader)
        compare(leaderAtInit.amLeader, leader === network.user.userId)
    }

    function test_startWhenReady() {
        create({ playerCount: 2, startGameWhenReady: true, multiplayerView: screens })
        multiplayer.joinOrCreateGame()
        tryVerify(() => multiplayer.amLeader, 5000)
        compare(eventsOf("playersReady"), [])
        scriptedJoin("ann")
        tryCompare(multiplayer, "state", "2", 5000)
        verify(multiplayer.gameInProgress)
        compare(eventsOf("playersReady").length, 1)
        compare(eventsOf("gameStarted"), [[false]])
        verify(!multiplayer.gameOpenForLateJoin)
        const room = serverRoom()
        verify(!room.isOpen)
        compare(room.properties.gameStarted, true)
        compare(room.properties.initialPlayerIds, room.actors.map(actor => String(actor.actorNr)))
        compare(multiplayer.availablePlayerSlots, 0)
        compare(room.properties.C1, 0)
        // Every request the screens counted has ended.
        tryCompare(screens, "loadingCounter", 0, 5000)
    }

    // A full room is closed, and starting the game keeps it closed even when asked to keep
    // it open: no slot is free.
    function test_fullRoomIsClosed() {
        enterNewRoom(2)
        verify(multiplayer.gameOpenForLateJoin)
        scriptedJoin("ann")
        tryVerify(() => !serverRoom().isOpen, 5000)
        compare(serverRoom().properties.C1, 0)
        compare(multiplayer.availablePlayerSlots, 0)
        verify(!multiplayer.gameOpenForLateJoin)
        LogMessages.clear()
        multiplayer.forceStartGame(true)
        compare(multiplayer.state, "2")
        verify(LogMessages.texts.indexOf("DaxumMultiplayer: not setting gameOpenForLateJoint to true because there "
                                         + "are no available slots, to force opening the game, set the 2nd "
                                         + "parameter to true.") >= 0, LogMessages.texts.join("\n"))
        verify(!multiplayer.gameOpenForLateJoin)
        tryVerify(() => serverRoom().properties.gameStarted === true, 5000)
        verify(!serverRoom().isOpen)
    }

    function finishedRooms() {
        return networkEmulator.control("GET", "requests").map(entry => entry.request).filter(request => {
            return request.action === "send_message" && request.type === "game_finished"
        }).map(request => request.message.room)
    }

    // The game network hears that a room takes no more players: when the game starts in a
    // closed room, and when the leader leaves an open room alone.
    function test_gameFinishedReports_data() {
        return [
            { tag: "start in a closed room", start: true, keepOpen: false, alone: false, reported: true },
            { tag: "start in an open room", start: true, keepOpen: true, alone: false, reported: false },
            { tag: "the leader leaves an open room alone", start: false, alone: true, reported: true },
            { tag: "the leader leaves others behind", start: false, alone: false, reported: false }
        ]
    }

    function test_gameFinishedReports(data) {
        enterNewRoom(3)
        if (!data.alone) {
            scriptedJoin("ann")
            tryVerify(() => multiplayer.connectedPlayers.length === 2, 5000)
        }
        const room = multiplayer.room
        networkEmulator.control("DELETE", "requests")
        if (data.start)
            multiplayer.forceStartGame(data.keepOpen)
        else
            multiplayer.leaveGame()
        // Any report is sent before the next request, which marks the end of the wait.
        let users = null
        network.getUsers([network.user.userId], result => users = result)
        tryVerify(() => users !== null, 5000)
        compare(finishedRooms(), data.reported ? [room] : [])
    }

    function test_roomPropertiesInARoom() {
        enterNewRoom(3)
        const changes = []
        multiplayer.gamePropertiesChanged.connect((changed, byClient) => changes.push([changed, byClient]))
        multiplayer.setCustomGameProperty("turn", 3)
        compare(changes, [[{ turn: 3 }, true]])
        const ann = scriptedJoin("ann")
        roomServer.control("POST", "actors/" + ann.id, { op: "setRoomProperties", properties: { board: "x" } })
        tryVerify(() => changes.some(change => change[0].board === "x" && change[1] === false), 5000)
        compare(multiplayer.getCustomGamePropertyOrElse("board", ""), "x")
        compare(multiplayer.getCustomGamePropertyOrElse("missing", 7), 7)
        const all = multiplayer.getCustomGameProperties()
        compare([all.turn, all.board, all.leader], [3, "x", network.user.userId])
        compare(serverRoom().properties.turn, 3)
    }

    // The lobby alone: the room list and statistics arrive; leaving it ends the connection
    // without a room to report.
    function test_lobbyOnly() {
        create({ playerCount: 2 })
        multiplayer.joinLobby()
        tryCompare(multiplayer, "state", "3", 5000)
        compare(multiplayer.stateInternalName, "JoinedLobby")
        tryVerify(() => multiplayer.playerCountOnMasterServer === 1, 5000)
        verify(!multiplayer.isInState(multiplayer.stateEnum.room))
        multiplayer.leaveGame()
        compare(multiplayer.state, "0")
        tryVerify(() => multiplayer.stateInternalName === "Disconnected", 5000)
        compare(eventsOf("gameLeft"), [])
    }

    function test_clientErrorsAreForwarded() {
        enterNewRoom(2)
        ignoreWarning(/Error -3: Connection lost \(code 4000\)/)
        roomServer.control("POST", "faults", { type: "close", code: 4000, reason: "maintenance" })
        tryVerify(() => eventsOf("error").length === 1, 5000)
        compare(eventsOf("error")[0][0], -3)
        verify(eventsOf("error")[0][1].indexOf("code 4000") >= 0, eventsOf("error")[0][1])
    }

    // The room server's end of the connection goes away: the item leaves the lobby, room or game
    // as kicked, ends in state "4" with the reason and its counted requests ended, and the next
    // match starts over with a new client.
    function test_lostConnectionEndsTheRoom_data() {
        const drop = { type: "drop" }
        return [
            { tag: "in the lobby", enter: "lobby", fault: drop, inRoom: false },
            { tag: "while a match is made", enter: "matching", fault: drop, inRoom: false },
            { tag: "waiting as host, dropped", enter: "host", fault: drop, inRoom: true },
            { tag: "waiting as host, closed with a code", enter: "host", fault: { type: "close", code: 4000 },
              inRoom: true },
            { tag: "waiting as host, closed normally", enter: "host", fault: { type: "close", code: 1000 },
              inRoom: true },
            { tag: "waiting for the host", enter: "guest", fault: drop, inRoom: true },
            { tag: "in a game", enter: "game", fault: drop, inRoom: true }
        ]
    }

    function test_lostConnectionEndsTheRoom(data) {
        create({ playerCount: 2, multiplayerView: screens })
        if (data.enter === "guest") {
            const ann = roomServer.control("POST", "actors", { appId: appKey, appVersion: "1.0.0", region: "eu",
                                                               name: "ann", properties: { zmgn: users.ann } })
            roomServer.control("POST", "actors/" + ann.id, { op: "createRoom", name: "ann's", maxPlayers: 2,
                customGameProperties: { leader: users.ann, allPlayerIdsIncludingAutoOnServer: [users.ann, -2],
                                        playersEnabledOnServer: [true, true] } })
            multiplayer.room = "ann's"
            multiplayer.joinGame()
            tryVerify(() => multiplayer.state === "5" && multiplayer.leaderPlayer.userId === users.ann, 5000)
        } else if (data.enter === "lobby" || data.enter === "matching") {
            multiplayer.joinLobby()
            tryCompare(multiplayer, "state", "3", 5000)
        } else {
            multiplayer.joinOrCreateGame()
            tryVerify(() => multiplayer.state === "5" && multiplayer.amLeader, 5000)
        }
        if (data.enter === "matching") {
            roomServer.control("POST", "faults", { type: "delay", ms: 2000 })
            multiplayer.joinOrCreateGame()
            tryVerify(() => roomServer.control("GET", "faults").pending.length === 0, 5000)
            compare(screens.loadingCounter, 1)
        }
        if (data.enter === "game") {
            scriptedJoin("ann")
            tryVerify(() => multiplayer.connectedPlayers.length === 2, 5000)
            multiplayer.forceStartGame()
            tryCompare(multiplayer, "state", "2", 5000)
        }
        const room = multiplayer.room
        const client = multiplayer.internal.client
        events = []
        ignoreWarning(/Error -3: Connection lost/)
        verify(roomServer.control("POST", "faults", data.fault).sockets >= 1)
        tryCompare(multiplayer, "state", "4", 5000)
        compare(eventsOf("error").map(error => error[0]), [-3])
        compare(eventsOf("gameLeft"), data.inRoom ? [[room, true]] : [])
        compare(eventsOf("initFailed"), [["Lost the connection to the server, please try again later"]])
        compare(multiplayer.room, "")
        verify(!multiplayer.initialized && !multiplayer.gameInProgress && !multiplayer.amLeader)
        compare(ids(), [network.user.userId, -2])
        tryVerify(() => !network.waitingForResponse, 5000)
        compare(screens.loadingCounter, 0)
        // Leaving has nothing left to leave; the next match goes on with a new client.
        multiplayer.leaveGame()
        compare(multiplayer.state, "4")
        multiplayer.joinOrCreateGame()
        tryVerify(() => multiplayer.state === "5" && multiplayer.amLeader && multiplayer.localPlayer.connected, 5000)
        verify(multiplayer.internal.client !== client)
        compare(eventsOf("initFailed").length, 1)
    }

    // An item that goes away ends its connection, and the room goes on without it.
    function test_destroyedItemLeavesTheRoom() {
        enterNewRoom(2)
        scriptedJoin("ann")
        tryVerify(() => serverRoom().actors.length === 2, 5000)
        multiplayer.destroy()
        multiplayer = null
        tryVerify(() => serverRoom().actors.length === 1, 5000)
    }

    function test_failuresEndInStateFour_data() {
        return [
            { tag: "lobby", fault: null, reason: "Failed to join lobby, please try again later" },
            { tag: "room", fault: { type: "refuse", operation: "createRoom", code: 13 },
              reason: "Failed to make match, please try again later" }
        ]
    }

    // After a failure, leaveGame() does nothing and the next operation starts over with a
    // new client and a new lobby join.
    function test_failuresEndInStateFour(data) {
        create({ playerCount: 2, room: "kept" })
        if (data.fault)
            roomServer.control("POST", "faults", data.fault)
        else
            roomServer.stop()
        if (!data.fault)
            ignoreWarning(/Error -1: No multiplayer server address is configured/)
        multiplayer.joinOrCreateGame()
        tryCompare(multiplayer, "state", "4", 5000)
        compare(multiplayer.room, "")
        compare(eventsOf("initFailed"), [[data.reason]])
        const failedClient = multiplayer.internal.client
        multiplayer.leaveGame()
        compare(multiplayer.state, "4")
        compare(eventsOf("gameLeft").length, 0)

        if (!data.fault)
            verify(roomServer.start())
        const states = []
        multiplayer.stateChanged.connect(() => states.push(multiplayer.state))
        multiplayer.joinOrCreateGame()
        tryCompare(multiplayer, "state", "5", 5000)
        compare(states, ["1", "3", "5"])
        verify(multiplayer.internal.client !== failedClient)
    }

    function test_leaveGameOutsideARoomDoesNothing() {
        create({ playerCount: 2 })
        const before = multiplayer.players
        multiplayer.leaveGame()
        compare(multiplayer.state, "0")
        compare(multiplayer.players, before)
        compare(events, [])
    }

    function test_singlePlayerGame() {
        create({ playerCount: 3, enableLateJoin: true })
        multiplayer.createSinglePlayerGame()
        compare(multiplayer.state, "2")
        verify(multiplayer.singlePlayer)
        verify(multiplayer.gameInProgress)
        verify(!multiplayer.enableLateJoin)
        verify(multiplayer.amLeader)
        compare(multiplayer.leaderPlayer, network.user)
        compare(multiplayer.activePlayer, network.user)
        compare(multiplayer.connectedPlayers, [network.user.userId])
        compare(multiplayer.players.map(slot => slot.connected), [true, false, false])
        compare(eventsOf("gameStarted"), [[false]])
        compare(multiplayer.internal.client, null)
        verify(!multiplayer.isInState(multiplayer.stateEnum.room))

        multiplayer.leaveGame()
        compare(multiplayer.state, "0")
        verify(!multiplayer.singlePlayer)
        verify(!multiplayer.gameInProgress)
        compare(multiplayer.activePlayer, undefined)
    }

    function test_screens_data() {
        return [
            { tag: "match", call: mp => mp.showMatchmaking(), shown: "match" },
            { tag: "invites", call: mp => mp.showInvitesList(), shown: "invites" },
            { tag: "friend selector", call: mp => mp.showFriendSelector(), shown: "friendsSelector" },
            { tag: "inbox", call: mp => mp.showInbox(), shown: "inbox" },
            { tag: "friends", call: mp => mp.showFriends(), shown: "friends" }
        ]
    }

    function test_screens(data) {
        create()
        LogMessages.clear()
        data.call(multiplayer)
        compare(LogMessages.texts.filter(text => text.indexOf("ERROR") >= 0),
                ["ERROR: DaxumGameNetwork: no multiplayerView set, but show " + data.shown])
        multiplayer.multiplayerView = screens
        data.call(multiplayer)
        compare(screens.shown, [data.shown])
    }

    function test_showChat() {
        create({ multiplayerView: screens })
        compare(multiplayer.chatView, screens.chatView)
        LogMessages.clear()
        multiplayer.showChat(12)
        compare(LogMessages.texts.filter(text => text.indexOf("ERROR") >= 0),
                ["ERROR: DaxumGameNetwork: no chat partner selected"])
        compare(screens.shown, [])
        multiplayer.showChat(12, "Ann")
        compare(screens.chatView.userId, 12)
        compare(screens.chatView.userName, network.getDisplayNameFromUserName("Ann"))
        compare(screens.shown, ["chat"])
    }
}
