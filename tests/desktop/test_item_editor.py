"""The example examples/item-editor/, built as build/bin/item-editor: a slider of the in-game editor changes every
ball on the screen at once, the header's type list switches to the boxes, and saved values come back at the next
start, in every ball at once. A stored caption of a million characters is shown cut at once, marked read-only and
saved whole, until Clear replaces it by what is typed then."""
import json
import os
import re

from desktop import DesktopTestCase, poll

ITEM_EDITOR_BINARY = os.path.join(os.path.dirname(os.environ["WEXA_BINARY"]), "item-editor")
SIZE = re.compile(r"^Size: (\d+)$")


class ItemEditorTest(DesktopTestCase):
    jira_emulator = False

    def ball_widths(self, game):
        return sorted(ball["width"] for ball in game.find_all(name="Ball"))

    # Items inside the scaled scene report their place on the screen but their size in scene units: the scene's
    # scale comes from the editor, which reaches the window's right edge. A button is clicked at its reported
    # centre: with the scene drawn larger than its units, that lies inside it.
    def scene_scale(self, game):
        window = game.wait_for(role="frame")
        editor = game.wait_for(name="Item editor", role="panel")
        return (window["x"] + window["width"] - editor["x"]) / editor["width"]

    def choose_type(self, game, current, editable_type):
        """Opens the type list by the editor's title and picks the type."""
        game.click(game.wait_for(name=current, role="push button"))
        game.click(game.wait_for(name=editable_type, role="push button"))

    def test_a_slider_changes_every_ball_and_the_values_are_saved(self):
        game = self.start_wexa(ITEM_EDITOR_BINARY)
        game.activate()
        game.wait_for(name="Box")
        self.assertEqual(len(game.find_all(name="Ball")), 2)
        widths = self.ball_widths(game)
        self.assertEqual(widths[0], widths[1])

        self.choose_type(game, "box", "ball")
        caption = game.wait_for(role="label", test=lambda label: SIZE.match(label["name"]))
        self.assertEqual(caption["name"], "Size: 40")

        # The size slider is the first of the ball's page; dragging its handle to the right grows both balls.
        slider = min(game.find_all(role="slider"), key=lambda element: element["y"])
        scale = self.scene_scale(game)
        width, y = slider["width"] * scale, int(slider["y"] + slider["height"] * scale / 2)
        # The handle stands at 40 of 10 to 100: a third of the way.
        drag = ["mousemove", "--sync", int(slider["x"] + width / 3), y, "mousedown", 1]
        for step in range(1, 9):
            drag += ["sleep", 0.05, "mousemove", "--sync", int(slider["x"] + width * (1 / 3 + 0.05 * step)), y]
        self.desktop.xdotool(*drag, "mouseup", 1)
        grown = poll(lambda: self.ball_widths(game)[0] > widths[0] and self.ball_widths(game), 10)
        self.assertTrue(grown, "the balls did not grow: %s" % self.ball_widths(game))
        self.assertEqual(grown[0], grown[1], "the balls differ: %s" % grown)
        size = int(SIZE.match(game.wait_for(role="label", test=lambda label: SIZE.match(label["name"]))["name"])
                   .group(1))
        self.assertGreater(size, 40)

        # The header's title names the type shown.
        self.choose_type(game, "ball", "box")
        editor = game.wait_for(name="Item editor", role="panel")
        game.wait_for(name="box", role="push button", within=editor)
        self.assertFalse(game.find_all(role="label", test=lambda label: SIZE.match(label["name"])))

        game.click(game.wait_for(name="Save", role="push button"))
        saved = os.path.join(self.home, "data")
        self.assertTrue(poll(lambda: [name for _, _, names in os.walk(saved) for name in names
                                      if name == "items.json"], 10), "no item file was written")
        self.assertEqual(game.quit(), 0, game.output())
        self.assertEqual(game.output(), "")

        # The next start loads the saved size into the balls at once, while the editor still shows the box's
        # page, and the ball's page shows it too.
        again = self.start_wexa(ITEM_EDITOR_BINARY)
        again.wait_for(name="Box", timeout=60)
        self.assertTrue(poll(lambda: self.ball_widths(again) == grown, 15),
                        "the saved size was not loaded: %s, saved %s" % (self.ball_widths(again), grown))
        editor = again.wait_for(name="Item editor", role="panel")
        again.wait_for(name="box", role="push button", within=editor)
        self.choose_type(again, "box", "ball")
        again.wait_for(role="label", name="Size: %d" % size)
        self.assertEqual(self.ball_widths(again), grown)
        self.assertEqual(again.quit(), 0, again.output())
        self.assertEqual(again.output(), "")

    def saved_items(self, game):
        """Saves with the game's Save button and answers the path of the item file written."""
        game.click(game.wait_for(name="Save", role="push button"))
        saved = os.path.join(self.home, "data")
        found = poll(lambda: [os.path.join(folder, name) for folder, _, names in os.walk(saved) for name in names
                              if name == "items.json"], 10)
        self.assertTrue(found, "no item file was written")
        return found[0]

    def test_a_long_caption_is_shown_cut_and_kept_whole_until_cleared(self):
        game = self.start_wexa(ITEM_EDITOR_BINARY)
        game.wait_for(name="Box")
        path = self.saved_items(game)
        self.assertEqual(game.quit(), 0, game.output())
        with open(path, encoding="utf-8") as stored:
            items = json.load(stored)
        caption = "".join(chr(ord("a") + number % 26) for number in range(1000000))
        items["box"]["caption"] = caption
        with open(path, "w", encoding="utf-8") as stored:
            json.dump(items, stored)

        again = self.start_wexa(ITEM_EDITOR_BINARY)
        again.wait_for(name="Box", timeout=60)
        editor = again.wait_for(name="Item editor", role="panel")
        again.wait_for(name="Caption: " + caption[:100] + "\u2026", role="label", within=editor, timeout=60,
                       what="the caption's start")
        os.remove(path)
        with open(self.saved_items(again), encoding="utf-8") as stored:
            self.assertTrue(json.load(stored)["box"]["caption"] == caption, "the caption was not saved whole")

        # The field says that it shows the caption cut and takes no typing; Clear replaces the caption by an empty
        # one, and what is typed then is the new caption.
        again.wait_for(name="cut, read-only", role="label")
        again.activate()
        again.click(again.wait_for(name="Clear", role="push button"))
        again.wait_until_gone(name="cut, read-only", role="label")
        again.type_text("Hi")
        again.wait_for(name="Caption: Hi", role="label")
        os.remove(path)
        with open(self.saved_items(again), encoding="utf-8") as stored:
            self.assertEqual(json.load(stored)["box"]["caption"], "Hi")
        self.assertEqual(again.quit(), 0, again.output())
        self.assertEqual(again.output(), "")
