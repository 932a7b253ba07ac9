"""The toolbar a worklog row of the shipped application shows under the pointer covers nothing above the row: not
the row above with its running time, and not the workday heading with the day's total, also in a window 360 px
wide."""
import unittest

from desktop import DesktopTestCase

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


if __name__ == "__main__":
    unittest.main()
