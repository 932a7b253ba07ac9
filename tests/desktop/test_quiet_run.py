"""A normal run of the shipped application prints nothing on standard error: start, sign in on the Jira Cloud tab,
open and close the worklog editor, refresh while Jira answers and while it cannot be reached, sign out, sign in on
the Jira Server tab, quit.

Jira Cloud is the emulator over https in a run folder whose qml/config.json points the application at it (as
`tools/run.sh --cloud` does); its certificate is trusted as a real site's would be: by the application
(WEXA_EXTRA_CA_CERTIFICATES) and by the web view's certificate store in the home (certutil)."""
import os
import secrets
import shutil
import subprocess
import sys
import unittest

from desktop import SOURCE, WORKDAY_HEADING, DesktopTestCase, JiraEmulator, poll


class QuietRunTest(DesktopTestCase):
    def cloud_run_folder(self, cloud, client_secret):
        """A run folder with the shipped configuration pointed at the emulated Jira Cloud."""
        run = os.path.join(self.folder, "run")
        subprocess.run([sys.executable, os.path.join(SOURCE, "tools", "jira-emulator", "cloud_config.py"),
                        os.path.join(SOURCE, "app", "qml", "config.json"), cloud.address,
                        cloud.values["OAuth client id"], client_secret, os.path.join(run, "qml", "config.json")],
                       check=True)
        return run

    def trust_in_home(self, certificate):
        store = os.path.join(self.home, "home", ".pki", "nssdb")
        os.makedirs(store)
        subprocess.run(["certutil", "-N", "-d", "sql:" + store, "--empty-password"], check=True)
        subprocess.run(["certutil", "-A", "-d", "sql:" + store, "-n", "Jira emulator", "-t", "C,,", "-i",
                        certificate], check=True)

    def test_normal_run_prints_nothing_on_standard_error(self):
        if not shutil.which("certutil"):
            self.skipTest("certutil (libnss3-tools) missing")
        client_secret = secrets.token_urlsafe(48)
        cloud = JiraEmulator(mode="cloud", https=True, cert_dir=self.folder, client_secret=client_secret)
        self.addCleanup(cloud.stop)
        self.trust_in_home(cloud.certificate)
        # The demo user has consented before: the authorization page signs in by itself.
        cloud.control("POST", "consent", {"decision": "accept"})
        wexa = self.start_wexa(cwd=self.cloud_run_folder(cloud, client_secret),
                               environment={"WEXA_EXTRA_CA_CERTIFICATES": cloud.certificate})
        wexa.activate()
        wexa.wait_for(name="Today", role="label", timeout=90, what="the worklog page after the Jira Cloud sign-in")
        wexa.wait_for(role="label", test=lambda element: WORKDAY_HEADING.match(element["name"]),
                      what="a workday heading")
        cloud.wait_until_quiet()

        # The editor of the newest worklog, and back.
        summaries = {issue["fields"]["summary"] for issue in cloud.rest(
            "/rest/api/3/search/jql", {"jql": "project in (WEB, APP, OPS)", "fields": ["summary"],
                                       "maxResults": 100})["issues"]}
        row_title = wexa.wait_for(role="label", test=lambda element: element["name"] in summaries,
                                  what="a worklog row")
        wexa.click_text_start(row_title)
        wexa.close_hints(timeout=30)
        wexa.wait_for(name="Time Spent:", role="label", what="the worklog editor")
        wexa.key("Escape")
        wexa.wait_until_gone(name="Time Spent:", role="label")

        # A refresh while Jira answers, then one while it cannot be reached.
        cloud.control("DELETE", "requests")
        wexa.pull_to_refresh()
        self.assertTrue(poll(lambda: any(entry["path"].endswith("/rest/api/2/worklog/deleted")
                                         for entry in cloud.requests()), 30), "the refresh reached Jira")
        cloud.wait_until_quiet()
        cloud.control("POST", "faults", {"endpoint": "/ex/jira/*", "fault": "drop", "count": 1000})
        wexa.pull_to_refresh()
        self.assertIn("Could not load worklogs:", wexa.dialog_text())
        wexa.answer("OK")
        cloud.control("DELETE", "faults")

        # Signed out, the authorization page waits for the user again.
        cloud.control("POST", "consent", {})
        wexa.open_entry("More")
        wexa.click(wexa.wait_for(name="Logout", role="label"))
        wexa.answer("OK")
        wexa.sign_in(self.jira)
        wexa.wait_for(name="Today", role="label", timeout=60, what="the worklog page after the Jira Server sign-in")
        self.jira.wait_until_quiet()
        self.assertEqual(wexa.quit(), 0, wexa.output())
        self.assertEqual(wexa.errors(), "")


if __name__ == "__main__":
    unittest.main()
