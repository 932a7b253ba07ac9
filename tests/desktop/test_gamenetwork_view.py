"""The example examples/gamenetwork-view/, built as build/bin/gamenetwork-view, against the game network emulator
with its demo game: the menu opens the highscores, the header's option row switches them to this week, the header
icon opens the achievements and the option row the profile, each screen asking the server for its data; the back
button returns to the menu as it was."""
import json
import os
import urllib.request

from desktop import DesktopTestCase, EmulatorProcess, poll

GAMENETWORK_VIEW_BINARY = os.path.join(os.path.dirname(os.environ["WEXA_BINARY"]), "gamenetwork-view")
# The scores of the demo game's players on the default leaderboard.
DEMO_SCORES = [100, 200, 300, 400, 500, 600]


class GameNetworkEmulator(EmulatorProcess):
    """The game network emulator with its demo game, and its log of decrypted requests."""

    def __init__(self):
        super().__init__(os.path.join("gamenetwork-emulator", "gamenetwork_emulator.py"), "--demo")

    def requests(self):
        """The requests the game sent since the last `forget()`, decrypted."""
        with urllib.request.urlopen(self.values["Control"] + "/_emulator/requests") as reply:
            return [entry["request"] for entry in json.loads(reply.read())]

    def forget(self):
        request = urllib.request.Request(self.values["Control"] + "/_emulator/requests", method="DELETE")
        urllib.request.urlopen(request).close()

    def sent(self, action):
        return [request for request in self.requests() if request.get("action") == action]

    def control(self, method, name, body=None):
        """A call of the emulator's control interface ("seed", "faults", "down", ...); answers its JSON."""
        request = urllib.request.Request(self.values["Control"] + "/_emulator/" + name, method=method,
                                         data=json.dumps(body).encode() if body is not None else None,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request) as reply:
            return json.loads(reply.read())


class GameNetworkViewTest(DesktopTestCase):
    jira_emulator = False

    def setUp(self):
        super().setUp()
        self.emulator = GameNetworkEmulator()
        self.addCleanup(self.emulator.stop)
        self.desktop.env.update(GAMENETWORK_ADDRESS=self.emulator.address,
                                GAMENETWORK_GAME_ID=self.emulator.values["Demo game id"],
                                GAMENETWORK_SECRET=self.emulator.values["Demo game secret"])

    def window_pixels(self, window):
        """The window's pixels with the pointer in its bottom left corner, where it lights up no button."""
        self.desktop.xdotool("mousemove", "--sync", window["x"] + 2, window["y"] + window["height"] - 2)
        return self.desktop.screenshot().region(window["x"], window["y"], window["width"], window["height"])

    def score_lists(self):
        """The lists the game asked scores for: (friends only, time limit) of each request, sorted."""
        return sorted((request["friends_only"], request.get("time_limit", 0))
                      for request in self.emulator.sent("get_scores"))

    def wait_for_scores(self, time_limit):
        lists = poll(lambda: self.score_lists() == [(False, time_limit), (True, time_limit)] and self.score_lists(),
                     20)
        self.assertTrue(lists, "asked for: %s" % self.score_lists())

    def test_menu_highscores_this_week_achievements_profile_and_back(self):
        game = self.start_wexa(GAMENETWORK_VIEW_BINARY)
        game.activate()
        window = game.wait_for(role="frame")
        highscores = game.wait_for(name="Highscores", role="push button")
        self.assertTrue(poll(lambda: self.emulator.sent("login"), 20), "the game did not sign in")
        menu = self.window_pixels(window)

        self.emulator.forget()
        game.click(highscores)
        game.wait_for(name="All Time", role="label")
        # The all-players list, highest score first (the demo players have no name the rows would show).
        game.wait_for(name=str(min(DEMO_SCORES)), role="label")
        shown = sorted((label["y"], label["name"]) for label in game.find_all(role="label")
                       if label["name"] in [str(score) for score in DEMO_SCORES])
        self.assertEqual([name for _, name in shown], [str(score) for score in sorted(DEMO_SCORES, reverse=True)])
        self.wait_for_scores(0)
        self.assertEqual({request["key"] for request in self.emulator.sent("get_scores")}, {"defaultLeaderboard"})
        self.assertNotEqual(self.window_pixels(window), menu)

        # The option row of the header: the time frames and the profile.
        self.emulator.forget()
        game.click(game.wait_for(name="More", role="push button"))
        for option in ("All Time", "Profile"):
            game.wait_for(name=option, role="push button")
        today = game.wait_for(name="Today", role="push button")
        game.click(game.wait_for(name="This Week", role="push button"))
        # The row slides back behind the top bar.
        game.wait_until_gone(test=lambda element: element["name"] == "Today" and element["role"] == "push button"
                             and element["y"] >= today["y"])
        game.wait_for(name="This Week", role="label")
        game.wait_until_gone(name="All Time", role="label")
        self.wait_for_scores(168)

        self.emulator.forget()
        game.click(game.wait_for(name="Achievements", role="push button"))
        game.wait_for(name="Achievements", role="label")
        for name in ("First win", "Ten wins"):
            game.wait_for(name=name, role="label")
        self.assertTrue(poll(lambda: self.emulator.sent("get_achievement_progress"), 20),
                        "asked for: %s" % [request.get("action") for request in self.emulator.requests()])

        game.click(game.wait_for(name="More", role="push button"))
        game.click(game.wait_for(name="Profile", role="push button"))
        game.wait_for(name="Change Name", role="push button")
        game.wait_until_gone(name="First win", role="label")

        game.click(game.wait_for(name="Back", role="push button"))
        game.wait_for(name="Highscores", role="push button")
        game.wait_until_gone(name="Change Name", role="push button")
        self.assertTrue(poll(lambda: self.window_pixels(window) == menu, 10), "the menu looks different after back")

        self.assertEqual(game.output(), "")
        self.assertEqual(game.quit(), 0, game.output())
