"""The emulated Jira's data: users, sites, projects, issues, worklogs, filters and issue history."""
import threading

STATUS_CATEGORIES = {
    "new": {"id": 2, "key": "new", "colorName": "blue-gray", "name": "To Do"},
    "indeterminate": {"id": 4, "key": "indeterminate", "colorName": "yellow", "name": "In Progress"},
    "done": {"id": 3, "key": "done", "colorName": "green", "name": "Done"},
}
STATUSES = {"To Do": "new", "Open": "new", "In Progress": "indeterminate", "In Review": "indeterminate",
            "Done": "done", "Closed": "done"}
ISSUE_TYPES = {"Task": "10001", "Bug": "10002", "Story": "10003", "Epic": "10004"}
PRIORITIES = ["Highest", "High", "Medium", "Low", "Lowest"]
RESOLUTIONS = ["Done", "Won't Do", "Duplicate"]
# How long (milliseconds of the emulator's clock) Jira Cloud's search shows an issue as it was before a worklog write.
DEFAULT_SEARCH_LAG_MS = 5000


class SeedError(ValueError):
    """Seed data that does not fit together (unknown project, user or issue)."""


class Store:
    """All records, guarded by one lock; ids are numeric texts as in Jira."""

    def __init__(self, mode, clock):
        self.mode = mode
        self.clock = clock
        self.lock = threading.RLock()
        self.clear()

    def clear(self):
        self.users = {}        # accountId -> user
        self.sites = []        # Cloud sites, in the order of the accessible-resources reply
        self.projects = {}     # key -> project
        self.issues = {}       # id -> issue
        self.worklogs = {}     # id -> worklog
        self.deleted = []      # {"worklogId", "updatedTime", "site"}
        self.filters = {}      # id -> filter
        self.history = {}      # accountId -> {issueId: lastViewed ms}
        # Issues that Jira Cloud's search still shows as before a write: id -> {"until", "timeSpent", "updated"}.
        self.unindexed = {}
        self.search_lag_ms = DEFAULT_SEARCH_LAG_MS
        self._next = {"project": 10000, "issue": 10000, "worklog": 20000, "filter": 10000}

    def next_id(self, kind):
        self._next[kind] += 1
        return str(self._next[kind])

    # --- seeding -----------------------------------------------------------------------------

    def default_site(self):
        return self.sites[0]["id"] if self.sites else "server"

    def add_site(self, spec):
        site = {"id": spec.get("id") or "%08x-0000-4000-8000-%012x" % (len(self.sites) + 1, len(self.sites) + 1),
                "name": spec["name"],
                "scopes": spec.get("scopes", ["read:jira-user", "read:jira-work", "write:jira-work"])}
        self.sites.append(site)
        return site

    def add_user(self, spec):
        name = spec["name"]
        account_id = spec.get("accountId") or "5b10ac8d82e05b22cc7d%04d" % (len(self.users) + 1)
        user = {
            "accountId": account_id, "name": name, "key": spec.get("key", "JIRAUSER%d" % (10000 + len(self.users))),
            "emailAddress": spec.get("emailAddress", name + "@example.com"),
            "displayName": spec.get("displayName", name.title()),
            "password": spec.get("password"), "apiToken": spec.get("apiToken"),
            "timeZone": spec.get("timeZone", "Europe/Berlin"),
            "sites": list(spec.get("sites") or [s["id"] for s in self.sites]),
        }
        self.users[account_id] = user
        return user

    def find_user(self, ref):
        """A user by account id, name, key or e-mail address (what JQL and seeds may name)."""
        for user in self.users.values():
            if ref in (user["accountId"], user["name"], user["key"], user["emailAddress"]):
                return user
        return None

    def _user_ref(self, ref):
        if ref is None:
            return None
        user = self.find_user(ref)
        if user is None:
            raise SeedError("unknown user %r" % ref)
        return user["accountId"]

    def add_project(self, spec):
        project = {"id": spec.get("id") or self.next_id("project"), "key": spec["key"], "name": spec["name"],
                   "site": spec.get("site") or self.default_site()}
        self.projects[project["key"]] = project
        return project

    def add_issue(self, spec):
        project = self.projects.get(spec["project"])
        if project is None:
            raise SeedError("unknown project %r" % spec["project"])
        now = self.clock.now_ms()
        number = 1 + sum(1 for i in self.issues.values() if i["project"] == project["key"])
        status = spec.get("status", "To Do")
        if status not in STATUSES:
            raise SeedError("unknown status %r" % status)
        issue = {
            "id": str(spec.get("id") or self.next_id("issue")),
            "key": spec.get("key", "%s-%d" % (project["key"], number)),
            "project": project["key"], "site": project["site"],
            "summary": spec.get("summary", "Issue %d" % number),
            "description": spec.get("description", ""),
            "issuetype": spec.get("issuetype", "Task"),
            "status": status,
            "priority": spec.get("priority", "Medium"),
            "components": list(spec.get("components", [])),
            "assignee": self._user_ref(spec.get("assignee")),
            "reporter": self._user_ref(spec.get("reporter")),
            "created": int(spec.get("created", now)),
            "updated": int(spec.get("updated", spec.get("created", now))),
            "resolution": spec.get("resolution", "Done" if STATUSES[status] == "done" else None),
            "resolutiondate": spec.get("resolutiondate"),
            "timeoriginalestimate": spec.get("timeoriginalestimate"),
        }
        if issue["resolution"] and issue["resolutiondate"] is None:
            issue["resolutiondate"] = issue["updated"]
        self.issues[issue["id"]] = issue
        return issue

    def add_worklog(self, spec):
        issue = self.find_issue(str(spec["issue"]))
        if issue is None:
            raise SeedError("unknown issue %r" % spec["issue"])
        now = self.clock.now_ms()
        author = self._user_ref(spec["author"])
        worklog = {
            "id": str(spec.get("id") or self.next_id("worklog")), "issueId": issue["id"],
            "author": author, "updateAuthor": author, "comment": spec.get("comment", ""),
            "started": int(spec.get("started", now)), "timeSpentSeconds": int(spec.get("timeSpentSeconds", 3600)),
            "created": int(spec.get("created", spec.get("updated", now))), "updated": int(spec.get("updated", now)),
        }
        self.worklogs[worklog["id"]] = worklog
        return worklog

    def add_filter(self, spec):
        owner = self._user_ref(spec.get("owner") or next(iter(self.users), None))
        favourite = [self._user_ref(u) for u in spec.get("favouriteOf", [owner])]
        flt = {"id": str(spec.get("id") or self.next_id("filter")), "name": spec["name"], "jql": spec["jql"],
               "description": spec.get("description", ""), "owner": owner, "favouriteOf": favourite,
               "site": spec.get("site") or self.default_site()}
        self.filters[flt["id"]] = flt
        return flt

    def add_history(self, spec):
        user = self._user_ref(spec["user"])
        issue = self.find_issue(str(spec["issue"]))
        if issue is None:
            raise SeedError("unknown issue %r" % spec["issue"])
        self.history.setdefault(user, {})[issue["id"]] = int(spec.get("lastViewed", self.clock.now_ms()))

    # --- look-ups ----------------------------------------------------------------------------

    def find_issue(self, id_or_key, site=None):
        issue = self.issues.get(id_or_key)
        if issue is None:
            issue = next((i for i in self.issues.values() if i["key"] == id_or_key.upper()), None)
        if issue is not None and site is not None and issue["site"] != site:
            return None
        return issue

    def site_issues(self, site):
        return [i for i in self.issues.values() if i["site"] == site]

    # --- Jira Cloud's search index, which lags behind writes --------------------------------------

    def note_write(self, issue):
        """Called before a worklog of the issue is written: Jira Cloud's search goes on showing the issue as it is
        now until search_lag_ms after the last such write."""
        if self.mode != "cloud" or self.search_lag_ms <= 0:
            return
        now = self.clock.now_ms()
        shown = self.unindexed.get(issue["id"])
        if shown is None or shown["until"] <= now:
            shown = {"timeSpent": self.time_spent(issue["id"]), "updated": issue["updated"]}
            self.unindexed[issue["id"]] = shown
        shown["until"] = now + self.search_lag_ms

    def indexed(self, issue):
        """The issue as Jira Cloud's search shows it now (its time spent in "indexedTimeSpent" while that lags)."""
        shown = self.unindexed.get(issue["id"])
        if shown is None or shown["until"] <= self.clock.now_ms():
            return issue
        return dict(issue, updated=shown["updated"], indexedTimeSpent=shown["timeSpent"])

    def time_spent(self, issue_id):
        return sum(w["timeSpentSeconds"] for w in self.worklogs.values() if w["issueId"] == issue_id)
