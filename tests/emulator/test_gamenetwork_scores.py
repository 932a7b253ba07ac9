"""The game network emulator's scoreboards, challenges and achievements."""
import unittest

from gamenetwork_fixture import GAME, GameNetworkCase

HOUR = 3600


class ScoresTest(GameNetworkCase):
    def setUp(self):
        super().setUp()
        self.control("POST", "clock", {"now": "2026-03-10T12:00:00Z"})
        self.me = self.sign_in()["user"]["id"]

    def seed_others(self, scores, **extra):
        users = [{"ref": "p%d" % i, "game": GAME, "screenName": "P%d" % i} for i in range(len(scores))]
        seeded = self.control("POST", "seed", {"users": users, "scores": [
            dict({"game": GAME, "user": "p%d" % i, "key": "lb", "value": v}, **extra) for i, v in enumerate(scores)]})
        return seeded["users"]

    def test_reports_give_text_values_0_based_positions_and_their_changes(self):
        self.seed_others([50, 30])
        first = self.ok("submit_score", key="lb", value=39, data="run 1")
        self.assertEqual({k: first[k] for k in ("value", "value_change", "pos", "pos_change", "changed")},
                         {"value": "39.0", "value_change": 39, "pos": 1, "pos_change": -1, "changed": True})
        worse = self.ok("submit_score", key="lb", value=10)
        self.assertEqual((worse["value"], worse["changed"], worse["value_change"]), ("39.0", False, 0))
        better = self.ok("submit_score", key="lb", value=60)
        self.assertEqual((better["pos"], better["pos_change"], better["value_change"]), (0, 1, 21))
        relative = self.ok("add_score", key="lb", value=5)
        self.assertEqual((relative["value"], relative["changed"]), ("65.0", True))
        mine = self.ok("get_user_scores")["lb"]
        self.assertEqual((mine["value"], mine["pos"], mine["total_scores"]), ("65.0", 0, 3))

    def test_lowest_is_best_and_unknown_sort_orders(self):
        self.ok("submit_score", key="time", value=12, sort_order="lowest_is_best")
        self.assertFalse(self.ok("submit_score", key="time", value=15, sort_order="lowest_is_best")["changed"])
        self.assertTrue(self.ok("submit_score", key="time", value=9)["changed"])
        self.assertEqual(self.ok("get_scoreboards", keys=["time"])[0]["sort_order"], "lowest_is_best")
        self.assertApiError(self.call("submit_score", key="x", value=1, sort_order="middle"), 130)
        self.assertEqual(self.ok("get_scores", key="unknown")["scores"], [])
        self.assertEqual([b["key"] for b in self.ok("get_scoreboards")], ["time"])

    def test_time_windows_follow_the_emulator_clock(self):
        self.seed_others([90], at="2026-03-01T12:00:00Z")   # nine days ago
        self.seed_others([70], at="2026-03-09T00:00:00Z")   # a day and a half ago
        self.ok("submit_score", key="lb", value=40)
        for hours, values in [(None, ["90.0", "70.0", "40.0"]), (168, ["70.0", "40.0"]), (24, ["40.0"])]:
            with self.subTest(hours=hours):
                params = {"time_limit": hours} if hours else {}
                board = self.ok("get_scores", key="lb", **params)
                self.assertEqual([s["value"] for s in board["scores"]], values)
                self.assertEqual((board["pos"], board["value"]), (len(values) - 1, "40.0"))
        self.control("POST", "clock", {"advance": 25 * HOUR})
        self.assertEqual(self.ok("get_scores", key="lb", time_limit=24)["scores"], [])

    def test_pages_friends_only_and_the_server_defaults(self):
        refs = self.seed_others(list(range(100, 135)))
        self.control("POST", "seed", {"friends": [{"game": GAME, "from": self.me, "to": refs["p0"]}]})
        self.ok("submit_score", key="lb", value=1)
        first = self.ok("get_scores", key="lb")
        self.assertEqual((first["page"], first["per_page"], first["total_count"], len(first["scores"])),
                         (1, 30, 36, 30))
        last = self.ok("get_scores", key="lb", page=2, per_page=30)
        self.assertEqual(([s["value"] for s in last["scores"]][-1], last["pos"]), ("1.0", 35))
        friends = self.ok("get_scores", key="lb", friends_only=True)
        self.assertEqual([s["user"]["id"] for s in friends["scores"]], [refs["p0"], self.me])
        # Score entries mark friendship with "is_friend" and carry no "status".
        self.assertEqual([(s["user"]["is_friend"], "status" in s["user"]) for s in friends["scores"]],
                         [(True, False), (False, False)])
        history = self.ok("get_score_history", key="lb")
        self.assertEqual([s["value"] for s in history["scores"]], ["1.0"])


class ChallengeTest(GameNetworkCase):
    def setUp(self):
        super().setUp()
        self.me = self.sign_in()["user"]["id"]
        self.rival, self.rival_session = self.other_player("rival")

    def switch(self):
        """From now on the test acts as the rival."""
        self.token, self.counter = self.rival_session

    def test_a_challenge_runs_from_created_to_completed_through_score_reports(self):
        challenge = self.ok("create_challenge", challenged_id=self.rival)
        self.assertEqual(challenge["state"], "created")
        reported = self.ok("submit_score", key="lb", value=50, challenge_ids=[challenge["id"]])
        self.assertEqual(reported["challenges"][0]["state"], "pending")
        self.assertEqual(reported["challenges"][0]["challenger_score"]["value"], "50.0")
        self.switch()
        waiting = self.ok("get_user_challenges", filter="as_challenged", state="pending")["challenges"]
        self.assertEqual([c["id"] for c in waiting], [challenge["id"]])
        self.assertEqual(self.ok("accept_challenge", challenge_id=challenge["id"])["state"], "accepted")
        done = self.ok("submit_score", key="lb", value=70, challenge_ids=[challenge["id"]])["challenges"][0]
        self.assertEqual((done["state"], done["winner"]["id"], done["scoreboard"]),
                         ("completed", self.rival, {"key": "lb", "sort_order": "highest_is_best"}))
        self.assertApiError(self.call("accept_challenge", challenge_id=challenge["id"]), 141)

    def test_challenge_errors(self):
        self.assertApiError(self.call("create_challenge", challenged_id=self.me), 143,
                            "challenged can't be equal to challenger")
        self.assertApiError(self.call("create_challenge", challenged_id=999), 144, "challenged doesn't exist")
        self.assertApiError(self.call("accept_challenge", challenge_id=999), 140,
                            "challenge with id 999 doesn't exist")
        public = self.ok("create_challenge")
        self.ok("submit_score", key="lb", value=5, challenge_ids=[public["id"]])
        private = self.ok("create_challenge", challenged_id=self.rival)
        self.ok("submit_score", key="lb", value=5, challenge_ids=[private["id"]])
        listed = self.ok("get_challenges", state="public")["challenges"]
        self.assertEqual([c["id"] for c in listed], [public["id"]])
        third = self.sign_in(device="third")["user"]["id"]
        self.assertApiError(self.call("accept_challenge", challenge_id=private["id"]), 142,
                            "user with id %d isn't the challenged for the challenge with id %d" % (third, private["id"]))
        self.assertEqual(self.ok("accept_challenge", challenge_id=public["id"])["challenged"]["id"], third)


class AchievementTest(GameNetworkCase):
    def test_progress_counts_up_to_the_target_and_says_when_it_was_just_awarded(self):
        self.sign_in()
        self.ok("save_achievement", key="three", name="Three", description="x", points=5, target=3)
        self.assertApiError(self.call("save_achievement", key="fb", registered_on_facebook=True, name="n"), 170,
                            "achievements that are registered on facebook require points, name, and description")
        first = self.ok("add_achievement_progress", key="three", amount=2)
        self.assertEqual((first["counter"], first["awarded_at"], first["just_awarded"]), (2, None, False))
        second = self.ok("add_achievement_progress", key="three", amount=5)
        self.assertEqual((second["counter"], second["just_awarded"]), (3, True))
        self.assertRegex(second["awarded_at"], r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$")
        self.assertFalse(self.ok("add_achievement_progress", key="three")["just_awarded"])
        progress = self.ok("get_achievement_progress")
        self.assertEqual([(p["achievement"]["key"], p["counter"]) for p in progress], [("three", 3)])
        self.assertEqual([a["key"] for a in self.ok("get_achievements")], ["three"])
        self.assertApiError(self.call("add_achievement_progress", key="nope"), 104)


if __name__ == "__main__":
    unittest.main()
