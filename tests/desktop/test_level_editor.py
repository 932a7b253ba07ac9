"""The example examples/level-editor/, built as build/bin/level-editor: a tree and a rock are dragged from their
build buttons into the meadow (a rock dropped onto the tree is refused), the level is saved, and after a restart the
level picked in the list shows both pieces where they were dropped. Pieces dragged to the level's right edge, beside
the tools, stay wholly inside the level: dropped with the pointer still over the meadow they land on the last place
of their row, dropped over the tools they are refused, and so they stay when a drag ends without a release and in
the saved level."""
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

    def nearest(self, game, name, place):
        """The shown piece of that name nearest to the place."""
        game.wait_for(name=name)
        left, top, scale = self.layout(game)
        return min(game.find_all(name=name),
                   key=lambda piece: abs(piece["x"] + piece["width"] * scale / 2 - left - place[0] * scale)
                   + abs(piece["y"] + piece["height"] * scale / 2 - top - place[1] * scale))

    def drag(self, game, start, name, place, stands=None):
        """Presses at `start` (on the screen) and drags until the piece of that name (the one nearest to it) stands
        over the place, or at `stands` when the drag holds it there (on the last place of the level, the pointer
        gone past it); the button stays down. Dragged with the mouse, the piece is shown under
        the pointer (only a finger would hide it and get it shown above); it starts to follow the pointer once the
        pointer has gone past the drag threshold (the first move, 30 pixels up), and from there on it moves with
        the pointer. Where that move and the next reach the program as one (a loaded machine), the piece follows
        from the later place on and lags behind: the pointer then goes on by what the piece, read from the
        accessibility tree, still lacks, along the axes where the piece is not held (there the pointer stays over
        the place)."""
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
        stands = stands or place
        led = [place[axis] == stands[axis] for axis in (0, 1)]
        for _ in range(3):
            x, y = self.in_scene(game, game.settled(self.nearest(game, name, stands)))
            lag = stands[0] - x, stands[1] - y
            if max(abs(lag[0]), abs(lag[1])) <= DRAG_TOLERANCE:
                break
            pointer = [round(pointer[axis] + lag[axis] * scale) if led[axis] else pointer[axis] for axis in (0, 1)]
            self.desktop.xdotool("mousemove", "--sync", *pointer)
        else:
            self.fail("the dragged %s stays %s away from %s" % (name, lag, stands))

    def drag_from_button(self, game, button, place, stands=None):
        """Drags the button's piece over the place (it stands at `stands` when given) and drops it there; while
        dragged, the piece stands wholly inside the level."""
        self.drag(game, game.wait_for(name=button, role="push button").centre, PIECE_OF_BUTTON[button], place,
                  stands)
        self.assertEqual(self.outside_level(game), [])
        # The overlap test needs a few steps of the physics world at the last place.
        self.desktop.xdotool("sleep", 0.5, "mouseup", 1)

    def pieces(self, game, name):
        return [self.in_scene(game, piece) for piece in game.find_all(name=name)]

    def assert_at(self, game, name, *places):
        """The pieces of that name stand at the places, one at each."""
        found = poll(lambda: len(self.pieces(game, name)) >= len(places) and self.pieces(game, name), 10) or []
        self.assertEqual(len(found), len(places), "%s: %s" % (name, found))
        for at, place in zip(sorted(found, key=lambda at: at[::-1]), sorted(places, key=lambda place: place[::-1])):
            self.assertAlmostEqual(at[0], place[0], delta=1.5, msg="%s at %s" % (name, found))
            self.assertAlmostEqual(at[1], place[1], delta=1.5, msg="%s at %s" % (name, found))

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
        # Dragged past the last place of their row, with the pointer still over the meadow (the last place's piece
        # ends on the edge; one grid step further it would stand half over the tools): the piece waits on that
        # place and lands there.
        beside_edge = [(EDGE_PLACE[0], 144), (EDGE_PLACE[0], 208)]
        for pointer_x, place in zip((390, 392, 399), [EDGE_PLACE] + beside_edge):
            self.drag_from_button(game, "Build tree", (pointer_x, place[1]), stands=place)
        self.assert_at(game, "Tree", EDGE_PLACE, *beside_edge)
        self.assert_inside_level(game)
        # With the pointer over the tools beside the level: refused.
        self.drag_from_button(game, "Build rock", (402, 272), stands=(EDGE_PLACE[0], 272))
        self.assert_inside_level(game)
        self.assertEqual(game.find_all(name="Rock"), [])

        # Dragged against the edge, the tree's drag ends when another window takes the focus; the release that
        # follows reaches no piece, and the tree goes back to where the drag began.
        edge_tree = self.nearest(game, "Tree", EDGE_PLACE)
        self.drag(game, self.centre(game, edge_tree), "Tree", (402, 96), stands=(EDGE_PLACE[0], 96))
        self.assert_at(game, "Tree", (EDGE_PLACE[0], 96), *beside_edge)
        self.desktop.focus_other_window()
        game.wait_for(role="frame", test=lambda frame: "active" not in frame["states"], what="the window inactive")
        self.desktop.xdotool("mouseup", 1)
        self.assert_inside_level(game)
        self.assert_at(game, "Tree", EDGE_PLACE, *beside_edge)
        game.activate()
        self.save_and_quit(game)

        again = self.start_editor()
        again.click(again.wait_for(name="Level 1", role="push button"))
        self.assert_at(again, "Tree", EDGE_PLACE, *beside_edge)
        self.assert_inside_level(again)
        self.assertEqual(again.find_all(name="Rock"), [])
        self.assertEqual(again.output(), "")
        self.assertEqual(again.quit(), 0, again.output())
