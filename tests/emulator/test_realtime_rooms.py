"""Rooms of the real-time room server: the random-join filter, actor numbers, events, closed and full rooms,
the lobby's room list and statistics."""
import unittest

from realtime_fixture import APP, Client, RealtimeCase

NO_MATCH, INVALID_FILTER, ROOM_CLOSED, ROOM_FULL, PLAYER_IN_ROOM, PROPERTY_CHANGED = 14, 15, 11, 12, 16, 17


class RoomsTest(RealtimeCase):

    def create(self, client, name, max_players=4, **properties):
        return self.assertOk(client.request("createRoom", name=name, maxPlayers=max_players, lobbyName="LOBBY",
                                            customGameProperties=properties, propsListedInLobby=["C0", "C1"]))

    def test_random_join_filter(self):
        for name, properties in (("ranked-1000", {"C0": 1000, "C1": 1, "C2": 5}),
                                 ("ranked-1200", {"C0": 1200, "C1": 1, "C2": 5}),
                                 ("not-random", {"C0": 1000, "C1": 0, "C2": 5}),
                                 ("blue", {"C0": 950, "C1": 1, "C2": "blue"}),
                                 ("quoted", {"C0": 1e21, "C1": 1, "C2": "it's"})):
            self.create(self.client("creator of " + name), name, **properties)
        seeker = self.client("seeker")
        cases = (
            ("C1 = 1  AND C2 = 5 AND C0 >= 900 AND C0 <= 1100", "ranked-1000"),
            ("C1 = 1  AND C2 = 5 AND C0 >= 1100 AND C0 <= 1300", "ranked-1200"),
            ("C1 = 1  AND C2 = 5 AND C0 >= 1300", None),
            ("C2 = 'blue' OR C0 > 1100", "ranked-1200"),
            ("C1 = 1 AND (C2 = \"blue\" OR C0 < 960)", "blue"),
            ("C1 = 1 AND C2 = 5 OR C2 = 'blue' AND C0 < 900", "ranked-1000"),
            ("(C1 = 1 AND C0 = 1200) OR (C1 = 1 AND C2 = 'blue')", "ranked-1200"),
            ("C1 <> 1 AND C0 = 1000", "not-random"),
            ("C9 = 1", None),
            ("C2 > 'a' AND C0 < 1000", "blue"),
            # Quotes inside texts are doubled; numbers may have an exponent.
            ("C1 = 1  AND C2 = 'it''s'", "quoted"), ("C2 = \"it's\" AND C0 >= 1e+21", "quoted"),
            ("C0 > 2.5E3 AND C0 < 1E22", "quoted"), ("C2 = 'it'", None), ("C2 = 'it''s", INVALID_FILTER),
            ("C2 = 'it' 's'", INVALID_FILTER), ("C2 = 'it'' AND C0 = 1", INVALID_FILTER),
            # The other conditions of SQL; a condition on a missing property is unknown, also negated.
            ("C1 == 1", "ranked-1000"), ("C1 LIKE 1", "ranked-1000"), ("C1 IS NULL", None),
            ("NOT C1 = 1", "not-random"), ("C9 IS NULL AND C2 <> 5", "blue"), ("NOT C9 = 1", None),
            ("NOT (C9 = 1 OR C1 = 1) OR C2 IS NOT NULL AND C0 < 1000", "blue"),
            ("C2 IN (6, 'blue') AND C0 NOT BETWEEN 1000 AND 1200", "blue"), ("C0 BETWEEN 1100 AND 1300", "ranked-1200"),
            ("C2 like 'B%'", "blue"), ("C2 NOT LIKE '_t''s' AND C2 NOT IN (5)", "blue"),
            ("C2 != 5 AND C2 LIKE 'it_s'", "quoted"),
            ("C1 = 1; DELETE", INVALID_FILTER), ("C10 = 1", INVALID_FILTER), ("name = 'x'", INVALID_FILTER),
            ("C1 = 1 AND", INVALID_FILTER), ("(C1 = 1", INVALID_FILTER), ("C1 = 1)", INVALID_FILTER),
            ("C1 = 1 -- x", INVALID_FILTER), ("C1 = x", INVALID_FILTER), ("C1 = 'open", INVALID_FILTER),
            ("C2 IN ()", INVALID_FILTER), ("C0 BETWEEN 1 OR 2", INVALID_FILTER), ("C2 IS 5", INVALID_FILTER),
            ("C1 NOT = 1", INVALID_FILTER), ("NOT", INVALID_FILTER), ("C1 = 1 AND SELECT", INVALID_FILTER),
        )
        for text, expected in cases:
            with self.subTest(filter=text):
                reply = seeker.request("joinRandomRoom", sqlLobbyFilter=text, lobbyName="LOBBY")
                if expected is None:
                    self.assertError(reply, NO_MATCH)
                elif isinstance(expected, int):
                    self.assertError(reply, INVALID_FILTER)
                else:
                    self.assertOk(reply)
                    self.assertEqual(reply["name"], expected)
                    self.assertOk(seeker.request("leaveRoom"))

    def test_random_join_takes_open_rooms_with_places_of_the_asked_size(self):
        first, second = self.client("first"), self.client("second")
        self.create(first, "closed", 4, C1=1)
        self.assertOk(first.request("setRoomProperties", properties={}, isOpen=False))
        self.create(second, "pair", 2, C1=1)
        seeker = self.client("seeker")
        self.assertError(seeker.request("joinRandomRoom", sqlLobbyFilter="C1 = 1", expectedMaxPlayers=4), NO_MATCH)
        reply = self.assertOk(seeker.request("joinRandomRoom", sqlLobbyFilter="C1 = 1", expectedMaxPlayers=0))
        self.assertEqual(reply["name"], "pair")
        self.assertError(self.client("late").request("joinRandomRoom", sqlLobbyFilter="C1 = 1"), NO_MATCH)

    def test_actor_numbers_rise_per_room(self):
        first, second, third, other = (self.client(name) for name in ("first", "second", "third", "other"))
        self.assertEqual(self.create(first, "room")["actorNr"], 1)
        self.assertEqual(first.event("actorJoin")["actor"]["actorNr"], 1)
        joined = self.assertOk(second.request("joinRoom", name="room"))
        self.assertEqual(joined["actorNr"], 2)
        self.assertEqual([actor["name"] for actor in joined["actors"]], ["first", "second"])
        self.assertEqual(second.event("actorJoin")["actor"], {"actorNr": 2, "name": "second", "properties": {}})
        self.assertEqual(first.event("actorJoin")["actor"]["actorNr"], 2)
        self.assertOk(second.request("leaveRoom"))
        self.assertEqual(first.event("actorLeave")["actorNr"], 2)
        self.assertEqual(self.assertOk(third.request("joinRoom", name="room"))["actorNr"], 3)
        self.assertEqual(self.create(other, "another room")["actorNr"], 1)
        # A join token rejoins as an actor that left; one that never was in the room is refused.
        self.assertError(second.request("joinRoom", name="room", joinToken=7), 1)
        self.assertEqual(self.assertOk(second.request("joinRoom", name="room", joinToken=2))["actorNr"], 2)

    def test_events_reach_the_other_actors_only(self):
        sender, peer, outsider = self.client("sender"), self.client("peer"), self.client("outsider")
        self.create(sender, "room")
        self.assertOk(peer.request("joinRoom", name="room"))
        self.create(outsider, "elsewhere")
        sender.send({"op": "raiseEvent", "code": 7, "content": {"move": "e4"}})
        self.assertEqual(peer.event("custom"), {"event": "custom", "code": 7, "content": {"move": "e4"},
                                                "actorNr": 1})
        for client in (sender, outsider):
            self.assertOk(client.request("setActorProperties", properties={"ready": True}))
            self.assertNotIn("custom", [event["event"] for event in client.events])
        lonely = self.client("lonely")
        lonely.send({"op": "raiseEvent", "code": 1, "content": None})
        self.assertOk(lonely.request("setActorProperties", properties={}))
        self.assertEqual(lonely.events, [])

    def test_property_writes_reach_the_others(self):
        writer, reader = self.client("writer"), self.client("reader")
        self.create(writer, "room", C0=1000)
        self.assertOk(reader.request("joinRoom", name="room"))
        self.assertOk(writer.request("setRoomProperties", properties={"leader": "42"}, expectedProperties={"leader": None},
                                     isOpen=False))
        self.assertEqual(reader.event("roomProperties"),
                         {"event": "roomProperties", "actorNr": 1, "properties": {"leader": "42"}, "isOpen": False})
        self.assertOk(reader.request("setActorProperties", properties={"ranking": 900}, name="Reader"))
        change = writer.event("actorProperties")
        self.assertEqual((change["actorNr"], change["name"], change["properties"]), (2, "Reader", {"ranking": 900}))
        self.assertNotIn("roomProperties", [event["event"] for event in writer.events])

    def test_a_player_id_joins_a_room_once(self):
        # (joiner's id, its operation, the error code; 0: joined)
        cases = ((1, "joinRoom", PLAYER_IN_ROOM), ("1", "joinRoom", 0), (2, "joinRoom", 0), (None, "joinRoom", 0),
                 (1, "joinRandomRoom", PLAYER_IN_ROOM), (3, "joinRandomRoom", 0))
        for player_id, operation, code in cases:
            with self.subTest(id=player_id, operation=operation):
                self.control("POST", "reset")
                leader = self.client("leader", zmgn=1)
                self.create(leader, "room", C1=1)
                joiner = self.client("joiner", **({} if player_id is None else {"zmgn": player_id}))
                reply = joiner.request(operation, name="room", sqlLobbyFilter="C1 = 1", lobbyName="LOBBY")
                if code:
                    self.assertError(reply, code)
                else:
                    self.assertOk(reply)
                actors = self.control("GET", "rooms")[0]["actors"]
                self.assertEqual([actor["name"] for actor in actors], ["leader"] + ([] if code else ["joiner"]))
        # The id is free again once its actor left, for a rejoin as that actor too.
        self.control("POST", "reset")
        leader, other = self.client("leader", zmgn=1), self.client("other", zmgn=2)
        self.create(leader, "room")
        self.assertOk(other.request("joinRoom", name="room"))
        self.assertOk(leader.request("leaveRoom"))
        self.assertEqual(self.assertOk(leader.request("joinRoom", name="room", joinToken=1))["actorNr"], 1)

    def test_the_leader_changes_by_compare_and_set_once_it_left(self):
        # Leader 1 created the room, 2 and 3 joined. (what came before: "present" nothing, "left" 1 left, "id
        # taken" 1 left and 3 rewrote its own id to 1, "id rewritten" 1 rewrote its own id to 5 and stays; the
        # properties 2 writes; the expected properties (None: not sent); the error code, 0: written)
        cases = (("present", {"leader": 2}, None, PROPERTY_CHANGED), ("present", {"leader": 2}, {}, PROPERTY_CHANGED),
                 ("present", {"leader": 2}, {"leader": 3}, PROPERTY_CHANGED),
                 ("present", {"leader": 2}, {"leader": None}, PROPERTY_CHANGED),
                 ("present", {"leader": 2}, {"leader": "1"}, PROPERTY_CHANGED),
                 ("present", {"leader": 2, "round": 4}, {"leader": 3}, PROPERTY_CHANGED),
                 ("present", {"round": 4}, {"round": 2}, PROPERTY_CHANGED),
                 # Nobody takes the lead from a leader who is still in the room.
                 ("present", {"leader": 2}, {"leader": 1}, PROPERTY_CHANGED),
                 ("present", {"leader": 2, "round": 4}, {"leader": 1, "round": 3}, PROPERTY_CHANGED),
                 ("id rewritten", {"leader": 2}, {"leader": 1}, PROPERTY_CHANGED),
                 ("present", {"leader": 1, "round": 4}, {"leader": 1}, 0),
                 ("present", {"round": 4}, None, 0), ("present", {"round": 4}, {"round": 3}, 0),
                 ("left", {"leader": 2}, None, PROPERTY_CHANGED),
                 ("left", {"leader": 2}, {"leader": 3}, PROPERTY_CHANGED), ("left", {"leader": 2}, {"leader": 1}, 0),
                 ("left", {"leader": 2, "round": 4}, {"leader": 1, "round": 3}, 0),
                 ("id taken", {"leader": 2}, {"leader": 1}, 0))
        for before, properties, expected, code in cases:
            with self.subTest(before=before, properties=properties, expected=expected):
                self.control("POST", "reset")
                leader, other, witness = (self.client(name, zmgn=player_id)
                                          for player_id, name in enumerate(("leader", "other", "witness"), 1))
                self.create(leader, "room", leader=1, round=3)
                for joiner in (other, witness):
                    self.assertOk(joiner.request("joinRoom", name="room"))
                if before in ("left", "id taken"):
                    self.assertOk(leader.request("leaveRoom"))
                if before == "id taken":
                    self.assertOk(witness.request("setActorProperties", properties={"zmgn": 1}))
                if before == "id rewritten":
                    self.assertOk(leader.request("setActorProperties", properties={"zmgn": 5}))
                request = {"properties": properties, "isOpen": False}
                if expected is not None:
                    request["expectedProperties"] = expected
                reply = other.request("setRoomProperties", **request)
                room = self.control("GET", "rooms")[0]
                if code:
                    self.assertError(reply, code)
                    self.assertEqual((room["properties"], room["isOpen"]), ({"leader": 1, "round": 3}, True))
                    # Anything the refused write sent the witness comes before this response.
                    self.assertOk(witness.request("setActorProperties", properties={}))
                    self.assertNotIn("roomProperties", [event["event"] for event in witness.events])
                else:
                    self.assertOk(reply)
                    self.assertEqual((room["properties"], room["isOpen"]),
                                     (dict({"leader": 1, "round": 3}, **properties), False))
                    self.assertEqual(witness.event("roomProperties")["properties"], properties)
        # A room without a leader gets its first one with the expected value null.
        self.control("POST", "reset")
        first = self.client("first", zmgn=1)
        self.create(first, "room")
        self.assertOk(first.request("setRoomProperties", properties={"leader": 1}, expectedProperties={"leader": None}))

    def test_closed_and_full_rooms(self):
        owner, guest, late = self.client("owner"), self.client("guest"), self.client("late")
        self.create(owner, "pair", 2)
        self.assertOk(guest.request("joinRoom", name="pair"))
        self.assertError(late.request("joinRoom", name="pair"), ROOM_FULL)
        self.assertOk(guest.request("leaveRoom"))
        self.assertOk(owner.request("setRoomProperties", properties={}, isOpen=False))
        self.assertError(late.request("joinRoom", name="pair"), ROOM_CLOSED)
        self.assertError(late.request("joinRoom", name="missing"), 10)
        self.assertError(late.request("createRoom", name="pair"), 13)
        # The last actor leaving ends the room.
        self.assertOk(owner.request("leaveRoom"))
        self.assertEqual(self.control("GET", "rooms"), [])

    def test_lobby_lists_rooms_and_stats_of_its_application(self):
        watcher = self.client("watcher", lobby=True)
        self.assertEqual(watcher.event("roomList")["rooms"], [])
        self.assertEqual(watcher.event("appStats"),
                         {"event": "appStats", "peerCount": 1, "masterPeerCount": 1, "gameCount": 0})
        reply = self.create(self.client("creator"), "", 3, C0=1000, C1=1, C5="hidden")
        self.assertTrue(reply["name"])
        # Every change sends the list, then the statistics.
        while not (message := watcher.receive()).get("rooms"):
            pass
        self.assertEqual(message["rooms"], [{"name": reply["name"], "isOpen": True, "playerCount": 1,
                                             "maxPlayers": 3, "properties": {"C0": 1000, "C1": 1}}])
        self.assertEqual(watcher.receive(),
                         {"event": "appStats", "peerCount": 2, "masterPeerCount": 1, "gameCount": 1})
        # Another version of the application neither sees nor joins the room.
        foreign = Client(self.port)
        self.addCleanup(foreign.close)
        self.assertOk(foreign.request("connect", name="foreign", properties={}, **dict(APP, appVersion="2.0")))
        self.assertOk(foreign.request("joinLobby"))
        self.assertEqual(foreign.event("roomList")["rooms"], [])
        self.assertError(foreign.request("joinRoom", name=reply["name"]), 10)

if __name__ == "__main__":
    unittest.main()
