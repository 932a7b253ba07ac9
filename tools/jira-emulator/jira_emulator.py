#!/usr/bin/env python3
"""A local Jira Cloud or Jira Server emulator on 127.0.0.1, for tests and for trying the time tracker.

    python3 tools/jira-emulator/jira_emulator.py --port 8443 --mode cloud --demo --https

prints the address it listens on (and, with --demo, the demo user's name and password) and serves
until it is stopped. Tests control it through the /_emulator/ interface (see README.md).
"""
import argparse
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from jiraemu.emulator import ABOUT_PATH, DEFAULT_CLIENT_ID, DEFAULT_CLIENT_SECRET, Emulator  # noqa: E402
from jiraemu.server import EmulatorServer, make_certificate  # noqa: E402
from emulatorcommon import serve_until_stopped  # noqa: E402  (importable once jiraemu is)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, required=True, help="port on 127.0.0.1; 0 picks a free one")
    parser.add_argument("--mode", choices=("server", "cloud"), required=True)
    parser.add_argument("--demo", action="store_true", help="start with the demo data set")
    parser.add_argument("--https", action="store_true", help="serve https with a certificate made for this run")
    parser.add_argument("--cert-dir", help="folder for the certificate and key (default: a new temporary folder)")
    parser.add_argument("--demo-password", help="the demo user's password or API token (default: random)")
    parser.add_argument("--client-id", default=os.environ.get("JIRA_EMULATOR_CLIENT_ID", DEFAULT_CLIENT_ID))
    parser.add_argument("--client-secret", default=os.environ.get("JIRA_EMULATOR_CLIENT_SECRET", DEFAULT_CLIENT_SECRET))
    args = parser.parse_args(argv)

    emulator = Emulator(args.mode, args.demo_password, args.client_id, args.client_secret)
    if args.demo:
        emulator.seed_demo()
    tls_files, scratch = None, None
    if args.https:
        folder = args.cert_dir or tempfile.mkdtemp(prefix="jira-emulator-")
        scratch = None if args.cert_dir else folder
        tls_files = make_certificate(folder)
    server = EmulatorServer(emulator, args.port, tls_files)

    # One "name: value" line each, so that scripts and tests can read them.
    print("Jira emulator: %s" % args.mode)
    print("Address: %s" % server.url)
    if tls_files:
        print("Certificate: %s" % tls_files[0])
    if args.mode == "cloud":
        print("OAuth client id: %s" % args.client_id)
    print("About text: %s%s" % (server.url, ABOUT_PATH))
    if args.demo:
        user = emulator.demo_user
        print("Demo user: %s" % (user["emailAddress"] if args.mode == "cloud" else user["name"]))
        print("Demo password: %s" % emulator.demo_password)
    try:
        serve_until_stopped(server.serve_forever)
    finally:
        server.server_close()
        if scratch:
            shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
