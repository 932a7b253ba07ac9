"""The example examples/game-items/, built as build/bin/game-items: the camera is dragged and zoomed with the
mouse, the slot machine spun and stopped, the screen is seen to change, and the masked video of the wisp shows
the sky around its glow."""
import os
import re
import time

from desktop import DesktopTestCase, poll

GAME_ITEMS_BINARY = os.path.join(os.path.dirname(os.environ["WEXA_BINARY"]), "game-items")
CAMERA = re.compile(r"^Camera: (-?\d+), (-?\d+) · zoom (\d+\.\d\d)$")


class GameItemsTest(DesktopTestCase):
    jira_emulator = False

    def camera(self, game):
        """The camera's free position and zoom, as the example shows them."""
        x, y, zoom = CAMERA.match(game.wait_for(contains="Camera: ", role="label")["name"]).groups()
        return int(x), int(y), float(zoom)

    def window_pixels(self, game, element):
        return self.desktop.screenshot().region(element["x"], element["y"], element["width"], element["height"])

    def test_the_wisp_glows_and_the_sky_shows_around_it(self):
        game = self.start_wexa(GAME_ITEMS_BINARY)
        game.activate()
        # The video's item takes its size from the first frame. Its place on the screen is its top left
        # corner; the scene's scale is left out of the size the accessibility tree gives.
        wisp = poll(lambda: (lambda element: element["width"] > 0 and element)(game.wait_for(name="Wisp")), 30)
        self.assertTrue(wisp, "the wisp's video showed no frame")
        left, top = wisp["x"], wisp["y"]

        def glow(colour):
            red, green, blue = colour
            return green - blue

        def brightest(shot):
            """The middle of the glow: the greenest place on the diagonal from the top left corner."""
            return max(range(256), key=lambda step: glow(shot.colour(left + step, top + step)))

        def glowing(shot):
            red, green, blue = shot.colour(left + brightest(shot), top + brightest(shot))
            return green > 180 and green > blue + 60

        shot = poll(lambda: (lambda taken: glowing(taken) and taken)(self.desktop.screenshot()), 30)
        self.assertTrue(shot, "no glow beside %s" % (wisp,))
        half = brightest(shot)
        self.assertGreater(half, 8, "the glow stands at the item's corner")
        # Where the mask is black, the picture's black edge gives way to the sky behind it.
        for corner in ((left + 2, top + 2), (left + 2 * half - 3, top + 2)):
            self.assertGreater(sum(shot.colour(*corner)), 200, "the corner %s is dark" % (corner,))
        # It swells and shrinks as the video plays.
        first = shot.region(left, top, 2 * half, 2 * half)
        self.assertTrue(poll(lambda: self.desktop.screenshot().region(left, top, 2 * half, 2 * half) != first, 10),
                        "the wisp does not change")
        self.assertEqual(game.output(), "")
        self.assertEqual(game.quit(), 0, game.output())

    def test_the_camera_follows_the_mouse_and_the_reels_spin_and_stop(self):
        game = self.start_wexa(GAME_ITEMS_BINARY)
        game.activate()
        window = game.wait_for(role="frame")
        game.wait_for(name="Walker")
        self.assertEqual(self.camera(game), (0, 0, 1.0))

        # The level moves under a still camera only by its own life (walker, sparks, clouds); a drag to the
        # left moves the camera to the right, and what the window shows changes with it.
        before = self.window_pixels(game, window)
        centre_x, centre_y = window["x"] + window["width"] // 3, window["y"] + window["height"] // 2
        self.desktop.xdotool("mousemove", "--sync", centre_x, centre_y, "mousedown", 1)
        for step in range(1, 16):
            self.desktop.xdotool("mousemove", "--sync", centre_x - 20 * step, centre_y)
        self.desktop.xdotool("mouseup", 1)
        dragged = poll(lambda: self.camera(game)[0] >= 100 and self.camera(game), 10)
        self.assertTrue(dragged, "the camera did not follow the drag: %s" % (self.camera(game),))
        self.assertNotEqual(self.window_pixels(game, window), before)

        # The wheel zooms in towards the pointer and out again, never below what the level's height fills.
        for _ in range(3):
            self.desktop.xdotool("click", 4)
        zoomed = poll(lambda: self.camera(game)[2] > 1.1 and self.camera(game), 10)
        self.assertTrue(zoomed, "the wheel did not zoom in: %s" % (self.camera(game),))
        for _ in range(12):
            self.desktop.xdotool("click", 5)
        self.assertTrue(poll(lambda: self.camera(game)[2] == 1.0, 10), "zoomed out past the level: %s"
                        % (self.camera(game),))

        # Spin: the reels move, so their pixels change while they spin; Stop brings them to rest one after
        # the other and the top row is named.
        spin = game.wait_for(name="Spin", role="push button")
        game.click(spin)
        game.wait_for(name="Reels: spinning", role="label")
        machine = game.wait_for(name="Reels")
        first = self.window_pixels(game, machine)
        self.assertTrue(poll(lambda: self.window_pixels(game, machine) != first, 10), "the reels showed no motion")
        game.click(game.wait_for(name="Stop", role="push button"))
        result = game.wait_for(role="label", test=lambda label: re.match(r"^Reels: (cherry|lemon|seven)( |$)",
                                                                        label["name"]))
        self.assertEqual(len(result["name"].split()), 4, result["name"])
        rested = self.window_pixels(game, machine)
        time.sleep(0.3)
        self.assertEqual(self.window_pixels(game, machine), rested)

        # A portrait window shows the scene whole between black bars: the ground does not float over sky.
        game.resize(480, 900)
        window = game.wait_for(role="frame")
        game.wait_for(name="Reels")

        def black_below_the_scene():
            below = self.desktop.screenshot().region(window["x"], window["y"] + window["height"] - 50,
                                                     window["width"], 40)
            return set(below[channel::4] for channel in range(3)) == {bytes(len(below) // 4)}
        self.assertTrue(poll(black_below_the_scene, 10), "not black below the scene")
        self.assertEqual(game.output(), "")
        self.assertEqual(game.quit(), 0, game.output())
