"""The Jira Cloud tab of the sign-in page takes the keyboard once the authorization server's consent page has
loaded: Tab moves through the page and Return accepts, without a click into the page first."""
import unittest

from desktop import DesktopTestCase, poll


class CloudConsentTest(DesktopTestCase):
    jira_emulator = False

    def test_consent_page_takes_the_keys_once_loaded(self):
        wexa, cloud = self.start_cloud_wexa()
        wexa.activate()
        self.assertTrue(poll(lambda: any(entry["path"] == "/authorize" and entry["status"] == 200
                                         for entry in cloud.requests()), 90), "the consent page was asked for")
        # The loading sign stays until the view has shown the page.
        wexa.wait_until_gone(role="animation", timeout=60)
        # The account, then Accept.
        wexa.key("Tab", "Tab", "Return")
        wexa.wait_for(name="Today", role="label", timeout=60, what="the worklog page after the Jira Cloud sign-in")


if __name__ == "__main__":
    unittest.main()
