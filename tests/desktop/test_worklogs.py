"""The worklog list of the shipped application after a sign-in through the Jira Server form: one heading per
workday with the day's total, as Jira has the demo user's worklogs, under the header's totals of today and the
week, each on one line in the default and in a wide window. A first load that fails, after a sign-in or at a
start, says so as a failed pull does, an empty list says that the worklogs could not be loaded, and the next pull
loads what it missed."""
import collections
import datetime
import re
import time
import unittest

from desktop import WIDE_WINDOW, WORKDAY_HEADING, DesktopTestCase, poll

HOURS = re.compile(r"^\d+h( \d+m)?$")
# The issue of a worklog that Jira has and the application has not loaded yet.
NEW_ISSUE = "Container image updates"


def long_time(seconds):
    """A duration as the headings write it: "2 hours 15 minutes", "1 hour", "45 minutes"."""
    hours, minutes = seconds // 3600, seconds % 3600 // 60
    parts = []
    if hours:
        parts.append("%d %s" % (hours, "hour" if hours == 1 else "hours"))
    if minutes:
        parts.append("%d %s" % (minutes, "minute" if minutes == 1 else "minutes"))
    return " ".join(parts)


def clear_of_midnight(margin=180):
    """Waits until today has `margin` seconds behind and ahead of it, so that a worklog started two minutes ago is
    still today's when the application shows it."""
    now = datetime.datetime.now()
    since_midnight = (now - datetime.datetime.combine(now.date(), datetime.time())).total_seconds()
    if since_midnight > 86400 - margin:
        time.sleep(86400 - since_midnight + margin)
    elif since_midnight < margin:
        time.sleep(margin - since_midnight)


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

    def test_header_totals_on_one_line(self):
        # A long day, so that today's total needs hours and minutes ("11h 15m"); Jira lists a worklog as
        # updated only a minute after the change.
        clear_of_midnight()
        earlier = int((time.time() - 120) * 1000)
        self.jira.control("POST", "seed", {"worklogs": [{"issue": "OPS-15", "author": self.jira.user, "started": earlier,
                                                         "updated": earlier, "timeSpentSeconds": 11 * 3600 + 15 * 60}]})
        wexa = self.signed_in_wexa()
        for size in (None, WIDE_WINDOW):
            if size:
                wexa.resize(*size)
            for heading in ("Today", "Week"):
                title = wexa.wait_for(name=heading, role="label")
                # Once loaded, each total holds today's long day.
                value = wexa.wait_for(role="label", test=lambda element: element["x"] == title["x"]
                                      and title["y"] < element["y"] < title["y"] + 3 * title["height"]
                                      and HOURS.match(element["name"]), what="the hours under " + heading)
                self.assertLessEqual(value["height"], title["height"], "%s on one line: %r" % (heading, value))

    def assert_load_failure_told(self, wexa):
        text = wexa.dialog_text(timeout=60)
        self.assertIn("Could not load worklogs:", text)
        self.assertTrue(text.split("Could not load worklogs:", 1)[1].strip(), "the error names its reason: %r" % text)
        wexa.answer("OK")

    def test_failed_first_load_is_told_and_the_next_pull_loads_everything(self):
        expected = workday_headings(self.jira.own_worklogs(days=14))
        self.jira.fail_next("/rest/api/2/worklog/updated", status=500)
        wexa = self.start_wexa()
        wexa.sign_in(self.jira)
        wexa.wait_for(name="Today", role="label", timeout=60, what="the worklog page's header")
        self.assert_load_failure_told(wexa)
        # The empty list says why it is empty, and what loads the worklogs.
        wexa.wait_for(name="Pull the list down to try again.", role="label", what="the empty list's way out")
        wexa.pull_to_refresh(wexa.wait_for(name="Worklogs could not be loaded", role="label", what="the empty list"))
        wexa.wait_for(name=expected[0], timeout=60, what="the newest workday's heading " + expected[0])
        self.jira.wait_until_quiet()
        self.assertEqual(wexa.quit(), 0, wexa.output())

        # Booked in Jira meanwhile; Jira lists a change once it is a minute old.
        now = self.jira.control("GET", "clock")["now"]
        self.jira.control("POST", "seed", {"worklogs": [{"issue": "OPS-15", "author": self.jira.user,
                                                         "started": now - 600000, "updated": now,
                                                         "timeSpentSeconds": 300}]})
        self.jira.control("POST", "clock", {"advance": 120000})
        self.jira.fail_next("/rest/api/2/worklog/updated", status=500)
        # The start's load still ends, its deleted worklogs on their way, when the list is pulled: the pull is not
        # answered by that failed load, but loads once it has ended.
        self.jira.control("POST", "faults", {"endpoint": "/rest/api/2/worklog/deleted", "fault": "hold"})
        wexa = self.start_wexa()
        self.assert_load_failure_told(wexa)
        self.assertTrue(poll(lambda: any(entry["path"] == "/rest/api/2/worklog/deleted"
                                         for entry in self.jira.requests()), 30), "the start's load still ends")
        self.assertFalse(wexa.find_all(name=NEW_ISSUE, role="label"))
        wexa.pull_to_refresh()
        self.assertEqual(self.jira.control("POST", "release")["released"], 1)
        wexa.wait_for(name=NEW_ISSUE, role="label", timeout=60, what="the worklog booked meanwhile")


if __name__ == "__main__":
    unittest.main()
