"""Free-text search in the shipped application lists the issues of the user's history: Jira's issue picker
returns them in its history section only, not again among the other matches."""
import unittest

from desktop import DesktopTestCase


class SearchTest(DesktopTestCase):
    def test_history_and_current_matches_listed(self):
        wexa = self.signed_in_wexa()
        # The demo user viewed "Cookie consent banner" lately; "Cookie" matches nothing else, "Co" also
        # matches issues outside the history.
        wexa.search("Cookie")
        wexa.wait_for(name="Cookie consent banner", role="label", what="the issue from the history")
        wexa.search("Co")
        wexa.wait_for(name="Cookie consent banner", role="label", what="the history match")
        wexa.wait_for(name="Container image updates", role="label", what="a match outside the history")
        self.assertEqual(len(wexa.find_all(name="Cookie consent banner", role="label")), 1)


if __name__ == "__main__":
    unittest.main()
