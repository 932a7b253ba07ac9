"""The server's error codes, their messages and the checks of request parameters."""
import json

MESSAGES = {
    1: "only available for development",
    5: "no data in request",
    10: "can not parse request",
    11: "no token provided",
    12: "token not found",
    13: "no timestamp provided",
    14: "request too old",
    15: "can not resend packet",
    16: "token does not match given game",
    20: "no action provided",
    21: "unknown action %{action}",
    33: "invalid game",
    34: "given game secret does not match",
    100: "logged in user required",
    101: "parameter %{param} missing",
    102: "expected class %{type} but found %{param_type} for %{param}",
    103: "one parameter of %{params} necessary",
    104: "parameter '%{parameter}' has to be in %{included_in}",
    105: "parameter %{parameter} has to be a slice of %{slice_of}",
    110: "oauth token expired",
    111: "this device is already registered for another user",
    112: "this device belongs to another user",
    120: "no level with id %{level_id}",
    121: "level %{level_id} does not belong to {%username}",
    122: "%{filter} is not a valid level filter",
    130: "%{sort_order} is not a valid scoreboard sort_order",
    140: "challenge with id %{challenge_id} doesn't exist",
    141: "the state of the challenge with id %{challenge_id} isn't pending or public",
    142: "user with id %{user_id} isn't the challenged for the challenge with id %{challenge_id}",
    143: "challenged can't be equal to challenger",
    144: "challenged doesn't exist",
    150: "either facebook_id or device_id required",
    151: "%{param} can't be blank",
    154: "credentials object not valid for method %{method}",
    155: "provided credentials are not valid",
    156: "user already registered with method (already registered)",
    157: "user not found for method (not registered)",
    158: "user identifier is invalid for method %{method}",
    160: "client_updated_at is required for existing records",
    170: "achievements that are registered on facebook require points, name, and description",
}
# Found before the game's secret applies, or about the session: sent as plain JSON with an HTTP error status.
PLAIN_STATUS = {5: 400, 10: 400, 33: 400, 34: 400, 11: 401, 12: 401, 13: 401, 14: 401, 15: 401, 16: 401}


class ApiError(Exception):
    """An error reply: code and the filled-in message."""

    def __init__(self, code, **values):
        message = MESSAGES[code]
        for name, value in values.items():
            message = message.replace("%%{%s}" % name, str(value)).replace("{%%%s}" % name, str(value))
        super().__init__(message)
        self.code = code
        self.message = message

    @property
    def data(self):
        return {"code": self.code, "message": self.message}


_TYPE_NAMES = {str: "String", bool: "Boolean", int: "Integer", float: "Float", dict: "Hash", list: "Array",
               type(None): "NilClass"}
_KINDS = {"string": (str,), "integer": (int,), "number": (int, float), "boolean": (bool,), "object": (dict,),
          "array": (list,)}


def _type_name(value):
    return _TYPE_NAMES.get(type(value), type(value).__name__)


class Params:
    """The parameters of one request, read with the server's checks: 101 missing, 102 wrong type, 104 not in set."""

    def __init__(self, body):
        self.body = body

    def has(self, name):
        return self.body.get(name) is not None

    def get(self, name, kind, default=None, required=False, choices=None):
        value = self.body.get(name)
        if value is None:
            if required:
                raise ApiError(101, param=name)
            return default
        if kind == "integer" and isinstance(value, str) and value.strip().lstrip("-").isdigit():
            value = int(value)  # ids and counts may come as text
        elif kind == "integer" and isinstance(value, float) and value.is_integer():
            value = int(value)
        elif kind == "boolean" and value in ("true", "false"):
            value = value == "true"
        expected = _KINDS[kind]
        if not isinstance(value, expected) or (bool not in expected and isinstance(value, bool)):
            raise ApiError(102, type=_TYPE_NAMES[expected[0]], param_type=_type_name(value), param=name)
        if choices is not None and value not in choices:
            raise ApiError(104, parameter=name, included_in=json.dumps(list(choices)))
        return value

    def text(self, name, default=None, required=False, choices=None):
        return self.get(name, "string", default, required, choices)

    def integer(self, name, default=None, required=False):
        return self.get(name, "integer", default, required)

    def number(self, name, default=None, required=False):
        value = self.body.get(name)
        if isinstance(value, str):
            try:
                return float(value)
            except ValueError:
                pass
        return self.get(name, "number", default, required)

    def flag(self, name, default=False):
        return self.get(name, "boolean", default)

    def obj(self, name, default=None, required=False):
        return self.get(name, "object", default, required)

    def array(self, name, default=None, required=False):
        return self.get(name, "array", default, required)

    def page(self, default_per_page):
        """(page, per_page) with the server's defaults; both at least 1."""
        return max(1, self.integer("page", 1)), max(1, self.integer("per_page", default_per_page))

    def time_limit(self):
        """Hours of a time window, or None for all time (absent or 0)."""
        hours = self.integer("time_limit", 0)
        return hours if hours > 0 else None
