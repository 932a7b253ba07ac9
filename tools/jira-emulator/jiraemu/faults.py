"""Faults that tests switch on for the next N calls of an endpoint."""
import fnmatch

from emulatorcommon import CountedFaults, FaultError

from .messages import Reply, jira_error

KINDS = ("status", "drop", "hang", "latency", "malformed", "huge")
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
    def add(self, spec):
        """spec: endpoint (glob on the path), method (optional), count, fault and its values; afterHandling: the
        request is carried out before the fault meets its reply."""
        if not isinstance(spec, dict) or not isinstance(spec.get("endpoint"), str):
            raise FaultError("endpoint (a path pattern such as /rest/api/2/issue/*/worklog) is required")
        kind = spec.get("fault", "status")
        if kind not in KINDS:
            raise FaultError("fault must be one of %s" % ", ".join(KINDS))
        if kind == "status" and not isinstance(spec.get("status"), int):
            raise FaultError("a status fault needs a numeric status")
        self.keep(dict(spec, fault=kind))

    def take(self, method, path):
        """The fault for this call, if one is pending; each use counts down its remaining calls."""
        return self.take_first(lambda fault: fault.get("method", method).upper() == method
                               and fnmatch.fnmatchcase(path, fault["endpoint"]))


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
    if status in (429, 503):
        headers["Retry-After"] = str(fault.get("retryAfter", 5))
    if "body" in fault:
        return Reply(status, fault["body"], headers)
    default = _DEFAULT_MESSAGES.get(status)
    messages = fault.get("errorMessages", [default] if default else [])
    return jira_error(status, messages, fault.get("errors"), headers)
