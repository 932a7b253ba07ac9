"""The example game examples/catch/, built as build/bin/catch, played online by two players (a host and a guest,
each in a home of their own) against the game network emulator and the room server emulator: a match of 20 seconds
with each player's catches shown to the other and both scores reported, friends found by name, the highscores, a
chat and the inbox, and the best score that follows its player to another home. The game prints its screens, the state of its multiplayer item and the match."""
import itertools
import json
import os
import re

from desktop import DesktopTestCase, Wexa, poll, stored_value
from test_catch import CATCH_BINARY, catcher_speed, steer
from test_matchmaking import BOLT, CONNECTION_LOST_WARNINGS, GameNetworkPlayers
from test_social import write_in_chat

# A match lasts this long; the leader ends it.
MATCH_SECONDS = 20
PLAYERS = (("host", "Hugo"), ("guest", "Gina"))
# Reached on one home before another home of the same player starts, which is not likely to catch as many crates
# itself while it syncs.
BEST_SCORE = 3


class GameHalfTest(GameNetworkPlayers, DesktopTestCase):
    binary = CATCH_BINARY
    title = "Catch"
    identifier = "net.daxum.catch"
    stage_variable = "CATCH_STAGE"

    def seed_players(self, **more):
        """Hugo (the host) and Gina (the guest) as users of the game network, with more seed data that names them
        by "host" and "guest"; answers their ids."""
        return self.seed(dict(users=[{"ref": ref, "deviceIds": [self.device_id(ref)], "firstName": name}
                                     for ref, name in PLAYERS], **more))

    def start_players(self):
        """The host and the guest, each window shown before anything is clicked: a window that comes up later
        would take the click meant for the other."""
        players = []
        for name, _ in PLAYERS:
            player = self.start_player(name)
            player.wait_for(name="Play Online", role="push button", timeout=60)
            players.append(player)
        return players

    def open_from_menu(self, player, entry):
        """The game's menu lies over the game while no screen is shown."""
        player.activate()
        player.click(player.wait_for(name=entry, role="push button", timeout=60))

    def back_to_menu(self, player):
        """Back from a multiplayer screen, as often as it takes (a chat leads to the inbox first)."""
        player.activate()
        for _ in range(2):
            player.click(player.wait_for(name="Back", role="push button"))
            if poll(lambda: player.find_all(name="Play Online", role="push button"), 5):
                return
        player.wait_for(name="Play Online", role="push button")

    def match_results(self, player):
        """(own score, opponent's score) as the player's game printed them at the match's end; None before."""
        found = re.search(r"Match ended, score: (\d+) opponent: (\d+)", player.output())
        return found and (int(found.group(1)), int(found.group(2)))

    def printed_opponent_scores(self, player):
        return [int(score) for score in re.findall(r"Opponent score: (\d+)", player.output())]

    def test_a_match_of_invited_friends(self):
        users = self.seed_players(friends=[{"from": "host", "to": "guest", "status": "confirmed"}])
        host, guest = self.start_players()

        # The host picks the friend among the players to invite and creates the game.
        self.open_from_menu(host, "Play Online")
        host.click(host.wait_for(name="Players", role="push button"))
        host.wait_for(name="Select Players to Invite", role="label")
        host.click(self.row(host, "Gina"))
        host.click(host.wait_for(name="Back", role="push button"))
        host.click(host.wait_for(name="Create Game", role="push button"))
        self.wait_for_state(host, "5")
        self.assertTrue(poll(lambda: self.sent_messages("invite"), 30))
        self.assertEqual([request["receiver"] for request in self.sent_messages("invite")], [[users["guest"]]])

        # The guest accepts the invitation; the host sees the guest connected and starts the game.
        self.open_from_menu(guest, "Invites")
        guest.click(guest.wait_for(name="Accept", role="push button", what="Accept on the host's invitation"))
        self.wait_for_state(guest, "5")
        host.activate()
        host.wait_for(name=BOLT, role="label", what="the bolt of the connected guest")
        host.click(host.wait_for(name="Start Game", role="push button"))
        for player in (host, guest):
            self.wait_for_state(player, "2")
            self.assertTrue(poll(lambda: "Match started" in player.output(), 30), player.output())
            # The other player may have caught a crate already.
            player.wait_for(contains="Opponent: ", role="label")

        # Both play, in turns at the keyboard, until the host ends the match.
        speed = catcher_speed(host)
        turns = itertools.cycle((host, guest))

        def play():
            player = next(turns)
            if player.running() and not self.match_results(player):
                player.activate()
                steer(player, player.tree()[0], speed)
            return self.match_results(host) and self.match_results(guest)

        self.assertTrue(poll(play, MATCH_SECONDS + 40, interval=0), host.output() + guest.output())
        (host_score, host_sees), (guest_score, guest_sees) = self.match_results(host), self.match_results(guest)
        self.assertEqual((host_sees, guest_sees), (guest_score, host_score))
        # Each catch came as a message of its own, and each game printed the other's.
        self.assertEqual(self.printed_opponent_scores(host), list(range(1, guest_score + 1)))
        self.assertEqual(self.printed_opponent_scores(guest), list(range(1, host_score + 1)))
        self.assertGreater(host_score + guest_score, 0, "nobody caught a crate")

        # Both scores reach the game network's default leaderboard; both games leave the room.
        def reported():
            return sorted(request["value"] for request in self.network.sent("submit_score")
                          if request.get("key") == "defaultLeaderboard")
        self.assertTrue(poll(lambda: reported() == sorted((host_score, guest_score)), 30), reported())
        for player in (host, guest):
            self.wait_for_state(player, "0")
            player.wait_until_gone(contains="Opponent: ", role="label")
        self.assert_no_warnings(host, guest)

    def test_friends_found_by_name(self):
        users = self.seed_players()
        host, guest = self.start_players()

        # The host finds the guest by name and asks for friendship.
        self.ask_for_friendship(host, "Gina", "Hi Gina")
        self.assertEqual([request["receiver"] for request in self.sent_messages("friend_request")],
                         [[users["guest"]]])

        # The guest accepts in its friends screen.
        self.open_from_menu(guest, "Friends")
        guest.click(guest.wait_for(name="Accept", role="push button", what="Accept on the host's request"))
        self.assertTrue(poll(lambda: self.sent_messages("friend_response"), 30))

        # Both see each other as friends among the players to invite.
        for player, friend in ((host, "Gina"), (guest, "Hugo")):
            self.back_to_menu(player)
            self.open_from_menu(player, "Play Online")
            player.click(player.wait_for(name="Players", role="push button"))
            player.wait_for(name="Select Players to Invite", role="label")
            player.wait_for(name=friend, role="list item", description="You are friends!",
                            what="the friend's row telling that they are friends")
        self.assert_no_warnings(host, guest)

    def test_highscores_a_chat_and_the_inbox(self):
        users = self.seed_players(friends=[{"from": "host", "to": "guest", "status": "confirmed"}],
                                  scores=[{"user": "host", "key": "defaultLeaderboard", "value": 900},
                                          {"user": "guest", "key": "defaultLeaderboard", "value": 800}])
        host, guest = self.start_players()

        # Both players are on the highscores, each at the own position and the other at the other's.
        for player, me, other, positions in ((host, "Me (Hugo)", "Gina", ("1", "2")),
                                             (guest, "Me (Gina)", "Hugo", ("2", "1"))):
            self.open_from_menu(player, "Highscores")
            player.wait_for(name="All Users", role="label")
            for name, position in zip((me, other), positions):
                row = player.wait_for(name=name, role="label", test=lambda label: label["y"] > 0)
                player.wait_for(name=position, role="label",
                                test=lambda label: abs(label.centre[1] - row.centre[1]) < row["height"],
                                what="position %s beside %s" % (position, name))

        # The guest opens the host's profile from the highscores and writes to him.
        guest.activate()
        guest.click(guest.wait_for(name="Hugo", role="label"))
        guest.click(guest.wait_for(name="Send Message", role="push button"))
        write_in_chat(guest, "gg")
        self.assertTrue(poll(lambda: [request for request in self.network.sent("send_message")
                                      if request.get("message") == {"text": "gg"}], 30),
                        self.network.sent("send_message"))
        self.assertEqual([request["receiver"] for request in self.network.sent("send_message")
                          if request.get("message") == {"text": "gg"}], [[str(users["host"])]])

        # The host closes the highscores; its inbox shows the text unread, and a click opens the chat.
        host.activate()
        host.click(host.wait_for(name="Close", role="push button"))
        self.open_from_menu(host, "Inbox")
        self.assert_unread_in_inbox(host, "Gina", "gg")
        self.network.forget()
        host.click(self.row(host, "Gina"))
        self.assertTrue(poll(lambda: self.printed_screens(host)[-1:] == ["chat"], 30), host.output())
        self.assertTrue(poll(lambda: [request for request in self.network.sent("get_messages")
                                      if str(request.get("user")) == str(users["guest"])], 30),
                        self.network.sent("get_messages"))
        self.assert_no_warnings(host, guest)

    def score_and_best(self, game):
        """(score, best) as the game's board shows them, and its window."""
        window = game.tree()[0]
        return [int(game.find_all(role="label", contains=prefix, within=window)[0]["name"].split(": ")[1])
                for prefix in ("Score: ", "Best: ")], window

    def reach_best(self, game, target):
        """Steers the catcher until the board shows a best of at least `target`; answers that best."""
        speed = catcher_speed(game)

        def steer_until_best():
            (_, shown), window = self.score_and_best(game)
            if shown >= target:
                return shown
            steer(game, window, speed)
            return None

        reached = poll(steer_until_best, 120, interval=0)
        self.assertTrue(reached, "no best of %d:\n%s" % (target, game.output()))
        return reached

    def test_the_best_score_follows_the_player_to_another_home(self):
        self.seed({"users": [{"ref": "player", "firstName": "Pia",
                              "deviceIds": [self.device_id("phone"), self.device_id("tablet")]}]})
        phone = self.start_player("phone")
        phone.activate()
        reached = self.reach_best(phone, BEST_SCORE)
        self.assertEqual(phone.quit(), 0, phone.output())
        # More crates may have fallen into the basket before the end: the best as the phone keeps it.
        best = stored_value(os.path.join(self.home, "phone"), "catch_bestScore")["data"]
        self.assertGreaterEqual(best, reached)
        self.assertTrue(poll(lambda: [request for request in self.network.sent("set_user_data")
                                      if request["key"] == "catch_bestScore" and request["value"] == str(best)], 30),
                        self.network.sent("set_user_data"))

        # The other home starts with nothing of its own; its sync brings the best before it could have scored as
        # much itself.
        tablet = self.start_player("tablet")
        tablet.wait_for(contains="Best: ", role="label", timeout=60)

        def synced():
            (score, shown), _ = self.score_and_best(tablet)
            return shown == best and score < best

        self.assertTrue(poll(synced, 20), "score and best: %s\n%s" % (self.score_and_best(tablet)[0], tablet.output()))
        self.assert_no_warnings(phone, tablet)

    def test_a_best_reached_offline_meets_a_better_one_from_another_home(self):
        """The phone reaches a best while the game network is down; meanwhile the tablet stored a better one. When
        the network is back the phone's write conflicts; the game keeps the better best, and both homes show it."""
        player = self.seed({"users": [{"ref": "player", "firstName": "Pia",
                                       "deviceIds": [self.device_id("phone"), self.device_id("tablet")]}]})["player"]
        phone = self.start_player("phone")
        phone.activate()
        self.assertTrue(poll(lambda: self.network.sent("get_user_data"), 60), "the phone's store did not sync")
        self.network.control("POST", "down")
        offline_best = self.reach_best(phone, 1)
        better = offline_best + 50
        self.network.control("POST", "seed", {"records": [
            {"user": player, "key": "catch_bestScore", "value": str(better), "updatedAt": "2030-01-01T10:00:00Z"},
            {"user": player, "key": "catch____allKeys", "updatedAt": "2030-01-01T10:00:00Z",
             "value": json.dumps({"catch_bestScore": {"updatedAt": "2030-01-01T10:00:00Z"}})}]})
        self.network.control("POST", "up")
        phone.wait_for(name="Best: %d" % better, role="label", timeout=90)

        tablet = self.start_player("tablet")
        tablet.wait_for(name="Best: %d" % better, role="label", timeout=60)
        self.assertEqual(phone.quit(), 0, phone.output())
        self.assertEqual(stored_value(os.path.join(self.home, "phone"), "catch_bestScore")["data"], better)
        self.assert_no_warnings(phone, tablet)

    def test_a_restart_while_the_game_network_is_down_shows_what_the_home_keeps(self):
        """The player's best and sign-in stay on the home: a restart while the game network cannot be reached shows
        the best at once, and the game goes on with the stored session once the network is back. (Leaderboards and
        chats are kept while the social view lives, not across a restart.)"""
        self.seed({"users": [{"ref": "player", "firstName": "Pia", "deviceIds": [self.device_id("phone")]}],
                   "records": [{"user": "player", "key": "catch_bestScore", "value": "7"}],
                   "scores": [{"user": "player", "key": "defaultLeaderboard", "value": 7}]})
        phone = self.start_player("phone")
        phone.wait_for(name="Best: 7", role="label", timeout=60)
        self.assertEqual(phone.quit(), 0, phone.output())

        self.network.control("POST", "down")
        self.network.forget()
        again = Wexa(self.desktop, os.path.join(self.home, "phone"), self.binary)
        self.addCleanup(again.stop)
        again.wait_for(name="Best: 7", role="label", timeout=60)
        self.assertEqual(self.network.requests(), [], "nothing reached the network while it was down")

        # The client finds the network back with its next request.
        self.network.control("POST", "up")
        self.open_from_menu(again, "Highscores")
        self.assertTrue(poll(lambda: self.network.sent("get_scores"), 60), "asked: %s" % self.network.requests())
        self.assertNotIn("login", [request.get("action") for request in self.network.requests()],
                         "the stored session goes on")
        again.wait_for(name="Me (Pia)", role="label", test=lambda label: label["y"] > 0)
        self.assertEqual(again.quit(), 0, again.output())
        self.assert_no_warnings(again)
