"""Nothing is lost when the application is ended by SIGTERM right after an action: the cache of worklogs is written
by a thread of its own, and SIGTERM finishes that write before the process ends. First the real application window
changes a worklog and is ended; then the wexa binary takes a change made on Jira into its cache and is ended as soon
as it has; started again, both changes are there."""
import signal
import time
import unittest

from wexa_process import FirstRunCase, Wexa, first_run, read_report, stored_value


class TerminatedActionTest(FirstRunCase):
    def wait_for_request(self, wexa, path, timeout=60):
        deadline = time.monotonic() + timeout
        while path not in self.jira.paths():
            self.assertLess(time.monotonic(), deadline, wexa.output())
            self.assertTrue(wexa.running(), wexa.output())
            time.sleep(0.05)

    def test_change_survives_sigterm(self):
        first = first_run("UpdatedWorklog.qml", self.jira)
        output = []
        try:
            worklog = read_report(first, "WORKLOG UPDATED", output)
        finally:
            first.send_signal(signal.SIGTERM)
            status = first.wait(timeout=30)
        self.assertIsNotNone(worklog, "the first run changed no worklog:\n" + "".join(output))
        self.assertEqual(status, -signal.SIGTERM)
        stored = stored_value("savedWorklogs")[worklog["id"]]
        self.assertEqual(stored["timeSpentSeconds"], 4320)
        self.assertEqual(stored["comment"], "changed before SIGTERM")

        # A change on Jira: the next start's synchronisation takes it into the cache, and the
        # binary is ended right after (the deleted worklogs are asked for once it is taken).
        other = next(worklog_id for worklog_id in stored_value("savedWorklogs") if worklog_id != worklog["id"])
        record = stored_value("savedWorklogs")[other]
        self.jira.control("POST", "clock", {"advance": 2 * 60000})
        self.jira.call("PUT", "/rest/api/2/issue/%s/worklog/%s" % (record["issueId"], other),
                       {"started": record["started"], "timeSpentSeconds": 1200, "comment": "changed on Jira"})
        self.jira.control("POST", "clock", {"advance": 2 * 60000})
        self.jira.control("DELETE", "requests")
        wexa = Wexa()
        self.wait_for_request(wexa, "/rest/api/2/worklog/deleted")
        self.assertEqual(wexa.stop(signal.SIGTERM), -signal.SIGTERM)
        self.assertEqual(stored_value("savedWorklogs")[other]["timeSpentSeconds"], 1200)

        # Started again, both changes are in its cache.
        self.jira.control("DELETE", "requests")
        wexa = Wexa()
        try:
            self.wait_for_request(wexa, "/rest/api/2/worklog/deleted")
            time.sleep(1)
            self.assertTrue(wexa.running(), wexa.output())
            cached = stored_value("savedWorklogs")
        finally:
            wexa.stop(signal.SIGTERM)
        self.assertEqual(cached[worklog["id"]]["timeSpentSeconds"], 4320)
        self.assertEqual(cached[other]["comment"], "changed on Jira")


if __name__ == "__main__":
    unittest.main()
