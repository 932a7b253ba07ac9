"""Logout in the shipped application while a secret store runs: the sign-out completes in one piece (the process
keeps running and shows the sign-in page; neither the keyring nor the local store keeps the sign-in, the cached
data or the running timer), and signing in again works. A change still waiting out Jira's rate limit makes the
question say that it is discarded; signed out all the same, the change is never sent, and the window says so. One on
its way is saved in Jira, and its reply after the sign-out brings nothing of the account back: the next account to
sign in on the computer sees only its own worklogs."""
import re
import time
import unittest

from desktop import DesktopTestCase, poll, stored_keys, stored_value

# What a sign-in leaves in the local store: the account, cached issues and worklogs, running timers.
SIGNED_IN_KEYS = {"jiraBaseUrl", "jiraUser", "issues", "savedWorklogs", "unsavedWorklogs"}
QUESTION = ("Warning: Your running timers and unsaved worklogs will be discarded. Changes already on their way to Jira "
            "are saved on the current site, or Wexa tells you that they were not.")


class SignOutTest(DesktopTestCase):
    def test_logout_forgets_everything_and_sign_in_works_again(self):
        wexa = self.signed_in_wexa()
        wexa.start_timer("Renew TLS", "Renew TLS certificates")
        self.assertTrue(poll(lambda: "jiraPassword" in self.desktop.secret_keys(), 30), "the password in the keyring")
        self.assertTrue(poll(lambda: SIGNED_IN_KEYS <= stored_keys(self.home), 30), stored_keys(self.home))

        wexa.open_entry("More")
        wexa.click(wexa.wait_for(name="Logout", role="label"))
        self.assertIn(QUESTION, wexa.dialog_text())
        wexa.answer("OK")
        wexa.wait_for(name="Jira Server", role="page tab", timeout=60, what="the sign-in page")
        self.assertTrue(wexa.running(), wexa.output())
        # The rows that go neither loop in their bindings nor look for their icons among the application's files.
        for warning in ("Binding loop", "Cannot open"):
            self.assertNotIn(warning, wexa.output())
        self.assertEqual(wexa.quit(), 0, wexa.output())
        self.assertEqual(self.desktop.secret_keys(), [])
        self.assertEqual(SIGNED_IN_KEYS & stored_keys(self.home), set())

        again = self.start_wexa()
        again.sign_in(self.jira)
        again.wait_for(name="Today", role="label", timeout=60, what="the worklog page after signing in again")

    def test_change_waiting_out_a_rate_limit_is_reported_not_sent(self):
        wexa = self.signed_in_wexa()
        self.jira.wait_until_quiet()
        worklog, row = self.newest_worklog_row(wexa)
        wexa.click_text_start(row)
        wexa.close_hints(timeout=30)
        self.jira.control("POST", "faults", {"endpoint": "/rest/api/2/issue/*/worklog/*", "method": "PUT",
                                             "status": 429, "retryAfter": 60})
        wexa.retype(wexa.field_beside("Time Spent:"), "7h 7m")
        wexa.key("Return")
        wexa.wait_for(role="label", contains="Jira asked to wait", what="the rate limit's notice")

        wexa.open_entry("More")
        wexa.click(wexa.wait_for(name="Logout", role="label"))
        self.assertIn(QUESTION, wexa.dialog_text())
        wexa.answer("OK")
        site = re.sub(r"^https?://", "", self.jira.address.lower())
        self.assertIn("A change of your worklogs was not saved on %s: you were signed out while it was on its way."
                      % site, wexa.dialog_text())
        wexa.answer("OK")
        wexa.wait_for(name="Jira Server", role="page tab", timeout=60, what="the sign-in page")
        self.jira.wait_until_quiet()
        self.assertEqual([entry["status"] for entry in self.jira.requests() if entry["method"] == "PUT"], [429])
        # Jira keeps the worklog as it was.
        kept, = self.jira.rest("/rest/api/2/worklog/list", {"ids": [int(worklog["id"])]})
        self.assertEqual(kept["timeSpentSeconds"], worklog["timeSpentSeconds"])
        self.assertEqual(wexa.quit(), 0, wexa.output())
        self.assertEqual(wexa.errors(), "")

    def test_reply_after_the_sign_out_brings_nothing_back(self):
        wexa = self.signed_in_wexa()
        self.jira.wait_until_quiet()
        worklog, row = self.newest_worklog_row(wexa)
        # Another account of the same Jira, with a worklog of its own on another issue.
        issues = self.jira.rest("/rest/api/2/search", {"jql": "key in (OPS-3, OPS-4)", "fields": ["summary"]})
        own_issue = next(issue for issue in issues["issues"] if issue["fields"]["summary"] != row["name"])
        now = int(time.time() * 1000)
        other = self.jira.control("POST", "seed", {
            "users": [{"name": "robin", "password": "robin-secret"}],
            "worklogs": [{"issue": own_issue["key"], "author": "robin", "started": now - 3 * 3600000,
                          "timeSpentSeconds": 4500, "updated": now - 2 * 3600000}]})
        own_summary = own_issue["fields"]["summary"]
        wexa.click_text_start(row)
        wexa.close_hints(timeout=30)
        self.jira.control("POST", "faults", {"endpoint": "/rest/api/2/issue/*/worklog/*", "method": "PUT",
                                             "fault": "hold"})
        wexa.retype(wexa.field_beside("Time Spent:"), "7h 7m")
        wexa.key("Return")
        self.assertTrue(poll(lambda: any(entry["method"] == "PUT" for entry in self.jira.requests()), 30),
                        "the edit is on its way")

        wexa.open_entry("More")
        wexa.click(wexa.wait_for(name="Logout", role="label"))
        wexa.answer("OK")
        wexa.wait_for(name="Jira Server", role="page tab", timeout=60, what="the sign-in page")
        self.assertEqual(self.jira.control("POST", "release")["released"], 1)
        self.jira.wait_until_quiet()
        # Jira saved the edit; nothing of it is kept on this computer.
        kept, = self.jira.rest("/rest/api/2/worklog/list", {"ids": [int(worklog["id"])]})
        self.assertEqual(kept["timeSpentSeconds"], 7 * 3600 + 7 * 60)
        self.assertEqual(wexa.quit(), 0, wexa.output())
        self.assertIsNone(stored_value(self.home, "savedWorklogs"))
        self.assertEqual(wexa.errors(), "")

        again = self.start_wexa()
        again.sign_in(self.jira, "robin", "robin-secret")
        again.wait_for(name="Today", role="label", timeout=60, what="the worklog page of the next account")
        again.wait_for(name=own_summary, role="label", what="the next account's own worklog")
        self.jira.wait_until_quiet()
        self.assertEqual(again.find_all(name=row["name"], role="label"), [])
        self.assertEqual(list(stored_value(self.home, "savedWorklogs")), [str(id) for id in other["worklogs"]])
        self.assertEqual(again.quit(), 0, again.output())
        self.assertEqual(again.errors(), "")


if __name__ == "__main__":
    unittest.main()
