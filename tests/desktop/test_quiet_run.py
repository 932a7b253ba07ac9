"""A normal run of the shipped application prints nothing on standard error: start, sign in on the Jira Cloud tab,
open and close the worklog editor, refresh while Jira answers and while it cannot be reached, sign out, sign in on
the Jira Server tab, quit. Jira Cloud is the emulator over https, trusted as a real site would be."""
import unittest

from desktop import DesktopTestCase, poll


class QuietRunTest(DesktopTestCase):
    def test_normal_run_prints_nothing_on_standard_error(self):
        wexa, cloud = self.signed_in_cloud_wexa()

        # The editor of the newest worklog, and back.
        summaries = {issue["fields"]["summary"] for issue in cloud.rest(
            "/rest/api/3/search/jql", {"jql": "project in (WEB, APP, OPS)", "fields": ["summary"],
                                       "maxResults": 100})["issues"]}
        row_title = wexa.wait_for(role="label", test=lambda element: element["name"] in summaries,
                                  what="a worklog row")
        wexa.click_text_start(row_title)
        wexa.close_hints(timeout=30)
        wexa.wait_for(name="Time Spent:", role="label", what="the worklog editor")
        wexa.key("Escape")
        wexa.wait_until_gone(name="Time Spent:", role="label")

        # A refresh while Jira answers, then one while it cannot be reached.
        cloud.control("DELETE", "requests")
        wexa.pull_to_refresh()
        self.assertTrue(poll(lambda: any(entry["path"].endswith("/rest/api/2/worklog/deleted")
                                         for entry in cloud.requests()), 30), "the refresh reached Jira")
        cloud.wait_until_quiet()
        cloud.control("POST", "faults", {"endpoint": "/ex/jira/*", "fault": "drop", "count": 1000})
        wexa.pull_to_refresh()
        self.assertIn("Could not load worklogs:", wexa.dialog_text())
        wexa.answer("OK")
        cloud.control("DELETE", "faults")

        # Signed out, the authorization page waits for the user again.
        cloud.control("POST", "consent", {})
        wexa.open_entry("More")
        wexa.click(wexa.wait_for(name="Logout", role="label"))
        wexa.answer("OK")
        wexa.sign_in(self.jira)
        wexa.wait_for(name="Today", role="label", timeout=60, what="the worklog page after the Jira Server sign-in")
        self.jira.wait_until_quiet()
        self.assertEqual(wexa.quit(), 0, wexa.output())
        self.assertEqual(wexa.errors(), "")


if __name__ == "__main__":
    unittest.main()
