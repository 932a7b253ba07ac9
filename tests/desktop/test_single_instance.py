"""A second start of the shipped application while it runs with a timer: the second ends with status 0 and
brings the first one's window back from the task bar to the front; the first keeps its timer through the
second start and to its quit, and the next start runs and shows it."""
import json
import subprocess
import unittest

from desktop import DesktopTestCase, poll, stored_settings

SUMMARY = "Renew TLS certificates"
ALREADY_RUNNING = "Wexa is already running; its window is brought to the front."


class SingleInstanceTest(DesktopTestCase):
    def running_timers(self):
        return json.loads(stored_settings(self.home).get("unsavedWorklogs", "{}"))

    def active_window(self):
        """The X id of the window that has the focus, None while none has."""
        try:
            return self.desktop.xdotool("getactivewindow").strip()
        except subprocess.CalledProcessError:
            return None

    def test_second_start_brings_the_running_timer_to_the_front(self):
        first = self.signed_in_wexa()
        first.start_timer("Renew TLS", SUMMARY)
        timers = poll(self.running_timers, 30)
        self.assertEqual(len(timers), 1, timers)
        self.desktop.xdotool("windowminimize", "--sync", first.main_window())
        self.assertTrue(poll(lambda: self.active_window() != first.main_window(), 30),
                        "the minimised window is not active")

        second = self.start_wexa()
        self.assertEqual(second.exit_status(), 0, second.output())
        self.assertEqual(second.output().strip().splitlines(), [ALREADY_RUNNING])
        self.assertTrue(poll(lambda: self.active_window() == first.main_window(), 30), "the first window is active")
        first.wait_for(name=SUMMARY, role="label", what="the running timer's row")

        self.assertEqual(first.quit(), 0, first.output())
        self.assertEqual(self.running_timers(), timers)
        again = self.start_wexa()
        again.wait_for(name=SUMMARY, role="label", timeout=60, what="the running timer's row")
        self.assertTrue(again.running(), again.output())


if __name__ == "__main__":
    unittest.main()
