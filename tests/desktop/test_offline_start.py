"""A start while Jira cannot be reached: the cached lists show, with a message that the worklogs could not be
loaded, and once Jira is back the next refresh or action loads what the start missed (the user's profile first),
so that nothing is booked twice and every error says why."""
import time
import unittest

from desktop import WIDE_WINDOW, DesktopTestCase, poll

SUMMARY = "Renew TLS certificates"
WORKLOG_PATH = "/rest/api/2/issue/*/worklog"


class OfflineStartTest(DesktopTestCase):
    def offline_start(self):
        """Signs in, quits, and starts again while every call to Jira has its connection dropped; then Jira is
        reachable again. The start could load nothing."""
        first = self.signed_in_wexa()
        self.assertEqual(first.quit(), 0, first.output())
        self.jira.control("POST", "faults", {"endpoint": "/rest/*", "fault": "drop", "count": 1000})
        self.jira.control("DELETE", "requests")
        wexa = self.start_wexa()
        wexa.wait_for(name="Today", role="label", timeout=60, what="the cached worklog list")
        self.assertTrue(poll(lambda: any(entry["path"] == "/rest/api/2/myself" for entry in self.jira.requests()),
                             30), "the start asked for the profile")
        self.assertIn("Could not load worklogs:", wexa.dialog_text(timeout=60))
        wexa.answer("OK")
        # Dropped calls have no reply status in the log: quiet means no new call for a while.
        poll(lambda: self.calls_settled(), 30)
        self.jira.control("DELETE", "faults")
        wexa.resize(*WIDE_WINDOW)
        return wexa

    def calls_settled(self):
        count = len(self.jira.requests())
        time.sleep(2)
        return len(self.jira.requests()) == count

    def test_refresh_loads_what_the_start_missed(self):
        wexa = self.offline_start()
        self.jira.rest("/rest/api/2/issue/%s/worklog" % self.issue_id(SUMMARY),
                       {"comment": "Booked in Jira meanwhile", "timeSpentSeconds": 2700,
                        "started": time.strftime("%Y-%m-%dT%H:%M:%S.000+0000", time.gmtime(time.time() - 600))})
        # Jira lists a change once it is a minute old.
        self.jira.control("POST", "clock", {"advance": 120000})
        wexa.pull_to_refresh()
        self.assertTrue(poll(lambda: any(entry["path"] == "/rest/api/2/myself" and entry["status"] == 200
                                         for entry in self.jira.requests()), 30),
                        "the refresh loads the profile that the start could not")
        wexa.wait_for(contains="Booked in Jira meanwhile", timeout=30, what="the worklog made in Jira meanwhile")
        self.assertFalse(wexa.find_all(contains="Could not load worklogs"), wexa.output())

    def test_refresh_while_still_offline_says_why(self):
        wexa = self.offline_start()
        self.jira.control("POST", "faults", {"endpoint": "/rest/*", "fault": "drop", "count": 1000})
        wexa.pull_to_refresh()
        text = wexa.dialog_text()
        self.assertIn("Could not load worklogs:", text)
        reason = text.split("Could not load worklogs:", 1)[1].strip()
        self.assertTrue(reason, "the error names its reason: %r" % text)

    def test_save_after_offline_start_books_once(self):
        wexa = self.offline_start()
        issue_id = self.issue_id(SUMMARY)
        before = {worklog["id"] for worklog in self.own_worklogs_of(issue_id)}
        wexa.start_timer("Renew TLS", SUMMARY)
        # Jira books the worklog, but its reply never reaches the application.
        self.jira.control("POST", "faults", {"endpoint": WORKLOG_PATH, "method": "POST", "fault": "drop",
                                             "afterHandling": True, "count": 1})
        self.stop_newest_timer(wexa)
        self.assertIn("Could not save worklog", wexa.dialog_text())
        wexa.answer("OK")
        self.stop_newest_timer(wexa)
        self.assertTrue(poll(lambda: not wexa.find_all(name="Stop timer and log work"), 30),
                        "the second stop ended the timer")
        poll(lambda: self.calls_settled(), 30)
        booked = [worklog for worklog in self.own_worklogs_of(issue_id) if worklog["id"] not in before]
        self.assertEqual(len(booked), 1, "one worklog in Jira: %s" % booked)

    def own_worklogs_of(self, issue_id):
        listed = self.jira.rest("/rest/api/2/issue/%s/worklog?maxResults=5000" % issue_id)["worklogs"]
        return [worklog for worklog in listed if worklog["author"]["name"] == self.jira.user]

    def stop_newest_timer(self, wexa):
        """Stops the running timer from its row and confirms the comment dialog."""
        row = min(wexa.find_all(name=SUMMARY, role="label"), key=lambda element: element["y"])
        wexa.move_to(row)
        wexa.click(wexa.wait_for(name="Stop timer and log work", role="push button"))
        wexa.answer("OK")

    def issue_id(self, summary):
        return self.jira.rest("/rest/api/2/search?jql=summary~%22" + summary.replace(" ", "%20") + "%22")[
            "issues"][0]["id"]


if __name__ == "__main__":
    unittest.main()
