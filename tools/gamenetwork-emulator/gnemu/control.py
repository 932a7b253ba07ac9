"""The control interface for tests, under /_emulator/ (JSON in and out):

    POST   reset     {"demo": true}   everything back to empty (games included), the clock to real time, no
                                      faults, the game network listener open; with "demo" the demo data again,
                                      with the demo game's id and secret of the start (as a fresh --demo start)
    POST   seed      {...}            add data (below); answers the new ids: {"games": [..], "users": {ref: id},
                                      "challenges": [..], "levels": [..]}
    GET    clock                      {"now": seconds, "iso": "2013-06-21T23:12:36Z"}
    POST   clock     {"now": seconds or ISO text} and/or {"advance": seconds}; a set clock stands still
    GET    faults                     the pending faults
    POST   faults    {"action": "submit_score", "count": 2, "fault": KIND, ...}   see faults.py for the kinds
    DELETE faults
    GET    requests[?raw=1]           the request log: method, path, gameId, plain, parts (name → size,
                                      filename, contentType, text), request (decrypted; credentials shown as
                                      "***" unless raw), action, fault, reply (decrypted), status,
                                      requestBytes, responseBytes, handlingMs
    DELETE requests
    POST   down      {"upAfterMs": n} the game network listener closes (clients see status 0); reopens on the
                                      same port after n ms when given
    POST   up                         reopens it

Seed (every list optional; "game" may be left out when there is one game; users are named by their "ref" or
their id):
    games:        {id, secret, development (default true: "/api_dev/" allowed), expiredOauthTokens: [..]}
    users:        {ref, game, deviceIds: [..], email, password, facebookId, oauthToken, screenName, data,
                   ranking, locale, platform, gender, firstName, lastName, blocked}
    friends:      {game, from, to, status: "confirmed" | "pending" (from asked to)}
    achievements: {game, key, target, points, name, description, data, registered_on_facebook}
    scores:       {game, user, key, value, data, sortOrder, at (seconds or ISO; default now)}
    challenges:   {game, challenger, challenged, key, state, challengerScore, challengedScore}
    messages:     {game, from, to: [..], type, message: {..}, at, read}
    levels:       {game, user, name, description, data, fields, at, times_played, ...}
    records:      {game, user (absent: the game's records), key, value, updatedAt}
    packages:     {game, key, content (text) or contentBase64}
"""
import base64
import threading

from emulatorcommon import FaultControl, control_action

from . import achievements as achievement_actions
from . import demo
from .clock import format_time, parse_time
from .errors import ApiError
from .faults import FaultError
from .levels import new_level
from .messages import Reply
from .records import write
from .store import SeedError
from .views import value_text

PREFIX = "/_emulator/"


class Control(FaultControl):
    reply = Reply

    def __init__(self, emulator):
        self.emulator = emulator

    def handle(self, request):
        name = request.path[len(PREFIX):].strip("/")
        action = control_action(self, request.method, name, [("POST", "down", "down"), ("POST", "up", "up")])
        if action is None:
            return Reply(404, {"error": "no control action %s %s" % (request.method, name)})
        try:
            body = request.json() if request.method == "POST" else dict(request.params)
            return action(body or {})
        except (ValueError, KeyError, TypeError, SeedError, FaultError, ApiError, OSError) as error:
            return Reply(400, {"error": "%s: %s" % (type(error).__name__, error)})

    def reset(self, body):
        self.emulator.reset()
        self.emulator.listener.open()
        if body.get("demo"):
            if self.emulator.demo is None:
                return Reply(400, {"error": "the emulator was started without --demo"})
            demo.seed(Seeder(self.emulator.store), self.emulator.demo)
        return Reply(200, {})

    def clock(self, body):
        now = self.emulator.clock.now()
        return Reply(200, {"now": now, "iso": format_time(now)})

    def set_clock(self, body):
        if "now" in body:
            self.emulator.clock.set_ms(parse_time(body["now"]) * 1000)
        if "advance" in body:
            self.emulator.clock.advance_ms(float(body["advance"]) * 1000)
        return self.clock(body)

    def requests(self, body):
        return Reply(200, self.emulator.log(raw=str(body.get("raw", "")).lower() in ("1", "true")))

    def clear_requests(self, body):
        self.emulator.request_log.clear()
        return Reply(204)

    def down(self, body):
        listener = self.emulator.listener
        listener.close()
        if body.get("upAfterMs") is not None:
            timer = threading.Timer(float(body["upAfterMs"]) / 1000.0, listener.open)
            timer.daemon = True
            timer.start()
        return Reply(200, {"up": False})

    def up(self, body):
        self.emulator.listener.open()
        return Reply(200, {"up": True})

    # --- seeding --------------------------------------------------------------------------------

    def seed(self, body):
        return Reply(200, Seeder(self.emulator.store).run(body))


class Seeder:
    def __init__(self, store):
        self.store = store
        self.refs = {}

    def run(self, body):
        store = self.store
        games = [store.add_game(spec).id for spec in body.get("games", [])]
        for spec in body.get("users", []):
            self._user(spec)
        for spec in body.get("friends", []):
            game = store.game(spec.get("game"))
            game.friendships[(self._ref(game, spec["from"]), self._ref(game, spec["to"]))] = \
                spec.get("status", "confirmed")
        for spec in body.get("achievements", []):
            game = store.game(spec.get("game"))
            achievement_actions.define(game, spec, store.clock.now())
        for spec in body.get("scores", []):
            self._score(spec)
        challenges = [self._challenge(spec) for spec in body.get("challenges", [])]
        for spec in body.get("messages", []):
            self._message(spec)
        levels = [self._level(spec) for spec in body.get("levels", [])]
        for spec in body.get("records", []):
            game = store.game(spec.get("game"))
            records, slot = ((game.user_records, (self._ref(game, spec["user"]), spec["key"])) if spec.get("user")
                             else (game.game_records, spec["key"]))
            write(records, slot, spec["value"], self._at(spec.get("updatedAt")))
        for spec in body.get("packages", []):
            game = store.game(spec.get("game"))
            content = (base64.b64decode(spec["contentBase64"]) if "contentBase64" in spec
                       else spec["content"].encode("utf-8"))
            game.packages[spec["key"]] = store.save_file(content)
        return {"games": games, "users": dict(self.refs), "challenges": challenges, "levels": levels}

    def _at(self, value):
        return parse_time(value) if value is not None else self.store.clock.now()

    def _ref(self, game, ref):
        user_id = self.refs.get(ref, ref)
        if user_id not in game.users:
            raise SeedError("unknown user %r" % (ref,))
        return user_id

    def _user(self, spec):
        store = self.store
        game = store.game(spec.get("game"))
        user = store.new_user(game, screen_name=spec.get("screenName", ""), data=spec.get("data", ""),
                              ranking=int(spec.get("ranking", 0)), locale=spec.get("locale", ""),
                              platform=spec.get("platform", ""), gender=spec.get("gender", ""),
                              facebook_id=spec.get("facebookId", ""), oauth_token=spec.get("oauthToken", ""),
                              first_name=spec.get("firstName", ""), last_name=spec.get("lastName", ""),
                              email=(spec.get("email") or "").lower(), blocked=bool(spec.get("blocked")))
        if spec.get("password"):
            store.set_password(user, spec["password"])
        for device_id in spec.get("deviceIds", []):
            store.link_device(game, device_id, user, own=not (user["email"] or user["facebook_id"]))
        self.refs[spec.get("ref", str(user["id"]))] = user["id"]

    def _score(self, spec):
        game = self.store.game(spec.get("game"))
        user, key, value, at = self._ref(game, spec["user"]), spec["key"], float(spec["value"]), self._at(spec.get("at"))
        board = game.scoreboards.setdefault(key, {"key": key, "sort_order": spec.get("sortOrder", "highest_is_best"),
                                                  "use_for_facebook": False})
        game.scores.append({"board": key, "user": user, "value": value, "data": spec.get("data"), "created_at": at})
        held = game.best.get((key, user))
        better = held is None or (value > held["value"] if board["sort_order"] == "highest_is_best"
                                  else value < held["value"])
        if better:
            game.best[(key, user)] = {"value": value, "data": spec.get("data"), "updated_at": at}

    def _challenge(self, spec):
        game, now = self.store.game(spec.get("game")), self.store.clock.now()

        def score(value):
            return None if value is None else {"value": value_text(value), "change": 0, "data": None,
                                               "created_at": format_time(now)}

        challenge = {"id": self.store.next_id(), "state": spec.get("state", "pending"),
                     "challenger": self._ref(game, spec["challenger"]),
                     "challenged": self._ref(game, spec["challenged"]) if spec.get("challenged") else None,
                     "board": spec.get("key"), "challenger_score": score(spec.get("challengerScore")),
                     "challenged_score": score(spec.get("challengedScore")), "winner": None, "updated_at": now}
        game.challenges[challenge["id"]] = challenge
        return challenge["id"]

    def _message(self, spec):
        game = self.store.game(spec.get("game"))
        receivers = [self._ref(game, r) for r in spec.get("to", [])]
        game.messages.append({"id": self.store.next_id(), "type": spec.get("type", "text"),
                              "sender": self._ref(game, spec["from"]), "receivers": receivers,
                              "data": dict(spec.get("message", {})),
                              "read_by": set(receivers) if spec.get("read") else set(),
                              "created_at": self._at(spec.get("at"))})

    def _level(self, spec):
        game = self.store.game(spec.get("game"))
        fields = {k: v for k, v in spec.items() if k not in ("game", "user", "at")}
        at = self._at(spec.get("at"))
        return new_level(game, self._ref(game, spec["user"]), fields, at, self.store.next_id())["id"]
