"""Jira Cloud reached through the Jira Server tab with an e-mail address and an API token: the worklogs' issues, a
favourite filter's JQL query and a favourite issue load, searched as Jira Cloud searches (its Server search is
gone)."""
import unittest

from desktop import DesktopTestCase, JiraEmulator

FILTER = "My web work"
FAVOURITE = "Renew TLS certificates"


class ApiTokenCloudTest(DesktopTestCase):
    jira_emulator = False

    def summaries(self, jql):
        return [issue["fields"]["summary"] for issue in self.jira.rest(
            "/rest/api/3/search/jql", {"jql": jql, "fields": ["summary"], "maxResults": 100})["issues"]]

    def test_issues_filter_and_favourite_through_an_api_token(self):
        self.jira = JiraEmulator(mode="cloud")
        self.addCleanup(self.jira.stop)
        wexa = self.start_wexa()
        wexa.sign_in(self.jira)
        wexa.wait_for(name="Today", role="label", timeout=60, what="the worklog page")
        worked_on = set(self.summaries("project in (WEB, APP, OPS)"))
        wexa.wait_for(role="label", test=lambda element: element["name"] in worked_on,
                      what="a worklog row with its issue's summary")

        wexa.open_entry("Filters")
        wexa.click(wexa.wait_for(name=FILTER, role="label", what="the favourite filter"))
        expected = self.summaries("project = WEB AND assignee = currentUser() ORDER BY updated DESC")
        self.assertTrue(expected, "the demo user has web issues")
        wexa.wait_for(name=expected[0], role="label", what="the filter's first issue")

        wexa.open_issue("Renew TLS", FAVOURITE)
        wexa.click(wexa.wait_for(name="Favorite", role="check box"))
        wexa.open_entry("Favorites")
        wexa.wait_for(name=FAVOURITE, role="label", what="the favourite issue")

        searches = [(entry["path"], entry["status"]) for entry in self.jira.requests() if "/search" in entry["path"]]
        self.assertTrue(searches)
        self.assertEqual({path for path, _ in searches}, {"/rest/api/3/search/jql"}, searches)
        self.assertEqual({status for _, status in searches}, {200}, searches)
        self.assertEqual(wexa.quit(), 0, wexa.output())


if __name__ == "__main__":
    unittest.main()
