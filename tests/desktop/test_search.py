"""Free-text search in the shipped application lists the issues of the user's history: Jira's issue picker
returns them in its history section only, not again among the other matches; it shows the answer to the text
typed, not a slower answer to an earlier text; its field has the keys each time Search opens, and again once an
error dialog over it is closed with Return; and a search left at a Logout is gone for the next account."""
import re
import unittest

from desktop import DesktopTestCase, poll

PICKER = "/rest/api/2/issue/picker"


class SearchTest(DesktopTestCase):
    def picker_requests(self, text):
        return [entry for entry in self.jira.requests()
                if entry["path"] == PICKER and entry["params"].get("query") == text]

    def type_without_a_click(self, wexa, typed, shown):
        """Types into whatever has the keys and waits until the search field shows `shown`."""
        wexa.wait_for(description="Search issue", role="text", what="the search field")
        wexa.type_text(typed)
        wexa.wait_for(description="Search issue", role="text", test=lambda element: element["text"] == shown,
                      what="the keys typed in the field: " + shown)

    def test_slow_answer_to_an_earlier_text_not_shown(self):
        wexa = self.signed_in_wexa()
        self.jira.wait_until_quiet()
        self.jira.control("POST", "faults", {"endpoint": PICKER, "fault": "hold"})
        wexa.search("backup")
        self.assertTrue(poll(lambda: self.picker_requests("backup"), 30), "the search for backup reached Jira")
        wexa.retype(wexa.wait_for(description="Search issue", role="text"), "footer")
        # The recent issues shown since the page opened list "Footer links" too: the answer to footer is the list
        # without the others.
        self.assertTrue(poll(lambda: self.picker_requests("footer"), 30), "the search for footer reached Jira")
        wexa.wait_until_gone(name="WEB-7", role="label")
        wexa.wait_for(name="Footer links", role="label", what="the answer to footer")
        self.jira.control("POST", "release")
        self.assertTrue(poll(lambda: self.picker_requests("backup")[0]["status"] is not None, 30),
                        "the slow answer to backup was sent")
        # Busy until every answer has come in.
        wexa.wait_until_gone(role="animation")
        texts = wexa.texts()
        self.assertIn("Footer links", texts)
        self.assertNotIn("Database backup check", texts)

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

    def test_field_has_the_keys_each_time_search_opens(self):
        """Keys typed right after Search is chosen in the drawer, with no click into the field, reach the field: on
        the first visit and again after the worklogs."""
        wexa = self.signed_in_wexa()
        wexa.open_entry("Search")
        self.type_without_a_click(wexa, "Cont", "Cont")
        wexa.open_entry("Worklogs")
        wexa.wait_until_gone(role="text", test=lambda element: element["description"] == "Search issue")
        wexa.open_entry("Search")
        self.type_without_a_click(wexa, "ainer", "Container")

    def close_error_and_type(self, wexa, typed, shown):
        """Closes the error dialog shown with Return and types on, with no click into the field; answers the
        dialog's text."""
        text = wexa.dialog_text()
        wexa.answer_by_key("Return")
        self.type_without_a_click(wexa, typed, shown)
        return text

    def test_field_has_the_keys_again_after_an_error(self):
        """Each error dialog of the search page, closed with Return, leaves the keys in the field: after the recent
        issues failed to load, after a search failed, after Jira asked to wait a day (which the dialog gives in
        hours, minutes and seconds) and after a search that failed at once during that wait."""
        wexa = self.signed_in_wexa()
        self.jira.wait_until_quiet()
        self.jira.fail_next("/rest/api/2/search", status=500)
        wexa.open_entry("Search")
        self.jira.fail_next(PICKER, status=500)
        self.assertIn("Could not load recent issues:", self.close_error_and_type(wexa, "Cont", "Cont"))
        self.jira.fail_next(PICKER, status=429, retryAfter=86400)
        text = self.close_error_and_type(wexa, "ainer", "Container")
        self.assertIn("Could not search for issues:", text)
        self.assertIn("Internal server error.", text)
        self.assertIn("Rate limit exceeded.", self.close_error_and_type(wexa, "s", "Containers"))
        wait = re.compile(r"Jira asked to wait: it can be asked again in 2[34]:\d\d:\d\d$", re.M)
        self.assertRegex(self.close_error_and_type(wexa, "x", "Containersx"), wait)
        self.assertEqual(len(self.picker_requests("Containers")), 0, "nothing is sent during the wait")
        self.assertEqual(wexa.errors(), "")

    def test_search_starts_over_for_the_next_account(self):
        """A search left at a Logout is not the next account's: once another account has signed in, Search shows an
        empty field and that account's own recent issues, as on a first visit."""
        self.jira.control("POST", "seed", {"users": [{"name": "robin", "password": "robin-secret"}],
                                           "history": [{"user": "robin", "issue": "OPS-15"}]})
        wexa = self.signed_in_wexa()
        wexa.search("backup")
        wexa.wait_for(name="Database backup check", role="label", what="the issue found")
        wexa.open_entry("More")
        wexa.click(wexa.wait_for(name="Logout", role="label"))
        wexa.answer("OK")
        wexa.sign_in(self.jira, "robin", "robin-secret")
        wexa.wait_for(name="Today", role="label", timeout=60, what="the worklog page of the next account")
        wexa.open_entry("Search")
        wexa.wait_for(name="OPS-15", role="label", what="the next account's recent issue")
        self.assertEqual(wexa.wait_for(description="Search issue", role="text")["text"], "")
        self.assertFalse(wexa.find_all(name="Database backup check", role="label"))
        self.assertFalse(wexa.find_all(name="No issues found", role="label"))
        self.assertEqual(wexa.quit(), 0, wexa.output())
        self.assertEqual(wexa.errors(), "")


if __name__ == "__main__":
    unittest.main()
