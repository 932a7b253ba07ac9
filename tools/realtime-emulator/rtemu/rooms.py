"""The rooms of the real-time service: peers apart by application (id, version, region), the lobby with its
room list and statistics, rooms with their actors, properties and open flag, and events between actors.
The operations and messages are documented in __init__.py."""
import itertools

from . import filter as lobby_filter

OK = 0
INVALID_REQUEST = 1
UNKNOWN_OPERATION = 2
NOT_CONNECTED = 3
NOT_IN_ROOM = 4
ALREADY_IN_ROOM = 5
ROOM_NOT_FOUND = 10
ROOM_CLOSED = 11
ROOM_FULL = 12
ROOM_EXISTS = 13
NO_MATCH_FOUND = 14
INVALID_FILTER = 15
PLAYER_IN_ROOM = 16
PROPERTY_CHANGED = 17

# The actor property with a player's game network id, and the room property naming the leader's.
PLAYER_ID = "zmgn"
LEADER = "leader"


class OperationError(Exception):
    def __init__(self, code, message):
        super().__init__(message)
        self.code = code
        self.message = message


def _require(condition, code, message):
    if not condition:
        raise OperationError(code, message)


def _dict_field(request, name):
    value = request.get(name, {})
    _require(isinstance(value, dict), INVALID_REQUEST, "%s must be an object" % name)
    return value


def _text_field(request, name, default=None):
    value = request.get(name, default)
    _require(isinstance(value, str), INVALID_REQUEST, "%s must be text" % name)
    return value


def _int_field(request, name, default=None):
    value = request.get(name, default)
    _require(isinstance(value, int) and not isinstance(value, bool) and value >= 0, INVALID_REQUEST,
             "%s must be a number of 0 or more" % name)
    return value


class Peer:
    """One connected client; `send` delivers a message to it (a scripted actor keeps what it receives)."""

    def __init__(self, peer_id, send):
        self.id = peer_id
        self.send = send
        self.app = None
        self.name = ""
        self.properties = {}
        self.lobby = None
        self.room = None
        self.actor_nr = None
        # The player id the peer joined its room with; its properties it may rewrite later.
        self.player_id = None
        self.close = None
        self.held = None

    def deliver(self, message):
        """Sends a message; while one of the peer's own requests is handled, after its response."""
        if self.held is not None:
            self.held.append(message)
        else:
            self.send(message)

    def actor(self):
        return {"actorNr": self.actor_nr, "name": self.name, "properties": self.properties}


class Room:
    def __init__(self, app, name, lobby, max_players, is_open, properties, listed):
        self.app = app
        self.name = name
        self.lobby = lobby
        self.max_players = max_players
        self.is_open = is_open
        self.properties = properties
        self.listed = listed
        self.actors = {}
        self.last_actor_nr = 0
        self.left_actor_nrs = set()

    def has_place(self):
        return self.max_players == 0 or len(self.actors) < self.max_players

    def listing(self):
        return {"name": self.name, "isOpen": self.is_open, "playerCount": len(self.actors),
                "maxPlayers": self.max_players,
                "properties": {key: self.properties[key] for key in self.listed if key in self.properties}}

    def view(self):
        return {"name": self.name, "isOpen": self.is_open, "maxPlayers": self.max_players,
                "properties": self.properties, "actors": [peer.actor() for peer in self.actors.values()]}


class Service:
    def __init__(self):
        self.peers = {}
        self.rooms = {}
        self._peer_ids = itertools.count(1)
        self._room_names = itertools.count(1)

    def reset(self):
        for peer in list(self.peers.values()):
            if peer.close:
                peer.close(1001, "reset")
        self.peers.clear()
        self.rooms.clear()

    def add_peer(self, send):
        peer = Peer(next(self._peer_ids), send)
        self.peers[peer.id] = peer
        return peer

    def remove_peer(self, peer):
        if self.peers.pop(peer.id, None) is None:
            return
        if peer.room:
            self._leave(peer)
        self._lobby_changed(peer.app)

    # --- operations --------------------------------------------------------------------------------

    def handle(self, peer, request):
        """Answers a request (none for events raised without error), then sends what it caused the peer."""
        peer.held = []
        try:
            reply = self._answer(peer, request)
        finally:
            held, peer.held = peer.held, None
        for message in ([reply] if reply else []) + held:
            peer.send(message)

    def _answer(self, peer, request):
        operation = request.get("op")
        handler = getattr(self, "op_" + operation, None) if isinstance(operation, str) else None
        try:
            _require(handler is not None, UNKNOWN_OPERATION, "unknown operation %r" % (operation,))
            _require(operation == "connect" or peer.app is not None, NOT_CONNECTED, "connect first")
            content = handler(peer, request)
        except OperationError as error:
            return response(request, error.code, error.message)
        if operation == "raiseEvent":
            return None
        return response(request, OK, "", content)

    def refuse(self, peer, request, code):
        """Answers a request with an error code a test asked for."""
        peer.send(response(request, code, "refused"))

    def op_connect(self, peer, request):
        _require(peer.app is None, INVALID_REQUEST, "already connected")
        app = tuple(_text_field(request, name, "") for name in ("appId", "appVersion", "region"))
        _require(app[0], INVALID_REQUEST, "appId is missing")
        peer.name = _text_field(request, "name", "")
        peer.properties = dict(_dict_field(request, "properties"))
        peer.app = app
        self._lobby_changed(app)
        return {"peerId": peer.id}

    def op_joinLobby(self, peer, request):
        peer.lobby = _text_field(request, "lobbyName", "LOBBY")
        if not peer.room:
            self._send_lobby(peer)
        return {"lobbyName": peer.lobby}

    def op_createRoom(self, peer, request):
        _require(peer.room is None, ALREADY_IN_ROOM, "already in a room")
        name = _text_field(request, "name", "") or self._free_room_name(peer.app)
        _require((peer.app, name) not in self.rooms, ROOM_EXISTS, "room %s exists" % name)
        listed = request.get("propsListedInLobby", [])
        _require(isinstance(listed, list) and all(isinstance(key, str) for key in listed), INVALID_REQUEST,
                 "propsListedInLobby must be a list of names")
        is_open = request.get("isOpen", True)
        _require(isinstance(is_open, bool), INVALID_REQUEST, "isOpen must be true or false")
        room = Room(peer.app, name, _text_field(request, "lobbyName", "LOBBY"), _int_field(request, "maxPlayers", 0),
                    is_open, dict(_dict_field(request, "customGameProperties")), listed)
        self.rooms[(peer.app, name)] = room
        return self._join(peer, room)

    def op_joinRoom(self, peer, request):
        _require(peer.room is None, ALREADY_IN_ROOM, "already in a room")
        token = request.get("joinToken") or 0
        _require(isinstance(token, int) and not isinstance(token, bool), INVALID_REQUEST,
                 "joinToken must be an actor number")
        room = self.rooms.get((peer.app, _text_field(request, "name")))
        _require(room is not None, ROOM_NOT_FOUND, "no such room")
        if token:
            _require(token in room.left_actor_nrs, INVALID_REQUEST, "no actor to rejoin as")
        _require(room.is_open, ROOM_CLOSED, "room is closed")
        _require(room.has_place(), ROOM_FULL, "room is full")
        return self._join(peer, room, token or None)

    def op_joinRandomRoom(self, peer, request):
        _require(peer.room is None, ALREADY_IN_ROOM, "already in a room")
        text = request.get("sqlLobbyFilter") or ""
        try:
            matches = lobby_filter.parse(text) if text else (lambda properties: True)
        except lobby_filter.FilterError as error:
            raise OperationError(INVALID_FILTER, "invalid filter: %s" % error)
        size = _int_field(request, "expectedMaxPlayers", 0)
        lobby = _text_field(request, "lobbyName", "LOBBY")
        for room in self.rooms.values():
            if (room.app == peer.app and room.lobby == lobby and room.is_open and room.has_place()
                    and (not size or room.max_players == size) and matches(room.properties)):
                return self._join(peer, room)
        raise OperationError(NO_MATCH_FOUND, "no room matches")

    def op_leaveRoom(self, peer, request):
        _require(peer.room is not None, NOT_IN_ROOM, "not in a room")
        self._leave(peer)
        if peer.lobby:
            self._send_lobby(peer)
        return {}

    def op_setRoomProperties(self, peer, request):
        room = peer.room
        _require(room is not None, NOT_IN_ROOM, "not in a room")
        properties = _dict_field(request, "properties")
        expected = _dict_field(request, "expectedProperties")
        is_open = request.get("isOpen", room.is_open)
        _require(isinstance(is_open, bool), INVALID_REQUEST, "isOpen must be true or false")
        # The leader changes only by compare-and-set, from the value the writer saw, and only once the
        # player it names has left the room: nobody takes the lead from a leader who is still there.
        if LEADER in properties:
            _require(LEADER in expected, PROPERTY_CHANGED, "%s is written with its expected value only" % LEADER)
            leader = room.properties.get(LEADER)
            _require(properties[LEADER] == leader or not self._in_room(room, leader), PROPERTY_CHANGED,
                     "the %s %r is in the room" % (LEADER, leader))
        for key, value in expected.items():
            _require(room.properties.get(key) == value, PROPERTY_CHANGED, "%s is no longer %r" % (key, value))
        room.properties.update(properties)
        change = {"event": "roomProperties", "actorNr": peer.actor_nr, "properties": properties}
        if "isOpen" in request:
            room.is_open = is_open
            change["isOpen"] = is_open
        self._to_others(peer, change)
        self._lobby_changed(room.app)
        return {}

    def op_setActorProperties(self, peer, request):
        properties = _dict_field(request, "properties")
        peer.name = _text_field(request, "name", peer.name)
        peer.properties.update(properties)
        if peer.room:
            self._to_others(peer, {"event": "actorProperties", "actorNr": peer.actor_nr, "name": peer.name,
                                   "properties": properties})
        return {}

    def op_raiseEvent(self, peer, request):
        code = _int_field(request, "code")
        if peer.room:
            self._to_others(peer, {"event": "custom", "code": code, "content": request.get("content"),
                                   "actorNr": peer.actor_nr})
        return None

    # --- rooms and lobby ---------------------------------------------------------------------------

    def _free_room_name(self, app):
        while True:
            name = "room-%d" % next(self._room_names)
            if (app, name) not in self.rooms:
                return name

    def _join(self, peer, room, actor_nr=None):
        player_id = peer.properties.get(PLAYER_ID)
        _require(player_id is None or all(actor.properties.get(PLAYER_ID) != player_id for actor in room.actors.values()),
                 PLAYER_IN_ROOM, "a player with %s %r is in the room" % (PLAYER_ID, player_id))
        if actor_nr is None:
            room.last_actor_nr += 1
            actor_nr = room.last_actor_nr
        room.left_actor_nrs.discard(actor_nr)
        peer.room, peer.actor_nr, peer.player_id = room, actor_nr, player_id
        room.actors[actor_nr] = peer
        content = dict(room.view(), actorNr=actor_nr)
        # Every actor, the joiner too (after its response), hears of the join.
        for actor in room.actors.values():
            actor.deliver({"event": "actorJoin", "actor": peer.actor()})
        self._lobby_changed(room.app)
        return content

    def _leave(self, peer):
        room = peer.room
        room.actors.pop(peer.actor_nr, None)
        room.left_actor_nrs.add(peer.actor_nr)
        self._to_others(peer, {"event": "actorLeave", "actorNr": peer.actor_nr})
        peer.room, peer.actor_nr, peer.player_id = None, None, None
        if not room.actors:
            self.rooms.pop((room.app, room.name), None)
        self._lobby_changed(room.app)

    @staticmethod
    def _in_room(room, player_id):
        return player_id is not None and any(actor.player_id == player_id for actor in room.actors.values())

    def _to_others(self, peer, message):
        for other in list(peer.room.actors.values()):
            if other is not peer:
                other.deliver(message)

    def stats(self, app):
        peers = [peer for peer in self.peers.values() if peer.app == app]
        return {"peerCount": len(peers), "masterPeerCount": sum(1 for peer in peers if peer.room is None),
                "gameCount": sum(1 for room in self.rooms.values() if room.app == app)}

    def _send_lobby(self, peer):
        peer.deliver({"event": "roomList", "lobbyName": peer.lobby,
                   "rooms": [room.listing() for room in self.rooms.values()
                             if room.app == peer.app and room.lobby == peer.lobby]})
        peer.deliver(dict(self.stats(peer.app), event="appStats"))

    def _lobby_changed(self, app):
        for peer in list(self.peers.values()):
            if peer.app == app and peer.lobby and peer.room is None:
                self._send_lobby(peer)


def response(request, code, message, content=None):
    reply = {"op": request.get("op") if isinstance(request.get("op"), str) else None,
             "errorCode": code, "errorMessage": message}
    if "id" in request:
        reply["id"] = request["id"]
    reply.update(content or {})
    return reply
