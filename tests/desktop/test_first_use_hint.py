"""The first-use hint over the worklog editor of the shipped application keeps the keyboard while it is open: on a
fresh home, Return on the hint opened by a row's Add or Copy closes the hint and books nothing; the time spent typed
afterwards is what is saved."""
import json
import unittest

from desktop import DesktopTestCase, poll


class FirstUseHintTest(DesktopTestCase):
    def return_on_the_hint(self, action):
        wexa = self.signed_in_wexa()
        wexa.move_to(self.newest_worklog_row(wexa)[1])
        wexa.click(wexa.wait_for(name=action, role="push button", what="the row's " + action))
        wexa.wait_for(name="Editing Worklogs", what="the hint about the time spent")
        wexa.key("Return")
        wexa.wait_until_gone(name="Got it")
        # The keyboard is back in the time spent, its text selected.
        wexa.type_text("2h")
        wexa.key("Return")
        self.assertTrue(poll(lambda: [post for post in self.jira.worklog_posts() if post["status"] == 201], 30),
                        "the typed time spent was saved")
        posts = self.jira.worklog_posts()
        self.assertEqual([json.loads(post["body"])["timeSpentSeconds"] for post in posts], [7200], posts)

    def test_return_on_the_hint_of_a_new_worklog(self):
        self.return_on_the_hint("Add worklog")

    def test_return_on_the_hint_of_a_copy(self):
        self.return_on_the_hint("Copy worklog")


if __name__ == "__main__":
    unittest.main()
