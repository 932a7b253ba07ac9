"""The example examples/social/, built as build/bin/social, against the game network emulator: after the sign-in
35 players and the signed-in player are given scores; the game's Highscores button opens the social view's
leaderboard page, which shows the first 30 players in order and the signed-in player's own row with the position
below them; "Show more..." asks the server for 60 scores of all players and shows the next ones; a pressed row leads
to the chat with that player, where "hi" is sent to the server. The game opens on the player's own profile, where a name change and a country
choice reach the server, and its search for players finds a seeded player by name and opens the chat with him. A
conversation whose reply comes after its chat page was left is shown at once by the chat opened again."""
import json
import os

from desktop import DesktopTestCase, poll
import test_gamenetwork_view

SOCIAL_BINARY = os.path.join(os.path.dirname(os.environ["WEXA_BINARY"]), "social")
SEEDED_PLAYERS = 35
# The demo game's own players have scores too (100 to 600), all below the seeded ones.
DEMO_PLAYERS = 6


def write_in_chat(game, text):
    """Types the text into the open chat page's message field and sends it once the field holds all of it (keys
    typed before the field had the focus are lost). The page takes a message only once the conversation's first
    reply has come, and empties the field when it takes it: until then the send button is pressed again."""
    send = game.wait_for(role="push button", test=lambda element: element["name"] == "\uf1d8", what="the send button")
    game.click(game.wait_for(name="Message", role="text", what="the message field"))
    game.type_text(text)
    game.wait_for(name="Message", role="text", test=lambda element: element["text"] == text,
                  what="the message field with the typed text")
    for _ in range(3):
        game.click(send)
        if poll(lambda: game.find_all(name="Message", role="text", test=lambda element: element["text"] == ""), 10):
            return
    raise AssertionError("the chat page did not take the message %r" % text)


class SocialTest(DesktopTestCase):
    jira_emulator = False

    def setUp(self):
        super().setUp()
        self.emulator = test_gamenetwork_view.GameNetworkEmulator()
        self.addCleanup(self.emulator.stop)
        self.desktop.env.update(GAMENETWORK_ADDRESS=self.emulator.address,
                                GAMENETWORK_GAME_ID=self.emulator.values["Demo game id"],
                                GAMENETWORK_SECRET=self.emulator.values["Demo game secret"])

    def signed_in_user_id(self):
        """The id the server gave the game's player, once the game has signed in."""
        for entry in self.emulator.control("GET", "requests"):
            if entry.get("action") == "login" and (entry.get("reply") or {}).get("status") == "success":
                return entry["reply"]["data"]["user"]["id"]
        return None

    def seed_scores(self, own_user_id):
        """Players "Seeded 0", "Seeded 1", ... with falling scores from 1000, and the lowest score for the game's
        player."""
        players = [{"ref": "seeded%d" % number, "firstName": "Seeded", "lastName": str(number)}
                   for number in range(SEEDED_PLAYERS)]
        scores = [{"user": "seeded%d" % number, "key": "defaultLeaderboard", "value": 1000 - number}
                  for number in range(SEEDED_PLAYERS)]
        scores.append({"user": own_user_id, "key": "defaultLeaderboard", "value": 1})
        self.seeded = self.emulator.control("POST", "seed", {"users": players, "scores": scores})["users"]

    def updates(self):
        """The profile changes the game sent since the last `forget()`."""
        return self.emulator.sent("update_user")

    def search_replies(self):
        """The replies to the user searches the game sent since the last `forget()`."""
        return [(entry.get("reply") or {}).get("data") or {} for entry in self.emulator.control("GET", "requests")
                if (entry.get("request") or {}).get("action") == "search_user"]

    def test_profile_name_and_country_and_a_search_that_opens_a_chat(self):
        game = self.start_wexa(SOCIAL_BINARY)
        game.activate()
        window = game.wait_for(role="frame")
        change_name = game.wait_for(name="Change Name", role="push button")
        user_id = poll(self.signed_in_user_id, 20)
        self.assertTrue(user_id, "the game did not sign in")
        seeker = self.emulator.control("POST", "seed", {"users": [{"ref": "quinn", "firstName": "Quinn",
                                                          "lastName": "Seeker"}]})["users"]["quinn"]
        self.emulator.forget()

        game.click(change_name)
        game.dialog()
        game.type_text("Skyrunner")
        game.answer("OK")
        self.assertTrue(poll(lambda: [update for update in self.updates() if update.get("screen_name") == "Skyrunner"],
                             20), "sent: %s" % self.updates())

        # The country is chosen once automatic detection is off. Closed again after opening, the box keeps the
        # focus; "z" chooses the first country with Z.
        game.click(game.wait_for(name="Disable Auto Country", role="push button"))
        game.click(game.wait_for(role="combo box"))
        game.key("Escape")
        game.key("z")
        self.assertTrue(poll(lambda: [update for update in self.updates() if update.get("locale", "").endswith("_ZM")],
                             20), "sent: %s" % self.updates())

        game.click(game.wait_for(name="Find Players", role="push button"))
        game.wait_for(role="push button", test=lambda element: element["name"] == "\uf002", what="the search button")
        self.assertTrue(poll(lambda: self.emulator.sent("search_user"), 20), "no first search")
        game.click(game.wait_for(name="Search", role="text", what="the search field"))
        game.type_text("quinn")
        # Return only once the field holds the whole text: a key pressed before the field had the focus is lost.
        game.wait_for(name="Search", role="text", test=lambda element: element["text"] == "quinn",
                      what="the search field with the typed text")
        game.key("Return")
        query = json.dumps(json.dumps({"filter": "quinn"}, separators=(",", ":")))
        self.assertTrue(poll(lambda: query in [request["query"] for request in self.emulator.sent("search_user")], 20),
                        "searched: %s" % self.emulator.sent("search_user"))
        # The only player found.
        self.assertTrue(poll(lambda: [reply for reply in self.search_replies() if reply.get("total_count") == 1], 20),
                        "found: %s" % self.search_replies())
        game.click(game.wait_for(name="Quinn Seeker", role="list item"))
        self.assertTrue(poll(lambda: [request for request in self.emulator.sent("get_messages")
                                      if str(request.get("user")) == str(seeker)], 20),
                        "asked for: %s" % self.emulator.sent("get_messages"))
        self.assertEqual(game.quit(), 0, game.output())

    def game_with_a_message_from_ann(self):
        """The game signed in, with an unread "Fancy a match?" from the seeded player Ann: the game, its inbox
        button and Ann's id."""
        game = self.start_wexa(SOCIAL_BINARY)
        game.activate()
        inbox = game.wait_for(name="Inbox", role="push button")
        user_id = poll(self.signed_in_user_id, 20)
        self.assertTrue(user_id, "the game did not sign in")
        ann = self.emulator.control("POST", "seed", {"users": [{"ref": "ann", "screenName": "Ann"}]})["users"]["ann"]
        self.emulator.control("POST", "seed", {"messages": [{"from": ann, "to": [user_id], "type": "text",
                                                    "message": {"text": "Fancy a match?"}}]})
        self.emulator.forget()
        return game, inbox, ann

    def test_the_inbox_opens_a_seeded_conversation(self):
        game, inbox, ann = self.game_with_a_message_from_ann()

        game.click(inbox)
        row = game.wait_for(name="Ann", role="list item", what="Ann's conversation in the inbox")
        self.assertTrue(row["description"].startswith("Fancy a match?\n"), row)
        self.assertTrue(row["description"].endswith("\n1 unread"), row)
        game.click(row)
        self.assertTrue(poll(lambda: [request for request in self.emulator.sent("get_messages")
                                      if str(request.get("user")) == str(ann)], 20),
                        "asked for: %s" % self.emulator.sent("get_messages"))
        self.assertEqual(game.quit(), 0, game.output())

    def conversation_requests(self, user_id):
        """The log entries of the get_messages requests for the conversation with the user: a held one has no
        status yet."""
        return [entry for entry in self.emulator.control("GET", "requests") if entry.get("action") == "get_messages"
                and str((entry.get("request") or {}).get("user")) == str(user_id)]

    def test_a_late_conversation_reply_reaches_the_next_chat_page(self):
        """The chat page is left while the server holds its conversation back; the reply still fills the cache, so
        the chat opened again shows the conversation at once, while the server holds that page's own request."""
        game, inbox, ann = self.game_with_a_message_from_ann()
        self.emulator.control("POST", "faults", {"action": "get_messages", "fault": "delay", "delayMs": 25000})

        game.click(inbox)
        game.click(game.wait_for(name="Ann", role="list item", what="Ann's conversation in the inbox"))
        self.assertTrue(poll(lambda: self.conversation_requests(ann), 20), "no get_messages for Ann")
        game.wait_for(name="Message", role="text", what="the chat page")
        game.click(game.wait_for(name="Back", role="push button"))
        game.wait_until_gone(name="Message", role="text")
        self.assertIsNone(self.conversation_requests(ann)[0].get("status"), "the reply came before the page was left")

        # The reply handled, the conversation is marked read.
        self.assertTrue(poll(lambda: [request for request in self.emulator.sent("mark_messages_read")
                                      if str(request.get("sender_id")) == str(ann)], 60),
                        "the late reply was not handled: %s" % game.output())
        self.emulator.control("POST", "faults", {"action": "get_messages", "fault": "delay", "delayMs": 60000})
        game.click(game.wait_for(name="Ann", role="list item", what="Ann's conversation in the inbox"))
        game.wait_for(name="Fancy a match?", role="label", timeout=20, what="the cached conversation")
        self.assertEqual(len(self.conversation_requests(ann)), 2)
        self.assertIsNone(self.conversation_requests(ann)[1].get("status"))
        self.assertEqual(game.quit(), 0, game.output())
        self.assertEqual(game.output(), "")

    def test_leaderboard_scores_own_row_show_more_and_a_chat(self):
        game = self.start_wexa(SOCIAL_BINARY)
        game.activate()
        window = game.wait_for(role="frame")
        highscores = game.wait_for(name="Highscores", role="push button")
        user_id = poll(self.signed_in_user_id, 20)
        self.assertTrue(user_id, "the game did not sign in")
        self.seed_scores(user_id)
        self.emulator.forget()

        game.click(highscores)
        game.wait_for(name="All Users", role="label")
        first = game.wait_for(name="Seeded 0", role="label")
        self.assertTrue([label for label in game.find_all(name="1000", role="label") if label["y"] > first["y"]],
                        "no score 1000 under the first name")
        self.assertTrue(poll(lambda: sorted(request["friends_only"] for request in self.emulator.sent("get_scores"))
                             == [False, True], 20), "asked for: %s" % self.emulator.sent("get_scores"))

        # Scrolled down with the wheel until "Show more..." is in the window; the rows seen on the way are the
        # first 30 players, in order.
        self.emulator.forget()
        game.move_to(first)
        bottom = window["y"] + window["height"]
        seen = []

        def button_in_window():
            labels = sorted((label["y"], label["name"]) for label in game.find_all(role="label"))
            names = [name for _, name in labels if name.startswith("Seeded ")]
            seen.extend(name for name in names if name not in seen)
            buttons = game.find_all(name="Show more...", role="push button",
                                    test=lambda element: window["y"] < element.centre[1] < bottom - 10)
            if not buttons:
                self.desktop.xdotool("click", "--repeat", "3", "5")
            return buttons

        buttons = poll(button_in_window, 60, interval=0.5)
        self.assertTrue(buttons, "the button did not come into the window")
        # Once the list stands still, a press on it is a click and does not stop a flick.
        def standing(name, role):
            return game.settled(game.wait_for(name=name, role=role), reads=3, interval=0.5, timeout=20)

        button = standing("Show more...", "push button")
        self.assertEqual(seen, ["Seeded %d" % number for number in range(30)])
        # The own row: the player's name and position between the last row and the button.
        own_name = "Me (Player %d)" % user_id
        last_row = game.wait_for(name="Seeded 29", role="label")
        own = [label for label in game.find_all(name=own_name, role="label")
               if last_row["y"] < label["y"] < button["y"]]
        self.assertEqual(len(own), 1, "own rows below the list: %s" % own)
        position = str(SEEDED_PLAYERS + DEMO_PLAYERS + 1)
        self.assertTrue([label for label in game.find_all(name=position, role="label")
                         if abs(label.centre[1] - own[0].centre[1]) < own[0]["height"]],
                        "no position %s beside the own row" % position)
        game.click(button)
        self.assertTrue(poll(lambda: [request for request in self.emulator.sent("get_scores")
                                      if request.get("per_page") == 60 and not request["friends_only"]], 20),
                        "asked for: %s" % self.emulator.sent("get_scores"))
        # The rows of the larger page come into the window as it scrolls on; a pressed row opens the
        # player's profile, and from there the chat with him.
        def next_row_in_window():
            rows = game.find_all(name="Seeded 30", role="label",
                                 test=lambda element: window["y"] < element.centre[1] < bottom - 10)
            if not rows:
                self.desktop.xdotool("click", "5")
            return rows

        self.assertTrue(poll(next_row_in_window, 30, interval=0.5), "the next row did not come into the window")
        game.click(standing("Seeded 30", "label"))
        game.click(game.wait_for(name="Send Message", role="push button"))
        write_in_chat(game, "hi")
        sent = poll(lambda: [request for request in self.emulator.sent("send_message")
                             if request.get("message", {}).get("text") == "hi"], 20)
        self.assertTrue(sent, "sent: %s" % self.emulator.sent("send_message"))
        self.assertEqual(sent[0]["receiver"], [str(self.seeded["seeded30"])])

        self.assertEqual(game.quit(), 0, game.output())
