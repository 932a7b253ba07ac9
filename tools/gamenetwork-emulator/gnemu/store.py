"""The emulator's data: games with their users, devices, sessions, scores, challenges, achievements, messages,
levels, key/value records, pictures and packages. Passwords are kept only as salted PBKDF2 hashes."""
import hashlib
import hmac
import itertools
import os
import re
import secrets
import threading

PBKDF2_ROUNDS = 20000
EMAIL_RE = re.compile(r"^[^@\s]+@[^@\s]+\.[^@\s]+$")


class SeedError(ValueError):
    pass


def hash_password(password):
    salt = os.urandom(16)
    return salt, hashlib.pbkdf2_hmac("sha256", password.encode("utf-8"), salt, PBKDF2_ROUNDS)


def password_matches(stored, password):
    salt, digest = stored
    return hmac.compare_digest(digest, hashlib.pbkdf2_hmac("sha256", password.encode("utf-8"), salt, PBKDF2_ROUNDS))


class Game:
    """Everything one game keeps at the server."""

    def __init__(self, game_id, secret, development=True):
        self.id = game_id
        self.secret = secret
        self.development = development
        self.users = {}           # id → user
        self.devices = {}         # device id → {"own": user id, "current": user id}
        self.friendships = {}     # (sender id, receiver id) → "pending" | "confirmed"
        self.scoreboards = {}     # key → {key, sort_order, use_for_facebook}
        self.scores = []          # every report: {board, user, value, data, created_at}
        self.best = {}            # (board, user) → {value, data, updated_at}
        self.challenges = {}
        self.achievements = {}    # key → definition
        self.progress = {}        # (user, key) → {counter, awarded_at}
        self.messages = []
        self.levels = {}
        self.ratings = {}         # (level, user) → {quality, difficulty, favored, times_played}
        self.user_records = {}    # (user, key) → {value, updated_at}
        self.game_records = {}    # key → {value, updated_at}
        self.packages = {}        # key → stored file name
        self.expired_oauth_tokens = set()


class Store:
    def __init__(self, clock, files_dir):
        self.clock = clock
        self.files_dir = files_dir
        self.lock = threading.RLock()
        self.clear()

    def clear(self):
        self.games = {}
        self.sessions = {}        # token → {game, user, last_timestamp}
        self.pictures = {}        # key → {id, file, game}
        self._ids = itertools.count(1)
        for name in os.listdir(self.files_dir):
            path = os.path.join(self.files_dir, name)
            if os.path.isfile(path) and not os.path.islink(path):
                os.remove(path)

    def next_id(self):
        return next(self._ids)

    # --- files -------------------------------------------------------------------------------

    def save_file(self, content):
        """Stores bytes under a generated name in the emulator's own folder; returns the name."""
        name = secrets.token_hex(12)
        with open(os.path.join(self.files_dir, name), "wb") as handle:
            handle.write(content)
        return name

    def read_file(self, name):
        if not re.fullmatch(r"[0-9a-f]{24}", name or ""):
            return None
        path = os.path.join(self.files_dir, name)
        if not os.path.isfile(path) or os.path.islink(path):
            return None
        with open(path, "rb") as handle:
            return handle.read()

    # --- games, users and sessions -----------------------------------------------------------

    def add_game(self, spec):
        game_id, secret = spec.get("id"), spec.get("secret")
        if not isinstance(game_id, int) or isinstance(game_id, bool) or game_id <= 0:
            raise SeedError("a game needs a positive numeric id")
        if not isinstance(secret, str) or not secret:
            raise SeedError("a game needs a secret")
        game = Game(game_id, secret, bool(spec.get("development", True)))
        game.expired_oauth_tokens = set(spec.get("expiredOauthTokens", []))
        self.games[game_id] = game
        return game

    def game(self, game_id):
        if game_id is None and len(self.games) == 1:
            return next(iter(self.games.values()))
        game = self.games.get(game_id)
        if game is None:
            raise SeedError("unknown game %r" % (game_id,))
        return game

    def new_user(self, game, **fields):
        user = {"id": self.next_id(), "screen_name": "", "data": "", "ranking": 0, "platform": "", "gender": "",
                "locale": "", "facebook_id": "", "oauth_token": "", "first_name": "", "last_name": "", "name": "",
                "picture_id": None, "blocked": False, "email": "", "password": None,
                "created_at": self.clock.now()}
        user.update(fields)
        game.users[user["id"]] = user
        return user

    def set_password(self, user, password):
        user["password"] = hash_password(password)

    def link_device(self, game, device_id, user, own=False):
        entry = game.devices.setdefault(device_id, {"own": user["id"], "current": user["id"]})
        entry["current"] = user["id"]
        if own:
            entry["own"] = user["id"]

    def open_session(self, game, user):
        token = secrets.token_hex(16)
        self.sessions[token] = {"game": game.id, "user": user["id"], "last_timestamp": 0}
        return token

    def user_by(self, game, field, value):
        return next((u for u in game.users.values() if value and u.get(field) == value), None)
