"""The control interface (faults, request log, clock, reset) and the stand-alone command with https."""
import base64
import http.client
import json
import os
import socket
import ssl
import subprocess
import sys
import threading
import time
import unittest
import urllib.parse

from emulator_fixture import TOOL_DIR, EmulatorCase

MYSELF = "/rest/api/2/myself"


class ControlTest(EmulatorCase):
    MODE = "server"

    def test_status_faults_hit_the_next_calls_of_their_endpoint_only(self):
        cases = [({"status": 400, "errors": {"timeLogged": "Too long."}}, None),
                 ({"status": 401}, "WWW-Authenticate"), ({"status": 403}, None), ({"status": 404}, None),
                 ({"status": 429, "retryAfter": 7}, "Retry-After"), ({"status": 500}, None),
                 ({"status": 503}, "Retry-After")]
        for fault, header in cases:
            with self.subTest(fault=fault):
                self.control("POST", "faults", dict(fault, endpoint="/rest/api/2/my*", method="GET", count=2))
                self.assertEqual(self.call("GET", "/rest/api/2/filter/favourite").status, 200)
                for _ in range(2):
                    reply = self.call("GET", MYSELF)
                    self.assertJiraError(reply, fault["status"])
                    if header:
                        self.assertTrue(reply.headers[header])
                self.assertEqual(self.call("GET", MYSELF).status, 200)
        self.control("POST", "faults", {"endpoint": MYSELF, "status": 400, "errors": {"started": "Bad."}})
        self.assertEqual(self.call("GET", MYSELF).json["errors"], {"started": "Bad."})
        self.control("POST", "faults", {"endpoint": MYSELF, "status": 429, "retryAfter": 7})
        self.assertEqual(self.call("GET", MYSELF).headers["Retry-After"], "7")

    def test_rate_limits_name_their_wait_or_none_and_can_refuse_early_retries(self):
        # Jira Cloud names the time its quota resets to the minute, rounded up.
        self.control("POST", "clock", {"now": "2024-01-02T03:04:05.000+0000"})
        cases = [({}, "5", None), ({"retryAfter": None}, None, None), ({"retryAfter": 300}, "300", None),
                 ({"retryAfter": None, "rateLimitReset": 600}, None, "2024-01-02T03:15Z"),
                 ({"retryAfter": 60, "rateLimitReset": 3535}, "60", "2024-01-02T04:03Z"),
                 ({"status": 503, "rateLimitReset": 0}, "5", "2024-01-02T03:05Z")]
        for extra, header, reset in cases:
            with self.subTest(extra=extra):
                self.control("POST", "faults", dict(dict(endpoint=MYSELF, status=429), **extra))
                reply = self.call("GET", MYSELF)
                self.assertJiraError(reply, extra.get("status", 429))
                self.assertEqual((reply.headers["Retry-After"], reply.headers["X-RateLimit-Reset"]), (header, reset))
                self.assertEqual(self.call("GET", MYSELF).status, 200)
        self.control("POST", "faults", {"endpoint": MYSELF, "status": 500, "rateLimitReset": 60})
        self.assertIsNone(self.call("GET", MYSELF).headers["X-RateLimit-Reset"])
        # A retry before the named wait is over is refused again, with the wait that is left; other calls pass.
        self.control("POST", "clock", {"now": "2024-01-02T03:04:05.000+0000"})
        self.control("POST", "faults", {"endpoint": MYSELF, "status": 429, "retryAfter": 120, "refuseEarly": True})
        self.assertEqual(self.call("GET", MYSELF).headers["Retry-After"], "120")
        self.control("POST", "clock", {"advance": 119500})
        early = self.call("GET", MYSELF)
        self.assertJiraError(early, 429)
        self.assertEqual(early.headers["Retry-After"], "1")
        self.assertEqual(self.call("GET", "/rest/api/2/filter/favourite").status, 200)
        self.control("POST", "clock", {"advance": 500})
        self.assertEqual(self.call("GET", MYSELF).status, 200)
        # Refused again until the quota resets, with the same time and no named wait where the first named none.
        self.control("POST", "faults", {"endpoint": MYSELF, "status": 429, "retryAfter": None, "rateLimitReset": 600,
                                        "refuseEarly": True})
        self.call("GET", MYSELF)
        self.control("POST", "clock", {"now": "2024-01-02T03:16:59.000+0000"})
        early = self.call("GET", MYSELF)
        self.assertJiraError(early, 429)
        self.assertEqual((early.headers["Retry-After"], early.headers["X-RateLimit-Reset"]),
                         (None, "2024-01-02T03:17Z"))
        self.control("POST", "clock", {"advance": 1000})
        self.assertEqual(self.call("GET", MYSELF).status, 200)
        # Clearing the faults ends a wait as well.
        self.control("POST", "faults", {"endpoint": MYSELF, "status": 503, "retryAfter": 60, "refuseEarly": True})
        self.assertEqual(self.call("GET", MYSELF).status, 503)
        self.control("DELETE", "faults")
        self.assertEqual(self.call("GET", MYSELF).status, 200)
        for bad in ("soon", -1, True):
            for name in ("retryAfter", "rateLimitReset"):
                self.assertEqual(self.call("POST", "/_emulator/faults", {"endpoint": MYSELF, "status": 429,
                                                                         name: bad}, auth=False).status, 400)

    def test_drop_malformed_and_latency_faults(self):
        self.control("POST", "faults", {"endpoint": MYSELF, "fault": "drop"})
        with self.assertRaises((http.client.RemoteDisconnected, ConnectionError)):
            self.call("GET", MYSELF)
        self.control("POST", "faults", {"endpoint": MYSELF, "fault": "malformed"})
        malformed = self.call("GET", MYSELF)
        self.assertEqual(malformed.status, 200)
        with self.assertRaises(ValueError):
            json.loads(malformed.raw)
        self.control("POST", "faults", {"endpoint": MYSELF, "fault": "huge", "size": 100000})
        huge = self.call("GET", MYSELF)
        self.assertEqual((huge.status, len(huge.raw)), (200, 100000))
        self.assertEqual(set(huge.json), {"padding"})
        self.control("POST", "faults", {"endpoint": MYSELF, "fault": "latency", "delayMs": 50})
        self.assertEqual(self.call("GET", MYSELF).json["name"], "ann")
        self.assertEqual(self.control("GET", "faults").json, [])
        # Carried out first, then the fault meets the reply: the worklog exists, the client saw a failure.
        path = "/rest/api/2/issue/%s/worklog" % self.issues[0]["id"]
        count = self.call("GET", path).json["total"]
        for fault in ({"fault": "malformed"}, {"status": 502}, {"fault": "drop"}):
            with self.subTest(fault=fault):
                self.control("POST", "faults", dict(fault, endpoint=path, method="POST", afterHandling=True))
                try:
                    self.assertNotEqual(self.call("POST", path, {"timeSpentSeconds": 60}).status, 201)
                except (http.client.RemoteDisconnected, ConnectionError):
                    pass
                count += 1
                self.assertEqual(self.call("GET", path).json["total"], count)
        for bad in ({"fault": "status"}, {"endpoint": MYSELF, "fault": "explode"}, {"endpoint": MYSELF, "count": 0,
                                                                                   "status": 500}):
            self.assertEqual(self.call("POST", "/_emulator/faults", bad, auth=False).status, 400)

    def test_hang_fault_answers_nothing_and_changes_nothing(self):
        path = "/rest/api/2/issue/%s/worklog" % self.issues[0]["id"]
        worklog = {"started": "2024-03-04T09:30:00.000+0000", "timeSpentSeconds": 600}
        updated = "/rest/api/2/worklog/updated?since=0"
        before = len(self.call("GET", updated).json["values"])
        self.control("POST", "faults", {"endpoint": "/rest/api/2/issue/*/worklog", "method": "POST", "fault": "hang"})
        threads = threading.active_count()
        waiting = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1], timeout=1)
        waiting.request("POST", path, json.dumps(worklog), {"Authorization": self.auth,
                                                            "Content-Type": "application/json"})
        with self.assertRaises(socket.timeout):
            waiting.getresponse()
        # The server waits on that connection only while the client keeps it open.
        waiting.close()
        for _ in range(50):
            if threading.active_count() <= threads:
                break
            time.sleep(0.1)
        self.assertLessEqual(threading.active_count(), threads)
        self.assertEqual(len(self.call("GET", updated).json["values"]), before)
        self.assertEqual(self.call("POST", path, worklog).status, 201)

    def test_hold_fault_keeps_the_body_until_released(self):
        path = "/rest/api/2/issue/%s/worklog" % self.issues[0]["id"]
        worklog = {"started": "2024-03-04T09:30:00.000+0000", "timeSpentSeconds": 600}
        count = self.call("GET", path).json["total"]
        self.control("POST", "faults", {"endpoint": "/rest/api/2/issue/*/worklog", "method": "POST", "fault": "hold"})
        self.control("DELETE", "requests")
        waiting = self.connection()
        self.addCleanup(waiting.close)
        waiting.request("POST", path, json.dumps(worklog), {"Authorization": self.auth,
                                                            "Content-Type": "application/json"})
        # Carried out at once, its head sent; blanks come while it is held, so the client sees data.
        held = waiting.getresponse()
        self.assertEqual(held.status, 201)
        self.assertEqual(held.read1(1), b" ")
        self.assertEqual(self.call("GET", path).json["total"], count + 1)
        self.assertIsNone(self.control("GET", "requests").json[0]["status"], "the log shows the reply once sent")
        self.assertEqual(self.control("POST", "release").json, {"released": 1})
        made = json.loads(held.read())
        self.assertEqual(made["timeSpentSeconds"], 600)
        entry = self.control("GET", "requests").json[0]
        self.assertEqual(entry["status"], 201)
        self.assertGreater(entry["responseBytes"], 0)
        # A release before the call comes ends the hold: the call is answered at once.
        self.control("POST", "faults", {"endpoint": MYSELF, "fault": "hold"})
        self.assertEqual(self.control("POST", "release").json, {"released": 0})
        self.assertEqual(self.call("GET", MYSELF).json["name"], "ann")
        # Clearing the faults sends held replies as well, including one without a body.
        self.control("POST", "faults", {"endpoint": path + "/*", "method": "DELETE", "fault": "hold"})
        deleting = self.connection()
        self.addCleanup(deleting.close)
        deleting.request("DELETE", "%s/%s" % (path, made["id"]), headers={"Authorization": self.auth})
        arrived = lambda: any(r["method"] == "DELETE" for r in self.control("GET", "requests").json)  # noqa: E731
        deadline = time.monotonic() + 30
        while not arrived() and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(arrived(), "the deletion reached the emulator")
        self.control("DELETE", "faults")
        self.assertEqual(deleting.getresponse().status, 204)

    def test_hold_fault_holds_an_error_or_ends_in_a_lost_connection(self):
        path = "/rest/api/2/issue/%s/worklog" % self.issues[0]["id"]
        worklog = {"started": "2024-03-04T09:30:00.000+0000", "timeSpentSeconds": 600}
        count = self.call("GET", path).json["total"]
        # With a status the held reply is that error, and the worklog is not made.
        self.control("POST", "faults", {"endpoint": path, "method": "POST", "fault": "hold", "status": 500})
        failing = self.connection()
        self.addCleanup(failing.close)
        failing.request("POST", path, json.dumps(worklog), {"Authorization": self.auth,
                                                            "Content-Type": "application/json"})
        refused = failing.getresponse()
        self.assertEqual(refused.status, 500)
        self.assertEqual(self.control("POST", "release").json, {"released": 1})
        self.assertEqual(json.loads(refused.read())["errorMessages"], ["Internal server error."])
        self.assertEqual(self.call("GET", path).json["total"], count)
        # Released with drop, a held reply never ends: its connection closes on the way.
        self.control("POST", "faults", {"endpoint": MYSELF, "fault": "hold"})
        lost = self.connection()
        self.addCleanup(lost.close)
        lost.request("GET", MYSELF, headers={"Authorization": self.auth})
        cut = lost.getresponse()
        self.assertEqual(self.control("POST", "release", {"drop": True}).json, {"released": 1})
        with self.assertRaises(http.client.IncompleteRead):
            cut.read()

    def test_request_log_clock_and_reset(self):
        self.control("DELETE", "requests")
        self.call("POST", "/rest/api/2/worklog/list", {"ids": [1, 2]})
        self.call("GET", "/rest/api/2/worklog/updated?since=42")
        log = self.control("GET", "requests").json
        self.assertEqual([(r["method"], r["path"]) for r in log],
                         [("POST", "/rest/api/2/worklog/list"), ("GET", "/rest/api/2/worklog/updated")])
        self.assertEqual(json.loads(log[0]["body"]), {"ids": [1, 2]})
        self.assertEqual(log[0]["headers"]["Content-Type"], "application/json")
        self.assertEqual((log[1]["query"], log[1]["params"]), ("since=42", {"since": "42"}))

        self.assertEqual(self.control("POST", "clock", {"now": "2024-01-02T03:04:05.000+0000"}).json["now"],
                         1704164645000)
        self.assertEqual(self.control("POST", "clock", {"advance": 1000}).json["now"], 1704164646000)
        self.assertEqual(self.call("POST", "/_emulator/seed", {"issues": [{"project": "NOPE"}]}, auth=False).status, 400)
        self.control("POST", "reset")
        self.assertEqual(self.call("GET", MYSELF).status, 401)
        self.assertEqual([(r["path"], r["status"]) for r in self.control("GET", "requests").json], [(MYSELF, 401)])

    def test_request_log_counts_the_bytes_on_the_wire(self):
        self.control("DELETE", "requests")
        body = json.dumps({"ids": [1, 2, 3]}).encode()
        sent = (b"POST /rest/api/2/worklog/list HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " + self.auth.encode()
                + b"\r\nContent-Type: application/json\r\nContent-Length: %d\r\nConnection: close\r\n\r\n" % len(body)
                + body)
        with socket.create_connection(("127.0.0.1", self.server.server_address[1]), timeout=30) as connection:
            connection.sendall(sent)
            received = b"".join(iter(lambda: connection.recv(65536), b""))
        self.assertTrue(received.startswith(b"HTTP/1.1 200"), received[:40])
        self.call("GET", MYSELF, headers={"X-Filler": "x" * 500})
        log = self.control("GET", "requests").json
        self.assertEqual((log[0]["requestBytes"], log[0]["responseBytes"]), (len(sent), len(received)))
        self.assertGreater(log[1]["requestBytes"], 500)
        # A dropped connection carries no reply.
        self.control("POST", "faults", {"endpoint": MYSELF, "fault": "drop"})
        with self.assertRaises((http.client.RemoteDisconnected, ConnectionError)):
            self.call("GET", MYSELF)
        self.assertEqual([self.control("GET", "requests").json[-1][key] for key in ("responseBytes", "status")],
                         [0, None])


class CommandTest(unittest.TestCase):
    def test_demo_over_https_with_its_own_certificate(self):
        process = subprocess.Popen([sys.executable, os.path.join(TOOL_DIR, "jira_emulator.py"), "--port", "0",
                                    "--mode", "server", "--demo", "--https", "--demo-password", "try-it"],
                                   stdout=subprocess.PIPE, text=True)
        self.addCleanup(process.stdout.close)
        self.addCleanup(process.wait)
        self.addCleanup(process.terminate)
        lines = {}
        while "Ready" not in lines:
            name, _, value = process.stdout.readline().partition(": ")
            self.assertTrue(name, "the emulator ended early")
            lines[name] = value.strip()
        self.assertEqual((lines["Jira emulator"], lines["Demo user"], lines["Demo password"]),
                         ("server", "demo", "try-it"))
        address = urllib.parse.urlsplit(lines["Address"])
        self.assertEqual((address.scheme, address.hostname), ("https", "127.0.0.1"))
        context = ssl.create_default_context(cafile=lines["Certificate"])
        connection = http.client.HTTPSConnection(address.hostname, address.port, context=context, timeout=30)
        self.addCleanup(connection.close)
        connection.request("GET", "/rest/api/2/worklog/updated?since=0",
                           headers={"Authorization": "Basic " + base64.b64encode(b"demo:try-it").decode()})
        reply = connection.getresponse()
        self.assertEqual(reply.status, 200)
        self.assertGreater(len(json.loads(reply.read())["values"]), 20)
        connection.request("GET", "/rest/api/2/filter/favourite",
                           headers={"Authorization": "Basic " + base64.b64encode(b"demo:try-it").decode()})
        self.assertEqual(len(json.loads(connection.getresponse().read())), 2)
        untrusted = http.client.HTTPSConnection(address.hostname, address.port, timeout=30,
                                                context=ssl.create_default_context())
        self.addCleanup(untrusted.close)
        with self.assertRaises(ssl.SSLError):
            untrusted.request("GET", "/rest/api/2/myself")


if __name__ == "__main__":
    unittest.main()
