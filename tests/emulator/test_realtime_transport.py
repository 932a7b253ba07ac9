"""The real-time room server's sessions: bad input, pings, the control API's scripted actors and faults, and
wss with a certificate made for the run."""
import http.client
import json
import socket
import ssl
import unittest

from realtime_fixture import APP, BINARY, CLOSE, CONTINUATION, PING, PONG, TEXT, Client, RealtimeCase


class SessionTest(RealtimeCase):

    def test_bad_input_is_answered_and_the_session_goes_on(self):
        client = Client(self.port)
        self.addCleanup(client.close)
        self.assertError(client.request("createRoom", name="early"), 3)
        for payload, code in ((b"{not json", 1), (b"[1, 2]", 1), (b"\xff\xfe", 1),
                              (json.dumps({"op": "dance", "id": 9}).encode(), 2)):
            with self.subTest(payload=payload):
                client.send_frame(TEXT, payload)
                reply = client.receive()
                self.assertEqual(reply["errorCode"], code, reply)
        self.assertEqual(reply["id"], 9)
        self.assertOk(client.request("connect", name="late", properties={}, **APP))
        for request, code in (({"op": "connect", **APP}, 1), ({"op": "joinRoom", "name": "x", "joinToken": [1]}, 1),
                              ({"op": "createRoom", "maxPlayers": -1}, 1), ({"op": "createRoom", "name": 5}, 1),
                              ({"op": "joinRandomRoom", "sqlLobbyFilter": {"C1": 1}}, 15),
                              ({"op": "setRoomProperties", "properties": {}}, 4),
                              ({"op": "raiseEvent", "code": "seven"}, 1)):
            with self.subTest(request=request):
                client.send(request)
                self.assertEqual(client.receive()["errorCode"], code)
        connection = self.http_connection()
        connection.request("POST", "/_emulator/reset", headers={"Content-Length": "-5"})
        self.assertEqual(connection.getresponse().status, 400)
        connection.close()
        self.assertOk(client.request("setActorProperties", properties={}))

    def test_fragmented_messages_are_joined(self):
        client = self.client()
        text = json.dumps({"op": "createRoom", "name": "in parts", "id": "x"}).encode()
        client.send_frame(TEXT, text[:10], fin=False)
        client.send_frame(PING, b"between")
        client.send_frame(CONTINUATION, text[10:])
        self.assertEqual(client.read_frame(), (PONG, b"between"))
        self.assertOk(client.receive())

    def test_binary_and_oversized_messages_close_only_their_session(self):
        bystander = self.client("bystander")
        for opcode, payload, length, code in ((BINARY, b"\x00\x01", None, 1003),
                                              (TEXT, b"{}", 1024 * 1024 + 1, 1009)):
            with self.subTest(code=code):
                client = self.client("sender")
                client.send_frame(opcode, payload, length=length)
                self.assertEqual(client.close_code(), code)
                self.assertOk(bystander.request("setActorProperties", properties={"checked": code}))
        self.assertOk(self.client("newcomer").request("createRoom", name="still serving"))

    def test_pings_go_unanswered_while_the_fault_lasts(self):
        client = self.client()
        client.send_frame(PING, b"1")
        self.assertEqual(client.read_frame(), (PONG, b"1"))
        self.control("POST", "faults", {"type": "pings", "answer": False})
        client.send_frame(PING, b"2")
        client.socket.settimeout(0.3)
        self.assertRaises(socket.timeout, client.read_frame)
        client.socket.settimeout(5)
        self.control("DELETE", "faults")
        client.send_frame(PING, b"3")
        self.assertEqual(client.read_frame(), (PONG, b"3"))

    def test_sockets_closed_with_a_code_or_dropped(self):
        target, bystander = self.client("target"), self.client("bystander")
        self.assertOk(bystander.request("createRoom", name="room"))
        self.assertOk(target.request("joinRoom", name="room"))
        self.assertEqual(self.control("POST", "faults", {"type": "close", "name": "target", "code": 4000}),
                         {"sockets": 1})
        self.assertEqual(target.close_code(), 4000)
        target.send_frame(CLOSE, b"\x0f\xa0")
        # The closed session's actor leaves its room; the others are served on.
        self.assertEqual(bystander.event("actorLeave")["actorNr"], 2)
        self.assertOk(bystander.request("setActorProperties", properties={}))
        self.control("POST", "faults", {"type": "drop"})
        self.assertRaises((ConnectionError, OSError), bystander.read_frame)
        self.control("POST", "faults", {"type": "close", "code": 99}, status=400)

    def test_refused_and_delayed_operations(self):
        client = self.client()
        self.control("POST", "faults", {"type": "refuse", "operation": "createRoom", "code": 32765})
        self.control("POST", "faults", {"type": "delay", "ms": 50})
        self.assertError(client.request("createRoom", name="first try"), 32765)
        self.assertEqual(self.control("GET", "faults"), {"pending": [], "answerPings": True})
        self.assertOk(client.request("createRoom", name="second try"))
        self.control("POST", "faults", {"type": "refuse", "operation": "leaveRoom", "code": 1}, status=400)

    def test_scripted_actors(self):
        player = self.client("player")
        self.assertOk(player.request("createRoom", name="room"))
        player.event("actorJoin")
        bot = self.control("POST", "actors", dict(APP, name="bot", properties={"zmgn": "7"}, room="room"))
        self.assertEqual(bot["actorNr"], 2)
        self.assertEqual(player.event("actorJoin")["actor"], {"actorNr": 2, "name": "bot",
                                                              "properties": {"zmgn": "7"}})
        self.assertEqual(self.control("POST", "actors/%d" % bot["id"],
                                      {"op": "setRoomProperties", "properties": {"leader": "7"},
                                       "expectedProperties": {"leader": None}})["errorCode"], 0)
        self.assertEqual(player.event("roomProperties")["properties"], {"leader": "7"})
        self.control("POST", "actors/%d" % bot["id"], {"op": "raiseEvent", "code": 3, "content": "hi"})
        self.assertEqual(player.event("custom")["actorNr"], 2)
        player.send({"op": "raiseEvent", "code": 4, "content": "hello"})
        self.assertOk(player.request("setActorProperties", properties={}))
        actors = {actor["name"]: actor for actor in self.control("GET", "actors")}
        self.assertIn({"event": "custom", "code": 4, "content": "hello", "actorNr": 1}, actors["bot"]["received"])
        self.assertEqual([actor["name"] for actor in self.control("GET", "rooms")[0]["actors"]], ["player", "bot"])
        self.control("DELETE", "actors/%d" % bot["id"])
        self.assertEqual(player.event("actorLeave")["actorNr"], 2)
        self.control("POST", "actors", dict(APP, name="lost", room="missing"), status=409)
        self.control("DELETE", "actors/%d" % bot["id"], status=404)
        # Without a room the actor is only connected, and can create one.
        host = self.control("POST", "actors", dict(APP, name="host", properties={}))
        self.assertIsNone(host["actorNr"])
        created = self.control("POST", "actors/%d" % host["id"], {"op": "createRoom", "name": "hosted",
                                                                  "customGameProperties": {"C0": 900}})
        self.assertEqual((created["errorCode"], created["name"], created["actorNr"]), (0, "hosted", 1))
        hosted = [room for room in self.control("GET", "rooms") if room["name"] == "hosted"]
        self.assertEqual([actor["name"] for actor in hosted[0]["actors"]], ["host"])
        self.assertEqual(hosted[0]["properties"], {"C0": 900})


class SecureSessionTest(RealtimeCase):
    server_arguments = ("--tls",)

    def trusting(self):
        return ssl.create_default_context(cafile=self.lines["Certificate"])

    def http_connection(self):
        return http.client.HTTPSConnection("127.0.0.1", self.port, timeout=5, context=self.trusting())

    def test_wss_with_the_certificate_trusted(self):
        self.assertTrue(self.lines["Address"].startswith("wss://127.0.0.1:"))
        client = self.client(context=self.trusting())
        self.assertOk(client.request("createRoom", name="secure"))

    def test_an_untrusted_certificate_is_refused(self):
        with self.assertRaises(ssl.SSLCertVerificationError):
            Client(self.port, ssl.create_default_context())


if __name__ == "__main__":
    unittest.main()
