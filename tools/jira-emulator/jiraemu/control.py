"""The control interface for tests, under /_emulator/: reset, seed, clock, faults and the release of held replies,
request log, tokens, and how long Jira Cloud's search lags behind writes."""
from emulatorcommon import FaultControl, control_action

from .clock import format_jira_date, parse_iso_ms
from .faults import FaultError
from .messages import Reply
from .store import SeedError

PREFIX = "/_emulator/"
_SEED_ORDER = (("sites", "add_site"), ("users", "add_user"), ("projects", "add_project"), ("issues", "add_issue"),
               ("worklogs", "add_worklog"), ("filters", "add_filter"), ("history", "add_history"))


def _copies(specs):
    """Each spec as often as its "count" says (default once): a bulk import of equal records, such as worklogs that
    share one change time."""
    for spec in specs:
        count = spec.get("count", 1)
        if not isinstance(count, int) or isinstance(count, bool) or count < 1 or (count > 1 and "id" in spec):
            raise SeedError("count must be a positive number, and a record with an id is made once")
        for _ in range(count):
            yield spec


class Control(FaultControl):
    reply = Reply

    def __init__(self, emulator):
        self.emulator = emulator

    def handle(self, request):
        name = request.path[len(PREFIX):].strip("/")
        action = control_action(self, request.method, name, [("POST", "token", "token"),
                                                              ("POST", "consent", "consent"),
                                                              ("POST", "release", "release"),
                                                              ("POST", "searchLag", "search_lag")])
        if action is None:
            return Reply(404, {"error": "no control action %s %s" % (request.method, name)})
        try:
            body = request.json() if request.method == "POST" else None
            return action(body or {})
        except (ValueError, KeyError, TypeError, SeedError, FaultError) as error:
            return Reply(400, {"error": "%s: %s" % (type(error).__name__, error)})

    def reset(self, body):
        self.emulator.reset(demo=bool(body.get("demo")))
        return Reply(200, {"mode": self.emulator.store.mode})

    def seed(self, body):
        store = self.emulator.store
        created = {}
        for key, adder in _SEED_ORDER:
            created[key] = [getattr(store, adder)(spec) for spec in _copies(body.get(key, []))]
        for entry in body.get("deletedWorklogs", []):
            store.deleted.append({"worklogId": str(entry["worklogId"]), "updatedTime": int(entry["updatedTime"]),
                                  "site": entry.get("site") or store.default_site()})
        for client in body.get("clients", []):
            self.emulator.oauth.add_client(client["id"], client["secret"])
        return Reply(200, {
            "sites": created["sites"],
            "users": [{"accountId": u["accountId"], "name": u["name"], "key": u["key"]} for u in created["users"]],
            "projects": [{"id": p["id"], "key": p["key"]} for p in created["projects"]],
            "issues": [{"id": i["id"], "key": i["key"]} for i in created["issues"]],
            "worklogs": [w["id"] for w in created["worklogs"]],
            "filters": [f["id"] for f in created["filters"]],
        })

    def clear_faults(self, body):
        self.emulator.faults.clear()
        return Reply(204)

    def release(self, body):
        """Sends the replies that "hold" faults keep back and ends the hold faults not met yet; {"drop": true}
        closes their connections instead."""
        drop = isinstance(body, dict) and body.get("drop") is True
        return Reply(200, {"released": self.emulator.faults.release(drop)})

    def clock(self, body):
        now = self.emulator.clock.now_ms()
        return Reply(200, {"now": now, "iso": format_jira_date(now)})

    def set_clock(self, body):
        if "now" in body:
            self.emulator.clock.set_ms(parse_iso_ms(body["now"]))
        if "advance" in body:
            self.emulator.clock.advance_ms(int(body["advance"]))
        return self.clock(body)

    def search_lag(self, body):
        """{"ms": N}: for N milliseconds of the emulator's clock after a worklog write, Jira Cloud's search shows the
        issue as it was before, unless the search names it in reconcileIssues (0: never; 5000 after a reset). The
        search catches up with the writes made before."""
        lag = body["ms"]
        if not isinstance(lag, int) or isinstance(lag, bool) or lag < 0:
            raise ValueError("ms must be a number of milliseconds")
        self.emulator.store.search_lag_ms = lag
        self.emulator.store.unindexed.clear()
        return Reply(200, {"ms": lag})

    def requests(self, body):
        return Reply(200, self.emulator.request_log)

    def clear_requests(self, body):
        self.emulator.request_log.clear()
        return Reply(204)

    def consent(self, body):
        """The consent page decides by itself from now on: {"decision": "accept" or "deny", "account": a user (the
        demo user when left out)}; {} shows the page again."""
        if not body:
            self.emulator.consent = None
            return Reply(200, {"consent": None})
        if body.get("decision") not in ("accept", "deny"):
            raise ValueError("decision must be accept or deny")
        user = self.emulator.store.find_user(body["account"]) if body.get("account") else None
        if body.get("account") and user is None:
            raise KeyError("unknown user %r" % body["account"])
        self.emulator.consent = {"decision": body["decision"], "account": user["accountId"] if user else ""}
        return Reply(200, {"consent": self.emulator.consent})

    def token(self, body):
        user = self.emulator.store.find_user(body["user"])
        if user is None:
            raise KeyError("unknown user %r" % body["user"])
        scopes = body.get("scope", ["offline_access", "read:jira-user", "read:jira-work", "write:jira-work"])
        return Reply(200, self.emulator.oauth.mint(user["accountId"], scopes))
