"""Every shipped program ends within 5 s of its window closing (Alt+F4): the time tracker and each example of
examples/, also while a request of theirs is outstanding (the server holds it unanswered) and once their server is
gone (stopped after they reached it). A program that does not end is shown with the stacks of its threads."""
import os

from desktop import DesktopTestCase, poll
from test_gamenetwork_view import GameNetworkEmulator
from test_matchmaking import RoomServer

BIN = os.path.dirname(os.environ["WEXA_BINARY"])
# The examples that sign in to the game network as they start (matchmaking also reaches the room server).
NETWORK_GAMES = ("catch", "gamenetwork-view", "matchmaking", "social")
# The examples that need no server.
OFFLINE_EXAMPLES = ("game-items", "item-editor", "level-editor")


class QuitTest(DesktopTestCase):
    def start_servers(self):
        """A game network and a room server for the next program started, which the environment names."""
        network = GameNetworkEmulator()
        self.addCleanup(network.stop)
        room_server = RoomServer()
        self.addCleanup(room_server.stop)
        self.desktop.env.update(GAMENETWORK_ADDRESS=network.address,
                                GAMENETWORK_GAME_ID=network.values["Demo game id"],
                                GAMENETWORK_SECRET=network.values["Demo game secret"],
                                MULTIPLAYER_SERVER_ADDRESS=room_server.address)
        return network, room_server

    def logged(self, network, test):
        return [entry for entry in network.control("GET", "requests") if test(entry)]

    def assert_quits(self, program):
        self.assertEqual(program.quit(), 0, program.output())

    def test_the_time_tracker_while_a_request_is_outstanding(self):
        self.jira.control("POST", "faults", {"endpoint": "/rest/api/2/*", "fault": "hang", "count": 1000})
        wexa = self.start_wexa()
        wexa.sign_in(self.jira)
        self.assertTrue(poll(lambda: [entry for entry in self.jira.requests() if entry["status"] is None], 30),
                        "no request reached Jira")
        self.assert_quits(wexa)

    def test_the_time_tracker_once_its_server_is_gone(self):
        wexa = self.signed_in_wexa()
        self.jira.stop()
        self.assert_quits(wexa)

    def test_the_games_while_a_request_is_outstanding(self):
        for name in NETWORK_GAMES:
            with self.subTest(name):
                network, _ = self.start_servers()
                network.control("POST", "faults", {"action": "*", "fault": "delay", "delayMs": 600000,
                                                   "count": 1000})
                game = self.start_wexa(os.path.join(BIN, name))
                game.main_window()
                self.assertTrue(poll(lambda: self.logged(network, lambda entry: entry.get("fault") == "delay"), 30),
                                "no request reached the game network:\n" + game.output())
                self.assert_quits(game)

    def test_the_games_once_their_servers_are_gone(self):
        def signed_in(entry):
            return entry.get("action") == "login" and (entry.get("reply") or {}).get("status") == "success"

        for name in NETWORK_GAMES:
            with self.subTest(name):
                network, room_server = self.start_servers()
                game = self.start_wexa(os.path.join(BIN, name))
                game.main_window()
                self.assertTrue(poll(lambda: self.logged(network, signed_in), 30),
                                "the game did not sign in:\n" + game.output())
                network.stop()
                room_server.stop()
                self.assert_quits(game)

    def test_the_examples_without_a_server(self):
        for name in OFFLINE_EXAMPLES:
            with self.subTest(name):
                game = self.start_wexa(os.path.join(BIN, name))
                game.wait_for(role="frame")
                self.assert_quits(game)
