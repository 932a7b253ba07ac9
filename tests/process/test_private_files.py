"""The wexa binary keeps what it stores to the user: its folders 0700, its files 0600."""
import os
import signal
import stat
import time
import unittest

from wexa_process import Wexa, offline_databases


class PrivateFilesTest(unittest.TestCase):
    def test_a_first_start_creates_its_data_for_the_user_alone(self):
        wexa = Wexa()
        try:
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline and not any(name.endswith(".sqlite")
                                                          for name in self._names(offline_databases())):
                self.assertTrue(wexa.running(), wexa.output())
                time.sleep(0.2)
            time.sleep(2)  # the data model has written its first values
        finally:
            status = wexa.stop()
        self.assertEqual(status, -signal.SIGTERM)

        data = os.path.join(os.environ["XDG_DATA_HOME"], "Wexa")
        checked = 0
        for folder, folders, files in os.walk(data):
            self.assertEqual(self._mode(folder), 0o700, folder)
            for name in files:
                path = os.path.join(folder, name)
                if not os.path.islink(path):
                    self.assertEqual(self._mode(path) & 0o077, 0, path)
                    checked += name.endswith(".sqlite")
        self.assertGreater(checked, 0, "a database was created")

    @staticmethod
    def _mode(path):
        return stat.S_IMODE(os.lstat(path).st_mode)

    @staticmethod
    def _names(folder):
        return os.listdir(folder) if os.path.isdir(folder) else []


if __name__ == "__main__":
    unittest.main()
