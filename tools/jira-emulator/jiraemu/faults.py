"""Faults that tests switch on for the next N calls of an endpoint."""
import fnmatch
import threading

from emulatorcommon import CountedFaults, FaultError

from .messages import Reply, jira_error

KINDS = ("status", "drop", "hang", "latency", "hold", "malformed", "huge")
HUGE_DEFAULT_BYTES = 8 * 1024 * 1024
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
        # Rate limits that refuse every call of their endpoint until their wait is over: {method, endpoint, until}.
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

    def release(self):
        """Sends every held reply and ends the hold faults still pending; returns how many replies were held."""
        self.pending[:] = [fault for fault in self.pending if fault["fault"] != "hold"]
        count = len(self.held)
        for held in self.held:
            held.released.set()
        self.held.clear()
        return count

    def add(self, spec):
        """spec: endpoint (glob on the path), method (optional), count, fault and its values; afterHandling: the
        request is carried out before the fault meets its reply. A 429 or 503 names its wait in retryAfter
        (seconds, default 5; null for none); with refuseEarly, calls of the endpoint before the wait is over are
        refused in the same way, as Jira refuses a retry that comes too soon. A "hold" is carried out at once and
        its status line and headers sent, but its body waits for a release (POST /_emulator/release), however long
        the test takes to look: a blank is sent each second meanwhile, so that the client sees data coming and does
        not give up."""
        if not isinstance(spec, dict) or not isinstance(spec.get("endpoint"), str):
            raise FaultError("endpoint (a path pattern such as /rest/api/2/issue/*/worklog) is required")
        kind = spec.get("fault", "status")
        if kind not in KINDS:
            raise FaultError("fault must be one of %s" % ", ".join(KINDS))
        if kind == "status" and not isinstance(spec.get("status"), int):
            raise FaultError("a status fault needs a numeric status")
        wait = spec.get("retryAfter")
        if wait is not None and (not isinstance(wait, int) or isinstance(wait, bool) or wait < 0):
            raise FaultError("retryAfter must be a number of seconds or null")
        self.keep(dict(spec, fault=kind))

    def take(self, method, path, now_ms):
        """The fault for this call, if one is pending or a rate limit still holds; each use counts down its
        remaining calls."""
        held = next((hold for hold in self.holds if hold["until"] > now_ms and self._matches(hold, method, path)),
                    None)
        if held is not None:
            return {"fault": "status", "status": held["status"], "retryAfter": -(-(held["until"] - now_ms) // 1000)}
        fault = self.take_first(lambda pending: self._matches(pending, method, path))
        wait = retry_after(fault) if fault is not None and fault.get("refuseEarly") else None
        if wait is not None:
            self.holds.append({"method": fault.get("method"), "endpoint": fault["endpoint"], "status": fault["status"],
                               "until": now_ms + int(wait) * 1000})
        return fault

    @staticmethod
    def _matches(fault, method, path):
        return (fault.get("method") or method).upper() == method and fnmatch.fnmatchcase(path, fault["endpoint"])


class HeldReply:
    """A reply whose body is sent once a test releases it."""

    def __init__(self, reply):
        self.reply = reply
        self.released = threading.Event()


def retry_after(fault):
    """The wait (seconds) that a rate-limit or unavailable fault names; None where its reply names none."""
    if fault.get("fault", "status") != "status" or fault.get("status") not in (429, 503):
        return None
    return fault.get("retryAfter", 5)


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
    if "body" in fault:
        return Reply(status, fault["body"], headers)
    default = _DEFAULT_MESSAGES.get(status)
    messages = fault.get("errorMessages", [default] if default else [])
    return jira_error(status, messages, fault.get("errors"), headers)
