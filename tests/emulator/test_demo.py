"""The demo data set: a month of the demo user's worklogs on the workdays, none on the weekends."""
import datetime
import unittest

from emulator_fixture import TOOL_DIR  # noqa: F401 - puts the emulator on the import path
from jiraemu.demo import DAY_MS
from jiraemu.emulator import Emulator

UTC = datetime.timezone.utc


class DemoDataTest(unittest.TestCase):
    def test_worklogs_fill_every_workday_and_leave_the_weekend_empty(self):
        # Seeded on each day of one week, so that every weekday starts the month once.
        for day in range(7, 14):
            now = datetime.datetime(2026, 12, day, 10, 30, tzinfo=UTC)
            with self.subTest(now=now.strftime("%A")):
                emulator = Emulator("server", "demo-secret")
                emulator.clock.set_ms(now.timestamp() * 1000)
                emulator.seed_demo()
                author = emulator.demo_user["accountId"]
                logged = {datetime.datetime.fromtimestamp(w["started"] / 1000, UTC).date()
                          for w in emulator.store.worklogs.values() if w["author"] == author}
                month = [(now - datetime.timedelta(days=n)).date() for n in range(1, 31)]
                self.assertEqual(sorted(logged), [d for d in month[::-1] if d.weekday() < 5])


if __name__ == "__main__":
    unittest.main()
