"""Achievements: "save_achievement", "get_achievements", "get_achievement_progress" and
"add_achievement_progress"."""
import json

from .errors import ApiError
from .views import time_text


def define(game, spec, now):
    """Adds or replaces a definition (also used by seeding); 170 when a social-network one lacks its texts."""
    key = spec.get("key")
    if not isinstance(key, str) or not key:
        raise ApiError(101, param="key")
    registered = bool(spec.get("registered_on_facebook", False))
    if registered and not (spec.get("points") and spec.get("name") and spec.get("description")):
        raise ApiError(170)
    game.achievements[key] = {"key": key, "name": spec.get("name") or "", "description": spec.get("description") or "",
                              "data": spec.get("data") or "", "icon": spec.get("icon"),
                              "points": int(spec.get("points") or 0), "target": max(1, int(spec.get("target") or 1)),
                              "registered_on_facebook": registered, "updated_at": now}
    return game.achievements[key]


def _definition_view(definition):
    return dict(definition, updated_at=time_text(definition["updated_at"]))


def _progress_view(game, user_id, key):
    progress = game.progress.get((user_id, key), {"counter": 0, "awarded_at": None})
    return {"achievement": _definition_view(game.achievements[key]), "counter": progress["counter"],
            "awarded_at": time_text(progress["awarded_at"])}


def save_achievement(call):
    p = call.params
    call.require_user()
    spec = {"key": p.text("key", required=True), "name": p.text("name"), "description": p.text("description"),
            "data": p.text("data"), "points": p.integer("points"), "target": p.integer("target"),
            "registered_on_facebook": p.flag("registered_on_facebook")}
    return _definition_view(define(call.game, spec, call.store.clock.now()))


def get_achievements(call):
    call.require_user()
    return [_definition_view(d) for d in call.game.achievements.values()]


def get_achievement_progress(call):
    me = call.require_user()["id"]
    return [_progress_view(call.game, me, key) for key in call.game.achievements]


def add_achievement_progress(call):
    p = call.params
    me = call.require_user()["id"]
    game = call.game
    key = p.text("key", required=True)
    if key not in game.achievements:
        raise ApiError(104, parameter="key", included_in=json.dumps(list(game.achievements)))
    amount = p.integer("amount", 1) or 1
    target = game.achievements[key]["target"]
    progress = game.progress.setdefault((me, key), {"counter": 0, "awarded_at": None})
    just_awarded = False
    if progress["awarded_at"] is None:
        progress["counter"] = min(target, progress["counter"] + amount)
        if progress["counter"] >= target:
            progress["awarded_at"] = call.store.clock.now()
            just_awarded = True
    return dict(_progress_view(game, me, key), just_awarded=just_awarded)


ACTIONS = {
    "save_achievement": (save_achievement, True), "get_achievements": (get_achievements, True),
    "get_achievement_progress": (get_achievement_progress, True),
    "add_achievement_progress": (add_achievement_progress, True),
}
