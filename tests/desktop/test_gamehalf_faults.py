"""Faults and bad input met by a player of the example game examples/catch/ (build/bin/catch) online: the game network
down while a chat text goes out, failing replies while the inbox and a chat load, a room server that refuses to let
the player in, and texts typed at the keyboard that are blank, in other scripts or full of quotes."""
import json
import time
import unittest
import urllib.request

import test_gamehalf
from desktop import poll

# The spinner beside a chat text the game network has not confirmed yet, as assistive technology reads it.
SPINNER = "Sending"
# The chat asks for its conversation again after this many seconds.
CHAT_REFRESH_SECONDS = 6
# Faults of the game network's replies, as its emulator takes them.
FAILING_REPLIES = ({"fault": "status", "status": 500}, {"fault": "status", "status": 503}, {"fault": "notJson"})


def post(address, body):
    request = urllib.request.Request(address, method="POST", data=json.dumps(body).encode(),
                                     headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request) as reply:
        return json.loads(reply.read() or b"{}")


class GameHalfFaultsTest(test_gamehalf.GameHalfTest):
    def control(self, name, body=None):
        return post(self.network.values["Control"] + "/_emulator/" + name, body or {})

    def guest_in_chat_with_host(self):
        """Gina, with a text of Hugo's already read, opens their chat from her inbox; answers the game and the
        users' ids once the conversation shows."""
        users = self.seed_players(messages=[{"from": "host", "to": ["guest"], "type": "text",
                                             "message": {"text": "Shall we?"}, "read": True}])
        guest = self.start_player("guest")
        guest.wait_for(name="Play Online", role="push button", timeout=60)
        self.open_from_menu(guest, "Inbox")
        guest.click(self.row(guest, "Hugo"))
        guest.wait_for(name="Shall we?", role="label", what="the conversation in the chat")
        return guest, users

    def sent_texts(self):
        return [request["message"].get("text") for request in self.network.sent("send_message")
                if request.get("type") == "text"]

    def listed_texts(self):
        """The texts of the newest conversation the game network sent for a chat, oldest first; None before."""
        with urllib.request.urlopen(self.network.values["Control"] + "/_emulator/requests") as reply:
            entries = json.loads(reply.read())
        replies = [entry["reply"] for entry in entries if entry.get("action") == "get_messages"
                   and (entry.get("request") or {}).get("include_sent") and isinstance(entry.get("reply"), dict)
                   and entry["reply"].get("status") == "success"]
        return replies and [message["data"].get("text") for message in reversed(replies[-1]["data"]["messages"])]

    def assert_arrives_once(self, text):
        """The text reaches the game network, a later conversation lists it, and it went out once."""
        self.network.forget()
        self.assertTrue(poll(lambda: text in (self.listed_texts() or []), 60), self.listed_texts())
        self.assertEqual(self.listed_texts().count(text), 1, self.listed_texts())
        self.assertEqual(self.sent_texts().count(text), 0, "sent again after the game network had it")

    def test_a_chat_text_sent_while_the_game_network_is_down_arrives_once(self):
        guest, _ = self.guest_in_chat_with_host()
        self.control("down")
        # A refresh of the chat fails first: the game tries that one again to learn when the network is back, and
        # the text waits behind it.
        time.sleep(CHAT_REFRESH_SECONDS + 2)
        self.type_in_chat(guest, "ping")
        guest.wait_for(name="ping", role="label", what="the text's bubble")
        guest.wait_for(name=SPINNER, role="label", what="the spinner beside the text")
        # Its send and another refresh fail meanwhile; the text stays, waiting.
        time.sleep(CHAT_REFRESH_SECONDS + 2)
        guest.wait_for(name="ping", role="label", timeout=1)
        guest.wait_for(name=SPINNER, role="label", timeout=1)
        self.assertEqual(self.sent_texts(), [])

        self.control("up")
        self.assertTrue(poll(lambda: "ping" in self.sent_texts(), 60), guest.output())
        guest.wait_until_gone(name=SPINNER, role="label", timeout=30)
        self.assertEqual(self.sent_texts(), ["ping"])
        self.assert_arrives_once("ping")
        guest.wait_for(name="ping", role="label")
        self.assertEqual(len(guest.find_all(name="ping", role="label")), 1)
        self.assert_no_warnings(guest)

    def quick_match(self):
        """Hugo and Gina join a quick match, Hugo first, and he starts it; answers both once it runs."""
        self.seed_players()
        host, guest = self.start_players()
        self.join_and_start(host, guest, from_menu=True)
        return host, guest

    def join_and_start(self, host, guest, from_menu=False, match=1):
        """The host, then the guest, join a quick match, from the menu or on the matchmaking screen shown, and the
        host starts it; returns once it runs for both, their match-th match."""
        for player in (host, guest):
            if from_menu:
                self.open_from_menu(player, "Play Online")
            player.activate()
            player.click(player.wait_for(name="Join Game", role="push button"))
            self.wait_for_state(player, "5")
        host.activate()
        host.wait_for(name=test_gamehalf.BOLT, role="label", what="the bolt of the connected guest")
        host.click(host.wait_for(name="Start Game", role="push button"))
        for player in (host, guest):
            self.assertTrue(poll(lambda: player.output().count("Match started") == match, 30), player.output())

    def reported_scores(self):
        return sorted(request["value"] for request in self.network.sent("submit_score")
                      if request.get("key") == "defaultLeaderboard")

    def test_scores_reported_while_the_game_network_is_down_arrive_once(self):
        host, guest = self.quick_match()
        self.control("down")
        self.assertTrue(poll(lambda: self.match_results(host) and self.match_results(guest),
                             test_gamehalf.MATCH_SECONDS + 40), host.output() + guest.output())
        for player in (host, guest):
            self.wait_for_state(player, "0")
        self.assertEqual(self.reported_scores(), [])

        self.control("up")
        # A player's game learns that the network is back from its next request, which tries the first failed
        # one again; the scores it kept go out after it. Here each player opens the inbox (a player whose best
        # score did not change has nothing else to send).
        for player in (host, guest):
            self.open_from_menu(player, "Inbox")
            self.back_to_menu(player)
        scores = sorted(self.match_results(player)[0] for player in (host, guest))
        self.assertTrue(poll(lambda: self.reported_scores() == scores, 60), self.reported_scores())
        # Each report is answered; none goes out again.
        self.network.forget()
        for player in (host, guest):
            self.open_from_menu(player, "Highscores")
        self.assertTrue(poll(lambda: len(self.network.sent("get_scores")) >= 2, 30), self.network.requests())
        self.assertEqual(self.reported_scores(), [])
        self.assertTrue(host.running() and guest.running())

    def test_a_room_server_stopped_during_a_match_ends_it_and_matchmaking_works_again(self):
        host, guest = self.quick_match()
        start_again = self.stop_room_server(host, guest)
        for player in (host, guest):
            self.assertTrue(poll(lambda: self.match_results(player), 30), player.output())
            player.wait_until_gone(contains="Opponent: ", role="label")

        # Once the server is back, the matchmaking screen still shown makes the next match, which the host starts.
        start_again()
        self.join_and_start(host, guest, match=2)
        self.assert_no_warnings(host, guest, expected=test_gamehalf.CONNECTION_LOST_WARNINGS)

    def test_failing_replies_of_the_inbox_and_the_chat_are_followed_by_the_conversation(self):
        self.seed_players(messages=[{"from": "host", "to": ["guest"], "type": "text",
                                     "message": {"text": "Shall we?"}, "read": True}])
        for action in ("inbox", "get_messages"):
            for fault in FAILING_REPLIES:
                self.control("faults", dict(fault, action=action, count=1))
        guest = self.start_player("guest")
        guest.wait_for(name="Play Online", role="push button", timeout=60)
        self.open_from_menu(guest, "Inbox")
        guest.click(self.row(guest, "Hugo"))
        guest.wait_for(name="Shall we?", role="label", timeout=60, what="the conversation after the failed loads")
        with urllib.request.urlopen(self.network.values["Control"] + "/_emulator/faults") as reply:
            self.assertEqual(json.loads(reply.read()), [])

        # The game still runs: the chat leads back to the inbox and the inbox to the game.
        self.back_to_menu(guest)
        self.assertTrue(guest.running())
        self.assertEqual(guest.quit(), 0, guest.output())

    def test_a_room_server_that_refuses_tells_why_and_back_leaves(self):
        self.seed_players()
        player = self.start_player("host")
        player.wait_for(name="Play Online", role="push button", timeout=60)
        for operation in ("joinRandomRoom", "createRoom"):
            post(self.room_server.values["Control"] + "faults",
                 {"type": "refuse", "operation": operation, "code": 32765, "count": 1})
        self.open_from_menu(player, "Play Online")
        player.click(player.wait_for(name="Join Game", role="push button"))
        player.wait_for(contains="Failed to make match", role="label", what="the reason of the refusal")
        self.assertEqual(self.room_server.rooms(), [])
        self.back_to_menu(player)
        player.wait_until_gone(contains="Failed to make match", role="label")
        self.assertTrue(player.running())
        self.assert_no_warnings(player)

    def test_texts_typed_at_the_keyboard_reach_the_game_network_exactly(self):
        guest, users = self.guest_in_chat_with_host()
        # A blank text is not sent; the one after it is the first text that goes out.
        mixed = "Gut gemacht \u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 \u263A \U0001F600!"
        self.type_in_chat(guest, "   ")
        self.type_in_chat(guest, mixed)
        self.assertTrue(poll(lambda: self.sent_texts(), 30), guest.output())
        self.assertEqual(self.sent_texts(), [mixed])
        self.assertEqual([request["receiver"] for request in self.network.sent("send_message")],
                         [[str(users["host"])]])
        self.assert_arrives_once(mixed)

        # A search text reaches the game network as typed.
        query = 'O\'Brien "Bob" \\ 100%'
        self.back_to_menu(guest)
        self.open_from_menu(guest, "Friends")
        guest.click(guest.wait_for(name="+", role="push button"))
        guest.click(guest.wait_for(role="text", description="Search..."))
        guest.type_text(query)
        guest.key("Return")
        # The screen lists every player with an empty search when it opens.
        def searched():
            return [request.get("query") for request in self.network.sent("search_user") if request.get("query")]
        self.assertTrue(poll(searched, 30), guest.output())
        self.assertEqual(searched(), [query])
        self.assert_no_warnings(guest)


def load_tests(loader, tests, pattern):
    """The cases of this module only: the whole game's cases it inherits with the helpers run in their own."""
    return unittest.TestSuite(GameHalfFaultsTest(name) for name in loader.getTestCaseNames(GameHalfFaultsTest)
                              if name in vars(GameHalfFaultsTest))
