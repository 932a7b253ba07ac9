"""The worklog editor of the shipped application: a decimal time spent is saved exactly, one too long is refused
with its hint and nothing is sent; a create that Jira refuses keeps the form's Save and Discard; once the dialog of
a refused change is closed with Return, Return in the field sends the change again."""
import json
import time
import unittest

from desktop import DesktopTestCase, poll

WORKLOG_ENDPOINT = "/rest/api/2/issue/*/worklog"


def longest_hint():
    """The hint on a time spent longer than since 1970 (Jira's own limit until 2038), which grows by the hour."""
    longest = min(2147483647, int(time.time()))
    return "Jira takes a time spent of at most %d hours." % (longest // 3600)


class WorklogEditorTest(DesktopTestCase):
    def new_worklog_editor(self):
        """The signed-in application's editor of a new worklog; returns it and its time spent field."""
        wexa = self.signed_in_wexa()
        wexa.open_issue("Renew TLS", "Renew TLS certificates")
        wexa.click(wexa.wait_for(name="Add Worklog", role="push button"))
        wexa.close_hints(timeout=30)
        return wexa, wexa.field_beside("Time Spent:")

    def save(self, wexa, field, time_spent):
        wexa.retype(field, time_spent)
        wexa.key("Return")

    def test_time_spent_read_exactly_or_refused(self):
        wexa, time_spent = self.new_worklog_editor()
        # Beyond what Jira keeps, and longer than since 1970 (which would move the linked start back 57 years):
        # both are too long.
        for text in ("999999h", "500000h"):
            with self.subTest(time_spent=text):
                before = longest_hint()
                self.save(wexa, time_spent, text)
                shown = wexa.dialog_text()
                self.assertTrue(before in shown or longest_hint() in shown, shown)
                wexa.answer("OK")
        self.assertEqual(self.jira.worklog_posts(), [])

        self.save(wexa, time_spent, "1.5h")
        posts = poll(self.jira.worklog_posts, 30)
        self.assertEqual(len(posts), 1, posts)
        self.assertEqual(json.loads(posts[0]["body"])["timeSpentSeconds"], 5400)

    def test_refused_create_keeps_save_and_discard(self):
        wexa, time_spent = self.new_worklog_editor()
        self.jira.fail_next(WORKLOG_ENDPOINT, method="POST", status=500)
        self.save(wexa, time_spent, "1h")
        self.assertIn("Internal server error.", wexa.dialog_text())
        wexa.answer("OK")
        wexa.wait_for(name="Discard", role="push button")
        wexa.click(wexa.wait_for(name="Save", role="push button"))
        self.assertTrue(poll(lambda: [post for post in self.jira.worklog_posts() if post["status"] == 201], 30),
                        "the second Save creates the worklog")

    def test_return_saves_again_after_a_refused_change(self):
        wexa = self.signed_in_wexa()
        worklog, row = self.newest_worklog_row(wexa)
        wexa.click_text_start(row)
        wexa.close_hints(timeout=30)
        path = "/rest/api/2/issue/%s/worklog/%s" % (worklog["issueId"], worklog["id"])
        self.jira.fail_next(path, method="PUT", status=500)
        self.save(wexa, wexa.field_beside("Comment:"), "reviewed")
        self.assertIn("Could not save worklog:", wexa.dialog_text())
        wexa.answer_by_key("Return")
        wexa.key("Return")
        self.assertTrue(poll(lambda: [entry for entry in self.jira.requests() if entry["method"] == "PUT"
                                      and entry["path"] == path and entry["status"] == 200], 30),
                        "Return sent the change again")
        listed = self.jira.rest("/rest/api/2/issue/%s/worklog?maxResults=5000" % worklog["issueId"])["worklogs"]
        self.assertEqual(next(entry for entry in listed if entry["id"] == worklog["id"])["comment"], "reviewed")
        self.assertEqual(wexa.errors(), "")


if __name__ == "__main__":
    unittest.main()
