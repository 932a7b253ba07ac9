"""Starts the Jira emulator in-process on a free port and talks to it over HTTP."""
import base64
import http.client
import json
import os
import sys
import unittest

TOOL_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "jira-emulator")
sys.path.insert(0, TOOL_DIR)

from jiraemu.emulator import DEFAULT_CLIENT_ID, DEFAULT_CLIENT_SECRET, Emulator  # noqa: E402
from jiraemu.server import EmulatorServer  # noqa: E402

MINUTE = 60 * 1000
STARTED_FORM = r"^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}[+-]\d{4}$"


class Reply:
    def __init__(self, response):
        self.status = response.status
        self.headers = response.headers
        self.raw = response.read()

    @property
    def json(self):
        return json.loads(self.raw) if self.raw else None


class EmulatorCase(unittest.TestCase):
    """A fresh emulator per test, seeded with two users, one project (two sites in Cloud mode) and worklogs."""
    MODE = "server"

    def setUp(self):
        self.emulator = Emulator(self.MODE)
        self.server = EmulatorServer(self.emulator, 0)
        self.server.start_in_thread()
        self.addCleanup(self.server.server_close)
        self.addCleanup(self.server.shutdown)
        self.now = self.control("GET", "clock").json["now"]
        sites = [{"name": "alpha"}, {"name": "beta"}] if self.MODE == "cloud" else []
        seeded = self.control("POST", "seed", {
            "sites": sites,
            "users": [{"name": "ann", "password": "pw-ann", "apiToken": "pw-ann", "timeZone": "Europe/Berlin"},
                      {"name": "bob", "password": "pw-bob", "apiToken": "pw-bob"}],
            "projects": [{"key": "DEMO", "name": "Demo"}],
            "issues": [{"project": "DEMO", "summary": "Write the report", "assignee": "ann", "reporter": "bob",
                        "description": "First part.\n\nSecond part.", "status": "In Progress"},
                       {"project": "DEMO", "summary": "Fix the printer", "reporter": "ann", "status": "Done"},
                       {"project": "DEMO", "summary": "Plan the party", "assignee": "bob", "status": "To Do"}],
        }).json
        self.users = {u["name"]: u for u in seeded["users"]}
        self.issues = seeded["issues"]
        self.sites = [s["id"] for s in seeded["sites"]]
        self.auth = self.basic("ann")

    # --- helpers -----------------------------------------------------------------------------

    def connection(self):
        return http.client.HTTPConnection("127.0.0.1", self.server.server_address[1], timeout=30)

    def call(self, method, path, body=None, headers=None, auth=None):
        sent = {"Accept": "application/json"}
        if auth is not False:
            sent["Authorization"] = auth or self.auth
        if body is not None:
            sent["Content-Type"] = "application/json"
        sent.update(headers or {})
        connection = self.connection()
        try:
            data = body if isinstance(body, (bytes, type(None))) else json.dumps(body)
            connection.request(method, path, data, sent)
            return Reply(connection.getresponse())
        finally:
            connection.close()

    def control(self, method, name, body=None):
        reply = self.call(method, "/_emulator/" + name, body, auth=False)
        self.assertLess(reply.status, 300, reply.raw)
        return reply

    def basic(self, name):
        user = name if self.MODE == "server" else name + "@example.com"
        return "Basic " + base64.b64encode(("%s:pw-%s" % (user, name)).encode()).decode()

    def bearer(self, name, scope=None):
        body = {"user": name} if scope is None else {"user": name, "scope": scope}
        return self.control("POST", "token", body).json

    def assertJiraError(self, reply, status):
        self.assertEqual(reply.status, status, reply.raw)
        body = reply.json
        self.assertIsInstance(body["errorMessages"], list)
        self.assertIsInstance(body["errors"], dict)
        return body


__all__ = ["EmulatorCase", "DEFAULT_CLIENT_ID", "DEFAULT_CLIENT_SECRET", "MINUTE", "STARTED_FORM", "TOOL_DIR"]
