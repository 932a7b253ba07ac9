"""A worklog whose POST is cut short by SIGKILL is not sent twice: the real application window is killed while Jira
holds the reply of the worklog it has already made; the wexa binary started again on the same storage takes that
worklog over: exactly one worklog on Jira, no running timer or placeholder left."""
import datetime
import signal
import time

from wexa_process import FirstRunCase, Wexa, first_run, read_report, stored_timers


def epoch_ms(jira_time):
    return datetime.datetime.strptime(jira_time, "%Y-%m-%dT%H:%M:%S.%f%z").timestamp() * 1000


class KilledPostCase(FirstRunCase):
    """Jira makes a worklog and then holds its reply for longer than the first run lives."""

    def worklogs_started_at(self, record):
        listed = self.jira.call("GET", "/rest/api/2/issue/%s/worklog" % record["issueId"])["worklogs"]
        return [worklog for worklog in listed if abs(epoch_ms(worklog["started"]) - epoch_ms(record["started"])) < 1000]

    def wait_for(self, condition, what, process=None, timeout=60):
        deadline = time.monotonic() + timeout
        while not condition():
            self.assertLess(time.monotonic(), deadline, what + (process.output() if process else ""))
            if process:
                self.assertTrue(process.running(), process.output())
            time.sleep(0.2)

    def post_cut_short_is_taken_over(self, document, word, comment):
        """The first run `document` reports on its line `word` the record ({id, started, issueId}) whose worklog it
        posts with `comment` and 600 s."""
        self.jira.control("POST", "faults", {"endpoint": "/rest/api/2/issue/*/worklog", "method": "POST",
                                             "fault": "latency", "delayMs": 120000, "afterHandling": True})
        first = first_run(document, self.jira)
        output = []
        try:
            record = read_report(first, word, output)
            self.assertIsNotNone(record, "the first run reported no save:\n" + "".join(output))
            self.wait_for(lambda: self.worklogs_started_at(record), "Jira made the worklog")
        finally:
            first.send_signal(signal.SIGKILL)
            first.wait(timeout=10)
        self.assertEqual(stored_timers()[record["id"]]["saveInFlight"],
                         {"started": record["started"], "timeSpentSeconds": 600, "comment": comment})

        self.jira.control("DELETE", "requests")
        wexa = Wexa()
        try:
            self.wait_for(lambda: not stored_timers(), "the timer or placeholder is settled", wexa)
            self.assertTrue(wexa.running(), wexa.output())
        finally:
            wexa.stop(signal.SIGKILL)
        posts = [entry for entry in self.jira.control("GET", "requests")
                 if entry["method"] == "POST" and entry["path"].endswith("/worklog")]
        self.assertEqual(posts, [])
        worklogs = self.worklogs_started_at(record)
        self.assertEqual(len(worklogs), 1, worklogs)
        self.assertEqual((worklogs[0]["comment"], worklogs[0]["timeSpentSeconds"]), (comment, 600))
