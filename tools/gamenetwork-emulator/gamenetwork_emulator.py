#!/usr/bin/env python3
"""A local game network server emulator on 127.0.0.1, for tests and for trying games.

    python3 tools/gamenetwork-emulator/gamenetwork_emulator.py --port 8090 --demo [--https]

prints the address it listens on (point a game's hostingUrl at it followed by "/api/", or "/api_dev/" for the
unencrypted mode), the control address and, with --demo, the demo game's id and secret, and serves until it is
stopped. Tests control it through /_emulator/ (documented in gnemu/control.py) on either address.
"""
import argparse
import os
import shutil
import signal
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gnemu import demo  # noqa: E402
from gnemu.control import Seeder  # noqa: E402
from gnemu.emulator import Emulator  # noqa: E402
from gnemu.server import Listener  # noqa: E402
from emulatorcommon import make_certificate, serve_until_stopped  # noqa: E402  (importable once gnemu is)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, required=True, help="port on 127.0.0.1; 0 picks a free one")
    parser.add_argument("--control-port", type=int, default=0, help="port of the control listener (default: free)")
    parser.add_argument("--https", action="store_true", help="serve https with a certificate made for this run")
    parser.add_argument("--demo", action="store_true", help="start with a demo game and its players")
    args = parser.parse_args(argv)

    scratch = tempfile.mkdtemp(prefix="gamenetwork-emulator-")
    try:
        files = os.path.join(scratch, "files")
        os.mkdir(files, 0o700)
        emulator = Emulator(files)
        tls_files = make_certificate(scratch) if args.https else None
        emulator.listener = Listener(emulator, args.port, tls_files)
        control = Listener(emulator, args.control_port, tls_files, control_only=True)
        # One "name: value" line each, so that scripts and tests can read them.
        print("Game network emulator")
        print("Address: %s" % emulator.listener.url)
        print("Control: %s" % control.url)
        if tls_files:
            print("Certificate: %s" % tls_files[0])
        if args.demo:
            game_id, secret = demo.seed(Seeder(emulator.store))
            emulator.demo = secret
            print("Demo game id: %d" % game_id)
            print("Demo game secret: %s" % secret)
        serve_until_stopped(signal.pause)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
