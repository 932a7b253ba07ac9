"""The game network interface: "POST /api/{gameId}" (encrypted) and "/api_dev/{gameId}" (plain) with the
request JSON in the form part "data", the package link "GET /api/{gameId}?data=", and the checks every request
passes: game, secret, JSON, action, session token and request counter."""
import json
import re

from . import achievements, levels, records, scores, social, users
from .crypto import DecryptError, decrypt, encrypt
from .errors import MESSAGES, PLAIN_STATUS, ApiError, Params
from .messages import Reply, form_parts

ACTIONS = {}
for _group in (users, social, scores, achievements, records, levels):
    ACTIONS.update(_group.ACTIONS)
ACTIONS["get_package"] = (None, False)  # only as the GET package link
REDACTED = ("credentials", "old_credentials", "new_credentials")
API_PATH = re.compile(r"^/(api|api_dev)/([^/]+)/?$")
DROP = object()  # close the connection without a reply


class Call:
    """One action call: the game, the checked session and the request's parameters and files."""

    def __init__(self, store, game, body, files, root):
        self.store, self.game, self.root = store, game, root
        self.params = Params(body)
        self.files = files
        self.token = None
        self.session_user = None

    @property
    def user(self):
        return self.session_user

    def require_user(self):
        if self.session_user is None:
            raise ApiError(100)
        return self.session_user

    def check_session(self):
        token = self.params.body.get("token")
        if not isinstance(token, str) or not token:
            raise ApiError(11)
        session = self.store.sessions.get(token)
        if session is None:
            raise ApiError(12)
        if session["game"] != self.game.id:
            raise ApiError(16)
        counter = self.params.integer("timestamp")
        if counter is None:
            raise ApiError(13)
        if counter < session["last_timestamp"]:
            raise ApiError(14)
        if counter == session["last_timestamp"]:
            raise ApiError(15)
        session["last_timestamp"] = counter
        self.token = token
        self.session_user = self.game.users.get(session["user"])

    def forget_user(self, user_id):
        """Removes a user and everything the user owns; the user's other sessions end."""
        game = self.game
        game.users.pop(user_id, None)
        for token in [t for t, s in self.store.sessions.items() if s["user"] == user_id and t != self.token]:
            del self.store.sessions[token]
        for table in (game.best, game.progress, game.user_records):
            for slot in [s for s in table if user_id in (s if isinstance(s, tuple) else (s,))]:
                del table[slot]
        game.scores[:] = [r for r in game.scores if r["user"] != user_id]
        game.friendships = {k: v for k, v in game.friendships.items() if user_id not in k}
        game.levels = {k: v for k, v in game.levels.items() if v["user"] != user_id}


def redact(body):
    if not isinstance(body, dict):
        return body
    return {k: ("***" if k in REDACTED and v is not None else v) for k, v in body.items()}


class GameNetworkApi:
    def __init__(self, store, faults):
        self.store = store
        self.faults = faults

    def handle(self, request, entry):
        """The reply to a request under /api/ or /api_dev/, DROP, or a (delay seconds, reply function) pair when
        a delay fault holds it back; a trickle fault sets the reply's byte_interval. Fills the request log entry."""
        match = API_PATH.match(request.path)
        if not match:
            return Reply(404, "not found")
        plain = match.group(1) == "api_dev"
        entry["plain"] = plain
        game = self.store.games.get(int(match.group(2))) if match.group(2).isdigit() else None
        entry["gameId"] = game.id if game else match.group(2)
        if request.method == "GET":
            return self._package(request, game, plain, entry)
        if request.method != "POST":
            return Reply(405, "method not allowed")
        parts = form_parts(request)
        entry["parts"] = {name: {"size": len(p["content"]), "filename": p["filename"],
                                 "contentType": p["contentType"],
                                 "text": p["content"].decode("utf-8", "replace") if p["filename"] is None else None}
                          for name, p in parts.items()}
        try:
            body = self._open(game, parts.get("data", {}).get("content"), plain)
        except ApiError as error:
            return self._plain_error(error, entry)
        entry["request"] = body
        action = body.get("action")
        entry["action"] = action if isinstance(action, str) else None
        fault = self.faults.take(action) if isinstance(action, str) else None
        if fault is not None:
            entry["fault"] = fault["fault"]
            if fault["fault"] not in ("delay", "trickle"):
                return self._fault_reply(fault, game, plain, entry)
        files = {name: p["content"] for name, p in parts.items() if p["filename"] is not None}
        reply = self._run(game, body, files, request.root, plain, entry)
        if fault is None:
            return reply
        if fault["fault"] == "trickle":
            reply.byte_interval = fault.get("intervalMs", 1000) / 1000.0
            return reply
        return (fault.get("delayMs", 1000) / 1000.0, reply)

    # --- steps ---------------------------------------------------------------------------------

    def _open(self, game, data, plain):
        """The request object of the form part "data"; 33, 1, 5, 34 or 10 when it cannot be had."""
        if game is None:
            raise ApiError(33)
        if plain and not game.development:
            raise ApiError(1)
        if not data:
            raise ApiError(5)
        try:
            text = data.decode("utf-8")
            if not plain:
                text = decrypt(text, game.secret)
        except (UnicodeDecodeError, DecryptError):
            raise ApiError(34) from None
        try:
            body = json.loads(text)
        except ValueError:
            raise ApiError(10) from None
        if not isinstance(body, dict):
            raise ApiError(10)
        return body

    def _run(self, game, body, files, root, plain, entry):
        action = body.get("action")
        call = Call(self.store, game, body, files, root)
        try:
            if not isinstance(action, str) or not action:
                raise ApiError(20)
            handler, needs_session = ACTIONS.get(action, (None, False))
            if handler is None:
                raise ApiError(21, action=action)
            if needs_session:
                try:
                    call.check_session()
                except ApiError as error:
                    if error.code in PLAIN_STATUS:
                        return self._plain_error(error, entry)
                    raise
            result = {"status": "success", "data": handler(call)}
        except ApiError as error:
            result = {"status": "error", "data": error.data}
        return self._sealed(result, game, plain, entry)

    def _sealed(self, result, game, plain, entry):
        entry["reply"] = result
        text = json.dumps(result, ensure_ascii=False)
        return Reply(200, text if plain else encrypt(text, game.secret))

    def _plain_error(self, error, entry, status=None):
        result = {"status": "error", "data": error.data}
        entry["reply"] = result
        return Reply(status or PLAIN_STATUS.get(error.code, 400), result)

    def _fault_reply(self, fault, game, plain, entry):
        kind = fault["fault"]
        if kind == "drop":
            return DROP
        if kind == "plain":
            return self._plain_error(_coded(fault), entry, fault.get("status"))
        if kind == "error":
            return self._sealed({"status": "error", "data": _coded(fault).data}, game, plain, entry)
        if kind == "status":
            return Reply(fault["status"], fault.get("body", ""))
        if kind == "empty":
            return Reply(200, b"")
        if kind == "reply":
            return self._sealed({"status": "success", "data": fault["data"]}, game, plain, entry)
        if kind == "undecryptable":
            return Reply(200, "U2FsdGVkX1" + "A" * 30 + "==" if not plain else "{\"status\": ")
        text = fault.get("text", "this is not JSON")  # notJson
        return Reply(200, text if plain else encrypt(text, game.secret))

    def _package(self, request, game, plain, entry):
        try:
            # A "+" of the Base64 text that was left unencoded reads as a space in a query.
            data = request.params.get("data", "")
            body = self._open(game, (data if plain else data.replace(" ", "+")).encode("utf-8"), plain)
        except ApiError as error:
            return self._plain_error(error, entry)
        entry["request"], entry["action"] = body, body.get("action")
        if body.get("action") != "get_package" or not isinstance(body.get("key"), str):
            return Reply(404, "no such package")
        name = game.packages.get(body["key"])
        if name is None:
            return Reply(404, "no such package")
        return Reply(302, b"", {"Location": "%s/packages/%s" % (request.root, name)})


def _coded(fault):
    """The error of a fault: its code with the fault's message, else the table's (placeholders left as they are)."""
    error = ApiError(5)
    error.code = fault["code"]
    error.message = fault.get("message") or MESSAGES.get(error.code, "error %d" % error.code)
    return error
