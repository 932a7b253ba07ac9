"""Jira's JSON shapes of users, worklogs, issues and filters, for Cloud and Server and API v2 and v3."""
import html
import urllib.parse

from .clock import format_duration, format_jira_date
from .store import ISSUE_TYPES, PRIORITIES, STATUS_CATEGORIES, STATUSES


class View:
    """Who asks, through which form: decides ids, date zones, links and v2/v3 text fields."""

    def __init__(self, store, root, api_base, version, viewer):
        self.store = store
        self.cloud = store.mode == "cloud"
        self.root = root            # scheme://host:port of the emulator (assets)
        self.api_base = api_base    # what "self" links start with (gateway prefix included)
        self.version = version
        self.viewer = viewer

    def date(self, ms):
        return format_jira_date(ms, self.viewer["timeZone"] if self.viewer else "UTC") if ms is not None else None

    def text(self, plain):
        """v2 writes plain text; v3 writes an Atlassian document."""
        if self.version == "2":
            return plain
        paragraphs = [p for p in (plain or "").split("\n\n") if p]
        return {"type": "doc", "version": 1, "content": [
            {"type": "paragraph", "content": [{"type": "text", "text": p}]} for p in paragraphs]}

    def avatars(self, kind, ident):
        url = "%s/avatar/%s/%s" % (self.root, kind, ident)
        return {"48x48": url + "?s=48", "24x24": url + "?s=24", "16x16": url + "?s=16", "32x32": url + "?s=32"}

    def user(self, account_id):
        user = self.store.users.get(account_id)
        if user is None:
            return None
        shape = {"self": "%s/rest/api/%s/user?%s" % (
                     self.api_base, self.version,
                     "accountId=" + user["accountId"] if self.cloud else "username=" + user["name"])}
        if self.cloud:
            shape["accountId"] = user["accountId"]
            shape["accountType"] = "atlassian"
        else:
            shape["name"] = user["name"]
            shape["key"] = user["key"]
        shape.update({"emailAddress": user["emailAddress"], "avatarUrls": self.avatars("user", user["accountId"]),
                      "displayName": user["displayName"], "active": True, "timeZone": user["timeZone"]})
        return shape

    def myself(self, user):
        shape = self.user(user["accountId"])
        shape["locale"] = "en_US"
        shape["groups"] = {"size": 1, "items": []}
        shape["applicationRoles"] = {"size": 1, "items": []}
        if self.cloud:
            shape["expand"] = "groups,applicationRoles"
        return shape

    def worklog(self, worklog):
        return {
            "self": "%s/rest/api/%s/issue/%s/worklog/%s" % (self.api_base, self.version, worklog["issueId"], worklog["id"]),
            "author": self.user(worklog["author"]),
            "updateAuthor": self.user(worklog["updateAuthor"]),
            "comment": self.text(worklog["comment"]),
            "created": self.date(worklog["created"]),
            "updated": self.date(worklog["updated"]),
            "started": self.date(worklog["started"]),
            "timeSpent": format_duration(worklog["timeSpentSeconds"]),
            "timeSpentSeconds": worklog["timeSpentSeconds"],
            "id": worklog["id"],
            "issueId": worklog["issueId"],
        }

    def status(self, name):
        category = STATUS_CATEGORIES[STATUSES[name]]
        return {"self": "%s/rest/api/%s/status/%s" % (self.api_base, self.version, name.replace(" ", "")),
                "description": "", "iconUrl": "%s/images/icons/statuses/generic.png" % self.root,
                "name": name, "id": str(10000 + list(STATUSES).index(name)),
                "statusCategory": dict(category, self="%s/rest/api/%s/statuscategory/%d" % (
                    self.api_base, self.version, category["id"]))}

    def project(self, key):
        project = self.store.projects[key]
        return {"self": "%s/rest/api/%s/project/%s" % (self.api_base, self.version, project["id"]),
                "id": project["id"], "key": project["key"], "name": project["name"],
                "projectTypeKey": "software", "simplified": False,
                "avatarUrls": self.avatars("project", project["key"])}

    def issuetype_icon(self, name):
        return "%s/images/icons/issuetypes/%s.png" % (self.root, name.lower())

    def spent(self, issue):
        """Seconds logged on the issue, or what a lagging search index still holds of them."""
        return issue["indexedTimeSpent"] if "indexedTimeSpent" in issue else self.store.time_spent(issue["id"])

    def fields(self, issue):
        spent = self.spent(issue) or None
        original = issue["timeoriginalestimate"]
        remaining = None if original is None else max(0, original - (spent or 0))
        return {
            "summary": issue["summary"],
            "issuetype": {"self": "%s/rest/api/%s/issuetype/%s" % (self.api_base, self.version, ISSUE_TYPES[issue["issuetype"]]),
                          "id": ISSUE_TYPES[issue["issuetype"]], "name": issue["issuetype"], "subtask": False,
                          "iconUrl": self.issuetype_icon(issue["issuetype"])},
            "project": self.project(issue["project"]),
            "status": self.status(issue["status"]),
            "priority": {"self": "%s/rest/api/%s/priority/%d" % (self.api_base, self.version, PRIORITIES.index(issue["priority"]) + 1),
                         "id": str(PRIORITIES.index(issue["priority"]) + 1), "name": issue["priority"],
                         "iconUrl": "%s/images/icons/priorities/%s.svg" % (self.root, issue["priority"].lower())},
            "components": [{"self": "%s/rest/api/%s/component/%d" % (self.api_base, self.version, 10000 + n),
                            "id": str(10000 + n), "name": name} for n, name in enumerate(issue["components"])],
            "assignee": self.user(issue["assignee"]) if issue["assignee"] else None,
            "reporter": self.user(issue["reporter"]) if issue["reporter"] else None,
            "description": self.text(issue["description"]) if issue["description"] else None,
            "created": self.date(issue["created"]),
            "updated": self.date(issue["updated"]),
            "resolution": {"name": issue["resolution"]} if issue["resolution"] else None,
            "resolutiondate": self.date(issue["resolutiondate"]) if issue["resolution"] else None,
            "timespent": spent,
            "aggregatetimespent": spent,
            "timeoriginalestimate": original,
            "aggregatetimeoriginalestimate": original,
            "timeestimate": remaining,
            "aggregatetimeestimate": remaining,
            "labels": [],
        }

    def rendered(self, issue):
        paragraphs = [p for p in (issue["description"] or "").split("\n\n") if p]
        return {
            "description": "".join("<p>%s</p>" % html.escape(p) for p in paragraphs) or None,
            "created": self.date(issue["created"]),
            "updated": self.date(issue["updated"]),
            "timespent": format_duration(self.spent(issue)) if self.spent(issue) else None,
        }

    def issue(self, issue, wanted, rendered):
        """An issue with the fields named in `wanted` (None: all) and, when asked, the rendered ones."""
        shape = {"expand": "renderedFields,names,schema,operations,editmeta,changelog,versionedRepresentations",
                 "id": issue["id"],
                 "self": "%s/rest/api/%s/issue/%s" % (self.api_base, self.version, issue["id"]),
                 "key": issue["key"]}
        fields = self.fields(issue)
        if wanted is not None:
            fields = {k: v for k, v in fields.items() if k in wanted}
        shape["fields"] = fields
        if rendered:
            rendered_fields = self.rendered(issue)
            shape["renderedFields"] = {k: rendered_fields.get(k) for k in fields}
        return shape

    def filter(self, flt):
        return {
            "self": "%s/rest/api/%s/filter/%s" % (self.api_base, self.version, flt["id"]),
            "id": flt["id"], "name": flt["name"], "description": flt["description"],
            "owner": self.user(flt["owner"]), "jql": flt["jql"],
            "viewUrl": "%s/issues/?filter=%s" % (self.root, flt["id"]),
            "searchUrl": "%s/rest/api/%s/%s?jql=%s" % (self.api_base, self.version,
                                                      "search/jql" if self.cloud else "search",
                                                      urllib.parse.quote(flt["jql"])),
            "favourite": True, "favouritedCount": len(flt["favouriteOf"]),
            "sharePermissions": [], "isWritable": True,
            "subscriptions": {"size": 0, "items": [], "max-results": 0, "start-index": 0, "end-index": 0},
        }
