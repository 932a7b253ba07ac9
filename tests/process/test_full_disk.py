"""A full disk loses no timer: while the real application window may not grow any file, a timer it starts is told
as not stored in a dialog and runs on; it is in the store once there is room again."""
import resource
import signal
import unittest

from wexa_process import FirstRunCase, first_run, read_report, stored_timers

DIALOG = ("These could not be stored on this device: running timers. Wexa keeps them while it runs and stores them "
          "as soon as it can.")


def ignore_file_size_signal():
    # A write past the file size limit then fails with EFBIG, as on a full disk, instead of ending the process.
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)


class FullDiskTest(FirstRunCase):
    def test_timer_is_kept_and_stored_once_there_is_room(self):
        first = first_run("StoreRefusesWrites.qml", self.jira, preexec_fn=ignore_file_size_signal)
        output = []
        try:
            self.assertIsNotNone(read_report(first, "SIGNED IN", output), "".join(output))
            resource.prlimit(first.pid, resource.RLIMIT_FSIZE, (0, resource.RLIM_INFINITY))
            dialog = read_report(first, "DIALOG", output)
            timer = read_report(first, "TIMER KEPT", output)
            self.assertIsNotNone(timer, "".join(output))
            self.assertNotIn(timer["id"], stored_timers())
            resource.prlimit(first.pid, resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
            self.assertIsNotNone(read_report(first, "TIMER STORED", output), "".join(output))
            output.extend(first.stdout)
        finally:
            if first.poll() is None:
                first.send_signal(signal.SIGKILL)
            status = first.wait(timeout=30)
        log = "".join(output)
        self.assertEqual(status, 0, log)
        self.assertEqual(dialog, DIALOG)
        self.assertIn("The local store refused to keep unsavedWorklogs", log)
        self.assertTrue(stored_timers()[timer["id"]]["tracking"])


if __name__ == "__main__":
    unittest.main()
