"""A timer's save cut short by SIGKILL is not sent twice (killed_post.py)."""
import unittest

from killed_post import KilledPostCase


class KilledSaveTest(KilledPostCase):
    def test_save_cut_short_by_sigkill_is_taken_over(self):
        self.post_cut_short_is_taken_over("SavingTimer.qml", "TIMER SAVING", "saved once")


if __name__ == "__main__":
    unittest.main()
