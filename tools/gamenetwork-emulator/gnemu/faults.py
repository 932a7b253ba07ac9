"""Faults that tests switch on for the next N calls of an action."""
import fnmatch

from emulatorcommon import CountedFaults, FaultError

KINDS = ("plain", "error", "status", "empty", "undecryptable", "notJson", "delay", "trickle", "drop", "reply")


class Faults(CountedFaults):
    def add(self, spec):
        """spec: action (a pattern such as "get_*"; default every action), count (default 1), fault (one of
        KINDS) and its values: "plain" status (4xx, default 400) and code; "error" code; "status" status (5xx
        or any other); "delay" delayMs, after which the request is handled as usual; "trickle" intervalMs
        (default 1000): the request is handled as usual and its reply goes out one byte per interval; "notJson" text
        (default "this is not JSON"): the reply's plain text; "reply" data:
        the request is answered with success and that data instead, as a server that breaks its own rules would."""
        if not isinstance(spec, dict):
            raise FaultError("a fault is an object")
        kind = spec.get("fault")
        if kind not in KINDS:
            raise FaultError("fault must be one of %s" % ", ".join(KINDS))
        if kind in ("plain", "error") and not isinstance(spec.get("code"), int):
            raise FaultError("a %s fault needs a numeric code" % kind)
        if kind == "reply" and "data" not in spec:
            raise FaultError("a reply fault needs its data")
        if kind == "status" and not isinstance(spec.get("status"), int):
            raise FaultError("a status fault needs a numeric status")
        if kind == "plain" and not 400 <= spec.get("status", 400) <= 499:
            raise FaultError("a plain fault's status is 400 to 499")
        self.keep(dict(spec, action=str(spec.get("action", "*"))))

    def take(self, action):
        """The fault for a call of this action, if one is pending; each use counts down its remaining calls."""
        return self.take_first(lambda fault: fnmatch.fnmatchcase(action, fault["action"]))
