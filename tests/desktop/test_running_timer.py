"""A running timer in the shipped application: the newest row's toolbar, under the page's header, stops it with
a click, and Clear Cache says before it asks that running timers go with the cache."""
import unittest

from desktop import WIDE_WINDOW, DesktopTestCase, poll

SUMMARY = "Renew TLS certificates"
TIMERS_GO = "You have running worklogs, which will be lost."


class RunningTimerTest(DesktopTestCase):
    def test_newest_row_toolbar_stops_the_timer(self):
        wexa = self.signed_in_wexa()
        wexa.start_timer("Renew TLS", SUMMARY)
        # The list has a header of its own beside the page that it opens; one turn of the wheel scrolls the
        # newest row partly under it, and the pointer rests on what is left of the row.
        wexa.resize(*WIDE_WINDOW)
        row = min(wexa.find_all(name=SUMMARY, role="label"), key=lambda element: element["y"])
        wexa.move_to(row)
        wexa.desktop.xdotool("click", 5)
        scroll_bar = wexa.wait_for(role="scroll bar", test=lambda element: element["x"] < row["x"] + 2 * row["width"],
                                   what="the list's scroll bar, at its top edge")
        list_top = scroll_bar["y"]
        wexa.desktop.xdotool("mousemove", "--sync", row.centre[0], list_top + 10)
        wexa.click(wexa.wait_for(name="Stop timer and log work", role="push button"))
        # Stop asks for the worklog's comment before it saves.
        wexa.answer("OK")
        posts = poll(lambda: [post for post in self.jira.worklog_posts() if post["status"] == 201], 30)
        self.assertEqual(len(posts), 1, "the timer was saved as a worklog: %s" % self.jira.worklog_posts())

    def test_clear_cache_names_running_timers(self):
        wexa = self.signed_in_wexa()
        wexa.open_entry("More")
        wexa.click(wexa.wait_for(name="Clear cache", role="label"))
        self.assertNotIn(TIMERS_GO, wexa.dialog_text())
        wexa.answer("Cancel")

        wexa.start_timer("Renew TLS", SUMMARY)
        wexa.open_entry("More")
        wexa.click(wexa.wait_for(name="Clear cache", role="label"))
        self.assertIn(TIMERS_GO, wexa.dialog_text())
        wexa.answer("Cancel")


if __name__ == "__main__":
    unittest.main()
