"""Jira Server form: basic authentication, worklogs, change feeds, v2 search, picker and filters."""
import base64
import unittest

from emulator_fixture import MINUTE, STARTED_FORM, EmulatorCase


class ServerRestTest(EmulatorCase):
    MODE = "server"

    def test_myself_and_authentication(self):
        me = self.call("GET", "/rest/api/2/myself").json
        self.assertEqual((me["name"], me["key"], me["displayName"]), ("ann", self.users["ann"]["key"], "Ann"))
        self.assertNotIn("accountId", me)
        self.assertIn("48x48", me["avatarUrls"])
        wrong = "Basic " + base64.b64encode(b"ann:wrong").decode()
        for auth in (wrong, False, "Bearer abc", "Basic !!!"):
            with self.subTest(auth=auth):
                reply = self.call("GET", "/rest/api/2/myself", auth=auth)
                self.assertJiraError(reply, 401)
                self.assertTrue(reply.headers["WWW-Authenticate"].startswith("Basic"))
        self.assertJiraError(self.call("GET", "/rest/api/3/myself"), 404)
        self.assertEqual(self.call("GET", "/ex/jira/x/rest/api/2/myself").status, 404)

    def test_worklog_create_update_delete(self):
        issue = self.issues[0]["id"]
        path = "/rest/api/2/issue/%s/worklog" % issue
        created = self.call("POST", path, {"comment": "Draft", "started": "2024-03-04T09:30:00.000+0000",
                                           "timeSpentSeconds": 5400})
        self.assertEqual(created.status, 201, created.raw)
        worklog = created.json
        self.assertRegex(worklog["started"], STARTED_FORM)
        self.assertEqual(worklog["started"], "2024-03-04T10:30:00.000+0100")  # in the user's time zone
        self.assertEqual((worklog["issueId"], worklog["comment"], worklog["timeSpent"], worklog["timeSpentSeconds"]),
                         (issue, "Draft", "1h 30m", 5400))
        self.assertEqual((worklog["author"]["name"], worklog["author"]["key"]), ("ann", self.users["ann"]["key"]))
        self.assertIsInstance(worklog["id"], str)

        updated = self.call("PUT", "%s/%s" % (path, worklog["id"]), {"comment": "Final", "timeSpentSeconds": 600})
        self.assertEqual(updated.status, 200, updated.raw)
        self.assertEqual((updated.json["comment"], updated.json["timeSpent"]), ("Final", "10m"))
        issue_fields = self.call("GET", "/rest/api/2/search?jql=id=%s" % issue).json["issues"][0]["fields"]
        self.assertEqual(issue_fields["timespent"], 600)

        self.assertEqual(self.call("DELETE", "%s/%s" % (path, worklog["id"])).status, 204)
        self.assertJiraError(self.call("DELETE", "%s/%s" % (path, worklog["id"])), 404)
        self.assertJiraError(self.call("PUT", "%s/%s" % (path, worklog["id"]), {"comment": "x"}), 404)

    def test_issue_worklogs_are_listed_whole(self):
        path = "/rest/api/2/issue/%s/worklog" % self.issues[1]["id"]
        before = self.call("GET", path).json["total"]
        made = [self.call("POST", path, {"timeSpentSeconds": 60,
                                         "started": "2024-03-0%dT09:30:00.000+0000" % day}).json for day in (1, 2)]
        # Jira Server knows no start filter or paging here: everything, in the order it was made.
        listed = self.call("GET", path + "?startedAfter=1709370000000&maxResults=1").json
        self.assertEqual((listed["startAt"], listed["total"], listed["maxResults"]), (0, before + 2, before + 2))
        self.assertEqual([w["id"] for w in listed["worklogs"]][-2:], [w["id"] for w in made])
        self.assertJiraError(self.call("GET", "/rest/api/2/issue/99999/worklog"), 404)

    def test_worklog_errors(self):
        path = "/rest/api/2/issue/%s/worklog" % self.issues[0]["id"]
        cases = [({"comment": "no time"}, "timeLogged"),
                 ({"timeSpentSeconds": 0}, "timeLogged"),
                 ({"timeSpentSeconds": 600, "started": "2024-03-04T09:30:00.000Z"}, "started"),
                 ({"timeSpentSeconds": 600, "comment": 5}, "comment")]
        for body, field in cases:
            with self.subTest(body=body):
                self.assertIn(field, self.assertJiraError(self.call("POST", path, body), 400)["errors"])
        self.assertJiraError(self.call("POST", "/rest/api/2/issue/99999/worklog", {"timeSpentSeconds": 60}), 404)
        self.assertEqual(self.call("POST", path, b"{", {"Content-Type": "application/json"}).status, 400)
        self.assertEqual(self.call("POST", path, b"x=1", {"Content-Type": "text/plain"}).status, 415)

    def test_updated_worklogs_are_paged_and_leave_out_the_last_minute(self):
        issue = self.issues[0]["id"]
        base = self.now - 60 * MINUTE
        self.control("POST", "seed", {"worklogs": [
            {"issue": issue, "author": "ann" if n % 2 else "bob", "updated": base + n} for n in range(1500)]
            + [{"issue": issue, "author": "ann", "updated": self.now - MINUTE // 2}]})
        first = self.call("GET", "/rest/api/2/worklog/updated?since=%d" % base).json
        self.assertEqual((len(first["values"]), first["lastPage"], first["since"]), (1000, False, base))
        self.assertEqual(first["until"], base + 999)
        self.assertIn("since=%d" % first["until"], first["nextPage"])
        second = self.call("GET", "/rest/api/2/worklog/updated?since=%d" % first["until"]).json
        self.assertTrue(second["lastPage"])
        seen = {v["worklogId"] for v in first["values"] + second["values"]}
        self.assertEqual(len(seen), 1500)  # the fresh one (30 s old) is not reported yet
        self.assertGreaterEqual(second["until"], base + 1499)
        self.assertIsInstance(first["values"][0]["worklogId"], int)
        self.assertJiraError(self.call("GET", "/rest/api/2/worklog/updated?since=yesterday"), 400)

    def test_more_changes_in_one_millisecond_than_a_page_holds(self):
        # A bulk import: 1,200 worklogs changed in the same millisecond. Jira's feed cannot page through them: each
        # page ends where it began; the worklog list by ids reaches those past the first page.
        moment = self.now - 30 * MINUTE
        made = self.control("POST", "seed", {"worklogs": [{"issue": self.issues[0]["id"], "author": "ann",
                                                           "updated": moment, "count": 1200}]}).json["worklogs"]
        self.assertEqual(len(set(made)), 1200)
        page = self.call("GET", "/rest/api/2/worklog/updated?since=%d" % moment).json
        self.assertEqual((page["since"], page["until"], page["lastPage"]), (moment, moment, False))
        self.assertEqual([str(v["worklogId"]) for v in page["values"]], made[:1000])
        rest = self.call("POST", "/rest/api/2/worklog/list", {"ids": made[1000:]}).json
        self.assertEqual(len(rest), 200)
        first = self.call("POST", "/rest/api/2/worklog/list", {"ids": made[:1]}).json[0]
        self.assertEqual({w["updated"] for w in rest}, {first["updated"]})
        after = self.call("GET", "/rest/api/2/worklog/updated?since=%d" % (moment + 1)).json
        self.assertEqual((after["values"], after["lastPage"]), ([], True))
        bad = self.call("POST", "/_emulator/seed", {"worklogs": [{"issue": self.issues[0]["id"], "author": "ann",
                                                                   "id": "5", "count": 2}]}, auth=False)
        self.assertEqual(bad.status, 400)

    def test_server_info_tells_a_jira_server(self):
        info = self.call("GET", "/rest/api/2/serverInfo").json
        self.assertEqual((info["deploymentType"], info["versionNumbers"][0]), ("Server", 9))
        self.assertJiraError(self.call("GET", "/rest/api/2/serverInfo", auth="Basic " + base64.b64encode(
            b"ann:wrong").decode()), 401)

    def test_deleted_worklogs_and_worklog_list(self):
        seeded = self.control("POST", "seed", {"worklogs": [
            {"issue": self.issues[0]["id"], "author": name, "comment": name} for name in ("ann", "bob")]}).json
        listed = self.call("POST", "/rest/api/2/worklog/list", {"ids": seeded["worklogs"] + ["777777"]})
        self.assertEqual([w["comment"] for w in listed.json], ["ann", "bob"])
        self.assertJiraError(self.call("POST", "/rest/api/2/worklog/list", {"ids": list(range(1001))}), 400)
        self.assertJiraError(self.call("POST", "/rest/api/2/worklog/list", {}), 400)

        doomed = seeded["worklogs"][1]
        self.call("DELETE", "/rest/api/2/issue/%s/worklog/%s" % (self.issues[0]["key"], doomed))
        since = self.now - 10 * MINUTE
        self.assertEqual(self.call("GET", "/rest/api/2/worklog/deleted?since=%d" % since).json["values"], [])
        self.control("POST", "clock", {"advance": 2 * MINUTE})
        deleted = self.call("GET", "/rest/api/2/worklog/deleted?since=%d" % since).json
        self.assertEqual([v["worklogId"] for v in deleted["values"]], [int(doomed)])
        self.assertTrue(deleted["lastPage"])

    def test_search_pages_with_start_at_and_total(self):
        reply = self.call("GET", "/rest/api/2/search?jql=project%3DDEMO%20ORDER%20BY%20key%20ASC&startAt=1&maxResults=1")
        body = reply.json
        self.assertEqual((body["startAt"], body["maxResults"], body["total"]), (1, 1, 3))
        self.assertEqual([i["key"] for i in body["issues"]], ["DEMO-2"])
        posted = self.call("POST", "/rest/api/2/search", {"jql": "id = %s" % self.issues[0]["id"],
                                                          "expand": ["renderedFields"]}).json["issues"][0]
        self.assertEqual(posted["fields"]["description"], "First part.\n\nSecond part.")
        self.assertEqual(posted["renderedFields"]["description"], "<p>First part.</p><p>Second part.</p>")
        self.assertEqual(posted["fields"]["reporter"]["name"], "bob")
        self.assertJiraError(self.call("GET", "/rest/api/2/search?jql=id%20in%20()"), 400)

    def test_issue_picker_and_favourite_filters(self):
        self.control("POST", "seed", {
            "history": [{"user": "ann", "issue": self.issues[1]["id"]}],
            "filters": [{"name": "Mine", "jql": "assignee = currentUser()", "owner": "ann"},
                        {"name": "Bob's", "jql": "assignee = bob", "owner": "bob"}]})
        # A recent issue is listed under "hs" only, and only when it matches.
        for query, expected in (("the", {"hs": ["DEMO-2"], "cs": ["DEMO-3", "DEMO-1"]}),
                                ("printer", {"hs": ["DEMO-2"], "cs": []}),
                                ("report", {"hs": [], "cs": ["DEMO-1"]})):
            with self.subTest(query=query):
                sections = self.call("GET", "/rest/api/2/issue/picker?query=%s&showSubTasks=true&currentJQL=" % query
                                     ).json["sections"]
                self.assertEqual({s["id"]: [i["key"] for i in s["issues"]] for s in sections}, expected)
        sections = self.call("GET", "/rest/api/2/issue/picker?query=the&showSubTasks=true&currentJQL=").json["sections"]
        self.assertEqual(sections[0]["issues"][0]["summaryText"], "Fix the printer")
        self.assertTrue(sections[0]["issues"][0]["img"])
        filters = self.call("GET", "/rest/api/2/filter/favourite").json
        self.assertEqual([(f["name"], f["jql"]) for f in filters], [("Mine", "assignee = currentUser()")])

    def test_about_text_and_pictures(self):
        about = self.call("GET", "/about/wexa.html", auth=False)
        self.assertEqual((about.status, about.headers["Content-Type"]), (200, "text/html;charset=UTF-8"))
        self.assertIn(b"<a href=", about.raw)
        avatar = self.call("GET", "/rest/api/2/myself").json["avatarUrls"]["48x48"]
        picture = self.call("GET", avatar.split("127.0.0.1:%d" % self.server.server_address[1])[1], auth=False)
        self.assertEqual((picture.status, picture.raw[:8]), (200, b"\x89PNG\r\n\x1a\n"))
        self.assertEqual(self.call("GET", "/authorize?client_id=x", auth=False).status, 404)  # Cloud only


if __name__ == "__main__":
    unittest.main()
