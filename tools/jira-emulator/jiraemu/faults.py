"""Faults that tests switch on for the next N calls of an endpoint."""
import datetime
import fnmatch
import threading

from emulatorcommon import CountedFaults, FaultError

from .messages import Reply, jira_error

KINDS = ("status", "drop", "hang", "latency", "hold", "malformed", "huge")
HUGE_DEFAULT_BYTES = 8 * 1024 * 1024
MINUTE_MS = 60 * 1000
_DEFAULT_MESSAGES = {
    401: "You are not authenticated. Authentication required to perform this operation.",
    403: "You do not have permission to perform this operation.",
    404: "The requested resource does not exist.",
    429: "Rate limit exceeded.",
    500: "Internal server error.",
    503: "Service Unavailable",
}


class Faults(CountedFaults):
    def __init__(self):
        super().__init__()
        # Rate limits that refuse every call of their endpoint until their wait is over: {method, endpoint, until,
        # reply}.
        self.holds = []
        # Replies of "hold" faults that wait for release().
        self.held = []

    def clear(self):
        self.pending.clear()
        self.holds.clear()
        self.release()

    def hold(self, reply):
        held = HeldReply(reply)
        self.held.append(held)
        return held

    def release(self, drop=False):
        """Sends every held reply (drop: closes their connections instead, as a connection lost on the way) and ends
        the hold faults still pending; returns how many replies were held."""
        self.pending[:] = [fault for fault in self.pending if fault["fault"] != "hold"]
        count = len(self.held)
        for held in self.held:
            held.drop = drop
            held.released.set()
        self.held.clear()
        return count

    def add(self, spec):
        """spec: endpoint (glob on the path), method (optional), count, fault and its values; afterHandling: the
        request is carried out before the fault meets its reply. A 429 or 503 names its wait in retryAfter
        (seconds, default 5; null for none) and, with rateLimitReset (seconds), the time its quota resets as Jira
        Cloud does (X-RateLimit-Reset, that time rounded up to a whole minute); with refuseEarly, calls of the
        endpoint before the later of the two are refused in the same way, as Jira refuses a retry that comes too
        soon. A "hold" is carried out at once and
        its status line and headers sent, but its body waits for a release (POST /_emulator/release), however long
        the test takes to look: a blank is sent each second meanwhile, so that the client sees data coming and does
        not give up. A hold with a status holds that error instead, and the call is not carried out."""
        if not isinstance(spec, dict) or not isinstance(spec.get("endpoint"), str):
            raise FaultError("endpoint (a path pattern such as /rest/api/2/issue/*/worklog) is required")
        kind = spec.get("fault", "status")
        if kind not in KINDS:
            raise FaultError("fault must be one of %s" % ", ".join(KINDS))
        if kind == "status" and not isinstance(spec.get("status"), int):
            raise FaultError("a status fault needs a numeric status")
        for name in ("retryAfter", "rateLimitReset"):
            wait = spec.get(name)
            if wait is not None and (not isinstance(wait, int) or isinstance(wait, bool) or wait < 0):
                raise FaultError("%s must be a number of seconds or null" % name)
        self.keep(dict(spec, fault=kind))

    def take(self, method, path, now_ms):
        """The fault for this call, if one is pending or a rate limit still holds; each use counts down its
        remaining calls. A rate limit's reply carries the time its quota resets (resetAt, milliseconds)."""
        held = next((hold for hold in self.holds if hold["until"] > now_ms and self._matches(hold, method, path)),
                    None)
        if held is not None:
            reply = held["reply"]
            left = -(-(held["until"] - now_ms) // 1000) if reply["retryAfter"] is not None else None
            return dict(reply, retryAfter=left)
        fault = self.take_first(lambda pending: self._matches(pending, method, path))
        wait, reset = (retry_after(fault), rate_limit_reset(fault)) if fault is not None else (None, None)
        if wait is None and reset is None:
            return fault
        reset_at = None if reset is None else -(-(now_ms + reset * 1000) // MINUTE_MS) * MINUTE_MS
        if fault.get("refuseEarly"):
            until = max(end for end in (reset_at, None if wait is None else now_ms + wait * 1000) if end is not None)
            self.holds.append({"method": fault.get("method"), "endpoint": fault["endpoint"], "until": until,
                               "reply": {"fault": "status", "status": fault["status"], "retryAfter": wait,
                                         "resetAt": reset_at}})
        return dict(fault, resetAt=reset_at)

    @staticmethod
    def _matches(fault, method, path):
        return (fault.get("method") or method).upper() == method and fnmatch.fnmatchcase(path, fault["endpoint"])


class HeldReply:
    """A reply whose body is sent once a test releases it."""

    def __init__(self, reply):
        self.reply = reply
        self.released = threading.Event()
        # Released by closing the connection instead of sending the rest of the reply.
        self.drop = False


def _asks_to_wait(fault):
    return fault.get("fault", "status") == "status" and fault.get("status") in (429, 503)


def retry_after(fault):
    """The wait (seconds) that a rate-limit or unavailable fault names; None where its reply names none."""
    return fault.get("retryAfter", 5) if _asks_to_wait(fault) else None


def rate_limit_reset(fault):
    """In how many seconds the quota of a rate-limit or unavailable fault resets; None where its reply names no
    such time."""
    return fault.get("rateLimitReset") if _asks_to_wait(fault) else None


def fault_reply(fault, gateway):
    """The reply of a status, malformed-body or huge-body fault."""
    if fault["fault"] == "malformed":
        return Reply(200, b'{"values": [{"worklogId": 1', content_type="application/json;charset=UTF-8")
    if fault["fault"] == "huge":
        # Valid JSON of the given size (bytes) that is none of Jira's replies.
        size = max(16, int(fault.get("size", HUGE_DEFAULT_BYTES)))
        return Reply(int(fault.get("status", 200)), b'{"padding": "' + b"x" * (size - 15) + b'"}')
    status, headers = fault["status"], {}
    if status == 401:
        headers["WWW-Authenticate"] = 'Bearer realm="jira"' if gateway else 'Basic realm="protected-area"'
    wait = retry_after(fault)
    if wait is not None:
        headers["Retry-After"] = str(wait)
    if fault.get("resetAt") is not None:
        reset = datetime.datetime.fromtimestamp(fault["resetAt"] / 1000, tz=datetime.timezone.utc)
        headers["X-RateLimit-Reset"] = reset.strftime("%Y-%m-%dT%H:%MZ")
    if "body" in fault:
        return Reply(status, fault["body"], headers)
    default = _DEFAULT_MESSAGES.get(status)
    messages = fault.get("errorMessages", [default] if default else [])
    return jira_error(status, messages, fault.get("errors"), headers)
