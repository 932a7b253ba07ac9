"""Key/value records per user ("get_user_data", "set_user_data") and per game ("get_data", "set_data", no token).
Each record has a version time ("updated_at"); a write must name the version it was based on
("client_updated_at"), else it is refused as a conflict (a differing version) or with 160 (none named)."""
from .clock import format_time, parse_time
from .errors import ApiError


def _records(call, per_user):
    if not per_user:
        return call.game.game_records, lambda key: key
    me = call.require_user()["id"]
    return call.game.user_records, lambda key: (me, key)


def write(records, slot, value, now):
    """Stores a value with a version time later than the record's last one (versions are whole seconds)."""
    held = records.get(slot)
    stamp = int(now)
    if held is not None and stamp <= held["updated_at"]:
        stamp = held["updated_at"] + 1
    records[slot] = {"value": value, "updated_at": stamp}
    return records[slot]


def _set(call, per_user):
    p = call.params
    key = p.text("key", required=True)
    value = p.text("value", required=True)
    client_updated_at = p.text("client_updated_at")
    records, slot = _records(call, per_user)
    held = records.get(slot(key))
    if held is not None:
        if client_updated_at is None:
            raise ApiError(160)
        if _version(client_updated_at) != held["updated_at"]:
            return {"key": key, "value": held["value"], "updated_at": format_time(held["updated_at"]),
                    "conflict": True, "client_value": value, "client_updated_at": client_updated_at}
    stored = write(records, slot(key), value, call.store.clock.now())
    return {"key": key, "value": stored["value"], "updated_at": format_time(stored["updated_at"]), "conflict": False}


def _version(text):
    try:
        return int(parse_time(text))
    except ValueError:
        return None


def _get(call, per_user):
    p = call.params
    keys = p.array("keys")
    if keys is None:
        keys = [p.text("key", required=True)]
    records, slot = _records(call, per_user)
    reply = {}
    for key in keys:
        held = records.get(slot(str(key)))
        reply[str(key)] = {"value": held["value"] if held else None,
                           "updated_at": format_time(held["updated_at"]) if held else None}
    return reply


ACTIONS = {
    "set_user_data": (lambda call: _set(call, True), True), "get_user_data": (lambda call: _get(call, True), True),
    "set_data": (lambda call: _set(call, False), False), "get_data": (lambda call: _get(call, False), False),
}
