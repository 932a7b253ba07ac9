// The multiplayer item's slots, leader, states, rooms and single-player game. Runs in the
// scope of DaxumMultiplayer.qml (`multiplayer` with its `internal` state).

const joinFailedReason = "Failed to make match, please try again later"
const lobbyFailedReason = "Failed to join lobby, please try again later"
const connectionLostReason = "Lost the connection to the server, please try again later"

function log() {
    multiplayer.gConsole.log.apply(multiplayer.gConsole, arguments)
}

function warn(text) {
    console.debug("WARNING: DaxumMultiplayer: " + text)
}

function fail(text) {
    console.debug("ERROR: DaxumMultiplayer: " + text)
}

// The member `name` of the screens, when they have it.
function viewMember(view, name) {
    return view && view[name] !== undefined ? view[name] : undefined
}

function localUser() {
    return multiplayer.gameNetworkItem.user
}

function setState(state) {
    multiplayer.state = state
    if (state === multiplayer.stateEnum.uninitialized || state === multiplayer.stateEnum.failed)
        multiplayer.room = ""
}

// The screens count the requests that wait for an answer; never below 0.
function countLoading(delta) {
    const view = multiplayer.multiplayerView
    if (view && view.loadingCounter !== undefined)
        view.loadingCounter = Math.max(0, view.loadingCounter + delta)
}

// --- slots -------------------------------------------------------------------------------------

// The slot list is built once the item is complete, so that a game can match at once.
function completed() {
    multiplayer.internal.completed = true
    if (multiplayer.playerCount > 0)
        initialisePlayers()
}

function playerCountChanged() {
    if (multiplayer.internal.completed && multiplayer.playerCount !== multiplayer.internal.players.length)
        initialisePlayers()
}

function createAutoSlot(index) {
    // Without a parent: a slot lives as long as the game or a pending request refers to it.
    return multiplayer.internal.slotComponent.createObject(null, { nickName: "Auto", userId: -(index + 1) })
}

// Slot 0 is the local user; connected, disabled and invited slots stay; every other slot
// is a fresh Auto slot, and the invitees (taken from the end) fill them.
function initialisePlayers() {
    if (!multiplayer.gameNetworkItem) {
        warn("no gameNetworkItem set, the player slots need its user")
        return
    }
    const local = localUser()
    const previous = multiplayer.internal.players
    const invitees = multiplayer.invitees ? multiplayer.invitees.slice() : []
    const players = [local]
    multiplayer.internal.localPlayer = local
    local.invited = false
    for (let j = 1; j < multiplayer.playerCount; ++j) {
        const existing = previous[j]
        if (existing && (existing.connected || !existing.enabled || existing.invited)) {
            players.push(existing)
            continue
        }
        const slot = createAutoSlot(j)
        if (invitees.length > 0) {
            const invitee = invitees.pop()
            inviteToSlot(slot, invitee.userId, invitee.name)
            if (multiplayer.internal.amLeader)
                multiplayer.sendMessage(multiplayer.playerInvitedMessageId,
                                        { oldUserId: -(j + 1), userId: slot.userId, name: invitee.name })
        }
        players.push(slot)
    }
    multiplayer.invitees = invitees
    multiplayer.internal.players = players
}

// The slot waits for the invited user.
function inviteToSlot(slot, userId, name) {
    slot.invited = true
    slot.nickName = name
    slot.userId = userId
    if (multiplayer.gameNetworkItem)
        multiplayer.gameNetworkItem.fetchUserDetails(slot)
}

// The slot's invitation is withdrawn: it is an Auto slot again.
function uninviteFromSlot(slot, autoUserId) {
    slot.invited = false
    slot.nickName = "Auto"
    slot.userId = autoUserId
}

function getPlayerForUserId(userId) {
    const players = multiplayer.internal.players
    for (let i = 0; i < players.length; ++i) {
        if (players[i].userId === userId)
            return players[i]
    }
    return null
}

// The enabled Auto slot with the highest id, starting from the bound below every auto id.
function highestEnabledAutoSlot() {
    let found = null
    let bound = -multiplayer.playerCount - 1
    multiplayer.internal.players.forEach(function(slot) {
        if (slot.userId < 0 && slot.enabled && slot.userId > bound) {
            bound = slot.userId
            found = slot
        }
    })
    return found
}

function invitedSlots() {
    return multiplayer.internal.players.filter(function(slot) { return slot.invited })
}

function invitedEntries() {
    return invitedSlots().map(function(slot) { return { name: slot.nickName, userId: slot.userId } })
}

// Turns a slot into an Auto slot with an id above the auto ids in use; the object stays.
function makeAutoSlot(slot) {
    let autoId = -multiplayer.internal.enabledPlayerCount
    multiplayer.internal.players.forEach(function(other) {
        if (other.userId < 0 && other.userId >= autoId)
            autoId = other.userId + 1
    })
    multiplayer.internal.players.forEach(function(other) {
        if (other !== slot && other.autoUserId === autoId)
            other.autoUserId = 0
    })
    const leftUserId = slot.userId
    slot.reset()
    slot.oldUserId = leftUserId
    slot.userId = autoId
    slot.autoUserId = autoId
    slot.connected = false
    slot.nickName = "Auto"
    slot.leader = false
}

// --- the service adapter -----------------------------------------------------------------------

// Run by every join and create operation: creates the client in state "0", and after a
// failure a new one, so that the lobby is joined again.
function ensureClient() {
    const states = multiplayer.stateEnum
    if (multiplayer.state !== states.uninitialized && multiplayer.state !== states.failed)
        return
    dropClient()
    if (multiplayer.appKey === "")
        warn("appKey is not set, the real-time service will refuse the connection")
    multiplayer.state = states.init
    const client = multiplayer.internal.createClient()
    registerCallbacks(client)
    multiplayer.internal.client = client
}

// Ends the client's connection; what it still reports about it no longer reaches the item,
// which may be gone by then.
function dropClient() {
    const client = multiplayer.internal.client
    multiplayer.internal.client = null
    if (!client)
        return
    const ignore = function() {}
    client.onStateChange = ignore
    client.onRoomList = ignore
    client.onRoomListUpdate = ignore
    client.onAppStats = ignore
    client.disconnect()
}

// The adapter's handlers; events of a client that was dropped meanwhile are ignored.
function registerCallbacks(client) {
    function current(handler) {
        return function() {
            if (multiplayer.internal.client === client)
                return handler.apply(null, arguments)
        }
    }
    client.onGameStart = current(onGameStart)
    client.onGamePropertiesChange = current(function(byClient, changed) {
        multiplayer.gamePropertiesChanged(changed, byClient)
    })
    client.onActivePlayersChange = current(setConnectedPlayers)
    client.onMessage = current(function(actorNr, code, content) {
        multiplayer._receiveMessage(actorNr, code, content)
    })
    client.onLeaderChange = current(setLeader)
    client.onPlayerLeave = current(onPlayerLeave)
    client.onPlayerJoin = current(onPlayerJoin)
    client.onClientError = current(function(errorCode, errorMessage) {
        multiplayer.error(errorCode, errorMessage)
    })
    client.onConnectionLost = current(connectionLost)
    client.getVariance = function(currentRanking, tryNumber) {
        return multiplayer.getVariance(currentRanking, tryNumber)
    }
}

// In state "1": connects and joins the lobby, then calls `callback`; else calls it at once.
function joinLobby(callback) {
    if (multiplayer.state !== multiplayer.stateEnum.init) {
        callback()
        return
    }
    const client = multiplayer.internal.client
    countLoading(1)
    client.joinLobby(multiplayer.region, function(success) {
        countLoading(-1)
        if (multiplayer.internal.client !== client)
            return
        if (success) {
            setState(multiplayer.stateEnum.lobby)
            callback()
        } else {
            setState(multiplayer.stateEnum.failed)
            multiplayer.initFailed(lobbyFailedReason)
        }
    })
}

function joinLobbyOnly() {
    ensureClient()
    joinLobby(function() {})
}

// Runs `operation(client, joined)` after the client and lobby steps; `joined(success)`
// hands the result to the room-join handling.
function matchOperation(source, operation, sendInvitesToPlayers) {
    ensureClient()
    joinLobby(function() {
        const client = multiplayer.internal.client
        countLoading(1)
        operation(client, function(success) {
            countLoading(-1)
            if (multiplayer.internal.client === client)
                gameJoined(success, source, sendInvitesToPlayers)
        })
    })
}

function joinOrCreateGame() {
    matchOperation("joinOrCreateGame", function(client, joined) {
        client.makeMatch(multiplayer.playerCount, joined, false)
    })
}

function createGame(sendInvitesToPlayers) {
    const sendInvites = sendInvitesToPlayers !== false
    matchOperation("createGameInternal", function(client, joined) {
        const invitedCount = invitedSlots().length
        if (!sendInvites || invitedCount === 0)
            client.makeMatch(multiplayer.playerCount, joined, true)
        else
            client.startMatch(multiplayer.room, multiplayer.playerCount - invitedCount - 1 > 0,
                              multiplayer.playerCount, joined)
    }, sendInvites)
}

function joinGame() {
    matchOperation("joinGame", function(client, joined) {
        client.joinMatch(multiplayer.room, undefined, joined)
    })
}

// --- joining a room ----------------------------------------------------------------------------

function roomProperty(name, elseValue) {
    return multiplayer.internal.client.myRoom().getCustomPropertyOrElse(name, elseValue)
}

// Marks the slots of the room's "invited" entries as invited; returns the slots found.
function markInvited(entries, report) {
    const found = []
    entries.forEach(function(entry) {
        const slot = getPlayerForUserId(entry.userId)
        if (!slot) {
            console.debug("ERROR: invited user is not found in the player array")
            return
        }
        setRemoteName(slot, entry.name)
        slot.userId = entry.userId
        slot.invited = true
        found.push(slot)
        if (report)
            multiplayer.playerChanged(slot)
    })
    return found
}

// Names from the room are display names; the local user's own nick name stays its choice.
function setRemoteName(slot, name) {
    if (slot !== localUser())
        slot.nickName = name
}

function gameJoined(success, source, sendInvitesToPlayers) {
    if (!arrangeSlots())
        return
    if (!success) {
        setState(multiplayer.stateEnum.failed)
        multiplayer.initFailed(joinFailedReason)
        return
    }
    multiplayer.room = multiplayer.internal.client.myRoom().name
    // The game learns who leads together with the room, before initFinished.
    setLeader(multiplayer.internal.client.getLeaderId())
    const invited = roomProperty("invited", undefined) || {}
    const entries = Array.isArray(invited) ? invited : []
    if (source !== "createGameInternal") {
        multiplayer.invitees = markInvited(entries, false)
    } else if (!sendInvitesToPlayers || invitedSlots().length === 0) {
        markInvited(entries, true)
    } else {
        if (multiplayer.internal.client.amLeader())
            setCustomGameProperty("invited", invitedEntries())
        multiplayer.sendInvites(invitedEntries())
    }
    multiplayer.internal.initialized = true
    if (roomProperty("gameStarted", false)) {
        enterGame()
    } else {
        setState(multiplayer.stateEnum.room)
    }
    multiplayer.initFinished(invited)
}

// Takes the room's slot order, rotated to put the local player at slot 0. Leaves as kicked
// (and returns false) when the room's order does not match its actors.
function arrangeSlots() {
    multiplayer.internal.gameStopped = false
    const ids = roomProperty("allPlayerIdsIncludingAutoOnServer", [])
    const enabled = roomProperty("playersEnabledOnServer", [])
    const invitedIds = (roomProperty("invited", []) || []).map(function(entry) { return entry.userId })
    const known = ids.filter(function(id) { return id > 0 })
    const present = multiplayer.internal.client.getActivePlayerIds()
    const localId = localUser().userId
    const unknown = present.filter(function(id) { return id !== localId && known.indexOf(id) < 0 })
    if (unknown.length > 0)
        return mustLeave("Unknown player with ID " + unknown[0] + " existed when joining a room, must leave game")
    const gone = known.filter(function(id) { return present.indexOf(id) < 0 && invitedIds.indexOf(id) < 0 })
    if (gone.length > 0)
        return mustLeave("Known player with ID " + gone[0] + " did not exist when joining a room, must leave game")
    if (ids.length === 0)
        return true
    if (ids.length !== multiplayer.playerCount)
        return mustLeave("the room has " + ids.length + " slots, the game " + multiplayer.playerCount
                         + ", must leave game")
    let index = -1
    let bound = -multiplayer.playerCount - 1
    for (let i = 0; i < ids.length; ++i) {
        if (ids[i] === localId) {
            index = i
            break
        }
        if (ids[i] < 0 && enabled[i] !== false && ids[i] > bound) {
            bound = ids[i]
            index = i
        }
    }
    localUser().serverAutoId = bound
    if (index < 0)
        return mustLeave("no free slot for the local player, must leave game")
    const players = multiplayer.internal.players
    for (let k = 1; k < multiplayer.playerCount; ++k) {
        const at = (index + k) % multiplayer.playerCount
        const slot = players[k]
        if (enabled[at] !== undefined)
            slot.enabled = enabled[at]
        slot.userId = ids[at]
        if (ids[at] > 0) {
            const actor = multiplayer.internal.client.getPlayerForZmgnId(ids[at])
            if (actor)
                slot.nickName = actor.name
        } else {
            slot.nickName = "Auto"
            slot.invited = false
        }
        slot.oldUserId = 0
    }
    return true
}

function mustLeave(text) {
    fail(text)
    leaveGame(true)
    return false
}

// --- players in the room -----------------------------------------------------------------------

function onPlayerJoin(actorNr) {
    const actor = multiplayer.internal.client.getActorWithActorNr(actorNr)
    if (!actor)
        return
    const userId = actor.getCustomProperty("zmgn")
    const slot = getPlayerForUserId(userId) || highestEnabledAutoSlot()
    if (!slot) {
        warn("no free slot for the player with ID " + userId)
        return
    }
    if (slot.userId < 0)
        slot.autoUserId = slot.userId
    slot.userId = userId
    setRemoteName(slot, actor.name)
    slot.oldUserId = 0
    multiplayer.playerJoined(slot)
    startIfReady()
}

function onPlayerLeave(actor) {
    const userId = actor.getCustomProperty("zmgn")
    multiplayer.internal.players.forEach(function(slot, index) {
        if (index === 0 || slot.userId !== userId)
            return
        makeAutoSlot(slot)
        slot.invited = false
        const invitees = multiplayer.invitees || []
        const remaining = invitees.filter(function(invitee) { return invitee.userId !== userId })
        if (remaining.length !== invitees.length) {
            multiplayer.invitees = remaining
            if (multiplayer.internal.amLeader)
                setCustomGameProperty("invited", invitedEntries())
        }
        multiplayer.playerChanged(slot)
        multiplayer.playerLeft(slot)
    })
}

function setConnectedPlayers(userIds) {
    multiplayer.internal.players.forEach(function(slot, index) {
        if (index > 0)
            multiplayer.gameNetworkItem.fetchUserDetails(slot)
        slot.connected = userIds.indexOf(slot.userId) >= 0
        multiplayer.playerChanged(slot)
    })
    multiplayer.internal.connectedPlayers = userIds
    updateFreePlayerSlots(userIds.length)
}

// Every client computes the free slots; the leader publishes them with the room state.
function updateFreePlayerSlots(presentCount) {
    const players = multiplayer.internal.players
    const localInvited = players.length > 0 && players[0].invited ? 1 : 0
    const invitedCount = invitedSlots().length - localInvited
    const randomPlayers = players.filter(function(slot, index) {
        return index > 0 && slot.connected && !slot.invited
    }).length
    const waiting = players.filter(function(slot) { return slot.invited && !slot.connected }).length
    multiplayer.internal.availablePlayerSlots = multiplayer.internal.enabledPlayerCount - randomPlayers - invitedCount - 1
    if (!multiplayer.internal.amLeader || !multiplayer.internal.client)
        return
    if (multiplayer.internal.availablePlayerSlots <= 0 && waiting === 0)
        setGameOpenForLateJoin(false)
    else if (multiplayer.enableLateJoin || multiplayer.state !== multiplayer.stateEnum.game)
        setGameOpenForLateJoin(true, waiting > 0)
    let rankings = 0
    players.forEach(function(slot) {
        if (slot.connected)
            rankings += slot.ranking
    })
    publishChanged({
        C1: multiplayer.internal.availablePlayerSlots > 0 ? 1 : 0,
        C0: presentCount > 0 ? rankings / presentCount : 0,
        allPlayerIdsIncludingAutoOnServer: players.map(function(slot) { return slot.userId }),
        playersEnabledOnServer: players.map(function(slot) { return slot.enabled })
    })
}

// Recounts the free slots from the connected ones.
function publishSlots() {
    const connected = multiplayer.internal.players.filter(function(slot) { return slot.connected })
    updateFreePlayerSlots(connected.length)
}

// Writes the room properties whose values differ from the room's, in one change.
function publishChanged(properties) {
    const room = multiplayer.internal.client.myRoom()
    const changed = {}
    let any = false
    for (const name in properties) {
        if (JSON.stringify(room.getCustomPropertyOrElse(name, undefined)) !== JSON.stringify(properties[name])) {
            changed[name] = properties[name]
            any = true
        }
    }
    if (any)
        room.setCustomProperties(changed)
}

// Opening is refused while no slot is free, unless forced (leader only).
function setGameOpenForLateJoin(allow, force) {
    if (!multiplayer.internal.amLeader || !multiplayer.internal.client)
        return
    if (allow && multiplayer.internal.availablePlayerSlots <= 0 && !force) {
        console.debug("DaxumMultiplayer: not setting gameOpenForLateJoint to true because there are no available "
                      + "slots, to force opening the game, set the 2nd parameter to true.")
        return
    }
    const room = multiplayer.internal.client.myRoom()
    if (room.isOpen !== allow)
        room.setIsOpen(allow)
    multiplayer.internal.gameOpenForLateJoin = allow
}

function setLeader(leaderId) {
    multiplayer.internal.players.forEach(function(slot) {
        slot.leader = slot.userId === leaderId
        multiplayer.playerChanged(slot)
    })
    multiplayer.internal.amLeader = localUser().userId === leaderId
    multiplayer.internal.leaderPlayer = getPlayerForUserId(leaderId)
}

// --- starting and leaving ----------------------------------------------------------------------

// The leader's check after every join and disabled slot.
function startIfReady() {
    if (!multiplayer.internal.amLeader || !multiplayer.internal.client)
        return
    if (multiplayer.internal.client.getActivePlayerCount() !== multiplayer.internal.enabledPlayerCount)
        return
    multiplayer.playersReady()
    if (multiplayer.startGameWhenReady && multiplayer.state !== multiplayer.stateEnum.game)
        startGame(false)
}

function startGame(keepRoomOpen) {
    if (!multiplayer.internal.amLeader) {
        warn("only the leader can start the game")
        return
    }
    setGameOpenForLateJoin(keepRoomOpen)
    countLoading(1)
    multiplayer.internal.client.startGame(multiplayer.internal.gameOpenForLateJoin, function() {
        countLoading(-1)
    })
}

function forceStartGame(keepRoomOpen) {
    if (multiplayer.internal.client)
        startGame(keepRoomOpen === undefined ? multiplayer.enableLateJoin : !!keepRoomOpen)
}

// Tells the game network that the room takes no more invited players.
function sendGameFinished() {
    multiplayer.gameNetworkItem.api.sendGameFinished(multiplayer.room)
}

function enterGame() {
    setState(multiplayer.stateEnum.game)
    multiplayer.internal.gameInProgress = true
    multiplayer.gameStarted(false)
}

// The room property "gameStarted" was seen.
function onGameStart() {
    enterGame()
    if (!multiplayer.internal.amLeader)
        return
    multiplayer.internal.activePlayer = multiplayer.internal.localPlayer
    multiplayer.triggerNextTurn(localUser().userId)
    if (!multiplayer.internal.gameOpenForLateJoin)
        sendGameFinished()
}

// Whether the item is in the lobby, a room or a game, which it can leave.
function canLeave() {
    const states = multiplayer.stateEnum
    return [states.lobby, states.room, states.game].indexOf(multiplayer.state) >= 0
}

function stopGame() {
    multiplayer.internal.gameStopped = true
    multiplayer.internal.gameInProgress = false
    multiplayer.internal.activePlayer = undefined
    multiplayer.internal.singlePlayer = false
}

function leaveGame(kicked) {
    if (!canLeave())
        return
    stopGame()
    const client = multiplayer.internal.client
    multiplayer.internal.client = null
    if (client) {
        if (multiplayer.internal.amLeader && multiplayer.internal.gameOpenForLateJoin && client.getActivePlayerCount() === 1)
            sendGameFinished()
        const leftRoom = client.myRoom().name
        client.leaveGamePermanently(function(success) {
            if (success)
                multiplayer.gameLeft(leftRoom, kicked)
            else
                log("Leaving room", leftRoom, "was refused")
            client.disconnect()
        })
    }
    setState(multiplayer.stateEnum.uninitialized)
    resetRoomState()
    initialisePlayers()
}

// The connection to the room server ended without a leave: the room is gone, the game hears
// of it as kicked, and the screens show the failure with their buttons to try again. What
// the lost client still reports is ignored; the next operation starts with a new client.
function connectionLost() {
    if (!canLeave())
        return
    const room = multiplayer.internal.initialized ? multiplayer.room : ""
    stopGame()
    multiplayer.internal.client = null
    setState(multiplayer.stateEnum.failed)
    resetRoomState()
    initialisePlayers()
    if (room)
        multiplayer.gameLeft(room, true)
    multiplayer.initFailed(connectionLostReason)
}

// The room's state is gone: no slots but the local player's, no leader, no room list.
function resetRoomState() {
    const local = localUser()
    local.connected = false
    local.leader = false
    local.activeTurn = false
    multiplayer.internal.initialized = false
    multiplayer.internal.amLeader = false
    multiplayer.internal.myTurn = false
    multiplayer.internal.leaderPlayer = null
    multiplayer.internal.connectedPlayers = []
    multiplayer.internal.rooms = []
    multiplayer.invitees = []
    multiplayer.internal.players = []
    multiplayer.internal.enabledPlayerCount = Qt.binding(function() { return multiplayer.playerCount })
    multiplayer.internal.availablePlayerSlots = Qt.binding(function() { return multiplayer.internal.enabledPlayerCount })
    multiplayer.internal.gameOpenForLateJoin = Qt.binding(function() { return multiplayer.enableLateJoin })
}

// An offline game of the local player alone: leader and every turn without a connection.
function createSinglePlayerGame() {
    if (multiplayer.state !== multiplayer.stateEnum.uninitialized) {
        warn("createSinglePlayerGame() needs the state " + multiplayer.stateEnum.uninitialized
             + ", leave the game first")
        return
    }
    multiplayer.enableLateJoin = false
    multiplayer.internal.singlePlayer = true
    initialisePlayers()
    const local = localUser()
    multiplayer.internal.leaderPlayer = local
    multiplayer.internal.amLeader = true
    local.leader = true
    setState(multiplayer.stateEnum.game)
    multiplayer.internal.gameStopped = false
    multiplayer.internal.gameInProgress = true
    multiplayer.internal.players.forEach(function(slot) { slot.connected = slot === local })
    multiplayer.internal.connectedPlayers = [local.userId]
    if (!multiplayer.internal.activePlayer)
        multiplayer.internal.activePlayer = local
    multiplayer.triggerNextTurn(local.userId)
    multiplayer.gameStarted(false)
}

// --- room properties and screens ---------------------------------------------------------------

function setCustomGameProperty(name, value) {
    if (!multiplayer.internal.client) {
        console.debug("setCustomGameProperty() called, but no room exists yet -> call ignored!")
        return
    }
    multiplayer.internal.client.myRoom().setCustomProperty(name, value)
}

function getCustomGamePropertyOrElse(name, elseValue) {
    if (!multiplayer.internal.client) {
        console.debug("getCustomGamePropertyOrElse() called, but no room exists yet -> no return value!")
        return elseValue
    }
    return roomProperty(name, elseValue)
}

function getCustomGameProperties() {
    if (!multiplayer.internal.client) {
        console.debug("getCustomGameProperties() called, but no room exists yet -> no return value!")
        return []
    }
    return multiplayer.internal.client.myRoom().getCustomProperties()
}

function showView(name) {
    if (!multiplayer.multiplayerView) {
        console.debug("ERROR: DaxumGameNetwork: no multiplayerView set, but show", name)
        return
    }
    multiplayer.multiplayerView.show(name)
}

function showChat(userId, username) {
    if (!userId || !username) {
        console.debug("ERROR: DaxumGameNetwork: no chat partner selected")
        return
    }
    const chat = multiplayer.chatView
    if (chat) {
        chat.userId = userId
        chat.userName = multiplayer.gameNetworkItem.getDisplayNameFromUserName(username)
    }
    showView("chat")
}
