"""A local real-time room server (see realtime_emulator.py) and its protocol, our own: JSON objects in
WebSocket text frames.

Requests carry "op" and may carry "id", which the response repeats. A response is
{"op", "id"?, "errorCode" (0: done), "errorMessage", ...content}. Events from the server carry "event".

    connect          {"appId", "appVersion", "region", "name", "properties"}: must come first; peers of
                     different applications (id, version and region) never meet. Answers {"peerId"}.
    joinLobby        {"lobbyName" (default "LOBBY")}: then, while in no room, the events roomList
                     {"lobbyName", "rooms": [{"name", "isOpen", "playerCount", "maxPlayers", "properties"
                     (the listed ones)}]} and appStats {"peerCount", "masterPeerCount", "gameCount"} come at
                     the join and on every change.
    createRoom       {"name" (empty: the server names it), "maxPlayers" (0: no limit), "lobbyName",
                     "customGameProperties", "propsListedInLobby", "isOpen"}
    joinRoom         {"name", "joinToken" (an actor number that left the room: rejoin as it)}
    joinRandomRoom   {"sqlLobbyFilter", "expectedMaxPlayers", "lobbyName"}: the first open room with a free
                     place, of that size when given, whose properties pass the filter (rtemu/filter.py).
                     The three joins answer the room {"name", "isOpen", "maxPlayers", "properties", "actors",
                     "actorNr" (the joiner's)}; then every actor, the joiner too, gets actorJoin {"actor":
                     {"actorNr", "name", "properties"}}. Actor numbers rise per room from 1. A joiner is
                     refused while an actor of the room has its "zmgn" property (the player id).
    leaveRoom        {}: the others get actorLeave {"actorNr"}; an empty room is gone.
    setRoomProperties  {"properties", "expectedProperties"?, "isOpen"?}: written only while every expected
                     property has its expected value (absent: null); "leader" is written only with an
                     expected value, and changed only once no actor that joined with the leader's "zmgn"
                     is in the room. The others get roomProperties {"actorNr", "properties", "isOpen"?}.
    setActorProperties {"properties", "name"?}: the others get actorProperties {"actorNr", "name",
                     "properties"}.
    raiseEvent       {"code", "content"}: no response; the other actors get custom {"code", "content",
                     "actorNr"}; outside a room it is dropped.

A client disconnects by closing its socket; its actor leaves its room as with leaveRoom.

Error codes: 1 invalid request (also invalid JSON), 2 unknown operation, 3 not connected, 4 not in a room,
5 already in a room, 10 no such room, 11 room closed, 12 room full, 13 room name taken, 14 no room matches,
15 invalid filter, 16 player already in the room, 17 property changed. Binary messages close the connection
with 1003, messages over 1 MB with 1009.
"""
import os as _os
import sys as _sys

# The code all the local emulators share (tools/emulator-common).
_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "..", "..", "emulator-common"))
