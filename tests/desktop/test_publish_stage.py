"""The shipped application runs in the publish stage: Ctrl+A with no text field focused leaves the look as it is
(the development menu's shortcut would switch it to Android's and keep that), and there is no development menu."""
import json
import unittest

from desktop import DesktopTestCase, stored_value


def navigation(wexa):
    """Where each entry of the navigation is: a side bar in the desktop look, a tab bar at the bottom in Android's."""
    return {entry["name"]: (entry["x"], entry["y"], entry["width"], entry["height"])
            for entry in wexa.find_all(role="page tab")}


class PublishStageTest(DesktopTestCase):
    def test_ctrl_a_leaves_the_look_and_no_development_menu(self):
        wexa = self.signed_in_wexa()
        before = navigation(wexa)
        self.assertEqual(len(before), 5, before)

        wexa.key("ctrl+a")
        # Input is handled in order: once the page the next click opens shows, the key press was handled.
        wexa.open_entry("Favorites")
        wexa.wait_for(name="No favorite issues", role="label")
        self.assertEqual(navigation(wexa), before, "the look changed")
        # The window's record (size and place, kept by the application) names no platform for the next start.
        geometry = stored_value(self.home, "__zml_debug_window_geometry_Wexa") or "{}"
        self.assertNotIn("platform", json.loads(geometry), geometry)

        self.assertEqual(wexa.find_all(role="menu bar"), [], "a development menu")


if __name__ == "__main__":
    unittest.main()
