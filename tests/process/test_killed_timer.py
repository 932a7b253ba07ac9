"""A timer survives SIGKILL: the real application window starts a timer and is killed; the wexa binary
started again on the same storage still has the timer with its original start time."""
import signal
import time
import unittest

from wexa_process import FirstRunCase, Wexa, start_timer_and_kill, stored_timers


class KilledTimerTest(FirstRunCase):
    def test_timer_survives_sigkill(self):
        timer = start_timer_and_kill(self, self.jira)
        self.assertEqual(stored_timers()[timer["id"]]["started"], timer["started"])

        self.jira.control("DELETE", "requests")
        wexa = Wexa()
        try:
            # Signed in from the store: the data load runs to its last step.
            deadline = time.monotonic() + 60
            paths = []
            while time.monotonic() < deadline and "/rest/api/2/worklog/deleted" not in paths:
                self.assertTrue(wexa.running(), wexa.output())
                time.sleep(0.2)
                paths = [entry["path"] for entry in self.jira.control("GET", "requests")]
            self.assertIn("/rest/api/2/myself", paths, wexa.output())
            self.assertIn("/rest/api/2/worklog/deleted", paths, wexa.output())
            time.sleep(1)
            timers = stored_timers()
            self.assertTrue(wexa.running(), wexa.output())
        finally:
            wexa.stop(signal.SIGKILL)
        self.assertEqual(list(timers), [timer["id"]])
        self.assertEqual(timers[timer["id"]]["started"], timer["started"])
        self.assertEqual(timers[timer["id"]]["issueId"], timer["issueId"])
        self.assertTrue(timers[timer["id"]]["tracking"])


if __name__ == "__main__":
    unittest.main()
