"""The Jira Server's password changed between two runs: the wexa binary, signed in from the store, asks Jira nothing
more with the refused password, forgets the sign-in (so that the sign-in page comes) and keeps the running timer for
the same account."""
import signal
import time
import unittest

from wexa_process import JiraEmulator, Wexa, share_storage_with_test_runner, start_timer_and_kill, stored_value


class RefusedPasswordTest(unittest.TestCase):
    def test_refused_stored_password_asks_to_sign_in_again(self):
        share_storage_with_test_runner()
        first = JiraEmulator(password="first-password")
        try:
            timer = start_timer_and_kill(self, first)
        finally:
            first.stop()
        self.assertEqual(stored_value("jiraUser"), first.values["Demo user"])
        # The same server, whose demo user now has another password.
        jira = JiraEmulator(password="changed-password", port=first.port)
        self.addCleanup(jira.stop)

        wexa = Wexa()
        try:
            deadline = time.monotonic() + 60
            # The sign-in's values are forgotten one after the other.
            while time.monotonic() < deadline and (stored_value("jiraBaseUrl"), stored_value("jiraUser")) != (None, None):
                self.assertTrue(wexa.running(), wexa.output())
                time.sleep(0.2)
            self.assertIsNone(stored_value("jiraBaseUrl"), "the refused sign-in is forgotten:\n" + wexa.output())
            self.assertIsNone(stored_value("jiraUser"))
            time.sleep(1)
            self.assertTrue(wexa.running(), wexa.output())
            paths = jira.paths()
        finally:
            wexa.stop(signal.SIGKILL)
        self.assertEqual(paths.count("/rest/api/2/myself"), 1, paths)
        self.assertNotIn("/rest/api/2/worklog/updated", paths)
        timers = stored_value("unsavedWorklogs")
        self.assertEqual(list(timers), [timer["id"]])
        self.assertEqual(timers[timer["id"]]["started"], timer["started"])


if __name__ == "__main__":
    unittest.main()
