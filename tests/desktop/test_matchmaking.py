"""The example examples/matchmaking/, built as build/bin/matchmaking, run twice against the game network emulator
and the room server emulator: both players join a quick match, the host sees the other player connected and starts
the game, and both reach the game state; a greeting from the other player shows in the notification bar, which goes
by itself, and a click on the bar of the next greeting opens the chat. A text sent in a chat shows in the partner's
inbox, unread. The program prints the states of its multiplayer item and its screens."""
import hashlib
import json
import os
import sqlite3
import urllib.request

from desktop import DesktopTestCase, EmulatorProcess, Wexa, poll
from test_gamenetwork_view import GameNetworkEmulator

MATCHMAKING_BINARY = os.path.join(os.path.dirname(os.environ["WEXA_BINARY"]), "matchmaking")
# The badge of a connected player who is not the host.
BOLT = "\uf0e7"
# The matchmaking screen's reason after the room server went away, and the warnings of the loss.
CONNECTION_LOST = "Lost the connection to the server, please try again later"
CONNECTION_LOST_WARNINGS = ("Connection lost", "The connection ended without a closing handshake")


class RoomServer(EmulatorProcess):
    """The room server emulator and what it knows of its rooms; on the port given (a server that is back), else on
    a free one."""

    def __init__(self, port=0):
        super().__init__(os.path.join("realtime-emulator", "realtime_emulator.py"), port=port)

    def port(self):
        return int(self.address.rsplit(":", 1)[1])

    def rooms(self):
        with urllib.request.urlopen(self.values["Control"] + "rooms") as reply:
            return json.loads(reply.read())


class GameNetworkPlayers:
    """For the tests of a game program (`binary`, named `title` and `identifier` in its config.json) run by two
    players against both emulators: the emulators started, the program's environment names them and asks for the
    debug stage (`stage_variable`), the players started each in a home of their own, and the helpers that read what
    the program printed and what the game network was asked. Mixed into a `DesktopTestCase`."""
    jira_emulator = False
    binary = MATCHMAKING_BINARY
    title = "Matchmaking"
    identifier = "net.daxum.matchmaking"
    stage_variable = "MATCHMAKING_STAGE"

    def setUp(self):
        super().setUp()
        self.network = network = GameNetworkEmulator()
        self.addCleanup(network.stop)
        self.room_server = RoomServer()
        self.addCleanup(self.room_server.stop)
        self.desktop.env.update(GAMENETWORK_ADDRESS=network.address,
                                GAMENETWORK_GAME_ID=network.values["Demo game id"],
                                GAMENETWORK_SECRET=network.values["Demo game secret"],
                                MULTIPLAYER_SERVER_ADDRESS=self.room_server.address,
                                QT_MESSAGE_PATTERN="%{type}: %{message}")
        self.desktop.env[self.stage_variable] = "debug"

    def device_id(self, name):
        """The device id by which the game network knows the player of that name (see `start_player`)."""
        return "%s-test-%s" % (os.path.basename(self.binary), name)

    def start_player(self, name):
        """One run of the program with a home of its own. Both runs share this computer's device id, by which the
        game network knows its user; a device id of the player's own, stored as the game network client keeps its
        user's data, makes each a user of its own, as on two devices."""
        home = os.path.join(self.home, name)
        databases = os.path.join(home, "data", self.title, "QML", "OfflineStorage", "Databases")
        os.makedirs(databases)
        name_of_database = self.identifier + "-zmgn"
        database = os.path.join(databases, hashlib.md5(name_of_database.encode()).hexdigest())
        with open(database + ".ini", "w") as description:
            description.write("[General]\nDescription=StorageDatabase\nDriver=QSQLITE\nEstimatedSize=100000\n"
                              "Name=%s\nVersion=1.0\n" % name_of_database)
        with sqlite3.connect(database + ".sqlite") as connection:
            connection.execute("CREATE TABLE settings(setting TEXT UNIQUE, value TEXT)")
            connection.execute("INSERT INTO settings VALUES ('userData', ?)",
                                (json.dumps({"deviceId": self.device_id(name)}),))
        connection.close()
        player = Wexa(self.desktop, home, self.binary)
        self.addCleanup(player.stop)
        # A window that comes up later goes on top and takes the pointer's clicks meant for another player's.
        player.main_window()
        return player

    def seed(self, data):
        """Adds users, friendships and messages to the game network; answers the users' ids by their "ref"."""
        return self.network.control("POST", "seed", data)["users"]

    def sent_messages(self, kind):
        """The messages of that type the game network was asked to send, oldest first."""
        return [request for request in self.network.sent("send_message") if request.get("type") == kind]

    def inbox_replies(self, partner):
        """The game network's replies to inbox requests that list a conversation with the partner (a name), oldest
        first."""
        with urllib.request.urlopen(self.network.values["Control"] + "/_emulator/requests") as reply:
            entries = json.loads(reply.read())
        return [entry["reply"] for entry in entries if entry.get("action") == "inbox" and entry.get("reply")
                and partner in [conversation["user"]["name"]
                                for conversation in entry["reply"]["data"].get("conversations", [])]]

    def ask_for_friendship(self, player, name, text):
        """Under Friends' "+" the player finds the user by name and sends a friend request with the text."""
        self.open_from_menu(player, "Friends")
        player.click(player.wait_for(name="+", role="push button"))
        player.click(player.wait_for(role="text", description="Search..."))
        player.type_text(name)
        player.key("Return")
        self.assertTrue(poll(lambda: [request for request in self.network.sent("search_user")
                                      if request.get("query") == name], 30))
        player.click(self.row(player, name))
        player.dialog()
        player.type_text(text)
        player.answer("OK")
        self.assertTrue(poll(lambda: self.sent_messages("friend_request"), 30))

    def row(self, player, name):
        """The row of a user list or inbox that shows the user's name."""
        return player.wait_for(name=name, role="list item")

    def assert_no_warnings(self, *players, expected=()):
        """No warning but the debug stage's notice that it is not the publish stage and those that contain one of
        the expected texts."""
        for player in players:
            self.assertEqual([line for line in player.output().splitlines()
                              if line.startswith(("warning:", "critical:", "fatal:")) and "[INFO]" not in line
                              and not any(text in line for text in expected)],
                             [], player.output())

    def stop_room_server(self, *players):
        """Stops the room server; each player's screen tells that the connection is lost and offers to try again.
        Answers a function that starts the room server again on its address."""
        port = self.room_server.port()
        self.room_server.stop()
        for player in players:
            self.wait_for_state(player, "4")
            player.activate()
            player.wait_for(contains=CONNECTION_LOST, role="label", what="the reason on the matchmaking screen")
            player.wait_for(name="Join Game", role="push button")
            player.wait_until_gone(name="Start Game", role="push button")

        def start_again():
            self.room_server = RoomServer(port)
            self.addCleanup(self.room_server.stop)
        return start_again

    def type_in_chat(self, player, text):
        """Types the text into the open chat's message field, in place of what a text not taken left there, and
        sends it with Return once the field holds all of it (keys typed before the field had the focus are lost).
        The chat takes a text only once its conversation's first reply has come, and empties the field when it
        takes it: until then Return is pressed again. A blank text is never taken and stays in the field."""
        def message_field(test=None, what="the chat's message field"):
            return player.wait_for(name="Message", role="text", test=test, what=what)
        player.activate()
        player.click(message_field())
        player.key("ctrl+a", "BackSpace")
        player.type_text(text)
        message_field(test=lambda element: element["text"] == text, what="the message field with %r" % text)
        if not text.strip():
            player.key("Return")
            return
        for _ in range(3):
            player.key("Return")
            if poll(lambda: player.find_all(name="Message", role="text", test=lambda element: element["text"] == ""),
                    10):
                return
        raise AssertionError("the chat did not take the text %r" % text)

    def send_chat_text(self, player, text, receiver):
        """In the chat the player opened, types the text and sends it with Return; the game network gets it."""
        self.assertTrue(poll(lambda: self.printed_screens(player)[-1:] == ["chat"], 30), player.output())
        self.type_in_chat(player, text)
        self.assertTrue(poll(lambda: [request for request in self.network.sent("send_message")
                                      if request.get("message") == {"text": text}
                                      and [str(user) for user in request.get("receiver", [])] == [str(receiver)]],
                             30), self.network.sent("send_message"))

    def assert_unread_in_inbox(self, player, partner, text):
        """An inbox the game network sends, now or on a later refresh, shows the text from the partner as the one
        unread message of their conversation."""
        def newest():
            replies = self.inbox_replies(partner)
            return replies and replies[-1]["data"]["conversations"][0]["last_message"]["data"] == {"text": text}
        self.assertTrue(poll(newest, 30), self.inbox_replies(partner)[-1:])
        conversations = self.inbox_replies(partner)[-1]["data"]["conversations"]
        self.assertEqual([(entry["user"]["name"], entry["last_message"]["data"], entry["unread_count"])
                          for entry in conversations], [(partner, {"text": text}, 1)])
        # And the player sees it: the partner's row with the text and the unread count.
        player.wait_for(name=partner, role="list item",
                        test=lambda element: element["description"].startswith(text + "\n")
                        and element["description"].endswith("\n1 unread"), what="the row with the unread text")

    def printed_screens(self, player):
        return [line.split("Screen: ", 1)[1].strip() for line in player.output().splitlines() if "Screen: " in line]

    def printed_states(self, player):
        return [line.split("Multiplayer state: ", 1)[1].strip() for line in player.output().splitlines()
                if "Multiplayer state: " in line]

    def wait_for_state(self, player, state):
        self.assertTrue(poll(lambda: self.printed_states(player)[-1:] == [state], 30),
                        "states: %s\n%s" % (self.printed_states(player), player.output()))


class MatchmakingTest(GameNetworkPlayers, DesktopTestCase):
    def open_from_menu(self, player, entry):
        """Back from the matchmaking screen before a game leads to the menu; there the entry opens its screen."""
        player.activate()
        player.click(player.wait_for(name="Back", role="push button", timeout=60))
        player.click(player.wait_for(name=entry, role="push button"))

    def join(self, player):
        player.activate()
        player.click(player.wait_for(name="Join Game", role="push button", timeout=60))
        self.wait_for_state(player, "5")

    def test_two_players_meet_start_and_greet(self):
        host = self.start_player("host")
        self.join(host)
        host.wait_for(name="Start Game", role="push button")
        # Started once the host's click is done, so that its window does not come up under the pointer.
        guest = self.start_player("guest")
        self.join(guest)
        guest.wait_for(contains="Waiting for the host", role="label")
        guest.wait_until_gone(name="Start Game", role="push button")
        host.wait_for(name=BOLT, role="label", what="the bolt of the connected guest")
        rooms = self.room_server.rooms()
        self.assertEqual([len(room["actors"]) for room in rooms], [2], rooms)

        host.activate()
        host.click(host.wait_for(name="Start Game", role="push button"))
        for player in (host, guest):
            self.wait_for_state(player, "2")
            self.assertEqual(self.printed_states(player), ["0", "1", "3", "5", "2"])
        self.assertFalse(self.room_server.rooms()[0]["isOpen"])

        # The notification bar slides in over the top of the host's screen, where the screen's title bar lies:
        # a place of the title bar right of its title, white until the bar covers it.
        host.activate()
        frame = host.wait_for(role="frame")
        title = host.wait_for(name="Matchmaking", role="label", what="the title of the host's screen")
        under_bar = (frame["x"] + frame["width"] // 2, title["y"])
        title_bar = self.desktop.screenshot().colour(*under_bar)

        guest.activate()
        say_hello = guest.wait_for(name="Say Hello", role="push button")
        # Below the players, not over their pictures and names.
        own_slot = guest.wait_for(name="Me", role="label")
        self.assertGreater(say_hello["y"], own_slot["y"] + own_slot["height"], (say_hello, own_slot))
        guest.click(say_hello)
        # In front before the greeting comes: the bar shows it for a few seconds, then goes by itself.
        host.activate()
        host.wait_for(name="Hello!", role="label", what="the greeting in the notification bar")
        host.wait_until_gone(name="Hello!", role="label")

        # Greeted again, the host clicks the bar as soon as it is drawn over the title bar: no read of the
        # accessibility tree, which takes seconds on a loaded machine, comes between the two.
        guest.activate()
        guest.click(say_hello)
        host.activate()
        self.assertTrue(poll(lambda: self.desktop.screenshot().colour(*under_bar) != title_bar, 30, interval=0.05),
                        "no notification bar over the title bar\n" + host.output())
        self.desktop.xdotool("mousemove", "--sync", *under_bar, "click", 1)
        self.assertTrue(poll(lambda: "Screen: chat" in host.output(), 30), host.output())
        host.wait_until_gone(name="Hello!", role="label")

        self.assert_no_warnings(host, guest)

    def test_a_stopped_room_server_leaves_the_room_and_matchmaking_works_again(self):
        host = self.start_player("host")
        self.join(host)
        host.wait_for(name="Start Game", role="push button")
        host.wait_for(contains="You are the host", role="label")
        start_again = self.stop_room_server(host)
        host.wait_until_gone(contains="You are the host", role="label")
        self.assertEqual(self.printed_states(host)[-1:], ["4"])

        # Once the server is back, a quick match is made again and the host starts it.
        start_again()
        self.join(host)
        host.wait_for(name="Start Game", role="push button")
        guest = self.start_player("guest")
        self.join(guest)
        host.activate()
        host.wait_for(name=BOLT, role="label", what="the bolt of the connected guest")
        host.click(host.wait_for(name="Start Game", role="push button"))
        for player in (host, guest):
            self.wait_for_state(player, "2")
        self.assertEqual([len(room["actors"]) for room in self.room_server.rooms()], [2])
        self.assert_no_warnings(guest)
        self.assert_no_warnings(host, expected=CONNECTION_LOST_WARNINGS)

    def test_a_chat_text_shows_in_the_partners_inbox(self):
        users = self.seed({
            "users": [{"ref": ref, "deviceIds": [self.device_id(ref)], "firstName": name}
                      for ref, name in (("host", "Hugo"), ("guest", "Gina"))],
            "friends": [{"from": "host", "to": "guest", "status": "confirmed"}],
            "messages": [{"from": "host", "to": ["guest"], "type": "text", "message": {"text": "Shall we?"},
                          "read": True}]})
        guest = self.start_player("guest")
        self.open_from_menu(guest, "Inbox")
        self.assertTrue(poll(lambda: self.inbox_replies("Hugo"), 30), guest.output())
        guest.click(self.row(guest, "Hugo"))
        self.send_chat_text(guest, "gg", users["host"])

        host = self.start_player("host")
        self.open_from_menu(host, "Inbox")
        self.assert_unread_in_inbox(host, "Gina", "gg")
        self.assertEqual(self.printed_screens(host)[-1:], ["inbox"])
        self.assert_no_warnings(host, guest)

    def test_friends_invite_each_other_and_chat(self):
        users = self.seed({"users": [{"ref": ref, "deviceIds": [self.device_id(ref)], "firstName": name}
                                     for ref, name in (("host", "Hugo"), ("guest", "Gina"))]})
        host = self.start_player("host")
        guest = self.start_player("guest")

        # The host finds the guest by name and asks for friendship.
        self.ask_for_friendship(host, "Gina", "Hi Gina")
        self.assertEqual([(request["receiver"], request["message"])
                          for request in self.sent_messages("friend_request")], [([users["guest"]], {"text": "Hi Gina"})])

        # The guest accepts among the friends.
        self.open_from_menu(guest, "Friends")
        guest.click(guest.wait_for(name="Accept", role="push button", what="Accept on the host's request"))
        self.assertTrue(poll(lambda: self.sent_messages("friend_response"), 30))

        # The host picks the new friend among the players to invite and creates the game.
        host.activate()
        host.click(host.wait_for(name="Back", role="push button"))
        host.wait_for(name="Friends", role="label")
        self.open_from_menu(host, "Matchmaking")
        host.click(host.wait_for(name="Players", role="push button"))
        host.wait_for(name="Select Players to Invite", role="label")
        self.assertTrue(poll(lambda: self.network.sent("get_friends"), 30))
        host.click(self.row(host, "Gina"))
        host.click(host.wait_for(name="Back", role="push button"))
        host.click(host.wait_for(name="Create Game", role="push button"))
        self.wait_for_state(host, "5")
        self.assertTrue(poll(lambda: self.sent_messages("invite"), 30))
        self.assertEqual([request["receiver"] for request in self.sent_messages("invite")], [[users["guest"]]])

        # The guest accepts the invitation and joins the host's room.
        self.open_from_menu(guest, "Invites")
        guest.click(guest.wait_for(name="Accept", role="push button", what="Accept on the host's invitation"))
        self.wait_for_state(guest, "5")
        rooms = self.room_server.rooms()
        self.assertEqual([len(room["actors"]) for room in rooms], [2], rooms)

        # After the game the host has read the conversation and waits in the inbox; the guest writes in it, and
        # the host's inbox shows the text unread.
        for player in (guest, host):
            player.activate()
            player.click(player.wait_for(name="Back", role="push button"))
            self.wait_for_state(player, "0")
        self.open_from_menu(host, "Inbox")
        self.assertTrue(poll(lambda: self.inbox_replies("Gina"), 30), host.output())
        host.click(self.row(host, "Gina"))
        self.assertTrue(poll(lambda: self.network.sent("mark_messages_read"), 30), host.output())
        host.click(host.wait_for(name="Back", role="push button"))
        self.assertTrue(poll(lambda: self.printed_screens(host)[-1:] == ["inbox"], 30), host.output())
        self.open_from_menu(guest, "Inbox")
        self.assertTrue(poll(lambda: self.inbox_replies("Hugo"), 30), guest.output())
        guest.click(self.row(guest, "Hugo"))
        self.send_chat_text(guest, "gg", users["host"])
        self.assert_unread_in_inbox(host, "Gina", "gg")
        self.assert_no_warnings(host, guest)
