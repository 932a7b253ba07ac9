"""Logout in the shipped application while a secret store runs: the sign-out completes in one piece (the process
keeps running and shows the sign-in page; neither the keyring nor the local store keeps the sign-in, the cached
data or the running timer), and signing in again works."""
import unittest

from desktop import DesktopTestCase, poll, stored_keys

# What a sign-in leaves in the local store: the account, cached issues and worklogs, running timers.
SIGNED_IN_KEYS = {"jiraBaseUrl", "jiraUser", "issues", "savedWorklogs", "unsavedWorklogs"}


class SignOutTest(DesktopTestCase):
    def test_logout_forgets_everything_and_sign_in_works_again(self):
        wexa = self.signed_in_wexa()
        wexa.start_timer("Renew TLS", "Renew TLS certificates")
        self.assertTrue(poll(lambda: "jiraPassword" in self.desktop.secret_keys(), 30), "the password in the keyring")
        self.assertTrue(poll(lambda: SIGNED_IN_KEYS <= stored_keys(self.home), 30), stored_keys(self.home))

        wexa.open_entry("More")
        wexa.click(wexa.wait_for(name="Logout", role="label"))
        self.assertIn("running worklogs", wexa.dialog_text())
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


if __name__ == "__main__":
    unittest.main()
