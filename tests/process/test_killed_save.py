"""A save cut short by SIGKILL is not sent twice: the real application window stops a timer and is killed while
Jira holds the reply of the worklog it has already made; the wexa binary started again on the same storage takes
that worklog over: exactly one worklog on Jira, no running timer left."""
import datetime
import signal
import time
import unittest

from wexa_process import FirstRunCase, Wexa, first_run, read_report, stored_timers


def epoch_ms(jira_time):
    return datetime.datetime.strptime(jira_time, "%Y-%m-%dT%H:%M:%S.%f%z").timestamp() * 1000


class KilledSaveTest(FirstRunCase):
    def worklogs_started_at(self, timer):
        listed = self.jira.call("GET", "/rest/api/2/issue/%s/worklog" % timer["issueId"])["worklogs"]
        return [worklog for worklog in listed if abs(epoch_ms(worklog["started"]) - epoch_ms(timer["started"])) < 1000]

    def wait_for(self, condition, what, process=None, timeout=60):
        deadline = time.monotonic() + timeout
        while not condition():
            self.assertLess(time.monotonic(), deadline, what + (process.output() if process else ""))
            if process:
                self.assertTrue(process.running(), process.output())
            time.sleep(0.2)

    def test_save_cut_short_by_sigkill_is_taken_over(self):
        # Jira makes the worklog and then holds its reply for longer than the first run lives.
        self.jira.control("POST", "faults", {"endpoint": "/rest/api/2/issue/*/worklog", "method": "POST",
                                             "fault": "latency", "delayMs": 120000, "afterHandling": True})
        first = first_run("SavingTimer.qml", self.jira)
        output = []
        try:
            timer = read_report(first, "TIMER SAVING", output)
            self.assertIsNotNone(timer, "the first run reported no save:\n" + "".join(output))
            self.wait_for(lambda: self.worklogs_started_at(timer), "Jira made the worklog")
        finally:
            first.send_signal(signal.SIGKILL)
            first.wait(timeout=10)
        self.assertEqual(stored_timers()[timer["id"]]["saveInFlight"],
                         {"started": timer["started"], "timeSpentSeconds": 600, "comment": "saved once"})

        self.jira.control("DELETE", "requests")
        wexa = Wexa()
        try:
            self.wait_for(lambda: not stored_timers(), "the timer is settled", wexa)
            self.assertTrue(wexa.running(), wexa.output())
        finally:
            wexa.stop(signal.SIGKILL)
        posts = [entry for entry in self.jira.control("GET", "requests")
                 if entry["method"] == "POST" and entry["path"].endswith("/worklog")]
        self.assertEqual(posts, [])
        worklogs = self.worklogs_started_at(timer)
        self.assertEqual(len(worklogs), 1, worklogs)
        self.assertEqual((worklogs[0]["comment"], worklogs[0]["timeSpentSeconds"]), ("saved once", 600))


if __name__ == "__main__":
    unittest.main()
