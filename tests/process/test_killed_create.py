"""A worklog created in the editor whose create is cut short by SIGKILL leaves neither a second worklog nor its
placeholder behind (killed_post.py)."""
import unittest

from killed_post import KilledPostCase


class KilledCreateTest(KilledPostCase):
    def test_create_cut_short_by_sigkill_is_taken_over(self):
        self.post_cut_short_is_taken_over("CreatingWorklog.qml", "WORKLOG CREATING", "created once")


if __name__ == "__main__":
    unittest.main()
