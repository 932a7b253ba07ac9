"""A Jira Cloud site switch in the shipped application: with a worklog's editor open on the worklogs and an issue's
page open on the search, choosing the other site on the More page leaves every entry on its first page, and the new
site is asked for nothing of the old one (no request to it names a worklog or an issue of the first site). A change
still waiting out Jira's rate limit (an edit, or a stopped timer's save looking for its worklog first) makes the switch
ask first; switched all the same, the change is sent to neither site, and the window says so; the wait was the first
site's, and the window shows none for the new one."""
import json
import re
import unittest

from desktop import DesktopTestCase

FIRST_SITE = "wexa-demo"
FIRST_SITE_PROJECTS = "project in (WEB, APP, OPS)"
OTHER_SITE = "wexa-lab"
SUMMARY = "Renew TLS certificates"
QUESTION = ("Warning: Your running timers and unsaved worklogs will be discarded. Changes already on their way to Jira "
            "are saved on the current site, or Wexa tells you that they were not.")


class SiteSwitchTest(DesktopTestCase):
    def test_switch_leaves_only_first_pages_and_nothing_of_the_old_site(self):
        wexa, cloud = self.signed_in_cloud_wexa()
        first_site = {re.match(r"/ex/jira/([^/]+)/", entry["path"]).group(1) for entry in cloud.requests()
                      if entry["path"].startswith("/ex/jira/")}
        self.assertEqual(len(first_site), 1, first_site)
        issues = self.first_site_issues(cloud)
        worklogs = cloud.rest("/rest/api/2/worklog/updated?since=0")["values"]
        old_ids = {str(issue["id"]) for issue in issues} | {str(entry["worklogId"]) for entry in worklogs}
        self.assertTrue(issues and worklogs)

        # A worklog's editor, then an issue's page.
        self.open_a_worklog(wexa, cloud)
        wexa.open_issue("Renew TLS", "Renew TLS certificates")

        self.switch_to_other_site(wexa)
        wexa.wait_for(name=OTHER_SITE, role="label", what="the new site's name on the More page")

        wexa.open_entry("Worklogs")
        wexa.wait_for(name="Today", role="label", what="the worklog page")
        wexa.wait_until_gone(name="Time Spent:", role="label")
        wexa.wait_until_gone(name="Delete Worklog", role="push button")
        wexa.open_entry("Search")
        wexa.wait_for(description="Search issue", role="text", what="the search page")
        wexa.wait_until_gone(name="Renew TLS certificates", role="label")
        wexa.wait_until_gone(name="Start Timer")

        cloud.wait_until_quiet()
        asked = [entry for entry in cloud.requests()
                 if entry["path"].startswith("/ex/jira/") and not entry["path"].startswith(
                     "/ex/jira/%s/" % next(iter(first_site)))]
        self.assertTrue(asked, "the new site was asked for its data")
        for entry in asked:
            named = set(re.findall(r"\d+", entry["path"] + " " + entry["body"]))
            self.assertFalse(named & old_ids, "%s %s %s" % (entry["method"], entry["path"], entry["body"]))
        self.assertEqual(wexa.quit(), 0, wexa.output())
        self.assertEqual(wexa.errors(), "")

    @staticmethod
    def first_site_issues(cloud):
        return cloud.rest("/rest/api/3/search/jql", {"jql": FIRST_SITE_PROJECTS, "fields": ["summary"],
                                                     "maxResults": 100})["issues"]

    def open_a_worklog(self, wexa, cloud):
        """Opens the editor of one of the first site's worklogs from its row."""
        summaries = {issue["fields"]["summary"] for issue in self.first_site_issues(cloud)}
        wexa.click_text_start(wexa.wait_for(role="label", test=lambda element: element["name"] in summaries,
                                            what="a worklog row"))
        wexa.close_hints(timeout=30)
        wexa.wait_for(name="Delete Worklog", role="push button", what="the worklog editor")

    def switch_to_other_site(self, wexa, question=None):
        """Chooses the other site; where the switch asks first, checks the question and confirms it."""
        wexa.open_entry("More")
        wexa.click(wexa.wait_for(name="Switch site", role="label"))
        wexa.click(wexa.wait_for(name=OTHER_SITE, role="label", what="the other site in the site choice"))
        if question is not None:
            self.assertIn(question, wexa.dialog_text())
            wexa.answer("OK")
        wexa.wait_until_gone(name="Choose a Site")

    def stop_newest_timer(self, wexa):
        """Stops the running timer, the newest row, and confirms its comment."""
        row = min(wexa.find_all(name=SUMMARY, role="label"), key=lambda element: element["y"])
        wexa.move_to(row)
        wexa.click(wexa.wait_for(name="Stop timer and log work", role="push button"))
        wexa.answer("OK")

    def test_stopped_timer_whose_save_waits_is_reported_not_saved(self):
        wexa, cloud = self.signed_in_cloud_wexa()
        jira_before = cloud.rest("/rest/api/2/worklog/updated?since=0")["values"]
        wexa.start_timer("Renew TLS", SUMMARY)
        cloud.wait_until_quiet()
        # The first save fails without saying whether Jira made the worklog: the timer is kept, and its next save
        # looks for the worklog first.
        cloud.control("POST", "faults", {"endpoint": "/rest/api/2/issue/*/worklog", "method": "POST", "status": 500})
        self.stop_newest_timer(wexa)
        self.assertIn("Could not save worklog", wexa.dialog_text())
        wexa.answer("OK")
        cloud.control("POST", "faults", {"endpoint": "/rest/api/2/issue/*/worklog", "method": "GET", "status": 429,
                                         "retryAfter": 60})
        self.stop_newest_timer(wexa)
        wexa.wait_for(role="label", contains="Jira asked to wait", what="the rate limit's notice")

        self.switch_to_other_site(wexa, question=QUESTION)
        self.assertIn("A change of your worklogs was not saved on %s: the site was switched while it was on its "
                      "way." % FIRST_SITE, wexa.dialog_text())
        wexa.answer("OK")
        wexa.wait_for(name=OTHER_SITE, role="label", what="the new site's name on the More page")
        cloud.wait_until_quiet()
        saves = [(entry["method"], entry["status"]) for entry in cloud.requests()
                 if re.search(r"/issue/[^/]+/worklog$", entry["path"])]
        self.assertEqual(saves, [("POST", 500), ("GET", 429)])
        self.assertEqual(cloud.rest("/rest/api/2/worklog/updated?since=0")["values"], jira_before)
        self.assertEqual(wexa.quit(), 0, wexa.output())
        self.assertEqual(wexa.errors(), "")

    def test_change_waiting_out_a_rate_limit_is_reported_not_sent(self):
        wexa, cloud = self.signed_in_cloud_wexa()
        self.open_a_worklog(wexa, cloud)
        cloud.control("POST", "faults", {"endpoint": "/rest/api/2/issue/*/worklog/*", "method": "PUT", "status": 429,
                                         "retryAfter": 90, "count": 1})
        wexa.retype(wexa.field_beside("Time Spent:"), "7h 7m")
        wexa.key("Return")
        wexa.wait_for(role="label", contains="Jira asked to wait", what="the rate limit's notice")
        changes = [entry for entry in cloud.requests() if entry["method"] == "PUT"]
        self.assertEqual([entry["status"] for entry in changes], [429])

        self.switch_to_other_site(wexa, question=QUESTION)
        shown = wexa.dialog_text()
        self.assertIn("A change of your worklogs was not saved on %s: the site was switched while it was on its "
                      "way." % FIRST_SITE, shown)
        wexa.answer("OK")
        wexa.wait_for(name=OTHER_SITE, role="label", what="the new site's name on the More page")
        wexa.wait_until_gone(role="label", contains="Jira asked to wait")
        cloud.wait_until_quiet()
        self.assertEqual([entry for entry in cloud.requests() if entry["method"] == "PUT"], changes)
        # Jira keeps the worklog as it was.
        worklog, = cloud.rest("/rest/api/2/worklog/list", {"ids": [int(changes[0]["path"].rsplit("/", 1)[1])]})
        self.assertNotEqual(worklog["timeSpentSeconds"], json.loads(changes[0]["body"])["timeSpentSeconds"])
        self.assertEqual(wexa.quit(), 0, wexa.output())
        self.assertEqual(wexa.errors(), "")


if __name__ == "__main__":
    unittest.main()
