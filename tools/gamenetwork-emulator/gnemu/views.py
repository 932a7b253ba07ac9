"""Reply shapes shared by the action groups: users as the server shows them, pages of lists, values as text."""
from .clock import format_time

PICTURE_SIZES = ("100x100", "200x200", "400x400")


def friendship_status(game, viewer_id, other_id):
    """"confirmed", "pending" (the other one asked the viewer, no answer yet), "requested" (the viewer asked) or
    None."""
    if viewer_id is None or viewer_id == other_id:
        return None
    mine, theirs = game.friendships.get((viewer_id, other_id)), game.friendships.get((other_id, viewer_id))
    if "confirmed" in (mine, theirs):
        return "confirmed"
    if theirs == "pending":
        return "pending"
    if mine == "pending":
        return "requested"
    return None


def picture_url(call, picture_id):
    key = next((k for k, p in call.store.pictures.items() if p["id"] == picture_id), None)
    return "%s/pictures/%s" % (call.root, key) if key else ""


def display_name(user):
    """The name others see: the social network's name, else the full name, else the screen name; None for a
    player who has none of them."""
    full_name = " ".join(part for part in (user["first_name"], user["last_name"]) if part)
    return user["name"] or full_name or user["screen_name"] or None


def user_view(call, user, viewer_id=None):
    if user is None:
        return None
    return {
        "id": user["id"], "screen_name": user["screen_name"] or None,
        "profile_picture": picture_url(call, user["picture_id"]) if user["picture_id"] else None,
        "picture_id": user["picture_id"], "platform": user["platform"] or None,
        "facebook_id": user["facebook_id"] or None, "first_name": user["first_name"] or None,
        "last_name": user["last_name"] or None, "name": display_name(user),
        "data": user["data"] or None, "ranking": user["ranking"],
        "status": friendship_status(call.game, viewer_id, user["id"]), "gender": user["gender"] or None,
        "blocked": user["blocked"], "locale": user["locale"] or None,
    }


def page_of(items, page, per_page):
    start = (page - 1) * per_page
    return items[start:start + per_page]


def listing(name, items, page, per_page, **extra):
    reply = {"total_count": len(items), "page": page, "per_page": per_page, name: page_of(items, page, per_page)}
    reply.update(extra)
    return reply


def value_text(value):
    """Scores go out as decimal text, as the server stores them: 39 → "39.0"."""
    return repr(float(value))


def time_text(seconds):
    return format_time(seconds) if seconds is not None else None
