"""The wexa binary with a local database that is not a database: it says so, sets the file aside and runs."""
import os
import signal
import sqlite3
import time
import unittest

from wexa_process import Wexa, database_file


class DamagedCacheTest(unittest.TestCase):
    def test_damaged_cache_is_set_aside_and_the_application_runs(self):
        path = database_file()
        damaged = b'{"jiraBaseUrl": "https://jira"}' * 500
        with open(path, "wb") as file:
            file.write(damaged)

        wexa = Wexa()
        try:
            self.assertTrue(wexa.wait_for_output("could not be read"), wexa.output())
            time.sleep(3)  # the window is up and the data model restored what it could
            self.assertTrue(wexa.running(), wexa.output())
        finally:
            status = wexa.stop()
        self.assertEqual(status, -signal.SIGTERM)

        with open(path + ".damaged", "rb") as aside:
            self.assertEqual(aside.read(), damaged)
        if os.path.exists(path):
            # Whatever the application stored since is in a sound database without a sign-in.
            with sqlite3.connect(path) as database:
                self.assertEqual(database.execute("PRAGMA quick_check").fetchone()[0], "ok")
                tables = [row[0] for row in database.execute("SELECT name FROM sqlite_master WHERE type='table'")]
                if "settings" in tables:
                    keys = {row[0] for row in database.execute("SELECT setting FROM settings")}
                    self.assertFalse(keys & {"jiraBaseUrl", "jiraUser", "currentCloudId", "jiraSites"}, keys)


if __name__ == "__main__":
    unittest.main()
