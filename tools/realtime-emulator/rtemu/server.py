"""The listener: one port on 127.0.0.1 (plain or TLS) that upgrades WebSocket requests to protocol sessions
and answers HTTP requests under /_emulator/ with the control API."""
import asyncio
import json

from emulatorcommon import CountedFaults

from . import rooms, websocket
from .control import Control

MAX_HEAD = 16 * 1024


class Server:
    def __init__(self):
        self.service = rooms.Service()
        self.control = Control(self)
        self.faults = CountedFaults()
        self.answer_pings = True
        self.sessions = {}
        self.listener = None

    async def start(self, port, ssl_context=None):
        self.listener = await asyncio.start_server(self._serve, "127.0.0.1", port, ssl=ssl_context,
                                                   limit=MAX_HEAD)
        self.port = self.listener.sockets[0].getsockname()[1]
        return self.listener

    async def stop(self):
        self.listener.close()
        for session in list(self.sessions.values()):
            session.drop()
        others = [task for task in asyncio.all_tasks() if task is not asyncio.current_task()]
        for task in others:
            task.cancel()
        await asyncio.gather(*others, return_exceptions=True)

    def clear_faults(self):
        self.faults.pending.clear()
        self.answer_pings = True

    def end_sockets(self, name, code, reason):
        """Closes (with a code) or drops (code None) the sockets of all peers or of those with that name."""
        ended = 0
        for session in list(self.sessions.values()):
            if name is None or session.peer.name == name:
                session.close(code, reason) if code is not None else session.drop()
                ended += 1
        return ended

    async def _serve(self, reader, writer):
        try:
            head = await reader.readuntil(b"\r\n\r\n")
            method, path, headers = _parse_head(head)
        except (asyncio.IncompleteReadError, asyncio.LimitOverrunError, ValueError, ConnectionError):
            writer.close()
            return
        try:
            if path.startswith("/_emulator/"):
                await self._control(reader, writer, method, path, headers)
            elif headers.get("upgrade", "").lower() == "websocket" and "sec-websocket-key" in headers:
                session = Session(self, reader, writer)
                await session.run(headers["sec-websocket-key"])
            else:
                _write_http(writer, 404, {"error": "not found"})
        except (ConnectionError, asyncio.IncompleteReadError):
            pass
        finally:
            writer.close()

    async def _control(self, reader, writer, method, path, headers):
        length = headers.get("content-length", "0")
        if not length.isdigit() or int(length) > websocket.MAX_MESSAGE:
            _write_http(writer, 400 if not length.isdigit() else 413, {"error": "invalid or too large a body"})
            return
        length = int(length)
        body = await reader.readexactly(length) if length else b""
        try:
            request = json.loads(body.decode("utf-8")) if body else {}
        except ValueError:
            _write_http(writer, 400, {"error": "invalid JSON"})
            return
        parts = [part for part in path.split("?")[0][len("/_emulator/"):].split("/") if part]
        status, answer = self.control.dispatch(method, parts, request)
        _write_http(writer, status, answer)
        await writer.drain()

    async def before_request(self, request):
        """Applies the pending faults for a request: waits for a delay; the refusal code, if one is due."""
        operation = request.get("op")
        delay = self.faults.take_first(lambda fault: fault["type"] == "delay")
        if delay:
            await asyncio.sleep(delay["ms"] / 1000)
        refusal = self.faults.take_first(lambda fault: fault["type"] == "refuse" and fault["operation"] == operation)
        return refusal["code"] if refusal else None


class Session:
    """One WebSocket connection: its peer's requests in, messages out."""

    def __init__(self, server, reader, writer):
        self.server = server
        self.reader = reader
        self.writer = writer
        self.closing = False
        self.peer = None

    def send(self, message):
        if not self.closing and not self.writer.is_closing():
            self.writer.write(websocket.frame(websocket.TEXT, json.dumps(message).encode("utf-8")))

    def close(self, code, reason=""):
        if not self.closing and not self.writer.is_closing():
            self.writer.write(websocket.close_frame(code, reason))
        self.closing = True
        # Clients that never answer the close are dropped after a while.
        asyncio.get_running_loop().call_later(2, self.drop)

    def drop(self):
        self.writer.transport.abort()

    async def run(self, key):
        self.writer.write(websocket.upgrade_response(key))
        service = self.server.service
        self.peer = service.add_peer(self.send)
        self.peer.close = self.close
        self.server.sessions[self.peer.id] = self
        try:
            await self._receive()
        except websocket.ProtocolError as error:
            self.close(error.code, error.reason)
        finally:
            self.server.sessions.pop(self.peer.id, None)
            service.remove_peer(self.peer)

    async def _receive(self):
        while True:
            opcode, payload = await websocket.read_message(self.reader, self._control_frame)
            if opcode is None:
                return
            if opcode == websocket.BINARY:
                raise websocket.ProtocolError(1003, "binary messages are not taken")
            try:
                request = json.loads(payload.decode("utf-8"))
            except ValueError:
                self.send(rooms.response({}, rooms.INVALID_REQUEST, "invalid JSON"))
                continue
            if not isinstance(request, dict):
                self.send(rooms.response({}, rooms.INVALID_REQUEST, "a request is a JSON object"))
                continue
            refusal = await self.server.before_request(request)
            if self.closing:
                return
            if refusal is not None:
                self.server.service.refuse(self.peer, request, refusal)
            else:
                self.server.service.handle(self.peer, request)
            await self.writer.drain()

    async def _control_frame(self, opcode, payload):
        if opcode == websocket.PING:
            if self.server.answer_pings:
                self.writer.write(websocket.frame(websocket.PONG, payload))
            return True
        if opcode == websocket.CLOSE:
            if not self.closing:
                code = payload[:2] if len(payload) >= 2 else b"\x03\xe8"
                self.writer.write(websocket.frame(websocket.CLOSE, code))
                self.closing = True
            await self.writer.drain()
            return False
        return True


def _parse_head(head):
    lines = head.decode("iso-8859-1").split("\r\n")
    method, path, _ = lines[0].split(" ", 2)
    headers = {}
    for line in lines[1:]:
        if ":" in line:
            name, value = line.split(":", 1)
            headers[name.strip().lower()] = value.strip()
    return method, path, headers


def _write_http(writer, status, answer):
    body = json.dumps(answer).encode("utf-8")
    reasons = {200: "OK", 400: "Bad Request", 404: "Not Found", 409: "Conflict", 413: "Payload Too Large"}
    writer.write(("HTTP/1.1 %d %s\r\nContent-Type: application/json\r\nContent-Length: %d\r\n"
                  "Connection: close\r\n\r\n" % (status, reasons.get(status, "Error"), len(body))).encode("ascii")
                 + body)
