"""The Jira REST interface: authentication of both forms and every endpoint the time tracker calls."""
import base64
import binascii
import json
import re
import secrets

from .clock import format_jira_date, parse_duration, parse_jira_date
from .jql import JqlError, Query
from .messages import Reply, jira_error
from .shapes import View

PAGE_LIMIT = 1000          # worklog/updated, worklog/deleted and worklog/list
ISSUE_WORKLOG_LIMIT = 5000  # the worklogs of one issue per page (Jira Cloud)
SETTLE_MS = 60 * 1000      # worklog changes of the last minute are not reported yet
RECONCILE_LIMIT = 50       # issue ids a search may name in reconcileIssues
NOT_AUTHENTICATED = "You are not authenticated. Authentication required to perform this operation."
NO_ISSUE = "Issue does not exist or you do not have permission to see it."


class Context:
    """One authenticated call: the site, the user, the API version and the shapes it gets."""

    def __init__(self, store, request, site, user, version, api_base, scopes):
        self.store, self.request, self.site, self.user, self.version = store, request, site, user, version
        self.scopes = scopes        # None for basic authentication (no scope limits)
        self.view = View(store, request.root, api_base, version, user)


class JiraApi:
    def __init__(self, store, oauth):
        self.store, self.oauth = store, oauth
        self.routes = [
            ("GET", r"myself", "read:jira-user", self.myself),
            ("GET", r"serverInfo", "read:jira-user", self.server_info),
            ("GET", r"worklog/updated", "read:jira-work", self.worklogs_updated),
            ("GET", r"worklog/deleted", "read:jira-work", self.worklogs_deleted),
            ("POST", r"worklog/list", "read:jira-work", self.worklog_list),
            ("GET", r"issue/([^/]+)/worklog", "read:jira-work", self.issue_worklogs),
            ("POST", r"issue/([^/]+)/worklog", "write:jira-work", self.worklog_create),
            ("PUT", r"issue/([^/]+)/worklog/(\d+)", "write:jira-work", self.worklog_update),
            ("DELETE", r"issue/([^/]+)/worklog/(\d+)", "write:jira-work", self.worklog_delete),
            ("GET", r"issue/picker", "read:jira-work", self.issue_picker),
            ("GET", r"filter/favourite", "read:jira-work", self.favourite_filters),
            ("GET", r"search/jql", "read:jira-work", self.search_jql),
            ("POST", r"search/jql", "read:jira-work", self.search_jql),
            ("GET", r"search", "read:jira-work", self.search),
            ("POST", r"search", "read:jira-work", self.search),
        ]

    # --- authentication ----------------------------------------------------------------------

    def handle(self, request):
        gateway = re.fullmatch(r"/ex/jira/([^/]+)(/rest/api/.*)", request.path)
        if gateway:
            if self.store.mode != "cloud":
                return jira_error(404, ["Not Found"])
            return self._gateway(request, gateway.group(1), gateway.group(2))
        if request.path.startswith("/rest/api/"):
            return self._basic(request, request.path)
        return jira_error(404, ["null for uri: %s%s" % (request.root, request.path)])

    def _gateway(self, request, cloud_id, path):
        challenge = {"WWW-Authenticate": 'Bearer realm="jira", error="invalid_token"'}
        auth = request.header("Authorization") or ""
        grant = self.oauth.bearer(auth[7:]) if auth.startswith("Bearer ") else None
        if grant is None:
            return Reply(401, {"code": 401, "message": "Unauthorized"}, challenge)
        site = next((s for s in self.store.sites if s["id"] == cloud_id), None)
        user = self.store.users.get(grant["account"])
        if site is None or user is None or cloud_id not in user["sites"]:
            return Reply(404, {"code": 404, "message": "Not Found"})
        api_base = "%s/ex/jira/%s" % (request.root, cloud_id)
        return self._dispatch(request, path, cloud_id, user, api_base, grant["scope"])

    def _basic(self, request, path):
        user = self._basic_user(request.header("Authorization") or "")
        if user is None:
            return jira_error(401, [NOT_AUTHENTICATED], headers={"WWW-Authenticate": 'Basic realm="protected-area"'})
        site = self.store.default_site()
        if self.store.mode == "cloud":
            label = (request.header("Host") or "").split(".")[0].lower()
            site = next((s["id"] for s in self.store.sites if s["name"].lower() == label), site)
            if site not in user["sites"]:
                return jira_error(401, [NOT_AUTHENTICATED], headers={"WWW-Authenticate": 'Basic realm="protected-area"'})
        return self._dispatch(request, path, site, user, request.root, None)

    def _basic_user(self, header):
        if not header.startswith("Basic "):
            return None
        try:
            name, _, secret = base64.b64decode(header[6:], validate=True).decode("utf-8").partition(":")
        except (binascii.Error, UnicodeDecodeError):
            return None
        user = self.store.find_user(name)
        # Jira Cloud takes an e-mail address and an API token, Jira Server a user name and a password.
        expected = (user or {}).get("apiToken" if self.store.mode == "cloud" else "password")
        if self.store.mode == "cloud" and user is not None and name != user["emailAddress"]:
            return None
        if not expected or not secrets.compare_digest(secret.encode(), expected.encode()):
            return None
        return user

    def _dispatch(self, request, path, site, user, api_base, scopes):
        match = re.fullmatch(r"/rest/api/([^/]+)/(.*?)/?", path)
        versions = ("2", "3") if self.store.mode == "cloud" else ("2",)
        if not match or match.group(1) not in versions:
            return jira_error(404, ["null for uri: %s%s" % (request.root, request.path)])
        version, rest = match.groups()
        if self.store.mode == "cloud" and rest == "search":
            return jira_error(410, ["The requested API has been removed. Please migrate to the /rest/api/3/search/jql "
                                    "API."])
        known_path = False
        for method, pattern, scope, action in self.routes:
            found = re.fullmatch(pattern, rest)
            if not found or (action == self.search_jql and self.store.mode != "cloud"):
                continue
            known_path = True
            if method != request.method:
                continue
            if scopes is not None and scope not in scopes:
                return Reply(401, {"code": 401, "message": "Unauthorized; scope does not match"},
                             {"WWW-Authenticate": 'Bearer realm="jira", error="insufficient_scope"'})
            context = Context(self.store, request, site, user, version, api_base, scopes)
            if method in ("POST", "PUT"):
                body, problem = self._json_body(request)
                if problem is not None:
                    return problem
                return action(context, body, *found.groups())
            return action(context, *found.groups())
        if known_path:
            return Reply(405, {"errorMessages": ["Method Not Allowed"], "errors": {}}, {"Allow": "GET, POST"})
        return jira_error(404, ["null for uri: %s%s" % (request.root, request.path)])

    @staticmethod
    def _json_body(request):
        if "application/json" not in (request.header("Content-Type") or ""):
            return None, Reply(415, {"errorMessages": ["Unsupported Media Type"], "errors": {}})
        try:
            body = request.json()
        except ValueError as error:
            return None, jira_error(400, ["Unexpected character: %s" % error])
        if not isinstance(body, dict):
            return None, jira_error(400, ["Cannot deserialize the request body: an object is expected."])
        return body, None

    # --- endpoints ---------------------------------------------------------------------------

    def myself(self, ctx):
        return Reply(200, ctx.view.myself(ctx.user))

    def server_info(self, ctx):
        """What kind of Jira answers: "Cloud" for a Jira Cloud site, "Server" otherwise."""
        cloud = self.store.mode == "cloud"
        numbers = [1001, 0, 0] if cloud else [9, 12, 2]
        return Reply(200, {"baseUrl": ctx.request.root, "versionNumbers": numbers,
                           "version": ".".join(map(str, numbers)) + ("-SNAPSHOT" if cloud else ""),
                           "deploymentType": "Cloud" if cloud else "Server",
                           "buildNumber": 100249 if cloud else 912002, "serverTitle": "Jira",
                           "serverTime": format_jira_date(self.store.clock.now_ms())})

    def _since(self, ctx):
        value = ctx.request.params.get("since", "0") or "0"
        if not re.fullmatch(r"-?\d+", value):
            return None, jira_error(400, ["The parameter 'since' must be a number of milliseconds."])
        return int(value), None

    def _changes_page(self, ctx, entries, since, path):
        """One page of worklog changes from `since` on, up to a minute ago, as Jira pages them."""
        horizon = self.store.clock.now_ms() - SETTLE_MS
        entries = sorted((e for e in entries if since <= e[0] <= horizon), key=lambda e: (e[0], int(e[1])))
        page, last = entries[:PAGE_LIMIT], len(entries) <= PAGE_LIMIT
        until = max(since, horizon) if last else page[-1][0]
        base = "%s/rest/api/%s/%s" % (ctx.view.api_base, ctx.version, path)
        reply = {"values": [{"worklogId": int(wid), "updatedTime": when, "properties": []} for when, wid in page],
                 "since": since, "until": until, "self": "%s?since=%d" % (base, since), "lastPage": last}
        if not last:
            reply["nextPage"] = "%s?since=%d" % (base, until)
        return Reply(200, reply)

    def _site_worklogs(self, site):
        return [w for w in self.store.worklogs.values() if self.store.issues[w["issueId"]]["site"] == site]

    def worklogs_updated(self, ctx):
        since, problem = self._since(ctx)
        if problem:
            return problem
        entries = [(w["updated"], w["id"]) for w in self._site_worklogs(ctx.site)]
        return self._changes_page(ctx, entries, since, "worklog/updated")

    def worklogs_deleted(self, ctx):
        since, problem = self._since(ctx)
        if problem:
            return problem
        entries = [(d["updatedTime"], d["worklogId"]) for d in self.store.deleted if d["site"] == ctx.site]
        return self._changes_page(ctx, entries, since, "worklog/deleted")

    def worklog_list(self, ctx, body):
        ids = body.get("ids")
        if not isinstance(ids, list):
            return jira_error(400, ["The ids of the worklogs are required."])
        if len(ids) > PAGE_LIMIT:
            return jira_error(400, ["The number of worklog ids must not exceed %d." % PAGE_LIMIT])
        wanted = {str(i) for i in ids}
        found = [w for w in self._site_worklogs(ctx.site) if w["id"] in wanted]
        return Reply(200, [ctx.view.worklog(w) for w in sorted(found, key=lambda w: int(w["id"]))])

    def _worklog_values(self, ctx, body, creating):
        """The checked changes of a worklog body, or a 400 reply with Jira's field errors."""
        values, errors = {}, {}
        if "timeSpentSeconds" in body or "timeSpent" in body:
            seconds = body.get("timeSpentSeconds")
            if seconds is None:
                seconds = parse_duration(body.get("timeSpent", ""))
            if not isinstance(seconds, (int, float)) or isinstance(seconds, bool) or seconds < 60:
                errors["timeLogged"] = "Time Spent must be at least one minute." if isinstance(seconds, (int, float)) \
                    else "Invalid time duration entered."
            else:
                values["timeSpentSeconds"] = int(seconds) // 60 * 60
        elif creating:
            errors["timeLogged"] = "You must indicate the time spent working."
        if "started" in body:
            started = parse_jira_date(body["started"])
            if started is None:
                errors["started"] = "Invalid date: the format is \"yyyy-MM-dd'T'HH:mm:ss.SSSZ\"."
            else:
                values["started"] = started
        elif creating:
            values["started"] = self.store.clock.now_ms()
        if "comment" in body:
            comment = body["comment"]
            if isinstance(comment, dict) and ctx.version == "3":
                comment = "\n\n".join("".join(n.get("text", "") for n in p.get("content", []))
                                      for p in comment.get("content", []))
            if not isinstance(comment, str):
                errors["comment"] = "Comment must be %s." % ("an Atlassian document" if ctx.version == "3" else "text")
            else:
                values["comment"] = comment
        return values, (jira_error(400, [], errors) if errors else None)

    def issue_worklogs(self, ctx, issue_ref):
        """The worklogs of an issue in the order they were made. Jira Cloud pages them (startAt, maxResults) and
        filters them by start (startedAfter, startedBefore: milliseconds); Jira Server lists all of them at once."""
        issue = self.store.find_issue(issue_ref, ctx.site)
        if issue is None:
            return jira_error(404, [NO_ISSUE])
        found = sorted((w for w in self.store.worklogs.values() if w["issueId"] == issue["id"]),
                       key=lambda w: int(w["id"]))
        start, limit = 0, len(found)
        if self.store.mode == "cloud":
            params = ctx.request.params
            numbers = {}
            for name, default in (("startAt", 0), ("maxResults", ISSUE_WORKLOG_LIMIT), ("startedAfter", None),
                                  ("startedBefore", None)):
                value = params.get(name) or default
                if value is not None and not re.fullmatch(r"-?\d+", str(value)):
                    return jira_error(400, ["The parameter '%s' must be a number." % name])
                numbers[name] = None if value is None else int(value)
            if numbers["startedAfter"] is not None:
                found = [w for w in found if w["started"] >= numbers["startedAfter"]]
            if numbers["startedBefore"] is not None:
                found = [w for w in found if w["started"] < numbers["startedBefore"]]
            start, limit = max(0, numbers["startAt"]), max(1, min(ISSUE_WORKLOG_LIMIT, numbers["maxResults"]))
        page = found[start:start + limit]
        return Reply(200, {"startAt": start, "maxResults": limit, "total": len(found),
                           "worklogs": [ctx.view.worklog(w) for w in page]})

    def worklog_create(self, ctx, body, issue_ref):
        issue = self.store.find_issue(issue_ref, ctx.site)
        if issue is None:
            return jira_error(404, [NO_ISSUE])
        values, problem = self._worklog_values(ctx, body, creating=True)
        if problem:
            return problem
        self.store.note_write(issue)
        now = self.store.clock.now_ms()
        worklog = {"id": self.store.next_id("worklog"), "issueId": issue["id"], "author": ctx.user["accountId"],
                   "updateAuthor": ctx.user["accountId"], "comment": values.get("comment", ""),
                   "started": values["started"], "timeSpentSeconds": values["timeSpentSeconds"],
                   "created": now, "updated": now}
        self.store.worklogs[worklog["id"]] = worklog
        issue["updated"] = now
        return Reply(201, ctx.view.worklog(worklog))

    def _issue_worklog(self, ctx, issue_ref, worklog_id):
        issue = self.store.find_issue(issue_ref, ctx.site)
        if issue is None:
            return None, None, jira_error(404, [NO_ISSUE])
        worklog = self.store.worklogs.get(worklog_id)
        if worklog is None or worklog["issueId"] != issue["id"]:
            return None, None, jira_error(404, ["Cannot find worklog with id: %s." % worklog_id])
        return issue, worklog, None

    def worklog_update(self, ctx, body, issue_ref, worklog_id):
        issue, worklog, problem = self._issue_worklog(ctx, issue_ref, worklog_id)
        if problem:
            return problem
        values, problem = self._worklog_values(ctx, body, creating=False)
        if problem:
            return problem
        self.store.note_write(issue)
        now = self.store.clock.now_ms()
        worklog.update(values, updated=now, updateAuthor=ctx.user["accountId"])
        issue["updated"] = now
        return Reply(200, ctx.view.worklog(worklog))

    def worklog_delete(self, ctx, issue_ref, worklog_id):
        issue, worklog, problem = self._issue_worklog(ctx, issue_ref, worklog_id)
        if problem:
            return problem
        self.store.note_write(issue)
        now = self.store.clock.now_ms()
        del self.store.worklogs[worklog_id]
        self.store.deleted.append({"worklogId": worklog_id, "updatedTime": now, "site": ctx.site})
        issue["updated"] = now
        return Reply(204)

    def issue_picker(self, ctx):
        text = ctx.request.params.get("query", "").strip().lower()
        issues = self.store.site_issues(ctx.site)
        if ctx.request.params.get("currentJQL"):
            try:
                issues = Query(ctx.request.params["currentJQL"], self.store, ctx.site, ctx.user,
                               self.store.clock.now_ms()).run(issues)
            except JqlError as error:
                return jira_error(400, [str(error)])

        def matches(issue):
            return all(word in (issue["key"] + " " + issue["summary"]).lower() for word in text.split())

        viewed = self.store.history.get(ctx.user["accountId"], {})
        history = sorted((i for i in issues if i["id"] in viewed and matches(i)), key=lambda i: -viewed[i["id"]])[:5]
        current = [i for i in issues if text and matches(i) and i not in history]
        current.sort(key=lambda i: -int(i["id"]))
        sections = [self._picker_section(ctx, "History Search", "hs", history, len(history))]
        if text:
            sections.append(self._picker_section(ctx, "Current Search", "cs", current[:20], len(current)))
        return Reply(200, {"sections": sections})

    @staticmethod
    def _picker_section(ctx, label, section_id, issues, total):
        return {"label": label, "sub": "Showing %d of %d matching issues" % (len(issues), total), "id": section_id,
                "issues": [{"id": int(i["id"]), "key": i["key"], "keyHtml": i["key"],
                            "img": "/images/icons/issuetypes/%s.png" % i["issuetype"].lower(),
                            "summary": i["summary"], "summaryText": i["summary"]} for i in issues]}

    def favourite_filters(self, ctx):
        filters = [f for f in self.store.filters.values()
                   if f["site"] == ctx.site and ctx.user["accountId"] in f["favouriteOf"]]
        return Reply(200, [ctx.view.filter(f) for f in sorted(filters, key=lambda f: f["name"].lower())])

    # --- search ------------------------------------------------------------------------------

    def _query(self, ctx, jql):
        return Query(jql, self.store, ctx.site, ctx.user, self.store.clock.now_ms())

    @staticmethod
    def _list(value):
        if value is None:
            return None
        if isinstance(value, str):
            return [part.strip() for part in value.split(",") if part.strip()]
        return [str(part) for part in value]

    @staticmethod
    def _wanted(fields):
        """None for all fields, otherwise the set of field names."""
        return None if any(f in ("*all", "*navigable") for f in fields) else set(fields)

    def search_jql(self, ctx, body=None):
        params = body if body is not None else ctx.request.params
        jql = params.get("jql", "")
        try:
            query = self._query(ctx, jql)
        except JqlError as error:
            return jira_error(400, [str(error)])
        if not query.bounded:
            return jira_error(400, ["Unbounded JQL queries are not allowed here. Please add a search restriction "
                                    "to your query."])
        fields = self._list(params.get("fields")) or []
        expand = self._list(params.get("expand")) or []
        limit = 100 if fields else 5000
        try:
            max_results = min(int(params.get("maxResults", 50)), limit)
            offset = self._page_offset(params.get("nextPageToken"), jql)
            reconciled = self._reconciled(params.get("reconcileIssues"))
        except ValueError as error:
            return jira_error(400, [str(error) or "The maxResults must be a number."])
        found = query.run(self.store.site_issues(ctx.site))
        # The search index lags behind worklog writes, but for the issues the search names in reconcileIssues.
        page = [i if i["id"] in reconciled else self.store.indexed(i)
                for i in found[offset:offset + max(max_results, 0)]]
        if fields:
            issues = [ctx.view.issue(i, self._wanted(fields), "renderedFields" in expand) for i in page]
        else:
            issues = [{"id": i["id"]} for i in page]
        reply = {"issues": issues, "isLast": offset + len(page) >= len(found)}
        if not reply["isLast"]:
            token = json.dumps({"offset": offset + len(page), "jql": jql}).encode()
            reply["nextPageToken"] = base64.urlsafe_b64encode(token).decode()
        return Reply(200, reply)

    def _reconciled(self, value):
        """The ids of reconcileIssues (at most 50 numbers), as texts."""
        ids = self._list(value) if isinstance(value, str) else value
        if ids is None:
            return set()
        if not isinstance(ids, list) or len(ids) > RECONCILE_LIMIT or not all(
                isinstance(i, int) and not isinstance(i, bool) or isinstance(i, str) and i.isdigit() for i in ids):
            raise ValueError("reconcileIssues takes at most %d issue ids." % RECONCILE_LIMIT)
        return {str(i) for i in ids}

    @staticmethod
    def _page_offset(token, jql):
        if not token:
            return 0
        try:
            page = json.loads(base64.urlsafe_b64decode(token.encode()))
            if page["jql"] == jql:
                return int(page["offset"])
        except (ValueError, KeyError, TypeError, binascii.Error):
            pass
        raise ValueError("The nextPageToken is invalid or does not belong to this query.")

    def search(self, ctx, body=None):
        """Jira Server's search with startAt, maxResults and total."""
        params = body if body is not None else ctx.request.params
        try:
            query = self._query(ctx, params.get("jql", ""))
            start = int(params.get("startAt", 0))
            max_results = min(int(params.get("maxResults", 50)), 1000)
        except JqlError as error:
            return jira_error(400, [str(error)])
        except ValueError:
            return jira_error(400, ["startAt and maxResults must be numbers."])
        fields = self._list(params.get("fields")) or ["*navigable"]
        expand = self._list(params.get("expand")) or []
        found = query.run(self.store.site_issues(ctx.site))
        page = found[max(start, 0):max(start, 0) + max(max_results, 0)]
        return Reply(200, {"expand": "schema,names", "startAt": start, "maxResults": max_results, "total": len(found),
                           "issues": [ctx.view.issue(i, self._wanted(fields), "renderedFields" in expand)
                                      for i in page]})

