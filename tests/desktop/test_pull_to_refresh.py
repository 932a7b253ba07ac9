"""Pull to refresh in the shipped application: the worklog list pulled down with the mouse loads what Jira has
new, and once the load is done the list rests at its top again, its first heading where it was before."""
import unittest

from desktop import WORKDAY_HEADING, DesktopTestCase, poll

NEW_ISSUE = "Container image updates"


class PullToRefreshTest(DesktopTestCase):
    def first_heading(self, wexa):
        headings = wexa.find_all(role="label", test=lambda element: WORKDAY_HEADING.match(element["name"]))
        return min(headings, key=lambda element: element["y"]) if headings else None

    def test_list_back_at_its_top_after_a_refresh_that_added_rows(self):
        wexa = self.signed_in_wexa()
        self.jira.wait_until_quiet()
        # A worklog Jira has from now on: the list's next load lists it once Jira reports it, a minute later.
        now = self.jira.control("GET", "clock")["now"]
        self.jira.control("POST", "seed", {"worklogs": [{"issue": "OPS-15", "author": self.jira.user,
                                                         "started": now - 600000, "updated": now,
                                                         "timeSpentSeconds": 300}]})
        self.jira.control("POST", "clock", {"advance": 120000})
        self.assertFalse(wexa.find_all(name=NEW_ISSUE, role="label"))
        wexa.wait_for(role="label", test=lambda element: WORKDAY_HEADING.match(element["name"]),
                      what="a workday heading")
        heading = self.first_heading(wexa)
        top = heading["y"]
        x, y = heading.centre
        wexa.activate()
        wexa.desktop.xdotool("mousemove", "--sync", x, y + 60, "mousedown", 1)
        for step in range(1, 16):
            wexa.desktop.xdotool("mousemove", "--sync", x, y + 60 + step * 12)
        wexa.desktop.xdotool("mouseup", 1)
        wexa.wait_for(name=NEW_ISSUE, role="label", what="the row of the new worklog")
        wexa.wait_until_gone(role="animation")
        self.assertTrue(poll(lambda: (self.first_heading(wexa) or {}).get("y") == top, 30),
                        "the first heading back at y %d: %r" % (top, self.first_heading(wexa)))


if __name__ == "__main__":
    unittest.main()
