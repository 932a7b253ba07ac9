"""The HTTP(S) listeners on 127.0.0.1: the game network listener, which "down" closes and "up" reopens on the
same port, and the control listener, which stays open (so "up" can be asked while the other one is down)."""
import http.server
import socket
import ssl
import threading
import time

from emulatorcommon import drop_connection, send_head

from .emulator import DROP
from .messages import Reply, Request

HOST = "127.0.0.1"


class _Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "GameNetworkEmulator/1.0"

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass

    def _serve(self):
        body = self._body()
        listener = self.server.listener
        request = Request(self.command, self.path, dict(self.headers.items()), body,
                          "%s://%s" % (listener.scheme, self.headers.get("Host") or listener.address))
        request.size = len(self.raw_requestline) + sum(len(k) + len(v) + 4 for k, v in self.headers.items()) + 2 \
            + len(body)
        if not listener.control_only or request.path.startswith("/_emulator/"):
            reply = listener.emulator.dispatch(request)
        else:
            reply = Reply(404, "only /_emulator/ here")
        if isinstance(reply, tuple):
            delay, reply = reply
            time.sleep(delay)
        if reply is DROP:
            drop_connection(self)
            return
        send_head(self, reply)
        entry = listener.emulator.request_log[-1] if listener.emulator.request_log else None
        if entry is not None and entry.get("status") is None and not request.path.startswith("/_emulator/"):
            entry["status"] = reply.status
            entry["responseBytes"] = sum(map(len, self._headers_buffer)) + 2 + len(reply.body)
        self.end_headers()
        if not reply.byte_interval:
            self.wfile.write(reply.body)
            return
        try:
            for index in range(len(reply.body)):
                self.wfile.write(reply.body[index:index + 1])
                self.wfile.flush()
                time.sleep(reply.byte_interval)
        except OSError:
            self.close_connection = True  # the client gave up waiting

    def _body(self):
        """The request body, sent with a length or in chunks."""
        if "chunked" in (self.headers.get("Transfer-Encoding") or "").lower():
            chunks = []
            while True:
                size = int(self.rfile.readline().split(b";")[0].strip() or b"0", 16)
                chunk = self.rfile.read(size + 2)[:size]
                if size == 0:
                    return b"".join(chunks)
                chunks.append(chunk)
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    do_GET = do_POST = do_PUT = do_DELETE = _serve


class _Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, listener, port):
        super().__init__((HOST, port), _Handler)
        self.listener = listener

    def process_request(self, request, client_address):
        self.listener.connections.add(request)
        super().process_request(request, client_address)

    def process_request_thread(self, request, client_address):
        threading.current_thread().gamenetwork_socket = request
        super().process_request_thread(request, client_address)

    def shutdown_request(self, request):
        self.listener.connections.discard(request)
        super().shutdown_request(request)

    def finish_request(self, request, client_address):
        tls = self.listener.tls
        if tls is None:
            super().finish_request(request, client_address)
            return
        try:
            wrapped = tls.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError):
            return
        threading.current_thread().gamenetwork_socket = wrapped
        self.listener.connections.add(wrapped)
        try:
            super().finish_request(wrapped, client_address)
        finally:
            self.listener.connections.discard(wrapped)
            wrapped.close()


class Listener:
    """One listening socket with its serving thread; can be closed (dropping open connections) and reopened."""

    def __init__(self, emulator, port=0, tls_files=None, control_only=False):
        self.emulator = emulator
        self.control_only = control_only
        self.tls = None
        if tls_files:
            self.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            self.tls.load_cert_chain(*tls_files)
        self.scheme = "https" if tls_files else "http"
        self.connections = set()
        self._server = None
        self._lock = threading.Lock()
        self.port = port
        self.open()

    @property
    def address(self):
        return "%s:%d" % (HOST, self.port)

    @property
    def url(self):
        return "%s://%s" % (self.scheme, self.address)

    def open(self):
        with self._lock:
            if self._server is not None:
                return
            self._server = _Server(self, self.port)
            self.port = self._server.server_address[1]
            threading.Thread(target=self._server.serve_forever, kwargs={"poll_interval": 0.05}, daemon=True).start()

    def close(self):
        """Stops listening and cuts every open connection but the one asking (it gets its answer first)."""
        with self._lock:
            server, self._server = self._server, None
        if server is None:
            return
        asking = getattr(threading.current_thread(), "gamenetwork_socket", None)
        server.shutdown()
        server.server_close()
        for connection in list(self.connections):
            if connection is not asking:
                try:
                    connection.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
