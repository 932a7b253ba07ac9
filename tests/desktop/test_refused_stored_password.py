"""The password stored at the last run was changed on the Jira Server meanwhile: the next start shows the sign-in
page on the tab of the account that was signed in, its Jira Server form filled in, and keeps the reason on the
page, below the tabs and above the form, also while the new password is typed, until the next attempt signs in.
The password field has the keys: the new password is typed without a click."""
import unittest

from desktop import DesktopTestCase, JiraEmulator

REASON = "There was an error signing in"


def overlap(one, other):
    return (one["x"] < other["x"] + other["width"] and other["x"] < one["x"] + one["width"]
            and one["y"] < other["y"] + other["height"] and other["y"] < one["y"] + one["height"])


class RefusedStoredPasswordTest(DesktopTestCase):
    def test_sign_in_page_offers_the_refused_account_with_its_reason(self):
        first = self.signed_in_wexa()
        self.assertEqual(first.quit(), 0, first.output())
        # The same server, whose demo user now has another password.
        port = self.jira.port
        self.jira.stop()
        self.jira = JiraEmulator(password="changed-since", port=port)
        self.addCleanup(self.jira.stop)

        wexa = self.start_wexa()
        wexa.activate()
        site = wexa.wait_for(description="Jira Server URL", role="text", timeout=60,
                             what="the Jira Server form, shown without choosing its tab")
        self.assertEqual(site["text"], self.jira.address)
        self.assertEqual(wexa.wait_for(description="Username", role="text")["text"], self.jira.user)
        self.assertIn("checked", wexa.wait_for(name="Jira Server", role="page tab")["states"])
        self.assertNotIn("checked", wexa.wait_for(name="Jira Cloud", role="page tab")["states"])
        wexa.wait_for(contains=REASON, role="label", what="the reason of the refusal")
        wexa.close_hints(timeout=30)
        # Where it rests once it has slid in.
        reason = wexa.settled(wexa.wait_for(contains=REASON, role="label"))
        for tab in wexa.find_all(role="page tab"):
            self.assertFalse(overlap(reason, tab), "%r covers %r" % (reason, tab))
        welcome = wexa.wait_for(name="Welcome,", role="label")
        self.assertLessEqual(reason["y"] + reason["height"], welcome["y"], "%r covers %r" % (reason, welcome))

        wexa.wait_for(description="Password / Token", role="password text",
                      test=lambda element: "focused" in element["states"], what="the password field with the keys")
        wexa.type_text(self.jira.password)
        self.assertTrue(wexa.find_all(contains=REASON, role="label"), "the reason stays while the password is typed")
        wexa.click(wexa.wait_for(name="Sign In", role="push button"))
        wexa.answer("Sign In Anyway")
        wexa.wait_for(name="Today", role="label", timeout=60, what="the worklog page after signing in again")
        self.assertFalse(wexa.find_all(contains=REASON, role="label"))


if __name__ == "__main__":
    unittest.main()
