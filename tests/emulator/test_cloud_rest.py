"""Jira Cloud form: the API gateway with bearer tokens, search/jql with its paging, JQL and removed APIs."""
import base64
import unittest

from emulator_fixture import MINUTE, EmulatorCase

BUILT_IN_FILTERS = [
    ('assignee IN (currentUser()) AND statusCategory in ("To Do", "In Progress") ORDER BY created DESC', ["DEMO-1"]),
    ("reporter IN (currentUser()) ORDER BY created DESC", ["DEMO-2"]),
    ("assignee = currentUser() OR reporter = currentUser() ORDER BY created DESC", ["DEMO-1", "DEMO-2"]),
    ("resolution = Unresolved ORDER BY updated DESC", ["DEMO-1", "DEMO-3"]),
    ("statusCategory = Done ORDER BY created DESC", ["DEMO-2"]),
    ("lastViewed >= -14d ORDER BY lastViewed DESC", ["DEMO-3", "DEMO-2"]),
    ("created >= -1w ORDER BY created DESC", ["DEMO-1", "DEMO-2", "DEMO-3"]),
    ("resolutiondate >= -1w ORDER BY updated DESC", ["DEMO-2"]),
    ("updated >= -1w ORDER BY updated DESC", ["DEMO-1", "DEMO-2", "DEMO-3"]),
]


class CloudRestTest(EmulatorCase):
    MODE = "cloud"

    def setUp(self):
        super().setUp()
        self.token = self.bearer("ann")["access_token"]
        self.gateway = "/ex/jira/%s" % self.sites[0]

    def api(self, method, path, body=None, token=None):
        return self.call(method, self.gateway + path, body, auth="Bearer " + (token or self.token))

    def search(self, body):
        return self.api("POST", "/rest/api/3/search/jql", body)

    def test_gateway_tokens_sites_and_scopes(self):
        me = self.api("GET", "/rest/api/2/myself").json
        self.assertEqual(me["accountId"], self.users["ann"]["accountId"])
        self.assertNotIn("name", me)
        self.assertNotIn("key", me)
        self.assertEqual(self.call("GET", "/ex/jira/nope/rest/api/2/myself", auth="Bearer " + self.token).status, 404)
        read_only = self.bearer("ann", ["read:jira-work"])["access_token"]
        refused = self.api("GET", "/rest/api/2/myself", token=read_only)
        self.assertEqual((refused.status, refused.json["message"]), (401, "Unauthorized; scope does not match"))
        self.assertEqual(self.api("POST", "/rest/api/2/issue/%s/worklog" % self.issues[0]["id"],
                                  {"timeSpentSeconds": 60}, token=read_only).status, 401)
        self.control("POST", "clock", {"advance": 3601 * 1000})
        expired = self.api("GET", "/rest/api/2/myself")
        self.assertEqual(expired.status, 401)
        self.assertIn("Bearer", expired.headers["WWW-Authenticate"])

    def test_basic_form_takes_email_and_api_token(self):
        self.assertEqual(self.call("GET", "/rest/api/2/myself").json["accountId"], self.users["ann"]["accountId"])
        by_name = "Basic " + base64.b64encode(b"ann:pw-ann").decode()
        self.assertJiraError(self.call("GET", "/rest/api/2/myself", auth=by_name), 401)
        self.assertEqual(self.call("GET", "/rest/api/2/myself", auth="Bearer " + self.token).status, 401)

    def test_api_token_form_tells_jira_cloud_and_searches_with_jql_pages(self):
        # The basic form (an e-mail address and an API token) reaches the same site as the gateway.
        for path, auth in (("/rest/api/2/serverInfo", None), (self.gateway + "/rest/api/2/serverInfo",
                                                               "Bearer " + self.token)):
            with self.subTest(path=path):
                self.assertEqual(self.call("GET", path, auth=auth).json["deploymentType"], "Cloud")
        for version in ("2", "3"):
            self.assertJiraError(self.call("POST", "/rest/api/%s/search" % version, {"jql": "project = DEMO"}), 410)
        seen, token = [], None
        while True:
            body = {"jql": "project = DEMO ORDER BY key ASC", "maxResults": 2, "fields": ["summary"]}
            if token:
                body["nextPageToken"] = token
            page = self.call("POST", "/rest/api/3/search/jql", body).json
            seen += [i["fields"]["summary"] for i in page["issues"]]
            token = page.get("nextPageToken")
            if page["isLast"]:
                break
        self.assertEqual(seen, ["Write the report", "Fix the printer", "Plan the party"])

    def test_worklogs_carry_account_ids_and_v3_documents(self):
        path = "/rest/api/%s/issue/%s/worklog"
        created = self.api("POST", path % (2, self.issues[0]["key"]), {"comment": "Call", "timeSpentSeconds": 120,
                                                                        "started": "2024-06-01T08:00:00.000+0200"})
        self.assertEqual(created.status, 201, created.raw)
        self.assertEqual(created.json["author"]["accountId"], self.users["ann"]["accountId"])
        self.assertNotIn("name", created.json["author"])
        self.assertEqual((created.json["comment"], created.json["started"]), ("Call", "2024-06-01T08:00:00.000+0200"))
        listed = self.api("POST", "/rest/api/3/worklog/list", {"ids": [int(created.json["id"])]}).json
        self.assertEqual(listed[0]["comment"]["type"], "doc")
        self.control("POST", "clock", {"advance": 2 * MINUTE})
        updated = self.api("GET", "/rest/api/2/worklog/updated?since=0").json
        self.assertEqual([v["worklogId"] for v in updated["values"]], [int(created.json["id"])])

    def test_issue_worklogs_by_start_and_page(self):
        path = "/rest/api/2/issue/%s/worklog" % self.issues[2]["id"]
        made = [self.api("POST", path, {"timeSpentSeconds": 60, "started": "2024-06-0%dT08:00:00.000+0000" % day}).json
                for day in (1, 2, 3)]
        june2 = 1717315200000  # 2024-06-02T08:00Z
        cases = [("?startedAfter=%d" % june2, [1, 2], 2),
                 ("?startedAfter=%d&startedBefore=%d" % (june2, june2 + 1), [1], 1),
                 ("?startedAfter=1717200000000&startAt=1&maxResults=1", [1], 3)]
        for query, indexes, total in cases:
            with self.subTest(query=query):
                listed = self.api("GET", path + query).json
                self.assertEqual([w["id"] for w in listed["worklogs"]], [made[i]["id"] for i in indexes])
                self.assertEqual(listed["total"], total)
        self.assertJiraError(self.api("GET", path + "?startedAfter=yesterday"), 400)

    def test_search_jql_fields_rendering_and_paging(self):
        ids_only = self.search({"jql": "project = DEMO ORDER BY key ASC"}).json
        self.assertEqual(ids_only, {"issues": [{"id": i["id"]} for i in self.issues], "isLast": True})

        full = self.search({"jql": "key in (DEMO-1)", "expand": "renderedFields", "fields": ["*all"]}).json
        issue = full["issues"][0]
        self.assertEqual(issue["fields"]["description"]["type"], "doc")
        self.assertEqual(issue["renderedFields"]["description"], "<p>First part.</p><p>Second part.</p>")
        self.assertEqual((issue["fields"]["status"]["name"], issue["fields"]["status"]["statusCategory"]["colorName"]),
                         ("In Progress", "yellow"))
        self.assertEqual(issue["fields"]["assignee"]["displayName"], "Ann")
        for name in ("summary", "issuetype", "project", "priority", "components", "reporter", "timespent",
                     "timeoriginalestimate", "timeestimate"):
            self.assertIn(name, issue["fields"])
        v2 = self.api("POST", "/rest/api/2/search/jql", {"jql": "id = %s" % issue["id"], "fields": ["summary"]}).json
        self.assertEqual(v2["issues"][0]["fields"], {"summary": "Write the report"})

        seen, token = [], None
        while True:
            body = {"jql": "project = DEMO ORDER BY key ASC", "maxResults": 2}
            if token:
                body["nextPageToken"] = token
            page = self.search(body).json
            seen += [i["id"] for i in page["issues"]]
            if page["isLast"]:
                self.assertNotIn("nextPageToken", page)
                break
            token = page["nextPageToken"]
        self.assertEqual(seen, [i["id"] for i in self.issues])
        self.assertJiraError(self.search({"jql": "project = DEMO", "nextPageToken": "bogus"}), 400)

    def test_search_lags_behind_worklog_writes_unless_it_reconciles_the_issue(self):
        # The clock stands still: the lag ends only when the test moves the clock on.
        self.control("POST", "clock", {"now": "2024-06-03T10:00:00.000+0000"})
        issue = self.issues[0]
        worklogs = "/rest/api/2/issue/%s/worklog" % issue["id"]

        def shown(**extra):
            found = self.search(dict({"jql": "id = %s" % issue["id"], "fields": ["timespent", "updated"],
                                      "expand": "renderedFields"}, **extra)).json["issues"][0]
            return found["fields"]["timespent"], found["renderedFields"]["timespent"], found["fields"]["updated"]

        before = shown()
        self.control("POST", "clock", {"advance": MINUTE})
        worklog = self.api("POST", worklogs, {"timeSpentSeconds": 3600}).json
        after = (3600, "1h", "2024-06-03T12:01:00.000+0200")
        self.assertEqual(shown(), before)
        for reconcile in ([int(issue["id"])], [issue["id"], 1]):
            self.assertEqual(shown(reconcileIssues=reconcile), after)
        self.assertEqual(self.api("GET", "/rest/api/3/search/jql?jql=id=%s&fields=timespent&reconcileIssues=%s"
                                  % (issue["id"], issue["id"])).json["issues"][0]["fields"]["timespent"], 3600)
        self.control("POST", "clock", {"advance": 4999})
        self.assertEqual(shown(), before)
        self.control("POST", "clock", {"advance": 1})
        self.assertEqual(shown(), after)
        # Each write starts the lag again, from the values before it; a lag set to 0 catches up at once.
        self.api("PUT", worklogs + "/" + worklog["id"], {"timeSpentSeconds": 1800})
        self.assertEqual(shown(), after)
        self.control("POST", "searchLag", {"ms": 0})
        self.api("DELETE", worklogs + "/" + worklog["id"])
        self.assertEqual(shown()[:2], (None, None))
        for bad in ([1] * 51, ["DEMO-1"], "nope", [True]):
            with self.subTest(reconcileIssues=bad):
                self.assertJiraError(self.search({"jql": "project = DEMO", "reconcileIssues": bad}), 400)
        self.assertEqual(self.call("POST", "/_emulator/searchLag", {"ms": -1}, auth=False).status, 400)

    def test_jql_clauses_and_errors(self):
        first, second, third = (i["id"] for i in self.issues)
        self.control("POST", "seed", {"history": [{"user": "ann", "issue": third, "lastViewed": self.now},
                                                  {"user": "ann", "issue": second, "lastViewed": self.now - MINUTE}]})
        cases = [("id in (%s, %s)" % (first, third), [first, third]),
                 ("key in (DEMO-2)", [second]),
                 ("id in (%s) OR key in (DEMO-3)" % first, [first, third]),
                 ("issuekey in issueHistory()", [second, third]),
                 ("summary ~ printer", [second])]
        cases += [(jql, [i["id"] for i in self.issues if i["key"] in keys]) for jql, keys in BUILT_IN_FILTERS]
        for jql, expected in cases:
            with self.subTest(jql=jql):
                reply = self.search({"jql": jql})
                self.assertEqual(reply.status, 200, reply.raw)
                self.assertEqual(sorted(i["id"] for i in reply.json["issues"]), sorted(expected))
        ordered = self.search({"jql": BUILT_IN_FILTERS[5][0]}).json["issues"]
        self.assertEqual([i["id"] for i in ordered], [third, second])

        errors = [("id in ()", "Expecting either a value, list or function but got ')'"),
                  ("colour = red", "Field 'colour' does not exist"),
                  ("key in (DEMO-99)", "An issue with key 'DEMO-99' does not exist"),
                  ("status = Sleeping", "The value 'Sleeping' does not exist for the field 'status'."),
                  ("ORDER BY created DESC", "Unbounded JQL queries are not allowed here"),
                  ("assignee = nobody()", "Unable to find JQL function 'nobody()'"),
                  ("created > tomorrow", "Date value 'tomorrow' for field 'created' is invalid")]
        for jql, message in errors:
            with self.subTest(jql=jql):
                self.assertIn(message, self.assertJiraError(self.search({"jql": jql}), 400)["errorMessages"][0])

    def test_removed_search_answers_gone_and_sites_are_separate(self):
        for version in ("2", "3"):
            self.assertJiraError(self.api("GET", "/rest/api/%s/search?jql=id=1" % version), 410)
        self.control("POST", "seed", {"projects": [{"key": "BETA", "name": "Beta", "site": self.sites[1]}],
                                      "issues": [{"project": "BETA", "summary": "Elsewhere"}]})
        other = "/ex/jira/%s/rest/api/3/search/jql" % self.sites[1]
        found = self.call("POST", other, {"jql": "project = BETA", "fields": ["summary"]}, auth="Bearer " + self.token)
        self.assertEqual([i["fields"]["summary"] for i in found.json["issues"]], ["Elsewhere"])
        self.assertJiraError(self.search({"jql": "project = BETA"}), 400)


if __name__ == "__main__":
    unittest.main()
