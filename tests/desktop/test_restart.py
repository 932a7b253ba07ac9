"""Quit and start again: the shipped application is still signed in, shows its lists and signs its requests
with the stored password (no request is refused), and a timer started just before quitting runs again."""
import unittest

from desktop import WORKDAY_HEADING, DesktopTestCase

SUMMARY = "Renew TLS certificates"


class RestartTest(DesktopTestCase):
    def test_signed_in_after_restart(self):
        first = self.signed_in_wexa()
        self.assertEqual(first.quit(), 0, first.output())
        self.jira.control("DELETE", "requests")

        again = self.start_wexa()
        again.wait_for(name="Today", role="label", timeout=60)
        again.wait_for(role="label", test=lambda element: WORKDAY_HEADING.match(element["name"]),
                       what="a workday heading")
        self.assertFalse(again.find_all(name="Jira Server", role="page tab"), "the sign-in page is not shown")
        paths = [entry["path"] for entry in self.jira.requests()]
        self.assertIn("/rest/api/2/worklog/updated", paths)
        refused = [entry for entry in self.jira.requests() if entry["status"] == 401]
        self.assertEqual(refused, [])

    def test_timer_started_just_before_quitting_runs_after_restart(self):
        first = self.signed_in_wexa()
        first.start_timer("Renew TLS", SUMMARY)
        self.assertEqual(first.quit(), 0, first.output())

        again = self.start_wexa()
        again.wait_for(name="Today", role="label", timeout=60)
        again.wait_for(name=SUMMARY, role="label", what="the timer's row")
        row = min(again.find_all(name=SUMMARY, role="label"), key=lambda element: element["y"])
        again.move_to(row)
        again.wait_for(name="Stop timer and log work", role="push button", what="the running timer's toolbar")


if __name__ == "__main__":
    unittest.main()
