"""The application in German: Qt's own texts follow the language, so a network error on the sign-in page is German
too, and a refused password (told by Qt's refusal text, German too) still opens the hint about passwords and API
tokens."""
import socket
import unittest

from desktop import DesktopTestCase

GERMAN = {"LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8", "LANGUAGE": "de_DE"}


class GermanErrorsTest(DesktopTestCase):
    def sign_in(self, wexa, address, password):
        wexa.retype(wexa.wait_for(description="Jira Server URL", role="text"), address)
        wexa.retype(wexa.wait_for(description="Benutzername", role="text"), self.jira.user)
        wexa.retype(wexa.wait_for(description="Passwort / Token", role="password text"), password)
        wexa.click(wexa.wait_for(name="Anmelden", role="push button"))
        # Not answer(): its wait for the message box to go can outlast the 3 s that a
        # failed sign-in's reason is shown on a loaded machine.
        dialog = wexa.dialog()
        wexa.click(wexa.wait_for(name="Trotzdem anmelden", role="push button", within=dialog))

    def test_network_errors_and_refusals_in_german(self):
        with socket.socket() as unused:
            unused.bind(("127.0.0.1", 0))
            closed = "http://127.0.0.1:%d" % unused.getsockname()[1]
        wexa = self.start_wexa(environment=GERMAN)
        wexa.activate()
        wexa.click(wexa.wait_for(name="Jira Server", role="page tab"))
        self.sign_in(wexa, closed, self.jira.password)
        wexa.wait_for(contains="Verbindung verweigert", role="label", timeout=60, what="the German network error")

        self.sign_in(wexa, self.jira.address, "wrong password")
        wexa.wait_for(name="Passwort oder API Token?", role="label", timeout=60, what="the hint about API tokens")


if __name__ == "__main__":
    unittest.main()
