"""What the local service emulators of tools/*-emulator share: their clock, the counting of faults that tests
switch on for the next N calls, the certificate made for an https run and the plain parts of answering."""
import os
import signal
import socket
import subprocess
import sys
import threading
import time


class Clock:
    """Real time until a test sets it; a set clock stands still and moves only when advanced."""

    def __init__(self):
        self._offset_ms = 0
        self._frozen_ms = None
        self._lock = threading.Lock()

    def now_ms(self):
        with self._lock:
            if self._frozen_ms is not None:
                return self._frozen_ms
            return int(time.time() * 1000) + self._offset_ms

    def set_ms(self, value):
        with self._lock:
            self._frozen_ms = int(value)

    def advance_ms(self, delta):
        with self._lock:
            if self._frozen_ms is not None:
                self._frozen_ms += int(delta)
            else:
                self._offset_ms += int(delta)

    def reset(self):
        with self._lock:
            self._offset_ms = 0
            self._frozen_ms = None


class FaultError(ValueError):
    pass


class CountedFaults:
    """Pending faults, each for a number of calls ("count", default 1)."""

    def __init__(self):
        self.pending = []

    def keep(self, spec):
        count = spec.get("count", 1)
        if not isinstance(count, int) or isinstance(count, bool) or count < 1:
            raise FaultError("count must be a positive number")
        self.pending.append(dict(spec, count=count))

    def take_first(self, matches):
        """The first pending fault for which matches(fault) holds; each use counts down its remaining calls."""
        for fault in self.pending:
            if matches(fault):
                fault["count"] -= 1
                if fault["count"] == 0:
                    self.pending.remove(fault)
                return fault
        return None


def make_certificate(folder):
    """A self-signed certificate for 127.0.0.1 and localhost made with the openssl command; returns (certificate,
    key) paths."""
    cert, key = os.path.join(folder, "emulator-cert.pem"), os.path.join(folder, "emulator-key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-days", "30", "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", cert,
                    "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost,DNS:*.localhost"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.chmod(key, 0o600)
    return cert, key


def serve_until_stopped(serve):
    """Says the emulator is ready (the line scripts and tests wait for), then runs serve() until SIGTERM or
    Ctrl-C."""
    print("Ready: yes")
    sys.stdout.flush()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        serve()
    except KeyboardInterrupt:
        pass


def drop_connection(handler):
    """Ends a request handler's connection without a reply."""
    handler.close_connection = True
    try:
        handler.connection.shutdown(socket.SHUT_RDWR)
    except OSError:
        pass


def send_head(handler, reply):
    """Status line and headers of a reply (status, headers, body), with its Content-Length; the caller ends them."""
    handler.send_response(reply.status)
    for name, value in reply.headers.items():
        handler.send_header(name, value)
    handler.send_header("Content-Length", str(len(reply.body)))


# The control actions every emulator offers under /_emulator/: (method, name, the control object's method).
CONTROL_ROUTES = (("POST", "reset", "reset"), ("POST", "seed", "seed"), ("GET", "clock", "clock"),
                  ("POST", "clock", "set_clock"), ("GET", "faults", "faults"), ("POST", "faults", "add_fault"),
                  ("DELETE", "faults", "clear_faults"), ("GET", "requests", "requests"),
                  ("DELETE", "requests", "clear_requests"))


def control_action(control, method, name, own_routes=()):
    """The control object's bound method for a control request, or None."""
    for route_method, route_name, attribute in CONTROL_ROUTES + tuple(own_routes):
        if (route_method, route_name) == (method, name):
            return getattr(control, attribute)
    return None


class FaultControl:
    """The fault actions of a control object: its `emulator` has `faults`, its class names its `reply` type."""

    reply = None

    def faults(self, body):
        return self.reply(200, self.emulator.faults.pending)

    def add_fault(self, body):
        self.emulator.faults.add(body)
        return self.reply(200, self.emulator.faults.pending)

    def clear_faults(self, body):
        self.emulator.faults.pending.clear()
        return self.reply(204)
