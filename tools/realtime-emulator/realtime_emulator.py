#!/usr/bin/env python3
"""A local real-time room server on 127.0.0.1, for tests and for trying multiplayer games.

    python3 tools/realtime-emulator/realtime_emulator.py --port 9090 [--tls]

prints the WebSocket address (ws://, or wss:// with --tls and a certificate made for this run) and serves
until it is stopped. The protocol is documented in rtemu/__init__.py, the control API under /_emulator/ of
the same address in rtemu/control.py.
"""
import argparse
import asyncio
import os
import shutil
import signal
import ssl
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from rtemu.server import Server  # noqa: E402
from emulatorcommon import make_certificate, serve_until_stopped  # noqa: E402  (importable once rtemu is)


def run(loop):
    """Runs the loop until SIGTERM, which stops it between callbacks rather than inside one."""
    loop.add_signal_handler(signal.SIGTERM, loop.stop)
    loop.run_forever()


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, required=True, help="port on 127.0.0.1; 0 picks a free one")
    parser.add_argument("--tls", action="store_true", help="serve wss with a certificate made for this run")
    args = parser.parse_args(argv)

    scratch = tempfile.mkdtemp(prefix="realtime-emulator-")
    loop = asyncio.new_event_loop()
    try:
        context = None
        if args.tls:
            certificate, key = make_certificate(scratch)
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(certificate, key)
        server = Server()
        loop.run_until_complete(server.start(args.port, context))
        # One "name: value" line each, so that scripts and tests can read them.
        print("Real-time room server")
        print("Address: %s://127.0.0.1:%d" % ("wss" if context else "ws", server.port))
        print("Control: %s://127.0.0.1:%d/_emulator/" % ("https" if context else "http", server.port))
        if context:
            print("Certificate: %s" % certificate)
        try:
            serve_until_stopped(lambda: run(loop))
        finally:
            loop.run_until_complete(server.stop())
    finally:
        loop.close()
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
