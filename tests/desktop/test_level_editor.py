"""The example examples/level-editor/, built as build/bin/level-editor: a tree and a rock are dragged from their
build buttons into the meadow (a rock dropped onto the tree is refused), the level is saved, and after a restart the
level picked in the list shows both pieces where they were dropped. Pieces dragged to the level's right edge, beside
the tools, stay wholly inside the level, also when a drag ends without a release, and so does the saved level."""
import os
import time

from desktop import DesktopTestCase, poll

LEVEL_EDITOR_BINARY = os.path.join(os.path.dirname(os.environ["WEXA_BINARY"]), "level-editor")
# Places in the level, in scene units, on the editor's grid of 16.
TREE_PLACE = (160, 128)
ROCK_PLACE = (256, 224)
# The last place in the row of the level's right edge: a piece (32 wide, centred on its place) there ends on the
# edge; one grid step further it would stand half over the tools.
EDGE_PLACE = (384, 48)
# The piece each build button drags out.
PIECE_OF_BUTTON = {"Build tree": "Tree", "Build rock": "Rock"}
# How far a dragged piece may stand from a place and still snap onto it, in scene units (half a grid step is 8).
DRAG_TOLERANCE = 4


class LevelEditorTest(DesktopTestCase):
    jira_emulator = False

    # Items inside the scaled scene report their place on the screen but their size in scene units. The tools
    # panel stands right beside the level, so the level's width on the screen is the distance between the two. A
    # button is clicked at its reported centre: with the scene drawn larger than its units, that lies inside it.
    def layout(self, game):
        """The level's top left corner on the screen and the scene's scale."""
        level = game.wait_for(name="Level", role="panel")
        tools = game.wait_for(name="Tools", role="panel")
        return level["x"], level["y"], (tools["x"] - level["x"]) / level["width"]

    def on_screen(self, game, place):
        left, top, scale = self.layout(game)
        return round(left + place[0] * scale), round(top + place[1] * scale)

    def centre(self, game, element):
        scale = self.layout(game)[2]
        return round(element["x"] + element["width"] * scale / 2), round(element["y"] + element["height"] * scale / 2)

    def in_scene(self, game, element):
        """The centre of an element in scene units, from the level's top left corner."""
        left, top, scale = self.layout(game)
        x, y = self.centre(game, element)
        return (x - left) / scale, (y - top) / scale

    def drag(self, game, start, name, place):
        """Presses at `start` (on the screen) and drags until the piece of that name, the only one shown while
        dragged, stands over the place; the button stays down. Dragged with the mouse, the piece is shown under
        the pointer (only a finger would hide it and get it shown above); it starts to follow the pointer once the
        pointer has gone past the drag threshold (the first move, 30 pixels up), and from there on it moves with
        the pointer. Where that move and the next reach the program as one (a loaded machine), the piece follows
        from the later place on and lags behind: the pointer then goes on by what the piece, read from the
        accessibility tree, still lacks."""
        threshold = (start[0], start[1] - 30)
        under = self.on_screen(game, place)
        end = (under[0], under[1] - 30)
        drag = ["mousemove", "--sync", start[0], start[1], "mousedown", 1, "sleep", 0.05,
                "mousemove", "--sync", threshold[0], threshold[1]]
        for step in range(1, 11):
            drag += ["sleep", 0.05, "mousemove", "--sync", threshold[0] + (end[0] - threshold[0]) * step // 10,
                     threshold[1] + (end[1] - threshold[1]) * step // 10]
        self.desktop.xdotool(*drag)
        scale, pointer = self.layout(game)[2], end
        for _ in range(3):
            x, y = self.in_scene(game, game.settled(game.wait_for(name=name)))
            lag = place[0] - x, place[1] - y
            if max(abs(lag[0]), abs(lag[1])) <= DRAG_TOLERANCE:
                break
            pointer = round(pointer[0] + lag[0] * scale), round(pointer[1] + lag[1] * scale)
            self.desktop.xdotool("mousemove", "--sync", *pointer)
        else:
            self.fail("the dragged %s stays %s away from %s" % (name, lag, place))

    def drag_from_button(self, game, button, place):
        """Drags the button's piece over the place and drops it there."""
        self.drag(game, game.wait_for(name=button, role="push button").centre, PIECE_OF_BUTTON[button], place)
        # The overlap test needs a few steps of the physics world at the last place.
        self.desktop.xdotool("sleep", 0.5, "mouseup", 1)

    def pieces(self, game, name):
        return [self.in_scene(game, piece) for piece in game.find_all(name=name)]

    def assert_at(self, game, name, place):
        found = poll(lambda: self.pieces(game, name), 10)
        self.assertEqual(len(found), 1, "%s: %s" % (name, found))
        self.assertAlmostEqual(found[0][0], place[0], delta=1.5, msg="%s at %s" % (name, found[0]))
        self.assertAlmostEqual(found[0][1], place[1], delta=1.5, msg="%s at %s" % (name, found[0]))

    def outside_level(self, game):
        """The shown pieces that do not lie wholly inside the level: their names and left, top, right and bottom
        sides in scene units."""
        level = game.wait_for(name="Level", role="panel")
        left, top, scale = self.layout(game)
        # A screen pixel's worth of rounding.
        slack = 1 / scale
        outside = []
        for piece in game.find_all(name="Tree") + game.find_all(name="Rock"):
            x, y = (piece["x"] - left) / scale, (piece["y"] - top) / scale
            sides = x, y, x + piece["width"], y + piece["height"]
            if min(sides[:2]) < -slack or sides[2] > level["width"] + slack or sides[3] > level["height"] + slack:
                outside.append((piece["name"], sides))
        return outside

    def assert_inside_level(self, game):
        """Waits until every shown piece lies wholly inside the level: a dragged piece is settled or, refused, hidden
        again."""
        if not poll(lambda: not self.outside_level(game), 10):
            self.fail("pieces reach out of the level: %s" % self.outside_level(game))

    def start_editor(self):
        game = self.start_wexa(LEVEL_EDITOR_BINARY)
        game.activate()
        game.wait_for(name="Build rock", role="push button")
        return game

    def save_and_quit(self, game):
        """Saves the level, the first one, and ends the program."""
        game.click(game.wait_for(name="Save", role="push button"))
        game.wait_for(name="Level 1", role="push button")
        self.assertEqual(game.output(), "")
        self.assertEqual(game.quit(), 0, game.output())

    def pixels_at(self, game, place):
        x, y = self.on_screen(game, place)
        return self.desktop.screenshot().region(x - 4, y - 4, 8, 8)

    def test_pieces_dragged_into_a_level_come_back_with_the_saved_level(self):
        game = self.start_editor()
        meadow = self.pixels_at(game, TREE_PLACE)

        self.drag_from_button(game, "Build tree", TREE_PLACE)
        self.assert_at(game, "Tree", TREE_PLACE)

        # Onto the tree: refused, nothing is built.
        self.drag_from_button(game, "Build rock", TREE_PLACE)
        time.sleep(0.5)
        self.assertEqual(game.find_all(name="Rock"), [])
        self.assert_at(game, "Tree", TREE_PLACE)

        self.drag_from_button(game, "Build rock", ROCK_PLACE)
        self.assert_at(game, "Rock", ROCK_PLACE)
        self.assert_at(game, "Tree", TREE_PLACE)
        tree, rock = self.pixels_at(game, TREE_PLACE), self.pixels_at(game, ROCK_PLACE)
        self.assertNotEqual(tree, meadow)
        self.save_and_quit(game)

        # The next start begins a new, empty level; the saved one is in the list.
        again = self.start_editor()
        saved = again.wait_for(name="Level 1", role="push button")
        self.assertEqual(again.find_all(name="Level 2"), [])
        self.assertEqual(again.find_all(name="Tree") + again.find_all(name="Rock"), [])
        self.assertEqual(self.pixels_at(again, TREE_PLACE), meadow)

        again.click(saved)
        self.assert_at(again, "Tree", TREE_PLACE)
        self.assert_at(again, "Rock", ROCK_PLACE)
        self.assertTrue(poll(lambda: self.pixels_at(again, TREE_PLACE) == tree, 10), "the tree is not drawn")
        self.assertEqual(self.pixels_at(again, ROCK_PLACE), rock)

        # A portrait window shows the scene the level is drawn for whole: no piece goes under the tools, and
        # back in landscape the pieces are where they were.
        again.resize(480, 800)
        tools = again.wait_for(name="Tools", role="panel")
        piece = again.wait_for(name="Rock")
        self.assertLessEqual(piece["x"] + piece["width"] * self.layout(again)[2], tools["x"], (piece, tools))
        again.resize(900, 600)
        self.assert_at(again, "Rock", ROCK_PLACE)
        self.assertEqual(again.output(), "")
        self.assertEqual(again.quit(), 0, again.output())

    def test_pieces_dragged_to_the_right_edge_stay_inside_the_level(self):
        game = self.start_editor()
        # The pointer just inside the edge, but short of the place whose piece would reach past it.
        self.drag_from_button(game, "Build tree", (EDGE_PLACE[0] + 6, EDGE_PLACE[1]))
        self.assert_at(game, "Tree", EDGE_PLACE)
        # Past that place, with the pointer just inside the edge and over the tools beside it: refused.
        for place in ((398, 160), (402, 240)):
            self.drag_from_button(game, "Build rock", place)
            self.assert_inside_level(game)
        self.assertEqual(game.find_all(name="Rock"), [])

        # Dragged against the edge, the tree's drag ends when another window takes the focus; the release that
        # follows reaches no piece.
        self.drag(game, self.centre(game, game.wait_for(name="Tree")), "Tree", (402, EDGE_PLACE[1]))
        self.desktop.focus_other_window()
        game.wait_for(role="frame", test=lambda frame: "active" not in frame["states"], what="the window inactive")
        self.desktop.xdotool("mouseup", 1)
        self.assert_inside_level(game)
        self.assert_at(game, "Tree", EDGE_PLACE)
        game.activate()
        self.save_and_quit(game)

        again = self.start_editor()
        again.click(again.wait_for(name="Level 1", role="push button"))
        self.assert_at(again, "Tree", EDGE_PLACE)
        self.assert_inside_level(again)
        self.assertEqual(again.find_all(name="Rock"), [])
        self.assertEqual(again.output(), "")
        self.assertEqual(again.quit(), 0, again.output())
