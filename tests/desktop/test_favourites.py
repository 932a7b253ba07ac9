"""Favourite issues in the shipped application: an issue starred on its page is listed on the Favorites page,
also after the application was quit and started again."""
import unittest

from desktop import DesktopTestCase

SUMMARY = "Renew TLS certificates"


class FavouritesTest(DesktopTestCase):
    def assert_listed_as_favourite(self, wexa):
        wexa.open_entry("Favorites")
        wexa.wait_for(name=SUMMARY, role="label", what="the favourite on the Favorites page")
        self.assertFalse(wexa.find_all(name="No favorite issues"))

    def test_starred_issue_listed_also_after_restart(self):
        wexa = self.signed_in_wexa()
        wexa.open_issue("Renew TLS", SUMMARY)
        star = wexa.wait_for(name="Favorite", role="check box")
        self.assertNotIn("checked", star["states"])
        wexa.click(star)
        wexa.wait_for(name="Favorite", role="check box", test=lambda element: "checked" in element["states"])
        self.assert_listed_as_favourite(wexa)
        wexa.quit()

        again = self.start_wexa()
        again.wait_for(name="Today", role="label", timeout=60)
        self.assert_listed_as_favourite(again)


if __name__ == "__main__":
    unittest.main()
