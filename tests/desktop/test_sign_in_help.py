"""The help dialog of the sign-in page ("Password or API Token?") that a refused sign-in opens, driven by the
keyboard: it holds the keys while it is shown, Return presses its "Got it" and sends no second sign-in, and the
keyboard goes back to the password field, where the corrected password then signs in."""
import unittest

from desktop import DesktopTestCase

HELP_TITLE = "Password or API Token?"


class SignInHelpTest(DesktopTestCase):
    def sign_in_attempts(self):
        return [entry for entry in self.jira.requests() if entry["path"] == "/rest/api/2/myself"]

    def test_return_closes_the_help_and_the_password_field_gets_the_keys_back(self):
        wexa = self.start_wexa()
        wexa.activate()
        wexa.click(wexa.wait_for(name="Jira Server", role="page tab"))
        wexa.retype(wexa.wait_for(description="Jira Server URL", role="text"), self.jira.address)
        wexa.retype(wexa.wait_for(description="Username", role="text"), self.jira.user)
        wexa.retype(wexa.wait_for(description="Password / Token", role="password text"), "wrong password")
        wexa.key("Return")
        wexa.answer("Sign In Anyway")
        wexa.wait_for(name=HELP_TITLE, role="label", timeout=60, what="the help dialog")
        self.jira.wait_until_quiet()
        self.assertEqual(len(self.sign_in_attempts()), 1)

        wexa.key("Return")
        wexa.wait_until_gone(name=HELP_TITLE, role="label")
        self.assertEqual(wexa.find_all(test=lambda element: element["role"] in ("dialog", "alert")), [],
                         "no second sign-in asks about the unencrypted connection")
        self.jira.wait_until_quiet()
        self.assertEqual(len(self.sign_in_attempts()), 1, "Return in the dialog sends no second sign-in")

        # The password field has the keys again.
        wexa.key("ctrl+a")
        wexa.type_text(self.jira.password)
        wexa.key("Return")
        wexa.answer("Sign In Anyway")
        wexa.wait_for(name="Today", role="label", timeout=60, what="the worklog page after signing in")


if __name__ == "__main__":
    unittest.main()
