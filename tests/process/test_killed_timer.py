"""A timer survives SIGKILL: the real application window starts a timer and is killed; the wexa binary
started again on the same storage still has the timer with its original start time."""
import json
import os
import re
import signal
import sqlite3
import subprocess
import sys
import time
import unittest
import urllib.request

from wexa_process import Wexa, application_environment, database_file

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


class JiraEmulator:
    """The Jira Server emulator with its demo data, for both runs."""

    def __init__(self):
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(SOURCE, "tools", "jira-emulator", "jira_emulator.py"), "--port", "0",
             "--mode", "server", "--demo", "--demo-password", "kill-test-secret"],
            stdout=subprocess.PIPE, text=True)
        self.values = {}
        for line in self.process.stdout:
            name, _, value = line.strip().partition(": ")
            self.values[name] = value
            if name == "Ready":
                break

    def control(self, method, name):
        request = urllib.request.Request(self.values["Address"] + "/_emulator/" + name, method=method)
        with urllib.request.urlopen(request) as reply:
            body = reply.read()
        return json.loads(body) if body else None

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class KilledTimerTest(unittest.TestCase):
    def setUp(self):
        self.jira = JiraEmulator()
        self.addCleanup(self.jira.stop)
        # The test runner's storage is the application's: the same folder, and the
        # application's configuration (found as qml/config.json under app/) names it.
        data = os.environ["XDG_DATA_HOME"]
        os.makedirs(os.path.join(data, "Wexa"), exist_ok=True)
        os.symlink(os.path.join(data, "Wexa"), os.path.join(data, "daxum-quicktest"))

    def run_first_start(self):
        env = application_environment(WEXA_JIRA=self.jira.values["Address"], WEXA_USER=self.jira.values["Demo user"],
                                      WEXA_PASSWORD=self.jira.values["Demo password"])
        first = subprocess.Popen([os.environ["QUICKTEST_BINARY"], "-input", os.path.join(SOURCE, "tests", "process",
                                                                                         "RunningTimer.qml")],
                                 cwd=os.path.join(SOURCE, "app"), env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, text=True)
        output = []
        for line in first.stdout:
            output.append(line)
            match = re.search(r"TIMER RUNNING (\{.*\})", line)
            if match:
                first.send_signal(signal.SIGKILL)
                first.wait(timeout=10)
                return json.loads(match.group(1))
        first.wait(timeout=10)
        self.fail("the first start reported no running timer:\n" + "".join(output))

    def stored_timers(self):
        with sqlite3.connect("file:%s?mode=ro" % database_file(), uri=True) as database:
            row = database.execute("SELECT value FROM settings WHERE setting='unsavedWorklogs'").fetchone()
        return json.loads(row[0]) if row else {}

    def test_timer_survives_sigkill(self):
        timer = self.run_first_start()
        self.assertEqual(self.stored_timers()[timer["id"]]["started"], timer["started"])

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
            timers = self.stored_timers()
            self.assertTrue(wexa.running(), wexa.output())
        finally:
            wexa.stop(signal.SIGKILL)
        self.assertEqual(list(timers), [timer["id"]])
        self.assertEqual(timers[timer["id"]]["started"], timer["started"])
        self.assertEqual(timers[timer["id"]]["issueId"], timer["issueId"])
        self.assertTrue(timers[timer["id"]]["tracking"])


if __name__ == "__main__":
    unittest.main()
