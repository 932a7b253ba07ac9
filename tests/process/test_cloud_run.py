"""The wexa binary as `tools/run.sh --cloud` starts it: in a run folder whose qml/config.json (written by the same
tool) points it at the emulated Jira Cloud over https. With the emulator's certificate named by
WEXA_EXTRA_CA_CERTIFICATES the sign-in web view shows the authorization page; without it the page is refused, as a
certificate nobody trusts must be."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

from wexa_process import SOURCE, JiraEmulator, Wexa


class CloudRunTest(unittest.TestCase):
    def setUp(self):
        self.run_dir = tempfile.mkdtemp(prefix="wexa-cloud-")
        self.addCleanup(shutil.rmtree, self.run_dir, ignore_errors=True)
        self.jira = JiraEmulator(mode="cloud", https=True, cert_dir=self.run_dir)
        self.addCleanup(self.jira.stop)
        subprocess.run([sys.executable, os.path.join(SOURCE, "tools", "jira-emulator", "cloud_config.py"),
                        os.path.join(SOURCE, "app", "qml", "config.json"), self.jira.values["Address"],
                        self.jira.values["OAuth client id"], "secret-of-this-run",
                        os.path.join(self.run_dir, "qml", "config.json")], check=True)
        # Logged without its query, which holds the state.
        self.authorize = self.jira.values["Address"] + "/authorize"

    def start(self, **environment):
        wexa = Wexa(cwd=self.run_dir, **environment)
        self.addCleanup(wexa.stop, signal.SIGKILL)
        return wexa

    def test_trusted_certificate_shows_the_authorization_page(self):
        wexa = self.start(WEXA_EXTRA_CA_CERTIFICATES=self.jira.values["Certificate"])
        self.assertTrue(wexa.wait_for_output("-- Loaded: " + self.authorize, timeout=60), wexa.output())
        self.assertNotIn("-- FAILED: " + self.authorize, wexa.output())
        self.assertIn("/authorize", self.jira.paths())

    def test_certificate_nobody_trusts_is_refused(self):
        wexa = self.start()
        self.assertTrue(wexa.wait_for_output("-- FAILED: " + self.authorize, timeout=60), wexa.output())
        self.assertNotIn("-- Loaded: " + self.authorize, wexa.output())


if __name__ == "__main__":
    unittest.main()
