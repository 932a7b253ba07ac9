"""The game network emulator's friends, user search and messages."""
import json
import unittest

from gamenetwork_fixture import GAME, GameNetworkCase


class FriendsTest(GameNetworkCase):
    def setUp(self):
        super().setUp()
        self.me = self.sign_in()["user"]["id"]
        self.bob, self.bob_session = self.other_player("bob")

    def as_bob(self, action, **params):
        with self.acting_as(self.bob_session):
            return self.ok(action, **params)

    def test_friendship_is_made_and_ended_by_messages(self):
        self.ok("send_message", type="friend_request", receiver=[self.bob], message={"text": "Hi"})
        self.assertEqual(self.ok("get_friends")["friends"], [])
        unconfirmed = self.ok("get_friends", include_unconfirmed=True)["friends"]
        self.assertEqual([(u["id"], u["status"]) for u in unconfirmed], [(self.bob, "requested")])
        bobs_view = self.as_bob("get_friends", include_unconfirmed=True)["friends"]
        self.assertEqual([(u["id"], u["status"]) for u in bobs_view], [(self.me, "pending")])
        self.as_bob("send_message", type="friend_response", receiver=[self.me], message={})
        friends = self.ok("get_friends")
        self.assertEqual(([u["status"] for u in friends["friends"]], friends["page"], friends["per_page"]),
                         (["confirmed"], 1, 100))
        self.assertEqual(self.ok("get_friend_count"), {"count": 1})
        self.ok("send_message", type="unfriend", receiver=[self.bob], message={})
        self.assertEqual(self.as_bob("get_friend_count"), {"count": 0})

    def test_search_pages_through_the_matches_with_their_positions(self):
        self.control("POST", "seed", {"users": [{"game": GAME, "screenName": "Player Nr %02d" % i}
                                                for i in range(65)]})
        pages = [self.ok("search_user", query="nr", page=page, per_page=30) for page in (1, 2, 3)]
        self.assertEqual([len(p["friends"]) for p in pages], [30, 30, 5])
        self.assertEqual({p["total_count"] for p in pages}, {65})
        self.assertEqual([u["pos"] for u in pages[2]["friends"]], list(range(60, 65)))
        self.assertEqual(self.ok("search_user", query="NR 07")["friends"][0]["screen_name"], "Player Nr 07")

    def test_a_filter_query_matches_names_and_custom_data(self):
        seeded = self.control("POST", "seed", {"users": [{"game": GAME, "ref": "ann", "screenName": "Ann \"abc\""},
                                                          {"game": GAME, "ref": "cai", "screenName": "Cai"}]})["users"]
        self.ok("update_user", data='{"clan":"abc"}')

        def found(text):
            query = json.dumps(json.dumps({"filter": text}))
            return [u["id"] for u in self.as_bob("search_user", query=query)["friends"]]

        self.assertEqual(found("ABC"), [self.me, seeded["ann"]])
        self.assertEqual(found('ann "abc"'), [seeded["ann"]])
        self.assertEqual(found(":"), [self.me])
        self.assertEqual(found(str(seeded["cai"])), [], "a filter does not match ids")

    def test_messages_inbox_and_read_marks(self):
        invite = self.ok("send_message", type="invite", receiver=[self.bob], message={"inviteText": "Play?"})
        self.assertTrue(invite["data"]["room"])
        kept = self.ok("send_message", type="invite", receiver=[self.bob], message={"room": "r-1"})
        self.assertEqual(kept["data"]["room"], "r-1")
        self.as_bob("send_message", type="text", receiver=[self.me], message={"text": "Later"})
        inbox = self.ok("inbox")["conversations"]
        self.assertEqual([(c["user"]["id"], c["last_message"]["data"], c["unread_count"]) for c in inbox],
                         [(self.bob, {"text": "Later"}, 1)])
        self.ok("send_message", type="game_finished", receiver=[], message={"room": "r-1"})
        invites = self.as_bob("get_messages", include_sent=False, type="invite")["messages"]
        self.assertEqual([(m["data"]["room"], m["data"].get("closed", False), m["sent_by_me"]) for m in invites],
                         [("r-1", True, False), (invite["data"]["room"], False, False)])
        with_bob = self.ok("get_messages", user=str(self.bob), include_sent=True)["messages"]
        self.assertEqual([m["sent_by_me"] for m in with_bob], [False, True, True])
        # A message is "unread" for its receiver until marked, "read" for its sender; the inbox says so too.
        self.assertEqual([m["status"] for m in with_bob], ["unread", "read", "read"])
        self.assertEqual(inbox[0]["last_message"]["status"], "unread")
        self.assertEqual(self.ok("mark_messages_read", sender_id=str(self.bob)), {"marked": 1})
        self.assertEqual(self.ok("inbox")["conversations"][0]["unread_count"], 0)
        marked = self.ok("get_messages", user=str(self.bob), include_sent=True)["messages"]
        self.assertEqual([m["status"] for m in marked], ["read"] * 3)

    def test_inbox_lists_conversations_by_partner_not_by_time(self):
        cai, _ = self.other_player("cai")
        self.ok("send_message", type="text", receiver=[self.bob], message={"text": "first"})
        self.ok("send_message", type="text", receiver=[cai], message={"text": "second"})
        self.assertEqual([c["user"]["id"] for c in self.ok("inbox")["conversations"]], [self.bob, cai])

    def test_message_errors(self):
        self.assertApiError(self.call("send_message", type="poke", receiver=[self.bob], message={}), 104)
        self.assertApiError(self.call("send_message", type="text", receiver=[], message={}), 151,
                            "receiver can't be blank")
        self.assertApiError(self.call("send_message", type="text", receiver=[999], message={}), 104)


if __name__ == "__main__":
    unittest.main()
