"""The switches after --webEngineArgs reach the web view's engine, as in a plain Qt program, although the SDK sets
QTWEBENGINE_CHROMIUM_FLAGS (where it is set, the engine reads no other switch): a remote debugging port given so
opens once the Jira Cloud tab has made its web view."""
import json
import socket
import unittest
import urllib.request

from desktop import DesktopTestCase, poll


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def accepts(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=1):
            return True
    except OSError:
        return False


class WebEngineSwitchesTest(DesktopTestCase):
    jira_emulator = False

    def test_remote_debugging_port_given_after_webEngineArgs_opens(self):
        port = free_port()
        wexa, cloud = self.start_cloud_wexa(arguments=["--webEngineArgs", "--remote-debugging-port=%d" % port])
        self.assertTrue(poll(lambda: any(entry["path"] == "/authorize" for entry in cloud.requests())
                             or not wexa.running(), 90), "the web view asked for the consent page")
        poll(lambda: accepts(port) or not wexa.running(), 30)
        self.assertTrue(accepts(port), wexa.output())
        with urllib.request.urlopen("http://127.0.0.1:%d/json/version" % port, timeout=10) as reply:
            version = json.load(reply)
        self.assertIn("webSocketDebuggerUrl", version)
        self.assertEqual(wexa.quit(), 0, wexa.output())


if __name__ == "__main__":
    unittest.main()
