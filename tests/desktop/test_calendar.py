"""The calendar of the worklog editor in the shipped application: a click on a day under the real window
picks that day; the arrow keys move the day and Return picks it as Ok does, after which the editor has the keys
again and Return saves the worklog."""
import datetime
import re
import unittest

from desktop import DesktopTestCase, poll

DATE = re.compile(r"^\d\d\.\d\d\.\d{4}$")


class CalendarTest(DesktopTestCase):
    def open_calendar(self):
        """The signed-in application's calendar over the editor of the newest worklog; returns the application,
        the worklog and the calendar's Ok button."""
        wexa = self.signed_in_wexa()
        newest, row = self.newest_worklog_row(wexa)
        started = self.started(newest)
        wexa.click_text_start(row)
        wexa.close_hints(timeout=30)
        date_field = wexa.wait_for(role="text", test=lambda element: DATE.match(element["text"]),
                                   what="the editor's start date")
        self.assertEqual(date_field["text"], started.strftime("%d.%m.%Y"))
        wexa.click(wexa.wait_for(name="Choose Start Date", role="push button", what="the calendar button"))
        ok = wexa.wait_for(name="Ok", role="push button", what="the calendar's Ok button")
        return wexa, newest, ok

    def started(self, worklog):
        return datetime.datetime.strptime(worklog["started"], "%Y-%m-%dT%H:%M:%S.%f%z").astimezone()

    def test_return_picks_the_day_the_arrows_moved_to_and_then_saves(self):
        wexa, worklog, _ = self.open_calendar()
        started = self.started(worklog)
        wexa.key("Right", "Return")
        wexa.wait_until_gone(name="Ok", role="push button")
        expected = started + datetime.timedelta(days=1)
        wexa.wait_for(role="text", test=lambda element: element["text"] == expected.strftime("%d.%m.%Y"),
                      what="the next day " + expected.strftime("%d.%m.%Y"))
        wexa.key("Return")
        path = "/rest/api/2/issue/%s/worklog/%s" % (worklog["issueId"], worklog["id"])
        self.assertTrue(poll(lambda: any(entry["method"] == "PUT" and entry["path"] == path and entry["status"] == 200
                                         for entry in self.jira.requests()), 30), "Return saved the worklog")
        # The same time of day, a day later.
        minute = "%d.%m.%Y %H:%M"
        listed = self.jira.rest("/rest/api/2/issue/%s/worklog?maxResults=5000" % worklog["issueId"])["worklogs"]
        saved = next(entry for entry in listed if entry["id"] == worklog["id"])
        self.assertEqual(self.started(saved).strftime(minute),
                         (started.replace(tzinfo=None) + datetime.timedelta(days=1)).strftime(minute))

    def test_click_picks_the_day_clicked(self):
        wexa, worklog, ok = self.open_calendar()
        started = self.started(worklog)
        cells = wexa.find_all(role="table cell")
        week_column = min(cell["x"] for cell in cells)
        day = 15 if started.day != 15 else 16
        target = [cell for cell in cells if cell["name"] == str(day) and cell["x"] > week_column]
        self.assertEqual(len(target), 1, cells)
        wexa.click(target[0])
        wexa.click(ok)
        wexa.wait_until_gone(name="Ok", role="push button")
        expected = started.replace(day=day).strftime("%d.%m.%Y")
        wexa.wait_for(role="text", test=lambda element: element["text"] == expected, what="the picked day " + expected)


if __name__ == "__main__":
    unittest.main()
