"""Shared levels: "save_level", "get_levels", "get_user_levels", "get_user_best_levels", "get_level",
"play_level", "download_level", "rate_level" and "delete_level"."""

from .errors import ApiError
from .scores import HOUR
from .views import friendship_status, listing, time_text, user_view

ORDERS = ("created_at", "average_quality", "average_difficulty", "times_favored", "times_played")
FILTERS = ("created_by_user", "created_by_friends")
LEVELS_PER_PAGE = 30
_COUNTERS = ("times_quality_rated", "times_difficulty_rated", "times_favored", "times_downloaded", "times_played")


def new_level(game, user_id, fields, now, level_id):
    level = {"id": level_id, "game_id": game.id, "user": user_id, "name": "", "description": "", "data": "",
             "fields": {}, "picture_id": None, "average_quality": 0, "average_difficulty": 0,
             "created_at": now, "updated_at": now}
    level.update({name: 0 for name in _COUNTERS})
    level.update(fields)
    game.levels[level_id] = level
    return level


def _view(call, level):
    me = call.user["id"] if call.user else None
    owner = call.game.users.get(level["user"])
    view = {k: v for k, v in level.items() if k != "user"}
    view.update(created_at=time_text(level["created_at"]), updated_at=time_text(level["updated_at"]))
    view["user"] = {k: v for k, v in (user_view(call, owner) or {}).items()
                    if k in ("id", "name", "picture_id", "facebook_id", "first_name", "last_name",
                             "profile_picture", "platform")}
    rating = call.game.ratings.get((level["id"], me))
    if rating is not None:
        view["rating"] = dict(rating)
    return view


def _level(call, owned=False):
    level_id = call.params.integer("level_id", required=True)
    level = call.game.levels.get(level_id)
    if level is None:
        raise ApiError(120, level_id=level_id)
    user = call.require_user()
    if owned and level["user"] != user["id"]:
        raise ApiError(121, level_id=level_id, username=user["screen_name"] or "Player %d" % user["id"])
    return level


def save_level(call):
    p = call.params
    me = call.require_user()["id"]
    changes = {}
    for name in ("name", "description", "data"):
        if p.has(name):
            changes[name] = p.text(name)
    if p.has("fields"):
        fields = p.obj("fields")
        if not all(isinstance(v, str) for v in fields.values()):
            raise ApiError(102, type="String", param_type="Hash", param="fields")
        changes["fields"] = fields
    if "picture_id" in p.body:
        changes["picture_id"] = p.integer("picture_id")
    now = call.store.clock.now()
    if p.has("level_id"):
        level = _level(call, owned=True)
        level.update(changes, updated_at=now)
    else:
        level = new_level(call.game, me, changes, now, call.store.next_id())
    return _view(call, level)


def _matching(call, levels):
    p = call.params
    fields = p.obj("fields", {})
    hours = p.time_limit()
    now = call.store.clock.now()
    return [lv for lv in levels
            if all(lv["fields"].get(k) == v for k, v in fields.items())
            and (hours is None or lv["created_at"] > now - hours * HOUR)]


def _level_list(call, levels):
    p = call.params
    order = p.text("order", "created_at", choices=ORDERS)
    page, per_page = p.page(LEVELS_PER_PAGE)
    found = sorted(_matching(call, levels), key=lambda lv: (lv[order], lv["id"]), reverse=True)
    return listing("levels", [_view(call, lv) for lv in found], page, per_page)


def get_levels(call):
    call.require_user()
    return _level_list(call, call.game.levels.values())


def get_user_levels(call):
    me = call.require_user()["id"]
    filters = call.params.array("filters", ["created_by_user"])
    for name in filters:
        if name not in FILTERS:
            raise ApiError(122, filter=name)
    game = call.game
    authors = set()
    if "created_by_user" in filters:
        authors.add(me)
    if "created_by_friends" in filters:
        authors |= {u for u in game.users if friendship_status(game, me, u) == "confirmed"}
    return _level_list(call, [lv for lv in game.levels.values() if lv["user"] in authors])


def get_user_best_levels(call):
    me = call.require_user()["id"]
    mine = _matching(call, [lv for lv in call.game.levels.values() if lv["user"] == me])

    def best(field):
        top = max(mine, key=lambda lv: (lv[field], lv["id"]), default=None)
        return _view(call, top) if top is not None and top[field] else None

    return {"best_quality": best("average_quality"), "most_downloaded": best("times_downloaded"),
            "most_played": best("times_played"), "most_favored": best("times_favored")}


def get_level(call):
    return _view(call, _level(call))


def _rating(call, level):
    return call.game.ratings.setdefault((level["id"], call.user["id"]),
                                        {"difficulty": None, "quality": None, "favored": False, "times_played": 0})


def play_level(call):
    level = _level(call)
    level["times_played"] += 1
    _rating(call, level)["times_played"] += 1
    return _view(call, level)


def download_level(call):
    level = _level(call)
    level["times_downloaded"] += 1
    return _view(call, level)


def _average(call, level, name):
    values = [r[name] for (lv, _), r in call.game.ratings.items() if lv == level["id"] and r[name] is not None]
    return (sum(values) / len(values) if values else 0), len(values)


def rate_level(call):
    p = call.params
    level = _level(call)
    rating = _rating(call, level)
    if p.has("quality"):
        rating["quality"] = p.integer("quality")
    if p.has("difficulty"):
        rating["difficulty"] = p.integer("difficulty")
    if p.has("favored"):
        rating["favored"] = p.flag("favored")
    level["average_quality"], level["times_quality_rated"] = _average(call, level, "quality")
    level["average_difficulty"], level["times_difficulty_rated"] = _average(call, level, "difficulty")
    level["times_favored"] = sum(1 for (lv, _), r in call.game.ratings.items() if lv == level["id"] and r["favored"])
    return _view(call, level)


def delete_level(call):
    level = _level(call, owned=True)
    del call.game.levels[level["id"]]
    for slot in [slot for slot in call.game.ratings if slot[0] == level["id"]]:
        del call.game.ratings[slot]
    return True


ACTIONS = {
    "save_level": (save_level, True), "get_levels": (get_levels, True), "get_user_levels": (get_user_levels, True),
    "get_user_best_levels": (get_user_best_levels, True), "get_level": (get_level, True),
    "play_level": (play_level, True), "download_level": (download_level, True), "rate_level": (rate_level, True),
    "delete_level": (delete_level, True),
}

