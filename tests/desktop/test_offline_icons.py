"""The issue type icons the shipped application has shown come from its disk cache when Jira cannot be reached:
started again while Jira closes every icon request unanswered, it shows them without a loading failure."""
import re
import unittest

from desktop import WORKDAY_HEADING, DesktopTestCase, poll

ICONS = "/images/icons/*"
# The warning of a picture that could not be loaded.
PICTURE_FAILURE = re.compile(r"QML \w*Image\w*: .*")


class OfflineIconsTest(DesktopTestCase):
    def icon_requests(self):
        return [entry for entry in self.jira.requests() if entry["path"].startswith(ICONS.rstrip("*"))]

    def test_icons_seen_before_are_shown_while_jira_cannot_be_reached(self):
        first = self.signed_in_wexa()
        self.assertTrue(poll(self.icon_requests, 30), "the worklog rows show their issue types' icons")
        self.jira.wait_until_quiet()
        self.assertEqual(first.quit(), 0, first.output())

        self.jira.control("POST", "faults", {"endpoint": ICONS, "fault": "drop", "count": 1000})
        self.jira.control("DELETE", "requests")
        again = self.start_wexa()
        again.wait_for(role="label", test=lambda element: WORKDAY_HEADING.match(element["name"]),
                       what="a workday heading")
        self.assertTrue(poll(self.icon_requests, 30), "the icons are asked of Jira first")
        # The connections closed unanswered have no reply in the log: the last load of the start is waited for.
        self.assertTrue(poll(lambda: [entry for entry in self.jira.requests()
                                      if entry["path"] == "/rest/api/2/worklog/deleted"], 60), again.output())
        self.assertEqual(again.quit(), 0, again.output())
        self.assertEqual(PICTURE_FAILURE.findall(again.output()), [], again.output())


if __name__ == "__main__":
    unittest.main()
