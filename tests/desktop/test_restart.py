"""Quit and start again: the shipped application is still signed in, shows its lists and signs its requests
with the stored password (no request is refused)."""
import unittest

from desktop import WORKDAY_HEADING, DesktopTestCase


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


if __name__ == "__main__":
    unittest.main()
