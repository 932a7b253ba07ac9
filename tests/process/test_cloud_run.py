"""The wexa binary as `tools/run.sh --cloud` starts it: in a run folder whose qml/config.json (written by the same
tool) points it at the emulated Jira Cloud over https. With the emulator's certificate named by
WEXA_EXTRA_CA_CERTIFICATES the sign-in web view shows the authorization page; without it the page is refused, as a
certificate nobody trusts must be. The sites' addresses in that configuration reach the emulator."""
import http.client
import json
import os
import shutil
import signal
import ssl
import subprocess
import sys
import tempfile
import unittest
import urllib.parse
import urllib.request

from wexa_process import SOURCE, JiraEmulator, Wexa, folder_in_test_stage


class CloudRunTest(unittest.TestCase):
    def setUp(self):
        self.run_dir = tempfile.mkdtemp(prefix="wexa-cloud-")
        self.addCleanup(shutil.rmtree, self.run_dir, ignore_errors=True)
        self.jira = JiraEmulator(mode="cloud", https=True, cert_dir=self.run_dir)
        self.addCleanup(self.jira.stop)
        # The tool writes the run's configuration from the one built in; here from that one in the test stage,
        # whose debug lines tell what the web view loaded.
        self.config = os.path.join(self.run_dir, "qml", "config.json")
        subprocess.run([sys.executable, os.path.join(SOURCE, "tools", "jira-emulator", "cloud_config.py"),
                        os.path.join(folder_in_test_stage(), "qml", "config.json"), self.jira.values["Address"],
                        self.jira.values["OAuth client id"], "secret-of-this-run", self.config], check=True)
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

    def test_site_addresses_reach_the_emulator(self):
        """Each site's address, written as the application writes it ("https://" + site name + the configured site
        domain), is the one the emulator gives for the site, resolves without any set-up, and serves the site's
        issue-type icons."""
        with open(self.config) as config:
            domain = json.load(config)["jiraCloudSiteDomain"]
        tls = ssl.create_default_context(cafile=self.jira.values["Certificate"])
        token = self.jira.control("POST", "token", {"user": self.jira.values["Demo user"]})["access_token"]
        request = urllib.request.Request(self.jira.values["Address"] + "/oauth/token/accessible-resources",
                                         headers={"Authorization": "Bearer " + token})
        with urllib.request.urlopen(request, context=tls) as reply:
            sites = json.loads(reply.read())
        self.assertEqual(len(sites), 2)
        for site in sites:
            address = "https://" + site["name"] + domain
            with self.subTest(site=site["name"]):
                self.assertEqual(address, site["url"])
                # As the application's network access does: to the address's host and port, without its user part.
                parts = urllib.parse.urlsplit(address + "/images/icons/issuetypes/task.png")
                connection = http.client.HTTPSConnection(parts.hostname, parts.port, context=tls, timeout=30)
                self.addCleanup(connection.close)
                connection.request("GET", parts.path)
                reply = connection.getresponse()
                self.assertEqual((reply.status, reply.getheader("Content-Type")), (200, "image/png"))


if __name__ == "__main__":
    unittest.main()
