"""The HTTP and HTTPS server on 127.0.0.1, and the certificate it makes with openssl for https."""
import http.server
import ssl
import threading

from emulatorcommon import drop_connection, make_certificate, send_head  # noqa: F401 - make_certificate for https runs

from .emulator import DROP, HANG
from .faults import HeldReply
from .messages import Request

HOST = "127.0.0.1"
HANG_LIMIT_SECONDS = 600


class _Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "JiraEmulator/1.0"

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass

    def _serve(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length > 0 else b""
        request = Request(self.command, self.path, dict(self.headers.items()), body)
        request.size += len(self.raw_requestline) + sum(len(k) + len(v) + 4 for k, v in self.headers.items()) + 2
        request.root = "%s://%s" % (self.server.scheme, self.headers.get("Host") or self.server.address_text)
        reply = self.server.emulator.dispatch(request)
        if reply is HANG:
            self._wait_for_the_client_to_close()
            return
        if reply is DROP:
            drop_connection(self)
            return
        if isinstance(reply, HeldReply):
            self._send_when_released(request, reply)
            return
        self._send(request, reply)

    def _send(self, request, reply):
        send_head(self, reply)
        self._log_reply(request, reply.status, self._head_bytes() + len(reply.body))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(reply.body)

    def _head_bytes(self):
        """The header lines buffered so far and the blank line that ends them."""
        return sum(map(len, self._headers_buffer)) + 2

    @staticmethod
    def _log_reply(request, status, size):
        if request.log_entry is not None:
            request.log_entry["responseBytes"] = size
            request.log_entry["status"] = status

    def _send_when_released(self, request, held):
        """Status line and headers at once; then a chunk of one blank each second (white space before JSON) until
        the test releases the reply, and the body. The request log shows the reply once it is complete, before its
        last chunk goes: a client that has read the whole body finds it logged."""
        reply = held.reply
        if not reply.body or self.command == "HEAD":
            # Nothing to send the blanks in: the whole reply waits.
            held.released.wait(HANG_LIMIT_SECONDS)
            if held.drop:
                drop_connection(self)
            else:
                self._send(request, reply)
            return
        self.send_response(reply.status)
        for name, value in reply.headers.items():
            self.send_header(name, value)
        self.send_header("Transfer-Encoding", "chunked")
        head_bytes = self._head_bytes()
        self.end_headers()
        blank = b"1\r\n \r\n"
        sent = 0
        try:
            for _ in range(HANG_LIMIT_SECONDS):
                if held.released.wait(1):
                    break
                self.wfile.write(blank)
                sent += len(blank)
            if held.drop:
                drop_connection(self)
                return
            last = b"%x\r\n%s\r\n0\r\n\r\n" % (len(reply.body), reply.body)
            self._log_reply(request, reply.status, head_bytes + sent + len(last))
            self.wfile.write(last)
        except OSError:
            self.close_connection = True

    def _wait_for_the_client_to_close(self):
        """Nothing is sent: the request stays unanswered until the client closes its end (or ten minutes pass)."""
        self.close_connection = True
        self.connection.settimeout(HANG_LIMIT_SECONDS)
        try:
            while self.connection.recv(4096):
                pass
        except OSError:
            pass

    do_GET = do_POST = do_PUT = do_DELETE = do_HEAD = _serve


class EmulatorServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, emulator, port, tls_files=None):
        super().__init__((HOST, port), _Handler)
        self.emulator = emulator
        self.scheme = "https" if tls_files else "http"
        self.address_text = "%s:%d" % (HOST, self.server_address[1])
        self.tls = None
        if tls_files:
            self.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            self.tls.load_cert_chain(*tls_files)

    @property
    def url(self):
        return "%s://%s" % (self.scheme, self.address_text)

    def finish_request(self, request, client_address):
        # The TLS handshake runs in the connection's own thread, so a slow client blocks no one else.
        if self.tls is not None:
            try:
                request = self.tls.wrap_socket(request, server_side=True)
            except (ssl.SSLError, OSError):
                return
            try:
                super().finish_request(request, client_address)
            finally:
                request.close()
            return
        super().finish_request(request, client_address)

    def start_in_thread(self):
        thread = threading.Thread(target=self.serve_forever, daemon=True)
        thread.start()
        return thread
