"""The example game examples/catch/, built as build/bin/catch, played on the desktop with the arrow keys."""
import os

from desktop import DesktopTestCase, poll, stored_value

# The example lands beside the time tracker in the build's bin folder.
CATCH_BINARY = os.path.join(os.path.dirname(os.environ["WEXA_BINARY"]), "catch")


def catcher_centre(game):
    return game.wait_for(name="Catcher").centre[0]


def hold(game, key, seconds):
    game.desktop.xdotool("keydown", key, "sleep", seconds, "keyup", key)


def score_caught(game, window):
    """The score label's text once a crate was caught, else None."""
    score = game.find_all(role="label", contains="Score: ", within=window)
    return score[0]["name"] if score and score[0]["name"] != "Score: 0" else None


def crate_places(game, within=None):
    return sorted((crate["x"], crate["y"]) for crate in game.find_all(name="Crate", within=within))


def board(game):
    """The score and the crates' places, read at once. A crate lives about a second (it falls, then is caught or
    lands), and under load a read of the tree can take longer: read after read may hold no crate while the game
    runs, and a change of the score shows it then."""
    windows = game.tree()
    if not windows:
        return None, []
    score = game.find_all(role="label", contains="Score: ", within=windows[0])
    return score[0]["name"] if score else None, crate_places(game, windows[0])


def hold_until_moved(game, key, start, moved_on):
    """Holds `key` 0.3 s at a time until the catcher is read where `moved_on(centre, start)` holds; returns that
    centre and how long the key was held. On a loaded machine a short hold may be pressed and let go within one
    frame of the game, which then moves nothing, and a read of the tree may come before the move."""
    def moved():
        now = catcher_centre(game)
        return now if moved_on(now, start) else None

    held = 0.0
    for _ in range(10):
        hold(game, key, 0.3)
        held += 0.3
        centre = poll(moved, 5)
        if centre is not None:
            return centre, held
    raise AssertionError("%s did not move the catcher from %s" % (key, start))


def catcher_speed(game):
    """Holding Right moves the catcher right, holding Left moves it back (checked); how far it went in the time
    held gives its speed in pixels per second."""
    start = catcher_centre(game)
    right, held = hold_until_moved(game, "Right", start, lambda now, before: now > before)
    hold_until_moved(game, "Left", right, lambda now, before: now < before)
    return (right - start) / held


def steer(game, window, speed):
    """Moves the catcher of the game's window (an element of its tree) under the lowest crate above it, at `speed`
    pixels per second."""
    catcher = game.find_all(name="Catcher", within=window)[0]
    crates = [crate for crate in game.find_all(name="Crate", within=window) if crate["y"] < catcher["y"]]
    if crates:
        distance = max(crates, key=lambda crate: crate["y"]).centre[0] - catcher.centre[0]
        if abs(distance) > catcher["width"] / 4:
            hold(game, "Right" if distance > 0 else "Left", abs(distance) / speed)


class CatchTest(DesktopTestCase):
    jira_emulator = False
    maxDiff = None

    def test_the_arrow_keys_move_the_catcher_and_a_caught_crate_scores(self):
        game = self.start_wexa(CATCH_BINARY)
        game.activate()
        # A crate may already have landed in the basket by the time the board is read.
        game.wait_for(contains="Score: ", role="label")
        game.wait_for(contains="Best: ", role="label")

        # Crates appear at the top and fall. The first crate read may already be near the ground, where it
        # falls no further, so a fall is measured from the highest place any crate was seen at. Crates come and
        # go (caught, landed) within a second, and under load a read of the tree takes longer than that: a crate
        # may be gone before the reader gets to it, read after read. A crate caught shows the fall as well, as
        # every crate starts at the top and the basket stands on the ground.
        highest = [float("inf")]

        def crate_fell():
            window = game.tree()[0]
            if score_caught(game, window):
                return True
            heights = [crate["y"] for crate in game.find_all(name="Crate", within=window)]
            highest[0] = min(heights + highest)
            return [y for y in heights if y > highest[0] + 100]

        fallen = poll(crate_fell, 120)
        self.assertTrue(fallen, "no crate fell:\n" + game.output())

        speed = catcher_speed(game)

        def steer_until_caught():
            window = game.tree()[0]
            return score_caught(game, window) or steer(game, window, speed)

        score = poll(steer_until_caught, 120, interval=0)
        self.assertTrue(score, "no crate was caught:\n" + game.output())
        caught = int(score.split(": ")[1])
        # More crates may land in the basket meanwhile: the best score follows, never behind.
        game.wait_for(contains="Best: ", role="label", test=lambda label: int(label["name"][6:]) >= caught)

        # The basket at the right edge stays in the scene when the window turns portrait: the scene keeps the
        # size it is drawn for and shows whole.
        hold(game, "Right", 3)
        game.resize(480, 800)
        window = game.wait_for(role="frame")
        catcher = game.wait_for(name="Catcher")
        self.assertLess(catcher["x"], window["x"] + window["width"], (catcher, window))
        self.assertEqual(game.output(), "")
        self.assertEqual(game.quit(), 0, game.output())

        # The best score stays for the next start, kept with what the game network store knows of it.
        self.assertGreaterEqual(stored_value(self.home, "catch_bestScore")["data"], caught)
        again = self.start_wexa(CATCH_BINARY)
        again.wait_for(contains="Best: ", role="label", test=lambda label: int(label["name"][6:]) >= caught,
                       timeout=60)
        self.assertEqual(again.output(), "")

    def test_the_game_stands_still_while_a_menu_covers_it(self):
        game = self.start_wexa(CATCH_BINARY)
        game.activate()

        def running():
            score, crates = board(game)
            return crates or score not in (None, "Score: 0")
        self.assertTrue(poll(running, 120), "no crate came:\n" + game.output())
        for entry, close in (("Highscores", "Close"), ("Play Online", "Back")):
            game.click(game.wait_for(name=entry, role="push button"))
            closing = game.wait_for(name=close, role="push button")
            # A crate falls a screen's height in about a second and new ones come every 1.2 s: while the menu is
            # shown, none moves and none comes, read after read (a loaded machine reads the tree seldom).
            still = crate_places(game)
            moved = poll(lambda: crate_places(game) != still and crate_places(game), 8)
            self.assertFalse(moved, "behind %s the crates went on: %s, then %s" % (entry, still, moved))
            game.click(closing)
            game.wait_for(name="Play Online", role="push button")
        # Back in the game, the crates fall again.
        falling = board(game)
        self.assertTrue(poll(lambda: board(game) != falling, 120), "the game did not go on")
        self.assertEqual(game.output(), "")
        self.assertEqual(game.quit(), 0, game.output())
