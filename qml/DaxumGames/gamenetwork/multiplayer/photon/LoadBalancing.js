.import Daxum 4.0 as Daxum
.import "Polyfills.js" as Polyfills
.import "ServerAddress.js" as ServerAddress

// The browser WebSocket of the shims.
var WebSocket = Polyfills.WebSocket

// Our own load-balancing client of the real-time room service: lobbies with room lists,
// rooms with actors, properties and events. It speaks the room server's JSON protocol
// (JSON objects in WebSocket text frames) over one connection, which serves both the
// master and the game role. Callbacks (onStateChange, onOperationResponse, ...) are meant
// to be overridden by a subclass.

var ConnectionProtocol = { Ws: 0, Wss: 1 }

var LobbyType = { Default: 0, SqlLobby: 2 }

// 0 and the server's codes (1-15) come from the server; the negative ones from the client.
var ErrorCode = {
    Ok: 0,
    NoServerAddress: -1,
    NotConnected: -2,
    ConnectionLost: -3,
    InvalidResponse: -4,
    InvalidFilter: 15
}

var OperationCode = {
    JoinLobby: 229,
    Leave: 254,
    JoinGame: 226,
    JoinRandomGame: 225,
    CreateGame: 227,
    SetProperties: 252
}

var State = {
    Error: -1,
    Uninitialized: 0,
    ConnectingToMasterserver: 3,
    ConnectedToMaster: 4,
    JoinedLobby: 5,
    ConnectingToGameserver: 6,
    ConnectedToGameserver: 7,
    Joined: 8,
    Disconnected: 10
}

function StateToName(state) {
    for (const name in State) {
        if (State[name] === state)
            return name
    }
    return ""
}

// The server's operation names and the operation codes the callbacks report.
var operationCodes = {
    joinLobby: OperationCode.JoinLobby,
    leaveRoom: OperationCode.Leave,
    joinRoom: OperationCode.JoinGame,
    joinRandomRoom: OperationCode.JoinRandomGame,
    createRoom: OperationCode.CreateGame,
    setRoomProperties: OperationCode.SetProperties,
    setActorProperties: OperationCode.SetProperties
}

function Logger(prefix) {
    this.prefix = prefix || ""
}
Logger.prototype.format = function(args) {
    return this.prefix + Array.prototype.map.call(args, function(arg) {
        return typeof arg === "object" && arg !== null ? JSON.stringify(arg) : String(arg)
    }).join(" ")
}
Logger.prototype.debug = function() { console.debug(this.format(arguments)) }
Logger.prototype.info = function() { console.info(this.format(arguments)) }
Logger.prototype.warn = function() { console.warn(this.format(arguments)) }
Logger.prototype.error = function() { console.error(this.format(arguments)) }

function copy(object) {
    return Object.assign({}, object || {})
}

// A player in a room; the local actor exists from the start.
function Actor(name, actorNr, isLocal) {
    this.name = name || ""
    this.actorNr = actorNr
    this.isLocal = !!isLocal
    this._customProperties = {}
    this.loadBalancingClient = null
}
Actor.prototype.getCustomProperty = function(key) {
    return this._customProperties[key]
}
Actor.prototype.setCustomProperty = function(key, value) {
    this._customProperties[key] = value
    const change = {}
    change[key] = value
    this._publish({ properties: change })
}
Actor.prototype.setName = function(name) {
    this.name = name
    this._publish({ properties: {}, name: name })
}
// Only the local actor's writes reach the server, and only while connected.
Actor.prototype._publish = function(request) {
    const client = this.loadBalancingClient
    if (this.isLocal && client && client.isConnectedToMaster())
        client._send("setActorProperties", request)
}

// A room; before it is joined it only carries the creation options.
function Room(name) {
    this.name = name || ""
    this.isOpen = true
    this.maxPlayers = 0
    this._customProperties = {}
    this.loadBalancingClient = null
}
Room.prototype.getCustomPropertyOrElse = function(key, defaultValue) {
    return key in this._customProperties ? this._customProperties[key] : defaultValue
}
Room.prototype.getCustomProperties = function() {
    return copy(this._customProperties)
}
Room.prototype.setCustomProperty = function(key, value) {
    const change = {}
    change[key] = value
    this.setCustomProperties(change)
}
// Written at once locally (reported with byClient true), then sent to the others. With
// `expectedProperties` the server writes them only while those still have the expected
// values (absent: null); a refused write is overwritten by the change that won.
Room.prototype.setCustomProperties = function(properties, expectedProperties) {
    Object.assign(this._customProperties, properties)
    if (this.loadBalancingClient) {
        const request = { properties: properties }
        if (expectedProperties)
            request.expectedProperties = expectedProperties
        this.loadBalancingClient._send("setRoomProperties", request)
    }
    this.onPropertiesChange(copy(properties), true)
}
Room.prototype.setIsOpen = function(isOpen) {
    this.isOpen = !!isOpen
    if (this.loadBalancingClient)
        this.loadBalancingClient._send("setRoomProperties", { properties: {}, isOpen: this.isOpen })
}
Room.prototype.onPropertiesChange = function(changedCustomProperties, byClient) {
}

// One connection to the server. The client uses one peer for the master and the game role.
function Peer(client, url) {
    this.client = client
    this.url = url
    this.socket = null
}
Peer.prototype.connect = function() {
    const peer = this
    this.socket = this.client._createSocket(this.url)
    this.socket.onopen = function() { peer.client._onSocketOpen() }
    this.socket.onmessage = function(event) { peer.client._onSocketMessage(event.data) }
    this.socket.onclose = function(event) { peer.client._onSocketClose(peer, event) }
}
Peer.prototype.isOpen = function() {
    return this.socket !== null && this.socket.readyState === WebSocket.OPEN
}
Peer.prototype.send = function(message) {
    this.socket.send(JSON.stringify(message))
}
Peer.prototype.close = function() {
    if (this.socket)
        this.socket.close()
}

function LoadBalancingClient(protocol, appId, appVersion) {
    this.protocol = protocol
    this.appId = appId
    this.appVersion = appVersion
    this.region = ""
    this.state = State.Uninitialized
    this.logger = new Logger("")
    this.masterPeer = null
    this.gamePeer = null
    this.connectOptions = {}
    this._myActor = new Actor("", -1, true)
    this._myActor.loadBalancingClient = this
    this._room = null
    this._actors = {}
    this._rooms = []
    this._roomListReceived = false
    // The state to return to when a room is left or cannot be joined.
    this._lobbyState = State.ConnectedToMaster
    // The client itself ends the connection.
    this._disconnecting = false
}

LoadBalancingClient.prototype.getNameServerAddress = function() {
    return ServerAddress.nameServerAddress()
}
LoadBalancingClient.prototype.myActor = function() { return this._myActor }
LoadBalancingClient.prototype.myRoom = function() { return this._room || new Room("") }
LoadBalancingClient.prototype.myRoomActors = function() { return this._actors }
LoadBalancingClient.prototype.myRoomActorsArray = function() {
    const actors = this._actors
    return Object.keys(actors).map(Number).sort(function(a, b) { return a - b }).map(function(nr) {
        return actors[nr]
    })
}
LoadBalancingClient.prototype.availableRooms = function() { return this._rooms }
LoadBalancingClient.prototype.isConnectedToMaster = function() {
    return this.state >= State.ConnectedToMaster && this.state <= State.Joined
}
LoadBalancingClient.prototype.isJoinedToRoom = function() { return this.state === State.Joined }

// Overridable callbacks.
LoadBalancingClient.prototype.onStateChange = function(state) {}
LoadBalancingClient.prototype.onError = function(errorCode, errorMessage) {}
LoadBalancingClient.prototype.onOperationResponse = function(errorCode, errorMessage, code, content) {}
LoadBalancingClient.prototype.onEvent = function(code, content, actorNr) {}
LoadBalancingClient.prototype.onRoomList = function(rooms) {}
LoadBalancingClient.prototype.onRoomListUpdate = function(rooms, roomsUpdated, roomsAdded, roomsRemoved) {}
LoadBalancingClient.prototype.onAppStats = function(errorCode, errorMessage, stats) {}
LoadBalancingClient.prototype.onJoinRoom = function(createdByMe) {}
LoadBalancingClient.prototype.onActorJoin = function(actor) {}
LoadBalancingClient.prototype.onActorLeave = function(actor, cleanup) {}

LoadBalancingClient.prototype._createSocket = function(url) {
    return new WebSocket(url)
}

LoadBalancingClient.prototype._changeState = function(state) {
    this.state = state
    this.logger.debug("State:", StateToName(state))
    this.onStateChange(state)
}

// Connects to the server (master and game role alike); false when no address is configured.
// A socket that cannot be created throws here.
LoadBalancingClient.prototype.connectToRegionMaster = function(region) {
    const address = this.getNameServerAddress()
    if (!address) {
        this._changeState(State.Error)
        this.onError(ErrorCode.NoServerAddress, "No multiplayer server address is configured")
        return false
    }
    if (this.masterPeer)
        this.masterPeer.close()
    this.region = region || ""
    this._disconnecting = false
    this._rooms = []
    this._roomListReceived = false
    this.masterPeer = new Peer(this, address)
    this.gamePeer = this.masterPeer
    this._changeState(State.ConnectingToMasterserver)
    this.masterPeer.connect()
    return true
}

LoadBalancingClient.prototype.disconnect = function() {
    this._disconnecting = true
    if (this.masterPeer)
        this.masterPeer.close()
}

LoadBalancingClient.prototype._send = function(op, request) {
    const peer = this.masterPeer
    if (!peer || !peer.isOpen()) {
        this.logger.warn("Not connected:", op, "is dropped")
        return false
    }
    peer.send(Object.assign({ op: op }, request))
    return true
}

// Sends an operation whose result is reported through onOperationResponse; when no
// connection is open, the failure is reported at once.
LoadBalancingClient.prototype._operation = function(op, request) {
    if (this._send(op, request))
        return true
    this.onOperationResponse(ErrorCode.NotConnected, "Not connected", operationCodes[op], {})
    return false
}

LoadBalancingClient.prototype._joinRequest = function(op, request) {
    if (!this.isConnectedToMaster())
        return this._operation(op, request)
    this._changeState(State.ConnectingToGameserver)
    return this._operation(op, request)
}

LoadBalancingClient.prototype.joinRandomRoom = function(options) {
    options = options || {}
    const request = { lobbyName: options.lobbyName || "LOBBY", sqlLobbyFilter: options.sqlLobbyFilter || "" }
    if (options.expectedMaxPlayers)
        request.expectedMaxPlayers = options.expectedMaxPlayers
    return this._joinRequest("joinRandomRoom", request)
}

LoadBalancingClient.prototype.joinRoom = function(name, options) {
    options = options || {}
    const request = { name: String(name || "") }
    if (options.joinToken)
        request.joinToken = options.joinToken
    return this._joinRequest("joinRoom", request)
}

LoadBalancingClient.prototype.createRoom = function(name, options) {
    options = options || {}
    const request = {
        name: String(name || ""),
        maxPlayers: options.maxPlayers || 0,
        lobbyName: options.lobbyName || "LOBBY",
        customGameProperties: copy(options.customGameProperties),
        propsListedInLobby: (options.propsListedInLobby || []).slice(),
        isOpen: options.isOpen === undefined ? true : !!options.isOpen
    }
    return this._joinRequest("createRoom", request)
}

LoadBalancingClient.prototype.leaveRoom = function() {
    return this._operation("leaveRoom", {})
}

// Events reach the other actors of the room only.
LoadBalancingClient.prototype.raiseEvent = function(code, content) {
    if (!this.isJoinedToRoom())
        throw new Error("raiseEvent: not joined to a room")
    this._send("raiseEvent", { code: code, content: content === undefined ? null : content })
}

LoadBalancingClient.prototype._onSocketOpen = function() {
    const actor = this._myActor
    this._send("connect", { appId: String(this.appId), appVersion: String(this.appVersion), region: this.region,
                            name: actor.name, properties: copy(actor._customProperties) })
}

LoadBalancingClient.prototype._onSocketClose = function(peer, event) {
    if (peer !== this.masterPeer)
        return
    this.masterPeer = null
    this.gamePeer = null
    this._leftRoom()
    // A close the client did not ask for loses the connection, a clean one too.
    if (!event.wasClean || !this._disconnecting) {
        this._changeState(State.Error)
        this.onError(ErrorCode.ConnectionLost, "Connection lost (code " + event.closeCode + ")"
                     + (event.closeReason ? ": " + event.closeReason : ""))
    }
    this._changeState(State.Disconnected)
}

LoadBalancingClient.prototype._onSocketMessage = function(text) {
    let message
    try {
        message = Daxum.System.parseJson(text)
    } catch (error) {
        this.logger.warn("Invalid message from the server:", error.message)
        return
    }
    if (message === null || typeof message !== "object")
        return
    if (typeof message.event === "string")
        this._onServerEvent(message)
    else if (typeof message.op === "string")
        this._onResponse(message)
}

LoadBalancingClient.prototype._onResponse = function(response) {
    const op = response.op
    const errorCode = response.errorCode
    const ok = errorCode === ErrorCode.Ok
    const message = response.errorMessage || ""
    if (op === "connect") {
        if (!ok) {
            this.onError(errorCode, message)
            this.disconnect()
            return
        }
        this._lobbyState = State.ConnectedToMaster
        this._changeState(State.ConnectedToMaster)
        if (this.connectOptions && this.connectOptions.lobbyName)
            this._operation("joinLobby", { lobbyName: this.connectOptions.lobbyName })
        return
    }
    const code = operationCodes[op]
    if (code === undefined)
        return
    if (op === "joinLobby") {
        if (ok) {
            this._lobbyState = State.JoinedLobby
            this._changeState(State.JoinedLobby)
        } else {
            this.onError(errorCode, "Lobby join failed: " + message)
        }
    } else if (op === "joinRoom" || op === "joinRandomRoom" || op === "createRoom") {
        if (ok)
            this._enterRoom(response, op === "createRoom")
        else
            this._changeState(this._lobbyState)
    } else if (op === "leaveRoom" && ok) {
        this._leftRoom()
        this._changeState(this._lobbyState)
    }
    if (code !== OperationCode.SetProperties || !ok)
        this.onOperationResponse(errorCode, message, code, response)
    if (ok && (op === "joinRoom" || op === "joinRandomRoom" || op === "createRoom"))
        this.onJoinRoom(op === "createRoom")
}

LoadBalancingClient.prototype._enterRoom = function(content, createdByMe) {
    const room = new Room(content.name)
    room.isOpen = content.isOpen !== false
    room.maxPlayers = content.maxPlayers || 0
    room._customProperties = copy(content.properties)
    room.loadBalancingClient = this
    this._room = room
    this._actors = {}
    this._myActor.actorNr = content.actorNr
    const actors = Array.isArray(content.actors) ? content.actors : []
    for (let i = 0; i < actors.length; ++i)
        this._storeActor(actors[i])
    this._changeState(State.ConnectedToGameserver)
    this._changeState(State.Joined)
}

LoadBalancingClient.prototype._leftRoom = function() {
    if (this._room)
        this._room.loadBalancingClient = null
    this._room = null
    this._actors = {}
    this._myActor.actorNr = -1
}

// The actor the server describes, the local one when it has the local number.
LoadBalancingClient.prototype._storeActor = function(description) {
    const nr = description.actorNr
    let actor = this._actors[nr]
    if (!actor)
        actor = nr === this._myActor.actorNr ? this._myActor : new Actor(description.name, nr, false)
    if (!actor.isLocal) {
        actor.name = description.name || ""
        actor._customProperties = copy(description.properties)
    }
    this._actors[nr] = actor
    return actor
}

function roomInfo(listing) {
    const info = new Room(listing.name)
    info.isOpen = listing.isOpen !== false
    info.playerCount = listing.playerCount || 0
    info.maxPlayers = listing.maxPlayers || 0
    info._customProperties = copy(listing.properties)
    return info
}

LoadBalancingClient.prototype._onServerEvent = function(message) {
    switch (message.event) {
    case "roomList":
        this._rooms = (Array.isArray(message.rooms) ? message.rooms : []).map(roomInfo)
        if (this._roomListReceived) {
            this.onRoomListUpdate(this._rooms, [], [], [])
        } else {
            this._roomListReceived = true
            this.onRoomList(this._rooms)
        }
        break
    case "appStats":
        this.onAppStats(ErrorCode.Ok, "", { peerCount: message.peerCount, masterPeerCount: message.masterPeerCount,
                                            gameCount: message.gameCount })
        break
    case "actorJoin":
        if (this._room && message.actor)
            this.onActorJoin(this._storeActor(message.actor))
        break
    case "actorLeave": {
        const actor = this._actors[message.actorNr]
        if (actor) {
            delete this._actors[message.actorNr]
            this.onActorLeave(actor, false)
        }
        break
    }
    case "roomProperties":
        if (this._room) {
            if (typeof message.isOpen === "boolean")
                this._room.isOpen = message.isOpen
            Object.assign(this._room._customProperties, message.properties)
            this._room.onPropertiesChange(copy(message.properties), false)
        }
        break
    case "actorProperties": {
        const actor = this._actors[message.actorNr]
        if (actor && !actor.isLocal) {
            actor.name = message.name || actor.name
            Object.assign(actor._customProperties, message.properties)
        }
        break
    }
    case "custom":
        this.onEvent(message.code, message.content, message.actorNr)
        break
    }
}
