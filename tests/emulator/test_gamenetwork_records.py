"""The game network emulator's key/value records (per user and per game) and shared levels."""
import json
import unittest

from gamenetwork_fixture import GAME, GameNetworkCase


class RecordsTest(GameNetworkCase):
    def setUp(self):
        super().setUp()
        self.control("POST", "clock", {"now": "2013-06-21T23:12:36Z"})
        self.sign_in()

    def test_versions_conflicts_and_160(self):
        first = self.ok("set_user_data", key="db_score", value="[1,2]")
        self.assertEqual(first, {"key": "db_score", "value": "[1,2]", "updated_at": "2013-06-21T23:12:36Z",
                                 "conflict": False})
        self.assertApiError(self.call("set_user_data", key="db_score", value="3"), 160,
                            "client_updated_at is required for existing records")
        second = self.ok("set_user_data", key="db_score", value="3", client_updated_at=first["updated_at"])
        self.assertGreater(second["updated_at"], first["updated_at"])  # a new version even within one second
        stale = self.ok("set_user_data", key="db_score", value="4", client_updated_at=first["updated_at"])
        self.assertEqual(stale, {"key": "db_score", "value": "3", "updated_at": second["updated_at"],
                                 "conflict": True, "client_value": "4", "client_updated_at": first["updated_at"]})
        deleted = self.ok("set_user_data", key="db_score", value="_deleted_", client_updated_at=second["updated_at"])
        read = self.ok("get_user_data", keys=["db_score", "never"])
        self.assertEqual(read, {"db_score": {"value": "_deleted_", "updated_at": deleted["updated_at"]},
                                "never": {"value": None, "updated_at": None}})

    def test_records_are_per_user_and_game_records_need_no_token(self):
        self.ok("set_user_data", key="k", value="mine")
        self.sign_in(device="other")
        self.assertIsNone(self.ok("get_user_data", keys=["k"])["k"]["value"])
        written = self.post({"action": "set_data", "key": "app", "value": "shared", "ignoreToken": True,
                             "timestamp": 1}).json
        self.assertEqual(written["data"]["value"], "shared")
        read = self.post({"action": "get_data", "keys": ["app"], "ignoreToken": True, "timestamp": 2}).json
        self.assertEqual(read["data"]["app"]["value"], "shared")
        self.assertApiError(self.call("set_user_data", key="k", value={"not": "text"}), 102)


class LevelsTest(GameNetworkCase):
    def setUp(self):
        super().setUp()
        self.me = self.sign_in()["user"]["id"]
        self.bob, self.bob_session = self.other_player("bob")

    def test_save_list_play_rate_and_delete(self):
        saved = self.ok("save_level", name="One", description="d", data=json.dumps({"a": 1}),
                        fields={"world": "ice"})
        self.assertEqual((saved["name"], saved["fields"], saved["user"]["id"], saved["times_played"]),
                         ("One", {"world": "ice"}, self.me, 0))
        self.assertRegex(saved["created_at"], r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$")
        other = self.ok("save_level", name="Two", data="{}")
        updated = self.ok("save_level", level_id=other["id"], name="Two b")
        self.assertEqual((updated["id"], updated["name"]), (other["id"], "Two b"))
        self.ok("play_level", level_id=saved["id"])
        self.ok("download_level", level_id=saved["id"])
        rated = self.ok("rate_level", level_id=saved["id"], quality=4, difficulty=2, favored=True)
        self.assertEqual((rated["average_quality"], rated["times_quality_rated"], rated["times_favored"],
                          rated["rating"]["times_played"]), (4, 1, 1, 1))
        listed = self.ok("get_levels", fields={"world": "ice"})
        self.assertEqual(([lv["id"] for lv in listed["levels"]], listed["total_count"]), ([saved["id"]], 1))
        self.assertEqual([lv["id"] for lv in self.ok("get_levels", order="times_played")["levels"]],
                         [saved["id"], other["id"]])
        best = self.ok("get_user_best_levels")
        self.assertEqual((best["most_played"]["id"], best["best_quality"]["id"]), (saved["id"], saved["id"]))
        self.assertIs(self.ok("delete_level", level_id=saved["id"]), True)
        self.assertApiError(self.call("get_level", level_id=saved["id"]), 120, "no level with id %d" % saved["id"])

    def test_others_levels_and_filters(self):
        mine = self.ok("save_level", name="Mine", data="{}")
        self.token, self.counter = self.bob_session  # Bob from here on
        self.ok("update_user", screen_name="Bob")
        self.assertApiError(self.call("delete_level", level_id=mine["id"]), 121,
                            "level %d does not belong to Bob" % mine["id"])
        self.assertApiError(self.call("get_user_levels", filters=["created_by_aliens"]), 122,
                            "created_by_aliens is not a valid level filter")
        self.control("POST", "seed", {"friends": [{"game": GAME, "from": self.bob, "to": self.me}]})
        friends = self.ok("get_user_levels", filters=["created_by_friends"])
        self.assertEqual([lv["id"] for lv in friends["levels"]], [mine["id"]])
        self.assertEqual(self.ok("get_user_levels")["levels"], [])
        self.assertApiError(self.call("get_levels", order="name"), 104)


if __name__ == "__main__":
    unittest.main()
