"""Starts the game network emulator in-process on free ports and talks to it as the game client does:
multipart POSTs with the encrypted request JSON in the part "data"."""
import contextlib
import http.client
import json
import os
import secrets
import shutil
import sys
import tempfile
import unittest

TOOL_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "gamenetwork-emulator")
sys.path.insert(0, TOOL_DIR)

from gnemu.crypto import decrypt, encrypt  # noqa: E402
from gnemu.emulator import Emulator  # noqa: E402
from gnemu.server import Listener  # noqa: E402

GAME, SECRET = 7, "game-secret-7"
OTHER_GAME, OTHER_SECRET = 8, "game-secret-8"


class Reply:
    def __init__(self, response, secret):
        self.status = response.status
        self.headers = response.headers
        self.raw = response.read()
        self.secret = secret

    @property
    def json(self):
        """The reply object: decrypted when it came encrypted (status 200), else parsed as it is."""
        text = self.raw.decode("utf-8")
        if self.status == 200 and self.secret is not None:
            text = decrypt(text, self.secret)
        return json.loads(text)


def multipart(fields, files=None):
    boundary = "----gn" + secrets.token_hex(8)
    chunks = []
    for name, value in fields.items():
        chunks.append(('--%s\r\nContent-Disposition: form-data; name="%s"\r\n\r\n' % (boundary, name)).encode()
                      + value.encode("utf-8") + b"\r\n")
    for name, (filename, content) in (files or {}).items():
        chunks.append(('--%s\r\nContent-Disposition: form-data; name="%s"; filename="%s"\r\n'
                       'Content-Type: image/jpeg\r\n\r\n' % (boundary, name, filename)).encode() + content + b"\r\n")
    chunks.append(("--%s--\r\n" % boundary).encode())
    return b"".join(chunks), "multipart/form-data; boundary=" + boundary


class GameNetworkCase(unittest.TestCase):
    """A fresh emulator per test with two games; the client state (token, counter) of one signed-in device."""

    def setUp(self):
        folder = tempfile.mkdtemp(prefix="gn-test-")
        self.addCleanup(shutil.rmtree, folder, True)
        self.emulator = Emulator(folder)
        self.emulator.listener = Listener(self.emulator, 0)
        self.control_listener = Listener(self.emulator, 0, control_only=True)
        self.addCleanup(self.emulator.listener.close)
        self.addCleanup(self.control_listener.close)
        self.control("POST", "seed", {"games": [{"id": GAME, "secret": SECRET},
                                                {"id": OTHER_GAME, "secret": OTHER_SECRET}]})
        self.token, self.counter = None, 1

    # --- helpers ---------------------------------------------------------------------------------

    def http(self, method, path, body=None, headers=None, secret=None, port=None):
        connection = http.client.HTTPConnection("127.0.0.1", port or self.emulator.listener.port, timeout=30)
        try:
            connection.request(method, path, body, headers or {})
            return Reply(connection.getresponse(), secret)
        finally:
            connection.close()

    def control(self, method, name, body=None):
        reply = self.http(method, "/_emulator/" + name, json.dumps(body) if body is not None else None,
                          {"Content-Type": "application/json"}, port=self.control_listener.port)
        self.assertLess(reply.status, 300, reply.raw)
        return reply.json if reply.raw else None

    def post(self, request, game=GAME, secret=SECRET, plain=False, files=None, data=None):
        """One request as the client sends it; `data` replaces the form part's text when given."""
        text = json.dumps(request, ensure_ascii=False)
        if data is None:
            data = text if plain else encrypt(text, secret)
        body, content_type = multipart({"data": data}, files)
        path = "/%s/%s" % ("api_dev" if plain else "api", game)
        return self.http("POST", path, body, {"Content-Type": content_type}, None if plain else secret)

    def sign_in(self, device="device-1", **extra):
        """"login" for a device; keeps its token and starts the counter at 1."""
        reply = self.post(dict({"action": "login", "device_id": device, "platform": "Linux"}, **extra)).json
        self.assertEqual(reply["status"], "success", reply)
        self.token, self.counter = reply["data"]["token"], 1
        return reply["data"]

    def other_player(self, device):
        """Signs another device in beside the current one: (its user id, its session for acting_as)."""
        mine = (self.token, self.counter)
        user = self.sign_in(device=device)["user"]["id"]
        session = [self.token, self.counter]
        self.token, self.counter = mine
        return user, session

    @contextlib.contextmanager
    def acting_as(self, session):
        mine = (self.token, self.counter)
        self.token, self.counter = session
        try:
            yield
        finally:
            session[:] = [self.token, self.counter]
            self.token, self.counter = mine

    def call(self, action, files=None, **params):
        """A request with the session's token and the next counter value; the decrypted reply."""
        request = dict(params, action=action, token=self.token, timestamp=self.counter)
        self.counter += 1
        reply = self.post(request, files=files)
        self.assertEqual(reply.status, 200, reply.raw)
        return reply.json

    def ok(self, action, **params):
        reply = self.call(action, **params)
        self.assertEqual(reply["status"], "success", reply)
        return reply["data"]

    def assertApiError(self, reply, code, message=None):
        self.assertEqual(reply["status"], "error", reply)
        self.assertEqual(reply["data"]["code"], code, reply)
        if message is not None:
            self.assertEqual(reply["data"]["message"], message)


__all__ = ["GameNetworkCase", "GAME", "SECRET", "OTHER_GAME", "OTHER_SECRET", "TOOL_DIR", "decrypt", "encrypt",
           "multipart"]
