"""A filter whose query Jira refuses, in the shipped application: the list says why, not that nothing was found,
and the reason is written once, without a doubled error prefix."""
import unittest

from desktop import DesktopTestCase

JQL_ERROR = "The value 'WEXA' does not exist for the field 'project'."
# Each filter meets one fault of the search: Jira's error reply, and a reply that cannot be read.
FAILURES = [("My open issues", {"status": 400, "errorMessages": [JQL_ERROR]}, JQL_ERROR),
            ("Reported by me", {"fault": "malformed"}, "Jira's reply could not be read (status 200)")]


class FiltersTest(DesktopTestCase):
    def test_failed_query_shows_its_error(self):
        wexa = self.signed_in_wexa()
        for title, fault, reason in FAILURES:
            with self.subTest(filter=title):
                wexa.open_entry("Filters")
                self.jira.wait_until_quiet()
                self.jira.fail_next("/rest/api/2/search", **fault)
                wexa.click(wexa.wait_for(name=title, role="label"))
                dialog = wexa.dialog_text()
                self.assertIn("Could not load issues:\n" + reason, dialog)
                self.assertNotIn("Error: ", dialog)
                wexa.answer("OK")
                wexa.wait_for(name="Could not load issues", role="label")
                wexa.wait_for(name=reason, role="label")
                texts = wexa.texts()
                self.assertFalse([text for text in texts if "No issues" in text or "Error: " in text], texts)


if __name__ == "__main__":
    unittest.main()
