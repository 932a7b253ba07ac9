.import "LoadBalancing.js" as LoadBalancing
.import "../Matchmaking.js" as Matchmaking

// The multiplayer item's client of the real-time service: turns the load-balancing client's
// callbacks into the handlers of the multiplayer item (`multiplayer` in the importing
// document's scope), keeps one pending callback per operation, and implements match making,
// leader choice and game start on top of rooms and actors. Players are identified by their
// actor property "zmgn" (their game network user id), never by actor numbers.

var LobbyType = LoadBalancing.LobbyType
var StateToName = LoadBalancing.StateToName

var lobbyName = "LOBBY"
var firstVariance = 100

function GameLoadBalancingClient(appName, appId, appVersion) {
    LoadBalancing.LoadBalancingClient.call(this, LoadBalancing.ConnectionProtocol.Wss, appId, appVersion)
    this.logger = new LoadBalancing.Logger(appName + ": ")
    this.pendingLobbyJoin = null
    this.pendingRoomJoinByName = null
    this.pendingRandomJoin = null
    this.pendingRoomCreation = null
    this.pendingRoomLeave = null
    this.pendingRoomJoined = null
    this.pendingGameStart = null
    this.randomJoinCounter = 0
    this.randomJoinMaxPlayers = 0
    this.lastRoomName = ""
    this.localPlayerId = undefined
    // The leader this client took in the current room; undefined before the first look.
    this.leaderId = undefined
    // A "leader" written while that leader was still in the room; it names no successor.
    this.refusedLeaderId = undefined
    this.logger.info("Init", this.getNameServerAddress(), appId, appVersion)
}
GameLoadBalancingClient.prototype = Object.create(LoadBalancing.LoadBalancingClient.prototype)
GameLoadBalancingClient.prototype.constructor = GameLoadBalancingClient

// Calls the multiplayer item's handler of that name when it is set.
GameLoadBalancingClient.prototype.notify = function(handler) {
    if (typeof this[handler] === "function")
        return this[handler].apply(this, Array.prototype.slice.call(arguments, 1))
}

// Calls and clears a pending callback.
GameLoadBalancingClient.prototype.settle = function(pending, result) {
    const callback = this[pending]
    this[pending] = null
    if (typeof callback === "function")
        callback(result)
}

// --- callbacks of the load-balancing client ----------------------------------------------------

GameLoadBalancingClient.prototype.onError = function(errorCode, errorMessage) {
    this.logger.warn("Error " + errorCode + ": " + errorMessage)
    // No lobby join can succeed after an error; its caller must not wait for ever.
    this.settle("pendingLobbyJoin", false)
    this.notify("onClientError", errorCode, errorMessage)
    if (errorCode === LoadBalancing.ErrorCode.ConnectionLost)
        this.connectionLost()
}

// The room and every operation under way went with the connection: the game hears of it
// first, then each waiting caller gets its failure, and nothing more is sent.
GameLoadBalancingClient.prototype.connectionLost = function() {
    this.notify("onConnectionLost")
    this.pendingRoomJoined = null
    this.settle("pendingRandomJoin", "connectionLost")
    const failed = ["pendingRoomJoinByName", "pendingRoomCreation", "pendingRoomLeave", "pendingGameStart"]
    failed.forEach(function(pending) { this.settle(pending, false) }, this)
}

GameLoadBalancingClient.prototype.onEvent = function(code, content, actorNr) {
    this.logger.debug("Event", code, "from", actorNr, content)
    this.notify("onMessage", actorNr, code, content)
}

GameLoadBalancingClient.prototype.onStateChange = function(state) {
    const internal = multiplayer.internal
    internal.stateInternal = state
    internal.stateInternalName = StateToName(state)
    if (state === LoadBalancing.State.ConnectedToMaster) {
        this.masterPeer.socket.setTimeoutMs(multiplayer.socketTimeoutMs)
        this.connectOptions = { lobbyName: lobbyName, lobbyType: LobbyType.SqlLobby }
    } else if (state === LoadBalancing.State.ConnectedToGameserver) {
        this.gamePeer.socket.setTimeoutMs(multiplayer.socketTimeoutMs)
    }
}

GameLoadBalancingClient.prototype.onRoomList = function(rooms) {
    if (rooms.length > 0)
        this.logger.debug("Room list, first room:", rooms[0].name)
    multiplayer.internal.rooms = rooms
}

GameLoadBalancingClient.prototype.onRoomListUpdate = function(rooms) {
    this.onRoomList(rooms)
}

GameLoadBalancingClient.prototype.onAppStats = function(errorCode, errorMessage, stats) {
    this.logger.debug("App stats", errorCode, errorMessage, stats)
    const internal = multiplayer.internal
    internal.playerCountOnServer = stats.peerCount
    internal.playerCountOnMasterServer = stats.masterPeerCount
    internal.gameCountOnServer = stats.gameCount
}

GameLoadBalancingClient.prototype.onJoinRoom = function() {
    this.myRoomActorsArray().forEach(noteJoinedId)
    this.leaderId = undefined
    this.refusedLeaderId = undefined
    this.settle("pendingRoomJoined", true)
    this.notify("onLeaderChange", this.getLeaderId())
    this.notify("onActivePlayersChange", this.getActivePlayerIds())
}

// The player id an actor joined with, which the server holds unique in the room; its
// properties it may rewrite later.
function noteJoinedId(actor) {
    if (actor.joinedId === undefined)
        actor.joinedId = actor.getCustomProperty("zmgn")
}

GameLoadBalancingClient.prototype.onActorJoin = function(actor) {
    noteJoinedId(actor)
    this.logger.info("Actor joined:", actor.actorNr, actor.name, actor.getCustomProperty("zmgn"))
    this.notify("onPlayerJoin", actor.actorNr)
    this.notify("onActivePlayersChange", this.getActivePlayerIds())
}

GameLoadBalancingClient.prototype.onActorLeave = function(actor) {
    this.logger.info("Actor left:", actor.actorNr, actor.name, actor.getCustomProperty("zmgn"))
    this.notify("onLeaderChange", this.getLeaderId())
    this.notify("onPlayerLeave", actor)
    this.notify("onActivePlayersChange", this.getActivePlayerIds())
}

var pendingByOperation = {}
pendingByOperation[LoadBalancing.OperationCode.JoinLobby] = "pendingLobbyJoin"
pendingByOperation[LoadBalancing.OperationCode.JoinGame] = "pendingRoomJoinByName"
pendingByOperation[LoadBalancing.OperationCode.CreateGame] = "pendingRoomCreation"
pendingByOperation[LoadBalancing.OperationCode.Leave] = "pendingRoomLeave"

GameLoadBalancingClient.prototype.onOperationResponse = function(errorCode, errorMessage, code, content) {
    const ok = errorCode === LoadBalancing.ErrorCode.Ok
    if (code === LoadBalancing.OperationCode.JoinRandomGame) {
        this.onRandomJoinResponse(errorCode, errorMessage)
        return
    }
    const pending = pendingByOperation[code]
    if (pending)
        this.settle(pending, ok)
}

GameLoadBalancingClient.prototype.onRandomJoinResponse = function(errorCode, errorMessage) {
    if (errorCode === LoadBalancing.ErrorCode.Ok) {
        this.randomJoinCounter = 0
        this.settle("pendingRandomJoin", true)
        return
    }
    if (errorCode === LoadBalancing.ErrorCode.InvalidFilter) {
        // No wider window mends a filter the server cannot read: matchmaking ends.
        this.logger.warn("Lobby filter refused: " + errorMessage)
        this.randomJoinCounter = 0
        this.settle("pendingRandomJoin", "filterRefused")
        return
    }
    const variance = typeof this.getVariance === "function" ? this.getVariance(0, this.randomJoinCounter) : -1
    if (variance < 0) {
        this.randomJoinCounter = 0
        this.settle("pendingRandomJoin", false)
        return
    }
    this.retryjoinRandomGame(variance)
}

// --- lobby and matches -------------------------------------------------------------------------

function localUser() {
    return multiplayer.gameNetworkItem.user
}

function localRanking() {
    const ranking = localUser().ranking
    return typeof ranking === "number" ? ranking : -1
}

GameLoadBalancingClient.prototype.joinLobby = function(region, callback) {
    const user = localUser()
    const actor = this.myActor()
    actor.setCustomProperty("zmgn", user.userId)
    actor.setCustomProperty("ranking", user.ranking)
    actor.setName(user.name)
    this.pendingLobbyJoin = callback
    this.connectToRegionMaster(region)
}

// Sets the pending room-join callback of a match function: records the room, watches its
// properties and reports success to the caller.
GameLoadBalancingClient.prototype.awaitRoom = function(callback) {
    const client = this
    this.pendingRoomJoined = function() {
        const room = client.myRoom()
        client.lastRoomName = room.name
        client.localPlayerId = client.getPlayerId()
        room.onPropertiesChange = function(changed, byClient) {
            client.onRoomPropertiesChange(changed, byClient)
        }
        callback(true)
    }
}

// The operation's own failure: the room will not be joined.
GameLoadBalancingClient.prototype.failureHandler = function(callback) {
    const client = this
    return function(ok) {
        if (ok)
            return
        client.pendingRoomJoined = null
        callback(false)
    }
}

GameLoadBalancingClient.prototype.onRoomPropertiesChange = function(changed, byClient) {
    if ("leader" in changed && changed.leader !== this.leaderId && this.leaderPresent())
        this.refusedLeaderId = changed.leader
    if ("gameStarted" in changed) {
        this.settle("pendingGameStart", true)
        this.notify("onGameStart")
    }
    if ("playersReady" in changed)
        this.notify("onPlayersReady")
    this.notify("onGamePropertiesChange", byClient, changed)
}

GameLoadBalancingClient.prototype.makeMatch = function(maxPlayers, callback, forceCreateNewGame) {
    this.awaitRoom(callback)
    if (forceCreateNewGame) {
        this.createGame(maxPlayers, this.failureHandler(callback))
        return
    }
    const client = this
    const failed = this.failureHandler(callback)
    this.joinRandomGame(maxPlayers, function(result) {
        if (typeof result === "string")
            failed(false)
        else if (!result)
            client.createGame(maxPlayers, failed)
    })
}

GameLoadBalancingClient.prototype.startMatch = function(room, allowAnonPlayers, maxPlayers, callback) {
    this.awaitRoom(callback)
    this.createGameWithRoom(room, allowAnonPlayers, maxPlayers, this.failureHandler(callback))
}

GameLoadBalancingClient.prototype.joinMatch = function(room, playerId, callback) {
    this.awaitRoom(callback)
    this.pendingRoomJoinByName = this.failureHandler(callback)
    this.joinRoom(room, { joinToken: playerId })
}

GameLoadBalancingClient.prototype.leaveGamePermanently = function(callback) {
    this.pendingRoomLeave = callback
    this.leaveRoom()
}

// The first random join attempt for rooms of `maxPlayers` places; `callback` gets whether
// a room was joined once the attempts end, or why matchmaking ends: "filterRefused" when the
// server refused the lobby filter, "connectionLost".
GameLoadBalancingClient.prototype.joinRandomGame = function(maxPlayers, callback) {
    this.pendingRandomJoin = callback
    this.randomJoinCounter = 0
    this.randomJoinMaxPlayers = maxPlayers
    const variance = typeof this.getVariance === "function" ? this.getVariance(localRanking(), 0) : firstVariance
    this.retryjoinRandomGame(variance)
}

GameLoadBalancingClient.prototype.retryjoinRandomGame = function(variance) {
    this.randomJoinCounter++
    this.joinRandomRoom({ sqlLobbyFilter: Matchmaking.filterText(multiplayer, localRanking(), variance),
                          lobbyName: lobbyName, lobbyType: LobbyType.SqlLobby,
                          expectedMaxPlayers: this.randomJoinMaxPlayers })
}

function roomOptions(maxPlayers, properties) {
    const custom = multiplayer.customFilterProperties || {}
    Object.assign(properties, custom)
    return { maxPlayers: maxPlayers, lobbyName: lobbyName, lobbyType: LobbyType.SqlLobby,
             customGameProperties: properties,
             propsListedInLobby: ["anonymousPlayers", "C0", "C1"].concat(Object.keys(custom)) }
}

// A random-match room, named by the service.
GameLoadBalancingClient.prototype.createGame = function(maxPlayers, callback) {
    this.pendingRoomCreation = callback
    this.createRoom("", roomOptions(maxPlayers, { anonymousPlayers: true, C0: localRanking(), C1: 1 }))
}

// A room for invited players.
GameLoadBalancingClient.prototype.createGameWithRoom = function(room, allowAnon, maxPlayers, callback) {
    this.pendingRoomCreation = callback
    this.createRoom(room || "", roomOptions(maxPlayers, { anonymousPlayers: !!allowAnon, C0: 0,
                                                          C1: allowAnon ? 1 : 0 }))
}

// --- game --------------------------------------------------------------------------------------

GameLoadBalancingClient.prototype.startGame = function(keepRoomOpen, callback) {
    if (!this.isJoinedToRoom()) {
        callback(false)
        return
    }
    this.pendingGameStart = callback
    const room = this.myRoom()
    room.setIsOpen(keepRoomOpen)
    const initialPlayerIds = this.myRoomActorsArray().map(function(actor) { return String(actor.actorNr) })
    room.setCustomProperties({ gameStarted: true, initialPlayerIds: initialPlayerIds })
}

GameLoadBalancingClient.prototype.sendMessage = function(code, message) {
    try {
        this.raiseEvent(code, message)
    } catch (error) {
        this.logger.warn("error: " + error.message)
    }
}

// --- players and leader ------------------------------------------------------------------------

GameLoadBalancingClient.prototype.getPlayerId = function() {
    return this.myActor().getCustomProperty("zmgn")
}

GameLoadBalancingClient.prototype.getActivePlayerIds = function() {
    return this.myRoomActorsArray().map(function(actor) { return actor.getCustomProperty("zmgn") })
}

GameLoadBalancingClient.prototype.getActivePlayerCount = function() {
    return this.getActivePlayerIds().length
}

GameLoadBalancingClient.prototype.isPlayerActive = function(id) {
    return this.getActivePlayerIds().indexOf(id) >= 0
}

GameLoadBalancingClient.prototype.getPlayers = function() {
    return this.myRoomActorsArray()
}

GameLoadBalancingClient.prototype.getActorWithActorNr = function(nr) {
    return this.myRoomActors()[nr]
}

GameLoadBalancingClient.prototype.getPlayerForZmgnId = function(id) {
    return this.myRoomActorsArray().find(function(actor) { return actor.getCustomProperty("zmgn") === id })
}

GameLoadBalancingClient.prototype.getGameId = function() {
    return this.lastRoomName
}

// The ids the room's players joined with, which they cannot take from each other.
GameLoadBalancingClient.prototype.getJoinedPlayerIds = function() {
    return this.myRoomActorsArray().map(function(actor) { return actor.joinedId })
}

// Whether the leader this client took is still in the room.
GameLoadBalancingClient.prototype.leaderPresent = function() {
    return this.leaderId !== undefined && this.getJoinedPlayerIds().indexOf(this.leaderId) >= 0
}

// The stored leader while present; else the smallest present id, which is stored, so that
// every client agrees on the successor. The leader changes only once it has left: a stored
// value that names another player while the leader is still in the room is ignored, also
// after the leader left.
GameLoadBalancingClient.prototype.getLeaderId = function() {
    const ids = this.getJoinedPlayerIds()
    if (ids.length === 0)
        return -1
    if (this.leaderPresent())
        return this.leaderId
    const room = this.myRoom()
    let leader = room.getCustomPropertyOrElse("leader", -1)
    if (ids.indexOf(leader) < 0 || leader === this.refusedLeaderId) {
        leader = ids.reduce(function(smallest, id) { return id < smallest ? id : smallest })
        // Compare-and-set: of the successors' writes, the server takes the first only.
        room.setCustomProperties({ leader: leader }, { leader: room.getCustomPropertyOrElse("leader", null) })
    }
    this.leaderId = leader
    return leader
}

GameLoadBalancingClient.prototype.getLeaderName = function() {
    const leader = this.getPlayerForZmgnId(this.getLeaderId())
    return leader ? leader.name : ""
}

GameLoadBalancingClient.prototype.amLeader = function() {
    const id = this.getPlayerId()
    return id !== undefined && id === this.getLeaderId()
}

GameLoadBalancingClient.prototype.leaderCode = function(callback) {
    if (this.amLeader())
        callback()
}
