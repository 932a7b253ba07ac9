"""The toolbar a worklog row of the shipped application shows under the pointer covers nothing above the row: not
the row above with its running time, and not the workday heading with the day's total, also in a window 360 px
wide. Its buttons stand in one place on every row, however long the row's time is."""
import unittest

from desktop import WORKDAY_HEADING, DesktopTestCase

FIRST = ("Renew TLS", "Renew TLS certificates")
SECOND = ("Database backup", "Database backup check")
BUTTONS = ("Stop timer and log work", "Favorite", "Favorited", "Discard timer")


def inside(element, area):
    x, y = element.centre
    return area["x"] <= x < area["x"] + area["width"] and area["y"] <= y < area["y"] + area["height"]


class HoverToolbarTest(DesktopTestCase):
    def start_two_timers(self, wexa):
        wexa.start_timer(*FIRST)
        wexa.open_issue(*SECOND)
        wexa.click(wexa.wait_for(name="Start Timer", role="push button"))
        # Both timers run.
        wexa.answer("Cancel")
        wexa.wait_for(name="Today", role="label", what="the worklog page")

    def check_toolbar_below_what_is_above(self, wexa, summary):
        title = min(wexa.find_all(name=summary, role="label"), key=lambda element: element["y"])
        wexa.move_to(title)
        stop = wexa.wait_for(name="Stop timer and log work", role="push button", what="the row's toolbar")
        buttons = [button for button in wexa.find_all(role="push button") if button["name"] in BUTTONS
                   and button["y"] == stop["y"]]
        # What lies above the row's title in the list (the row above, the workday heading), not in the drawer.
        tabs = wexa.find_all(role="page tab")
        above = [label for label in wexa.find_all(role="label") if label["y"] + label["height"] <= title["y"]
                 and not any(inside(label, tab) for tab in tabs)]
        lowest = max(above, key=lambda label: label["y"] + label["height"])
        for button in buttons:
            self.assertGreaterEqual(button["y"], lowest["y"] + lowest["height"],
                                    "%r covers %r above the row" % (button, lowest))

    def test_toolbar_covers_nothing_above_its_row(self):
        wexa = self.signed_in_wexa()
        self.start_two_timers(wexa)
        for width in (None, 360):
            if width:
                frame = wexa.wait_for(role="frame")
                wexa.resize(width, frame["height"])
            # The newest timer lies under the day's heading, the other one under it.
            for _, summary in (SECOND, FIRST):
                with self.subTest(width=width, row=summary):
                    self.check_toolbar_below_what_is_above(wexa, summary)

    def test_buttons_in_one_place_whatever_the_time_spent(self):
        wexa = self.signed_in_wexa()
        self.jira.wait_until_quiet()
        frame = wexa.wait_for(role="frame")
        wexa.wait_for(role="label", test=lambda element: WORKDAY_HEADING.match(element["name"]),
                      what="a workday heading")
        heading = min(wexa.find_all(role="label", test=lambda element: WORKDAY_HEADING.match(element["name"])),
                      key=lambda element: element["y"])
        # The rows' titles, right of their icons (not the detail lines, which name the issue key in bold, nor the
        # drawer's entries) end where the row's badge begins: a longer time spent ("1h 30m", "2h") leaves a
        # narrower title.
        titles = [label for label in wexa.find_all(role="label")
                  if heading["x"] < label["x"] and heading["y"] < label["y"]
                  and label["y"] + label["height"] <= frame["y"] + frame["height"] and "<b>" not in label["name"]]
        narrowest = min(titles, key=lambda title: title["width"])
        widest = max(titles, key=lambda title: title["width"])
        self.assertGreater(widest["width"] - narrowest["width"], 10, "badges of different widths: %r" % titles)
        places = {}
        for title in (narrowest, widest):
            wexa.move_to(title)
            start = wexa.wait_for(name="Start new timer", role="push button",
                                  test=lambda button: title["y"] <= button.centre[1] <= title["y"] + 3 * title["height"],
                                  what="the toolbar of the row of %r" % title)
            places[repr(title)] = wexa.settled(start)["x"]
        self.assertEqual(len(set(places.values())), 1, "the Start buttons' places by row: %r" % places)


if __name__ == "__main__":
    unittest.main()
