"""A save or a sign-in that Jira answers slowly shows in the shipped application: a stopped timer's row turns into
the busy indicator "Saving" until its worklog is made, a second Stop says that the save is under way and sends
nothing, and the Sign In button turns while the sign-in runs. Jira holds its answer until the test has seen what it
checks."""
import unittest

from desktop import DesktopTestCase, poll

SUMMARY = "Renew TLS certificates"


class SavingStateTest(DesktopTestCase):
    def stop_newest_timer(self, wexa):
        row = min(wexa.find_all(name=SUMMARY, role="label"), key=lambda element: element["y"])
        wexa.move_to(row)
        wexa.click(wexa.wait_for(name="Stop timer and log work", role="push button"))

    def test_stopped_timer_shows_its_save(self):
        wexa = self.signed_in_wexa()
        wexa.start_timer("Renew TLS", SUMMARY)
        self.jira.wait_until_quiet()
        self.jira.control("POST", "faults", {"endpoint": "/rest/api/2/issue/*/worklog", "method": "POST",
                                             "fault": "hold"})
        self.stop_newest_timer(wexa)
        wexa.answer("OK")
        wexa.wait_for(name="Saving", role="animation", what="the timer's row saving")

        self.stop_newest_timer(wexa)
        self.assertIn("This timer is being saved already.", wexa.dialog_text())
        wexa.answer("OK")
        self.jira.control("POST", "release")
        self.assertTrue(poll(lambda: [post for post in self.jira.worklog_posts() if post["status"] == 201], 30),
                        "the first save made the worklog")
        wexa.wait_until_gone(name="Saving", role="animation")
        self.assertEqual(len(self.jira.worklog_posts()), 1, self.jira.worklog_posts())

    def test_sign_in_shows_its_progress(self):
        self.jira.control("POST", "faults", {"endpoint": "/rest/api/2/myself", "fault": "hold"})
        wexa = self.start_wexa()
        wexa.sign_in(self.jira)
        wexa.wait_for(name="Signing in", role="animation", what="the Sign In button's busy indicator")
        self.jira.control("POST", "release")
        wexa.wait_for(name="Today", role="label", timeout=60, what="the worklog page's header")
        self.assertFalse(wexa.find_all(name="Signing in", role="animation"))


if __name__ == "__main__":
    unittest.main()
