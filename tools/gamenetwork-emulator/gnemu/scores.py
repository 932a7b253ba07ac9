"""Scoreboards and challenges: "submit_score", "add_score", "get_user_scores", "get_scores",
"get_score_history", "get_scoreboards", "create_challenge", "accept_challenge", "get_challenges" and
"get_user_challenges". Ranks ("pos") are 0-based; values go out as decimal text."""
from .errors import ApiError
from .views import friendship_status, listing, time_text, user_view, value_text

SORT_ORDERS = ("highest_is_best", "lowest_is_best")
CHALLENGE_STATES = ("created", "public", "pending", "accepted", "completed")
CHALLENGE_FILTERS = ("as_challenger", "as_challenged")
SCORES_PER_PAGE = 30
HOUR = 3600


def _sort_order(sort_order):
    if sort_order is not None and sort_order not in SORT_ORDERS:
        raise ApiError(130, sort_order=sort_order)
    return sort_order


def _board(call, key, sort_order=None, use_for_facebook=None):
    _sort_order(sort_order)
    board = call.game.scoreboards.get(key)
    if board is None:
        board = {"key": key, "sort_order": sort_order or SORT_ORDERS[0], "use_for_facebook": bool(use_for_facebook)}
        call.game.scoreboards[key] = board
    return board


def _better(board, a, b):
    return a > b if board["sort_order"] == "highest_is_best" else a < b


def _standings(call, board, hours=None, only=None):
    """[(user id, {value, data, updated_at})] best first; within a time window the best report in it."""
    game, now = call.game, call.store.clock.now()
    best = {}
    if hours is None:
        best = {user: entry for (key, user), entry in game.best.items() if key == board["key"]}
    else:
        for report in game.scores:
            if report["board"] == board["key"] and report["created_at"] > now - hours * HOUR:
                held = best.get(report["user"])
                if held is None or _better(board, report["value"], held["value"]):
                    best[report["user"]] = {"value": report["value"], "data": report["data"],
                                            "updated_at": report["created_at"]}
    rows = [(user, entry) for user, entry in best.items()
            if user in game.users and not game.users[user]["blocked"] and (only is None or user in only)]
    sign = -1 if board["sort_order"] == "highest_is_best" else 1
    rows.sort(key=lambda row: (sign * row[1]["value"], row[1]["updated_at"], row[0]))
    return rows


def _pos(rows, user_id):
    return next((i for i, (user, _) in enumerate(rows) if user == user_id), -1)


def _friend_ids(call, me):
    return {u for u in call.game.users if u == me or friendship_status(call.game, me, u) == "confirmed"}


def _report(call, board, value, data, relative):
    game, now, me = call.game, call.store.clock.now(), call.user["id"]
    before = _standings(call, board)
    old_pos = _pos(before, me)
    held = game.best.get((board["key"], me))
    new_value = (held["value"] if held else 0) + value if relative else value
    game.scores.append({"board": board["key"], "user": me, "value": new_value, "data": data, "created_at": now})
    changed = held is None or relative or _better(board, new_value, held["value"])
    if changed:
        game.best[(board["key"], me)] = {"value": new_value, "data": data, "updated_at": now}
    entry = game.best[(board["key"], me)]
    pos = _pos(_standings(call, board), me)
    return {"value": value_text(entry["value"]), "value_change": (new_value - held["value"] if held else new_value)
            if changed else 0, "pos": pos, "pos_change": old_pos - pos if old_pos >= 0 else -1,
            "changed": changed, "updated_at": time_text(entry["updated_at"]), "data": entry["data"]}


def _with_challenges(call, reply, board, value):
    ids = call.params.array("challenge_ids")
    if ids is not None:
        reply["challenges"] = [_challenge_view(call, c) for c in _score_challenges(call, ids, board, value)]
    return reply


def submit_score(call):
    p = call.params
    call.require_user()
    value = p.number("value", required=True)
    board = _board(call, p.text("key", required=True), p.text("sort_order"), p.flag("use_for_facebook"))
    return _with_challenges(call, _report(call, board, value, p.text("data"), False), board, value)


def add_score(call):
    p = call.params
    call.require_user()
    value = p.number("value", required=True)
    board = _board(call, p.text("key", required=True))
    return _with_challenges(call, _report(call, board, value, p.text("data"), True), board, value)


def _user_entry(call, board, hours=None, only=None):
    rows = _standings(call, board, hours, only)
    pos = _pos(rows, call.user["id"])
    entry = rows[pos][1] if pos >= 0 else None
    return rows, pos, entry


def get_user_scores(call):
    p = call.params
    call.require_user()
    keys = p.array("keys")
    hours = p.time_limit()
    only = _friend_ids(call, call.user["id"]) if p.flag("friends_only") else None
    reply = {}
    for key in (keys if keys is not None else list(call.game.scoreboards)):
        board = call.game.scoreboards.get(str(key))
        if board is None:
            continue
        rows, pos, entry = _user_entry(call, board, hours, only)
        if entry is not None:
            reply[board["key"]] = {"value": value_text(entry["value"]), "pos": pos, "total_scores": len(rows),
                                   "data": entry["data"], "updated_at": time_text(entry["updated_at"])}
    return reply


def _score_user(call, user, me):
    """The user of a score entry: friendship is marked by "is_friend", without a "status"."""
    view = user_view(call, user, me)
    view["is_friend"] = view.pop("status") == "confirmed"
    return view


def get_scores(call):
    p = call.params
    me = call.require_user()["id"]
    key, sort_order = p.text("key", required=True), _sort_order(p.text("sort_order"))
    # Reading a scoreboard nobody reported to yet gives an empty list; only reports make boards.
    board = call.game.scoreboards.get(key) or {"key": key, "sort_order": sort_order or SORT_ORDERS[0]}
    page, per_page = p.page(SCORES_PER_PAGE)
    only = _friend_ids(call, me) if p.flag("friends_only") else None
    rows, pos, entry = _user_entry(call, board, p.time_limit(), only)
    scores = [{"user": _score_user(call, call.game.users[user], me), "value": value_text(e["value"]),
               "data": e["data"], "updated_at": time_text(e["updated_at"]), "pos": i}
              for i, (user, e) in enumerate(rows)]
    return listing("scores", scores, page, per_page, pos=pos,
                   value=value_text(entry["value"]) if entry else None, data=entry["data"] if entry else None)


def get_score_history(call):
    p = call.params
    me = call.require_user()["id"]
    key = p.text("key", required=True)
    page, per_page = p.page(SCORES_PER_PAGE)
    history = [{"value": value_text(r["value"]), "data": r["data"], "created_at": time_text(r["created_at"])}
               for r in reversed(call.game.scores) if r["board"] == key and r["user"] == me]
    return listing("scores", history, page, per_page)


def get_scoreboards(call):
    call.require_user()
    keys = call.params.array("keys")
    boards = call.game.scoreboards
    return [dict(boards[k], total_scores=len(_standings(call, boards[k])))
            for k in (keys if keys is not None else list(boards)) if k in boards]


# --- challenges ----------------------------------------------------------------------------------

def _challenge_view(call, challenge):
    users = call.game.users
    board = call.game.scoreboards.get(challenge["board"]) if challenge["board"] else None
    return {"id": challenge["id"], "state": challenge["state"], "updated_at": time_text(challenge["updated_at"]),
            "challenger": user_view(call, users.get(challenge["challenger"]), call.user["id"]),
            "challenged": user_view(call, users.get(challenge["challenged"]), call.user["id"])
            if challenge["challenged"] else None,
            "scoreboard": {"key": board["key"], "sort_order": board["sort_order"]} if board else None,
            "challenger_score": challenge["challenger_score"], "challenged_score": challenge["challenged_score"],
            "winner": user_view(call, users.get(challenge["winner"]), call.user["id"]) if challenge["winner"] else None}


def _score_entry(call, value, data):
    return {"value": value_text(value), "change": 0, "data": data, "created_at": time_text(call.store.clock.now())}


def _score_challenges(call, ids, board, value):
    """Puts a reported score into the listed challenges it answers; returns those challenges."""
    me, now, found = call.user["id"], call.store.clock.now(), []
    for challenge_id in ids:
        challenge = call.game.challenges.get(challenge_id if isinstance(challenge_id, int) else
                                             int(challenge_id) if str(challenge_id).isdigit() else None)
        if challenge is None:
            raise ApiError(140, challenge_id=challenge_id)
        data = call.params.text("data")
        if challenge["challenger"] == me and challenge["state"] == "created":
            challenge.update(board=board["key"], challenger_score=_score_entry(call, value, data),
                             state="pending" if challenge["challenged"] else "public", updated_at=now)
        elif challenge["challenged"] == me and challenge["state"] == "accepted" \
                and challenge["board"] == board["key"]:
            challenge.update(challenged_score=_score_entry(call, value, data), state="completed", updated_at=now)
            theirs = float(challenge["challenger_score"]["value"])
            winner = me if _better(board, value, theirs) else challenge["challenger"]
            challenge["winner"] = None if value == theirs else winner
        found.append(challenge)
    return found


def create_challenge(call):
    me = call.require_user()["id"]
    challenged = call.params.integer("challenged_id")
    if challenged == me:
        raise ApiError(143)
    if challenged is not None and challenged not in call.game.users:
        raise ApiError(144)
    challenge = {"id": call.store.next_id(), "state": "created", "challenger": me, "challenged": challenged,
                 "board": None, "challenger_score": None, "challenged_score": None, "winner": None,
                 "updated_at": call.store.clock.now()}
    call.game.challenges[challenge["id"]] = challenge
    return _challenge_view(call, challenge)


def accept_challenge(call):
    me = call.require_user()["id"]
    challenge_id = call.params.integer("challenge_id", required=True)
    challenge = call.game.challenges.get(challenge_id)
    if challenge is None:
        raise ApiError(140, challenge_id=challenge_id)
    if challenge["state"] not in ("pending", "public"):
        raise ApiError(141, challenge_id=challenge_id)
    if challenge["state"] == "pending" and challenge["challenged"] != me:
        raise ApiError(142, user_id=me, challenge_id=challenge_id)
    if challenge["challenger"] == me:
        raise ApiError(143)
    challenge.update(challenged=me, state="accepted", updated_at=call.store.clock.now())
    return _challenge_view(call, challenge)


def _challenge_list(call, keep):
    page, per_page = call.params.page(SCORES_PER_PAGE)
    found = sorted((c for c in call.game.challenges.values() if keep(c)), key=lambda c: -c["id"])
    return listing("challenges", [_challenge_view(call, c) for c in found], page, per_page)


def get_challenges(call):
    p = call.params
    call.require_user()
    state = p.text("state", "public", choices=CHALLENGE_STATES)
    excluded = p.integer("exclude_challenger_id")
    return _challenge_list(call, lambda c: c["state"] == state and c["challenger"] != excluded)


def get_user_challenges(call):
    p = call.params
    me = call.require_user()["id"]
    kind = p.text("filter", choices=CHALLENGE_FILTERS)
    state = p.text("state", choices=CHALLENGE_STATES)
    roles = {"as_challenger": ("challenger",), "as_challenged": ("challenged",)}.get(kind,
                                                                                   ("challenger", "challenged"))
    return _challenge_list(call, lambda c: any(c[r] == me for r in roles) and (state is None or c["state"] == state))


ACTIONS = {
    "submit_score": (submit_score, True), "add_score": (add_score, True), "get_user_scores": (get_user_scores, True),
    "get_scores": (get_scores, True), "get_score_history": (get_score_history, True),
    "get_scoreboards": (get_scoreboards, True), "create_challenge": (create_challenge, True),
    "accept_challenge": (accept_challenge, True), "get_challenges": (get_challenges, True),
    "get_user_challenges": (get_user_challenges, True),
}
