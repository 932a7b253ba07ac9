"""The control API under /_emulator/ (JSON in and out), for tests:

    POST   reset                 every room, peer and fault is gone (connected sockets are closed with 1001)
    GET    rooms                 the rooms with their actors
    GET    actors                every peer (socket or scripted); scripted ones with the messages they received
    POST   actors                a scripted actor: {"appId", "appVersion", "region", "name", "properties",
                                 "room"?} connects and joins "room" when given (without one it can then
                                 create a room itself); answers {"id", "actorNr"}
    POST   actors/<id>           the scripted actor sends one request of the protocol; answers its reply
    DELETE actors/<id>           the scripted actor leaves its room and disconnects
    GET    faults                pending faults
    POST   faults                {"type": "refuse", "operation", "code", "count"}: the next create/join answers
                                 with that error code; {"type": "delay", "ms", "count"}: the next requests wait;
                                 {"type": "pings", "answer": false}: pings stay unanswered (true: answered);
                                 {"type": "drop", "name"?}: sockets (of actors with that name) end at once;
                                 {"type": "close", "code", "reason", "name"?}: they are closed with that code
    DELETE faults                pending faults are cleared and pings answered again
"""
from emulatorcommon import FaultError

from . import rooms

REFUSABLE = ("createRoom", "joinRoom", "joinRandomRoom")


class ControlError(Exception):
    def __init__(self, status, message):
        super().__init__(message)
        self.status = status


class Control:
    def __init__(self, server):
        self.server = server
        self.service = server.service
        self.scripted = {}

    def dispatch(self, method, parts, body):
        """(status, answer) of a control request; parts are the path's parts after /_emulator/."""
        routes = {("POST", "reset"): self.reset, ("GET", "rooms"): self.rooms, ("GET", "actors"): self.actors,
                  ("POST", "actors"): self.add_actor, ("GET", "faults"): self.faults,
                  ("POST", "faults"): self.add_fault, ("DELETE", "faults"): self.clear_faults}
        try:
            if len(parts) == 2 and parts[0] == "actors":
                actor = self._scripted(parts[1])
                if method == "POST":
                    return 200, self.act(actor, body)
                if method == "DELETE":
                    return 200, self.remove_actor(actor)
            elif len(parts) == 1 and (method, parts[0]) in routes:
                return 200, routes[(method, parts[0])](body)
            raise ControlError(404, "no such control action")
        except ControlError as error:
            return error.status, {"error": str(error)}
        except FaultError as error:
            return 400, {"error": str(error)}

    def reset(self, body):
        self.service.reset()
        self.server.clear_faults()
        self.scripted.clear()
        return {}

    def rooms(self, body):
        return [dict(room.view(), appId=room.app[0], appVersion=room.app[1], region=room.app[2])
                for room in self.service.rooms.values()]

    def actors(self, body):
        answer = []
        for peer in self.service.peers.values():
            entry = {"id": peer.id, "app": list(peer.app) if peer.app else None, "name": peer.name,
                     "properties": peer.properties, "room": peer.room.name if peer.room else None,
                     "actorNr": peer.actor_nr, "scripted": peer.id in self.scripted}
            if peer.id in self.scripted:
                entry["received"] = self.scripted[peer.id]
            answer.append(entry)
        return answer

    def add_actor(self, body):
        _require_object(body)
        received = []
        peer = self.service.add_peer(received.append)
        self.scripted[peer.id] = received
        connect = {key: body[key] for key in ("appId", "appVersion", "region", "name", "properties") if key in body}
        requests = [dict(connect, op="connect")]
        if "room" in body:
            requests.append({"op": "joinRoom", "name": body["room"]})
        for request in requests:
            reply = self._request(peer, request)
            if reply["errorCode"] != rooms.OK:
                self.remove_actor(peer)
                raise ControlError(409, reply["errorMessage"])
        return {"id": peer.id, "actorNr": peer.actor_nr}

    def act(self, peer, body):
        _require_object(body)
        return self._request(peer, body) or {}

    def remove_actor(self, peer):
        self.service.remove_peer(peer)
        self.scripted.pop(peer.id, None)
        return {}

    def faults(self, body):
        return {"pending": self.server.faults.pending, "answerPings": self.server.answer_pings}

    def add_fault(self, body):
        _require_object(body)
        kind = body.get("type")
        if kind == "refuse":
            if body.get("operation") not in REFUSABLE or not isinstance(body.get("code"), int):
                raise ControlError(400, "refuse needs an operation of %s and a code" % (REFUSABLE,))
            self.server.faults.keep(body)
        elif kind == "delay":
            if not isinstance(body.get("ms"), int) or body["ms"] < 0:
                raise ControlError(400, "delay needs ms")
            self.server.faults.keep(body)
        elif kind == "pings":
            self.server.answer_pings = bool(body.get("answer", False))
        elif kind in ("drop", "close"):
            code = body.get("code", 1000)
            if kind == "close" and (not isinstance(code, int) or not 1000 <= code <= 4999):
                raise ControlError(400, "close needs a code from 1000 to 4999")
            return {"sockets": self.server.end_sockets(body.get("name"), code if kind == "close" else None,
                                                       str(body.get("reason", "")))}
        else:
            raise ControlError(400, "unknown fault type")
        return self.faults(None)

    def clear_faults(self, body):
        self.server.clear_faults()
        return self.faults(None)

    def _scripted(self, text):
        peer = self.service.peers.get(int(text)) if text.isdigit() else None
        if peer is None or peer.id not in self.scripted:
            raise ControlError(404, "no such scripted actor")
        return peer

    def _request(self, peer, request):
        """The reply to the scripted actor's request (None for raised events)."""
        received = self.scripted[peer.id]
        start = len(received)
        self.service.handle(peer, request)
        return next((message for message in received[start:] if "op" in message), None)


def _require_object(body):
    if not isinstance(body, dict):
        raise ControlError(400, "the body must be a JSON object")
