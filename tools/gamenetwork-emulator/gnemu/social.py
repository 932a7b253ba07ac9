"""Friends, user search and messages: "get_friend_count", "get_friends", "search_user", "send_message",
"inbox", "get_messages" and "mark_messages_read". Friendship is made of messages."""
import json
import secrets

from .errors import ApiError
from .views import friendship_status, listing, time_text, user_view

MESSAGE_TYPES = ("friend_request", "friend_response", "unfriend", "invite", "invite_response", "game_finished",
                 "text")
FRIENDS_PER_PAGE = 100
SEARCH_PER_PAGE = 30


def _friends(call, me, include_unconfirmed):
    game = call.game
    wanted = ("confirmed", "pending", "requested") if include_unconfirmed else ("confirmed",)
    found = [u for u in game.users.values() if friendship_status(game, me, u["id"]) in wanted]
    return [user_view(call, u, me) for u in sorted(found, key=lambda u: u["id"])]


def get_friend_count(call):
    return {"count": len(_friends(call, call.require_user()["id"], False))}


def get_friends(call):
    me = call.require_user()["id"]
    page, per_page = call.params.page(FRIENDS_PER_PAGE)
    return listing("friends", _friends(call, me, call.params.flag("include_unconfirmed")), page, per_page)


def _filter_of(query):
    """The text of a filter query (a JSON object text {"filter": text}, sent as a JSON string), else None."""
    try:
        inner = json.loads(query)
        wanted = json.loads(inner) if isinstance(inner, str) else None
    except ValueError:
        return None
    return wanted.get("filter") if isinstance(wanted, dict) and isinstance(wanted.get("filter"), str) else None


def search_user(call):
    """A plain query matches names and ids; a filter query matches names and custom data."""
    p = call.params
    me = call.require_user()["id"]
    raw = p.text("query", required=True)
    wanted = _filter_of(raw)
    query = (raw if wanted is None else wanted).strip().lower()
    page, per_page = p.page(SEARCH_PER_PAGE)
    found = [u for u in sorted(call.game.users.values(), key=lambda u: u["id"])
             if u["id"] != me and not u["blocked"] and query
             and (query in (u["screen_name"] or "").lower()
                  or query in ("%s %s" % (u["first_name"], u["last_name"])).lower()
                  or (query == str(u["id"]) if wanted is None else query in (u.get("data") or "").lower()))]
    views = []
    for pos, user in enumerate(found):
        view = user_view(call, user, me)
        view["pos"] = pos
        views.append(view)
    return listing("friends", views, page, per_page)


def _message_view(call, message, me):
    other = message["sender"] if message["sender"] != me else (message["receivers"] or [None])[0]
    read = me in message["read_by"] or message["sender"] == me
    return {"id": message["id"], "type": message["type"], "sent_by_me": message["sender"] == me,
            "user": user_view(call, call.game.users.get(other), me) if other else None,
            "data": message["data"], "read": read, "status": "read" if read else "unread",
            "timestamp": time_text(message["created_at"])}


def _befriend(game, sender, receiver, kind):
    if kind == "friend_request" and game.friendships.get((receiver, sender)) != "confirmed":
        game.friendships[(sender, receiver)] = "pending"
    elif kind == "friend_response" and game.friendships.get((receiver, sender)) == "pending":
        game.friendships[(receiver, sender)] = "confirmed"
    elif kind == "unfriend":
        game.friendships.pop((sender, receiver), None)
        game.friendships.pop((receiver, sender), None)


def send_message(call):
    p = call.params
    sender = call.require_user()["id"]
    kind = p.text("type", required=True, choices=MESSAGE_TYPES)
    receivers = p.array("receiver", [])
    body = dict(p.obj("message", {}))
    game = call.game
    ids = []
    for receiver in receivers:
        if isinstance(receiver, str) and receiver.isdigit():
            receiver = int(receiver)
        if not isinstance(receiver, int) or isinstance(receiver, bool):
            raise ApiError(102, type="Integer", param_type=type(receiver).__name__, param="receiver")
        if receiver not in game.users:
            raise ApiError(104, parameter="receiver", included_in="the ids of the game's users")
        ids.append(receiver)
    if not ids and kind != "game_finished":
        raise ApiError(151, param="receiver")
    if kind == "invite" and not body.get("room"):
        body["room"] = "room-" + secrets.token_hex(6)
    if kind == "game_finished":
        for message in game.messages:
            if message["type"] == "invite" and message["data"].get("room") == body.get("room"):
                message["data"]["closed"] = True
    for receiver in ids:
        _befriend(game, sender, receiver, kind)
    message = {"id": call.store.next_id(), "type": kind, "sender": sender, "receivers": ids, "data": body,
               "read_by": set(), "created_at": call.store.clock.now()}
    game.messages.append(message)
    reply = _message_view(call, message, sender)
    reply["receiver"] = ids
    return reply


def _mine(call, me):
    return [m for m in call.game.messages if m["sender"] == me or me in m["receivers"]]


def inbox(call):
    """One conversation per chat partner, in the order of the partners' ids: newest first is the client's job."""
    me = call.require_user()["id"]
    latest = {}
    for message in _mine(call, me):
        others = [message["sender"]] if message["sender"] != me else message["receivers"]
        for other in others:
            latest[other] = message
    conversations = []
    for other, message in sorted(latest.items()):
        unread = sum(1 for m in _mine(call, me) if m["sender"] == other and me not in m["read_by"])
        conversations.append({"user": user_view(call, call.game.users.get(other), me),
                              "last_message": _message_view(call, message, me), "unread_count": unread})
    return {"conversations": conversations}


def get_messages(call):
    p = call.params
    me = call.require_user()["id"]
    other = p.integer("user")
    kind = p.text("type", choices=MESSAGE_TYPES)
    include_sent = p.flag("include_sent", False)
    found = []
    for message in _mine(call, me):
        sent = message["sender"] == me
        if (sent and not include_sent) or (kind and message["type"] != kind):
            continue
        if other is not None and (message["receivers"] if sent else [message["sender"]]).count(other) == 0:
            continue
        found.append(_message_view(call, message, me))
    found.sort(key=lambda m: m["id"], reverse=True)
    return {"messages": found}


def mark_messages_read(call):
    me = call.require_user()["id"]
    sender = call.params.integer("sender_id", required=True)
    count = 0
    for message in call.game.messages:
        if message["sender"] == sender and me in message["receivers"] and me not in message["read_by"]:
            message["read_by"].add(me)
            count += 1
    return {"marked": count}


ACTIONS = {
    "get_friend_count": (get_friend_count, True), "get_friends": (get_friends, True),
    "search_user": (search_user, True), "send_message": (send_message, True), "inbox": (inbox, True),
    "get_messages": (get_messages, True), "mark_messages_read": (mark_messages_read, True),
}
