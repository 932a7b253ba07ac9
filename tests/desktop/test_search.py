"""Free-text search in the shipped application lists the issues of the user's history: Jira's issue picker
returns them in its history section only, not again among the other matches."""
import unittest

from desktop import DesktopTestCase, poll


class SearchTest(DesktopTestCase):
    def test_history_and_current_matches_listed(self):
        wexa = self.signed_in_wexa()
        # Result rows show the key on its own (worklog rows show it with the time). The demo user
        # viewed WEB-2 and WEB-3 lately: "Container" matches OPS-15 only, "Cookie" WEB-3 only, and "Co"
        # both of the history and issues outside it.
        wexa.search("Container")
        wexa.wait_for(name="OPS-15", role="label", what="the match outside the history")
        self.assertFalse(wexa.find_all(name="WEB-3", role="label"))
        wexa.search("Cookie")
        wexa.wait_until_gone(name="OPS-15", role="label")
        wexa.wait_for(name="WEB-3", role="label", what="the issue from the history")

        wexa.search("Co")
        keys = ["WEB-2", "WEB-3", "OPS-15"]
        shown = poll(lambda: (lambda texts: texts if set(keys) <= set(texts) else None)(wexa.texts()), 30)
        self.assertTrue(shown, "history and current matches listed together: %s" % keys)
        self.assertEqual(shown.count("WEB-3"), 1, shown)


if __name__ == "__main__":
    unittest.main()
