"""Starts the real-time room server as a process on a free port and talks to it through a small WebSocket
client of its own (masked frames, as a browser sends them) and the control API."""
import base64
import http.client
import json
import os
import socket
import struct
import subprocess
import sys
import unittest

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "realtime-emulator",
                      "realtime_emulator.py")
APP = {"appId": "app-1", "appVersion": "1.0", "region": "eu"}
CONTINUATION, TEXT, BINARY, CLOSE, PING, PONG = 0x0, 0x1, 0x2, 0x8, 0x9, 0xA


class Client:
    """One WebSocket connection; `events` keeps the events read while waiting for responses."""

    def __init__(self, port, context=None):
        raw = socket.create_connection(("127.0.0.1", port), timeout=5)
        self.socket = context.wrap_socket(raw, server_hostname="127.0.0.1") if context else raw
        key = base64.b64encode(os.urandom(16)).decode("ascii")
        self.socket.sendall(("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                             "Sec-WebSocket-Key: %s\r\nSec-WebSocket-Version: 13\r\n\r\n" % key).encode("ascii"))
        head = b""
        while not head.endswith(b"\r\n\r\n"):
            head += self._read(1)
        if not head.startswith(b"HTTP/1.1 101"):
            raise AssertionError(head)
        self.events = []

    def _read(self, count):
        data = b""
        while len(data) < count:
            chunk = self.socket.recv(count - len(data))
            if not chunk:
                raise ConnectionError("closed by the server")
            data += chunk
        return data

    def send_frame(self, opcode, payload, fin=True, length=None):
        """A masked frame; `length` announces another length than the payload's."""
        length = len(payload) if length is None else length
        head = bytes([(0x80 if fin else 0) | opcode])
        if length < 126:
            head += bytes([0x80 | length])
        elif length < 1 << 16:
            head += bytes([0x80 | 126]) + struct.pack("!H", length)
        else:
            head += bytes([0x80 | 127]) + struct.pack("!Q", length)
        mask = os.urandom(4)
        self.socket.sendall(head + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(payload)))

    def read_frame(self):
        first, second = self._read(2)
        length = second & 0x7F
        if length == 126:
            length = struct.unpack("!H", self._read(2))[0]
        elif length == 127:
            length = struct.unpack("!Q", self._read(8))[0]
        return first & 0x0F, self._read(length)

    def send(self, message):
        self.send_frame(TEXT, json.dumps(message).encode("utf-8"))

    def receive(self):
        """The next message; AssertionError on any other frame."""
        opcode, payload = self.read_frame()
        if opcode != TEXT:
            raise AssertionError("frame %d %r instead of a message" % (opcode, payload))
        return json.loads(payload)

    def request(self, op, **fields):
        """The response to a request; events before it go to `events`."""
        self.send(dict(fields, op=op))
        while True:
            message = self.receive()
            if "event" not in message:
                return message
            self.events.append(message)

    def event(self, name):
        """The first kept event of that name, else the next one read; events of other names are kept."""
        for message in self.events:
            if message["event"] == name:
                self.events.remove(message)
                return message
        while True:
            message = self.receive()
            if message.get("event") == name:
                return message
            self.events.append(message)

    def close_code(self):
        """The code of the server's close frame, skipping messages."""
        while True:
            opcode, payload = self.read_frame()
            if opcode == CLOSE:
                return struct.unpack("!H", payload[:2])[0]

    def close(self):
        self.socket.close()


class RealtimeCase(unittest.TestCase):
    """One server process per test class, reset before each test."""

    server_arguments = ()

    @classmethod
    def setUpClass(cls):
        cls.process = subprocess.Popen([sys.executable, SERVER, "--port", "0", *cls.server_arguments],
                                       stdout=subprocess.PIPE, text=True)
        cls.lines = {}
        for line in cls.process.stdout:
            if line.startswith("Ready: yes"):
                break
            name, _, value = line.partition(": ")
            cls.lines[name] = value.strip()
        cls.port = int(cls.lines["Address"].rsplit(":", 1)[1])

    @classmethod
    def tearDownClass(cls):
        cls.process.terminate()
        cls.process.wait(10)
        cls.process.stdout.close()

    def setUp(self):
        self.control("POST", "reset")

    def control(self, method, name, body=None, status=200):
        connection = self.http_connection()
        try:
            connection.request(method, "/_emulator/" + name, json.dumps(body) if body is not None else None,
                               {"Content-Type": "application/json"})
            reply = connection.getresponse()
            answer = json.loads(reply.read())
            self.assertEqual(reply.status, status, answer)
            return answer
        finally:
            connection.close()

    def http_connection(self):
        return http.client.HTTPConnection("127.0.0.1", self.port, timeout=5)

    def client(self, name="player", lobby=False, context=None, **properties):
        """A connected client of APP; in the lobby when asked."""
        client = Client(self.port, context)
        self.addCleanup(client.close)
        self.assertOk(client.request("connect", name=name, properties=properties, **APP))
        if lobby:
            self.assertOk(client.request("joinLobby", lobbyName="LOBBY"))
        return client

    def assertOk(self, reply):
        self.assertEqual(reply["errorCode"], 0, reply)
        return reply

    def assertError(self, reply, code):
        self.assertEqual(reply["errorCode"], code, reply)


__all__ = ["APP", "BINARY", "CLOSE", "CONTINUATION", "PING", "PONG", "TEXT", "Client", "RealtimeCase"]
