"""The overflow menu (⋮) of the issue page in the shipped application: Escape closes the menu only, and
afterwards clicks still reach the window."""
import unittest

from desktop import DesktopTestCase

SUMMARY = "Renew TLS certificates"


class OverflowMenuTest(DesktopTestCase):
    def test_escape_closes_the_menu_and_clicks_still_work(self):
        wexa = self.signed_in_wexa()
        wexa.open_issue("Renew TLS", SUMMARY)
        wexa.click(wexa.wait_for(name="More options", role="push button"))
        wexa.wait_for(name="Open issue in browser", what="the overflow menu's entry")
        wexa.key("Escape")
        wexa.wait_until_gone(name="Open issue in browser")
        wexa.wait_for(name="Start Timer", what="the issue's page, still open")
        wexa.open_entry("Favorites")
        wexa.wait_for(name="No favorite issues", what="the Favorites page after a click on its entry")


if __name__ == "__main__":
    unittest.main()
