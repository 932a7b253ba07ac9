"""Sign-in, sessions and the user's own account: "login", "authenticate", e-mail identifiers and credentials,
"invalidate_token", "disconnect_device", "delete_user", "delete_user_facebook_data", "update_user",
"get_users" and "save_picture"."""
from .errors import ApiError
from .store import EMAIL_RE, password_matches
from .views import user_view


def _device_user(call, device_id, platform):
    """The user the device is signed in as; a new anonymous user for a device the server does not know."""
    game, store = call.game, call.store
    entry = game.devices.get(device_id)
    user = game.users.get(entry["current"]) if entry else None
    if user is None:
        user = store.new_user(game, platform=platform or "")
        store.link_device(game, device_id, user, own=True)
    return user


def _signed_in(call, user, platform, **extra):
    if platform:
        user["platform"] = platform
    token = call.store.open_session(call.game, user)
    call.session_user = user
    reply = {"token": token, "user": user_view(call, user)}
    reply.update(extra)
    return reply


def login(call):
    p = call.params
    device_id, platform = p.text("device_id"), p.text("platform", "")
    facebook_id, oauth_token = p.text("facebook_id"), p.text("oauth_token")
    if not device_id and not facebook_id:
        raise ApiError(150)
    game, store = call.game, call.store
    if not facebook_id:
        return _signed_in(call, _device_user(call, device_id, platform), platform)
    if oauth_token and oauth_token in game.expired_oauth_tokens:
        raise ApiError(110)
    device_user = _device_user(call, device_id, platform) if device_id else None
    user = store.user_by(game, "facebook_id", facebook_id)
    if user is None:
        if device_user is not None and not device_user["facebook_id"]:
            user = device_user  # the device's user connects the account
        else:
            user = store.new_user(game, facebook_id=facebook_id, platform=platform or "")
    elif device_user is not None and device_user is not user and device_user["facebook_id"]:
        raise ApiError(111)  # the device is signed in with another social-network account
    user["facebook_id"], user["oauth_token"] = facebook_id, oauth_token or ""
    if device_id:
        store.link_device(game, device_id, user)
    valid = bool(oauth_token) and oauth_token not in game.expired_oauth_tokens
    return _signed_in(call, user, platform, oauth_token=oauth_token or None, oauth_token_valid=valid)


def _password_of(credentials, method):
    if not isinstance(credentials, dict) or not isinstance(credentials.get("password"), str):
        raise ApiError(154, method=method)
    return credentials["password"]


def _valid_identifier(identifier, method):
    if not identifier:
        raise ApiError(151, param="user_identifier")
    if not EMAIL_RE.match(identifier):
        raise ApiError(158, method=method)
    return identifier.lower()


def authenticate(call):
    p = call.params
    device_id, platform = p.text("device_id", required=True), p.text("platform", "")
    method = p.text("method", required=True, choices=("anonymous", "email"))
    if method == "anonymous":
        return _signed_in(call, _device_user(call, device_id, platform), platform)
    game, store = call.game, call.store
    email = _valid_identifier(p.text("user_identifier", ""), method)
    password = _password_of(p.obj("credentials", required=True), method)
    if not password:
        raise ApiError(151, param="password")
    auth_action = p.text("auth_action", choices=("login", "register"))
    user = store.user_by(game, "email", email)
    if user is not None and auth_action == "register":
        raise ApiError(156)
    if user is None and auth_action == "login":
        raise ApiError(157)
    device_user = _device_user(call, device_id, platform)
    if user is None:
        # Registering upgrades the device's anonymous user; a device signed in by e-mail gets a new user.
        user = device_user if not device_user["email"] else store.new_user(game, platform=platform or "")
        user["email"] = email
        store.set_password(user, password)
    elif not password_matches(user["password"], password):
        raise ApiError(155)
    elif device_user is not user and device_user["email"]:
        raise ApiError(112)  # the device is signed in as another e-mail user
    store.link_device(game, device_id, user)
    return _signed_in(call, user, platform)


def _email_user(call):
    user = call.require_user()
    if not user["email"]:
        raise ApiError(157)
    return user


def update_user_identifier(call):
    p = call.params
    p.text("device_id", required=True)
    method = p.text("method", required=True, choices=("email",))
    user = _email_user(call)
    email = _valid_identifier(p.text("user_identifier", ""), method)
    other = call.store.user_by(call.game, "email", email)
    if other is not None and other is not user:
        raise ApiError(158, method=method)
    user["email"] = email
    return user_view(call, user)


def update_credentials(call):
    p = call.params
    p.text("device_id", required=True)
    method = p.text("method", required=True, choices=("email",))
    old = _password_of(p.obj("old_credentials", required=True), method)
    new = _password_of(p.obj("new_credentials", required=True), method)
    user = _email_user(call)
    if not password_matches(user["password"], old):
        raise ApiError(155)
    if not new:
        raise ApiError(151, param="password")
    call.store.set_password(user, new)
    return user_view(call, user)


def invalidate_token(call):
    call.store.sessions.pop(call.token, None)
    return True


def _rebind(call, user):
    call.store.sessions[call.token]["user"] = user["id"]
    call.session_user = user


def disconnect_device(call):
    device_id = call.params.text("device_id", required=True)
    call.require_user()
    game, store = call.game, call.store
    entry = game.devices.get(device_id)
    own = game.users.get(entry["own"]) if entry else None
    if own is None or own["facebook_id"] or own["email"]:
        own = store.new_user(game)  # the device's own user was connected itself: it gets a fresh one
    store.link_device(game, device_id, own, own=True)
    _rebind(call, own)
    return user_view(call, own)


def delete_user(call):
    device_id = call.params.text("device_id", required=True)
    user = call.require_user()
    game, store = call.game, call.store
    call.forget_user(user["id"])
    fresh = store.new_user(game, platform=user["platform"])
    game.devices[device_id] = {"own": fresh["id"], "current": fresh["id"]}
    _rebind(call, fresh)
    return user_view(call, fresh)


def delete_user_facebook_data(call):
    user = call.require_user()
    user.update(facebook_id="", oauth_token="", first_name="", last_name="", name="", gender="")
    return True


def update_user(call):
    p = call.params
    user = call.require_user()
    if p.has("screen_name"):
        user["screen_name"] = p.text("screen_name")
    if p.has("data"):
        user["data"] = p.text("data")
    if p.has("ranking"):
        user["ranking"] = p.integer("ranking")
    if p.has("locale"):
        user["locale"] = p.text("locale")
    if "picture_id" in p.body:
        picture_id = p.integer("picture_id")
        if picture_id is not None and not any(pic["id"] == picture_id for pic in call.store.pictures.values()):
            raise ApiError(104, parameter="picture_id", included_in="the ids of saved pictures")
        user["picture_id"] = picture_id
    return user_view(call, user)


def get_users(call):
    query = call.params.text("query", required=True)
    ids = [int(part) for part in query.split(",") if part.strip().isdigit()]
    viewer = call.require_user()["id"]
    return [user_view(call, call.game.users[i], viewer) for i in ids if i in call.game.users]


def save_picture(call):
    call.require_user()
    content = call.files.get("content")
    if not content:
        raise ApiError(101, param="content")
    store = call.store
    key = store.save_file(content)
    picture_id = store.next_id()
    store.pictures[key] = {"id": picture_id, "file": key, "game": call.game.id}
    return {"id": picture_id, "key": key, "url": "/pictures/%s" % key}


ACTIONS = {
    "login": (login, False), "authenticate": (authenticate, False),
    "update_user_identifier": (update_user_identifier, True), "update_credentials": (update_credentials, True),
    "invalidate_token": (invalidate_token, True), "disconnect_device": (disconnect_device, True),
    "delete_user": (delete_user, True), "delete_user_facebook_data": (delete_user_facebook_data, True),
    "update_user": (update_user, True), "get_users": (get_users, True), "save_picture": (save_picture, True),
}
