"""Run as root without QTWEBENGINE_DISABLE_SANDBOX, the web view's engine would refuse to start inside its sandbox
and end the program: the application goes on, says why once in its log and on the Jira Cloud tab, and signs in on the
Jira Server tab. With the engine's switch --no-sandbox after --webEngineArgs, the web view shows its page."""
import os
import time
import unittest

from desktop import DesktopTestCase, poll

WARNING = "System: web content stays empty: run as root, the web engine refuses to start inside its sandbox"
TAB_TEXT = "The Jira Cloud sign-in page cannot be shown"
# How long the program runs before it is taken for one that goes on.
RUNNING_SECONDS = 10


@unittest.skipUnless(os.geteuid() == 0, "the tests do not run as root: the web engine starts in its sandbox")
class RootRunTest(DesktopTestCase):
    def test_root_run_goes_on_without_the_web_view(self):
        started = time.monotonic()
        wexa, _ = self.start_cloud_wexa(root_sandbox=True)
        poll(lambda: WARNING in wexa.errors() or not wexa.running(), 60)
        self.assertIn(WARNING, wexa.errors(), wexa.output())
        wexa.activate()
        wexa.wait_for(contains=TAB_TEXT, role="label", timeout=60, what="the Jira Cloud tab's reason")
        # Still running once the time is over in which the web engine would have ended it.
        self.assertFalse(poll(lambda: not wexa.running(), RUNNING_SECONDS - (time.monotonic() - started)),
                         wexa.output())

        wexa.sign_in(self.jira)
        wexa.wait_for(name="Today", role="label", timeout=60, what="the worklog page after the Jira Server sign-in")
        self.assertEqual(wexa.quit(), 0, wexa.output())
        self.assertEqual(wexa.errors().count(WARNING), 1, wexa.errors())

    def test_root_run_with_no_sandbox_for_the_web_engine_shows_the_web_view(self):
        started = time.monotonic()
        wexa, cloud = self.start_cloud_wexa(root_sandbox=True, arguments=["--webEngineArgs", "--no-sandbox"])
        self.assertTrue(poll(lambda: any(entry["path"] == "/authorize" and entry["status"] == 200
                                         for entry in cloud.requests()) or not wexa.running(), 90),
                        "the web view asked for the consent page")
        self.assertFalse(poll(lambda: not wexa.running(), RUNNING_SECONDS - (time.monotonic() - started)),
                         wexa.output())
        self.assertEqual(wexa.quit(), 0, wexa.output())
        self.assertEqual(wexa.errors(), "")


if __name__ == "__main__":
    unittest.main()
