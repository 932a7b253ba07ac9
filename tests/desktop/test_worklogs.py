"""The worklog list of the shipped application after a sign-in through the Jira Server form: one heading per
workday with the day's total, as Jira has the demo user's worklogs."""
import collections
import datetime
import unittest

from desktop import WORKDAY_HEADING, DesktopTestCase


def long_time(seconds):
    """A duration as the headings write it: "2 hours 15 minutes", "1 hour", "45 minutes"."""
    hours, minutes = seconds // 3600, seconds % 3600 // 60
    parts = []
    if hours:
        parts.append("%d %s" % (hours, "hour" if hours == 1 else "hours"))
    if minutes:
        parts.append("%d %s" % (minutes, "minute" if minutes == 1 else "minutes"))
    return " ".join(parts)


def workday_headings(worklogs):
    """The heading of each workday of the worklogs (local time), newest day first."""
    totals = collections.Counter()
    for worklog in worklogs:
        started = datetime.datetime.strptime(worklog["started"], "%Y-%m-%dT%H:%M:%S.%f%z").astimezone()
        totals[started.date()] += worklog["timeSpentSeconds"]
    return [day.strftime("%A %d.%m.") + ", " + long_time(totals[day]) for day in sorted(totals, reverse=True)]


class WorklogListTest(DesktopTestCase):
    def test_workday_headings_with_day_totals(self):
        wexa = self.signed_in_wexa()
        expected = workday_headings(self.jira.own_worklogs(days=14))
        self.assertTrue(expected, "the demo data has worklogs of the last two weeks")
        wexa.wait_for(name=expected[0], what="the newest workday's heading " + expected[0])
        shown = [text for text in wexa.texts() if WORKDAY_HEADING.match(text)]
        self.assertGreaterEqual(len(shown), 2, shown)
        self.assertEqual(shown, expected[:len(shown)])


if __name__ == "__main__":
    unittest.main()
