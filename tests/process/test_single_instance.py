"""One running wexa per user and data folder: a later start on the same data ends with status 0 and one line, and
the running one goes on (two would each write their own memory of the local store over the other's). A start after
the running one was killed takes its place; a start on another data folder runs beside it."""
import os
import signal
import tempfile
import time
import unittest

from wexa_process import Wexa, offline_databases

ALREADY_RUNNING = "Wexa is already running; its window is brought to the front."


class SingleInstanceTest(unittest.TestCase):
    def started(self, data_home=None):
        """A run that has opened its local database: it is past its start."""
        environment = {"XDG_DATA_HOME": data_home} if data_home else {}
        wexa = Wexa(**environment)
        deadline = time.monotonic() + 60
        while not self._has_database_open(wexa, offline_databases(data_home)):
            if not wexa.running() or time.monotonic() > deadline:
                output = wexa.output()
                wexa.stop(signal.SIGKILL)
                self.fail("the run did not open its database:\n" + output)
            time.sleep(0.2)
        return wexa

    def assert_turned_away(self, running, data_home=None):
        environment = {"XDG_DATA_HOME": data_home} if data_home else {}
        later = Wexa(**environment)
        try:
            status = later.exit_status()
            output = later.output()
        finally:
            later.stop(signal.SIGKILL)
        self.assertEqual(status, 0, output)
        self.assertEqual(output.strip().splitlines(), [ALREADY_RUNNING])
        self.assertTrue(running.running(), running.output())

    def test_a_later_start_ends_and_the_running_one_goes_on(self):
        running = self.started()
        try:
            self.assert_turned_away(running)
            self.assert_turned_away(running)
        finally:
            running.stop(signal.SIGKILL)

    def test_a_start_after_a_killed_run_takes_its_place(self):
        self.assertEqual(self.started().stop(signal.SIGKILL), -signal.SIGKILL)
        again = self.started()
        try:
            self.assert_turned_away(again)
        finally:
            again.stop(signal.SIGKILL)

    def test_a_start_on_other_data_runs_beside_the_running_one(self):
        running = self.started()
        other_data = tempfile.mkdtemp(dir=os.environ["DAXUM_TEST_SCRATCH"])
        try:
            beside = self.started(other_data)
            try:
                self.assert_turned_away(beside, other_data)
                self.assertTrue(running.running(), running.output())
            finally:
                beside.stop(signal.SIGKILL)
        finally:
            running.stop(signal.SIGKILL)

    @staticmethod
    def _has_database_open(wexa, folder):
        """Whether the run has a database of the folder open (not only one left by an earlier run)."""
        descriptors = "/proc/%d/fd" % wexa.process.pid
        for descriptor in os.listdir(descriptors):
            try:
                target = os.readlink(os.path.join(descriptors, descriptor))
            except OSError:
                continue
            if target.startswith(folder + os.sep) and target.endswith(".sqlite"):
                return True
        return False


if __name__ == "__main__":
    unittest.main()
