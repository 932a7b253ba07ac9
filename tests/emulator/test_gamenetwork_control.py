"""The game network emulator's control interface: faults, "down" and "up", the request log, reset, and the
stand-alone command with https."""
import http.client
import json
import os
import socket
import ssl
import subprocess
import sys
import time
import unittest

from gamenetwork_fixture import SECRET, TOOL_DIR, GameNetworkCase, decrypt, encrypt, multipart
from gnemu import demo
from gnemu.control import Seeder


class FaultTest(GameNetworkCase):
    def test_each_fault_hits_the_next_calls_of_its_action_only(self):
        self.sign_in()
        cases = [({"fault": "plain", "code": 12}, lambda r: (r.status, json.loads(r.raw)["data"]["code"]), (401, 12)),
                 ({"fault": "plain", "code": 11, "status": 400}, lambda r: (r.status, json.loads(r.raw)["data"]),
                  (400, {"code": 11, "message": "no token provided"})),
                 ({"fault": "error", "code": 120, "message": "no level with id 1"},
                  lambda r: (r.status, r.json["data"]), (200, {"code": 120, "message": "no level with id 1"})),
                 ({"fault": "status", "status": 500}, lambda r: (r.status, r.raw), (500, b"")),
                 ({"fault": "status", "status": 503}, lambda r: r.status, 503),
                 ({"fault": "empty"}, lambda r: (r.status, r.raw), (200, b"")),
                 ({"fault": "undecryptable"}, lambda r: (r.status, self.decrypts(r.raw)), (200, False)),
                 ({"fault": "notJson"}, lambda r: (r.status, decrypt(r.raw.decode(), SECRET)),
                  (200, "this is not JSON")),
                 ({"fault": "reply", "data": {"friend_count": -3}}, lambda r: (r.status, r.json),
                  (200, {"status": "success", "data": {"friend_count": -3}})),
                 # The whole reply, one byte at a time.
                 ({"fault": "trickle", "intervalMs": 1}, lambda r: (r.status, r.json["status"]), (200, "success"))]
        for fault, seen, expected in cases:
            with self.subTest(fault=fault):
                self.control("POST", "faults", dict(fault, action="get_friend*", count=2))
                self.assertEqual(self.call("get_scoreboards")["status"], "success")
                for _ in range(2):
                    self.assertEqual(seen(self.send("get_friend_count")), expected)
                self.assertEqual(self.call("get_friend_count")["status"], "success")

    def send(self, action):
        request = {"action": action, "token": self.token, "timestamp": self.counter}
        self.counter += 1
        return self.post(request)

    @staticmethod
    def decrypts(raw):
        try:
            decrypt(raw.decode(), SECRET)
            return True
        except ValueError:
            return False

    def test_delay_holds_the_reply_back_and_drop_closes_the_connection(self):
        self.sign_in()
        self.control("POST", "faults", {"action": "inbox", "fault": "delay", "delayMs": 300})
        started = time.monotonic()
        self.assertEqual(self.call("inbox")["status"], "success")
        self.assertGreaterEqual(time.monotonic() - started, 0.3)
        self.control("POST", "faults", {"action": "inbox", "fault": "drop"})
        with self.assertRaises((http.client.RemoteDisconnected, ConnectionError)):
            self.call("inbox")
        self.assertEqual(self.call("inbox")["status"], "success")
        self.assertEqual(self.control("GET", "faults"), [])

    def test_bad_fault_specs_are_refused(self):
        for spec in [{"fault": "boom"}, {"fault": "plain"}, {"fault": "plain", "code": 12, "status": 500},
                     {"fault": "status"}, {"fault": "empty", "count": 0}, {"fault": "reply"}]:
            with self.subTest(spec=spec):
                reply = self.http("POST", "/_emulator/faults", json.dumps(spec), port=self.control_listener.port)
                self.assertEqual(reply.status, 400)


class DownUpTest(GameNetworkCase):
    def test_down_closes_the_listener_and_up_reopens_it_on_the_same_port(self):
        self.sign_in()
        port = self.emulator.listener.port
        self.control("POST", "down")
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.1", port), timeout=5).close()
        self.control("POST", "up")
        self.assertEqual(self.emulator.listener.port, port)
        self.assertEqual(self.call("get_friend_count")["status"], "success")
        self.control("POST", "down", {"upAfterMs": 200})
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.1", port), timeout=5).close()
        time.sleep(0.6)
        self.assertEqual(self.call("get_friend_count")["status"], "success")

    def test_down_through_the_game_listener_answers_then_closes(self):
        reply = self.http("POST", "/_emulator/down", b"{}")
        self.assertEqual(reply.status, 200)
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.1", self.emulator.listener.port), timeout=5).close()


class RequestLogTest(GameNetworkCase):
    def test_entries_hold_the_parts_the_decrypted_request_and_reply_with_passwords_hidden(self):
        request = {"action": "authenticate", "device_id": "d", "method": "email", "user_identifier": "a@b.cd",
                   "credentials": {"password": "secret-pw"}}
        self.post(request)
        self.post(dict(request, timestamp=1), plain=True)
        shown = self.control("GET", "requests")
        self.assertNotIn("secret-pw", json.dumps(shown))
        self.assertEqual(json.loads(shown[1]["parts"]["data"]["text"])["credentials"], "***")
        entry = shown[0]
        self.assertEqual((entry["action"], entry["request"]["credentials"], entry["status"], entry["gameId"]),
                         ("authenticate", "***", 200, 7))
        self.assertEqual(entry["reply"]["status"], "success")
        self.assertTrue(entry["parts"]["data"]["text"].startswith("U2FsdGVkX1"))
        self.assertGreater(entry["requestBytes"], entry["parts"]["data"]["size"])
        self.assertGreater(entry["responseBytes"], 0)
        self.assertGreaterEqual(entry["handlingMs"], 0)
        raw = self.http("GET", "/_emulator/requests?raw=1", port=self.control_listener.port).json
        self.assertEqual(raw[0]["request"]["credentials"], {"password": "secret-pw"})
        self.control("DELETE", "requests")
        self.assertEqual(self.control("GET", "requests"), [])

    def test_reset_forgets_games_and_users(self):
        self.sign_in()
        self.control("POST", "reset")
        reply = self.post({"action": "login", "device_id": "d"})
        self.assertEqual((reply.status, json.loads(reply.raw)["data"]["code"]), (400, 33))

    def test_reset_with_demo_gives_the_state_of_a_fresh_demo_start(self):
        def demo_state(secret):
            token = self.post({"action": "login", "device_id": "d"}, game=demo.DEMO_GAME_ID, secret=secret).json
            request = {"action": "get_scores", "token": token["data"]["token"], "timestamp": 1,
                       "key": "defaultLeaderboard"}
            scores = self.post(request, game=demo.DEMO_GAME_ID, secret=secret).json["data"]["scores"]
            return token["data"]["user"]["id"], sorted((score["user"]["id"], score["value"]) for score in scores)

        self.control("POST", "reset")
        _, secret = demo.seed(Seeder(self.emulator.store))
        self.emulator.demo = secret
        fresh = demo_state(secret)
        self.control("POST", "faults", {"action": "*", "fault": "status", "status": 500, "count": 5})
        self.control("POST", "down")
        self.control("POST", "reset", {"demo": True})
        # Listening again, without the faults, with the same users, ids and secret.
        self.assertEqual(demo_state(secret), fresh)
        self.assertEqual(self.control("GET", "faults"), [])

    def test_reset_with_demo_needs_a_demo_start(self):
        reply = self.http("POST", "/_emulator/reset", json.dumps({"demo": True}), {"Content-Type": "application/json"},
                          port=self.control_listener.port)
        self.assertEqual(reply.status, 400)


class StandAloneTest(unittest.TestCase):
    def test_the_command_serves_https_with_demo_data_and_stops_on_sigterm(self):
        process = subprocess.Popen([sys.executable, os.path.join(TOOL_DIR, "gamenetwork_emulator.py"), "--port", "0",
                                    "--https", "--demo"], stdout=subprocess.PIPE, text=True)
        self.addCleanup(process.stdout.close)
        self.addCleanup(process.wait, 10)
        self.addCleanup(process.terminate)
        lines = {}
        while "Ready" not in lines:
            line = process.stdout.readline()
            self.assertTrue(line, "the emulator ended before it was ready")
            name, _, value = line.strip().partition(": ")
            lines[name] = value
        self.assertTrue(lines["Address"].startswith("https://127.0.0.1:"))
        context = ssl.create_default_context(cafile=lines["Certificate"])
        host, port = lines["Address"][len("https://"):].split(":")
        body, content_type = multipart({"data": encrypt(json.dumps({"action": "login", "device_id": "x"}),
                                                        lines["Demo game secret"])})
        connection = http.client.HTTPSConnection(host, int(port), context=context, timeout=30)
        connection.request("POST", "/api/%s" % lines["Demo game id"], body, {"Content-Type": content_type})
        reply = connection.getresponse()
        self.assertEqual(reply.status, 200)
        self.assertEqual(json.loads(decrypt(reply.read().decode(), lines["Demo game secret"]))["status"], "success")
        connection.close()
        process.terminate()
        self.assertEqual(process.wait(10), 0)


if __name__ == "__main__":
    unittest.main()
