"""The game network emulator's sign-in and account actions: anonymous, e-mail and social-network sign-in,
devices linked to other users, token invalidation, disconnect, deletion, profile, pictures, flags, packages."""
import json
import unittest
import urllib.parse

from gamenetwork_fixture import GAME, SECRET, GameNetworkCase, encrypt


class EmailTest(GameNetworkCase):
    def email(self, address, password, auth_action=None, device="device-1"):
        request = {"action": "authenticate", "device_id": device, "platform": "Linux", "method": "email",
                   "credentials": {"password": password}, "user_identifier": address, "timestamp": 1}
        if auth_action:
            request["auth_action"] = auth_action
        return self.post(request).json

    def test_register_upgrades_the_device_user_and_login_finds_it_again(self):
        anonymous = self.sign_in()["user"]["id"]
        registered = self.email("Ann@Example.com", "pw-1", "register")
        self.assertEqual(registered["data"]["user"]["id"], anonymous)
        self.assertApiError(self.email("ann@example.com", "pw-1", "register"), 156,
                            "user already registered with method (already registered)")
        self.assertApiError(self.email("bob@example.com", "pw-1", "login"), 157,
                            "user not found for method (not registered)")
        self.assertApiError(self.email("ann@example.com", "wrong", "login"), 155, "provided credentials are not valid")
        elsewhere = self.email("ann@example.com", "pw-1", "login", device="device-2")
        self.assertEqual(elsewhere["data"]["user"]["id"], anonymous)
        # Without auth_action the server registers a new address and signs in a known one.
        self.assertEqual(self.email("ann@example.com", "pw-1", device="device-3")["data"]["user"]["id"], anonymous)

    def test_identifier_and_credential_checks(self):
        self.assertApiError(self.email("", "pw"), 151, "user_identifier can't be blank")
        self.assertApiError(self.email("not-an-address", "pw"), 158, "user identifier is invalid for method email")
        self.assertApiError(self.post({"action": "authenticate", "device_id": "d", "method": "email",
                                       "user_identifier": "a@b.cd", "credentials": {"pass": 1}}).json,
                            154, "credentials object not valid for method email")
        self.assertApiError(self.email("a@b.cd", ""), 151, "password can't be blank")

    def test_changing_address_and_password(self):
        self.email("ann@example.com", "pw-1", "register")
        self.sign_in()  # the device now is Ann; a session for the requests below
        self.email("bob@example.com", "pw-b", "register", device="device-b")
        base = {"device_id": "device-1", "platform": "Linux", "method": "email"}
        self.assertApiError(self.call("update_user_identifier", user_identifier="bob@example.com", **base), 158)
        self.ok("update_user_identifier", user_identifier="ann@new.example", **base)
        self.assertApiError(self.call("update_credentials", old_credentials={"password": "wrong"},
                                      new_credentials={"password": "pw-2"}, **base), 155)
        self.assertApiError(self.call("update_credentials", old_credentials={"password": "pw-1"},
                                      new_credentials={"password": ""}, **base), 151)
        self.ok("update_credentials", old_credentials={"password": "pw-1"}, new_credentials={"password": "pw-2"},
                **base)
        self.assertEqual(self.email("ann@new.example", "pw-2", "login")["status"], "success")
        self.sign_in(device="anonymous-device")
        self.assertApiError(self.call("update_user_identifier", user_identifier="x@y.zz", **base), 157)

    def test_a_device_signed_in_as_another_email_user_gets_112(self):
        self.email("ann@example.com", "pw-a", "register", device="shared")
        self.email("bob@example.com", "pw-b", "register", device="bobs")
        self.assertApiError(self.email("bob@example.com", "pw-b", "login", device="shared"), 112,
                            "this device belongs to another user")


class SocialNetworkTest(GameNetworkCase):
    def test_social_sign_in_connects_the_device_user_and_reports_the_token(self):
        self.control("POST", "seed", {"games": [{"id": 3, "secret": "s3", "expiredOauthTokens": ["old"]}]})
        device_user = self.sign_in()["user"]["id"]
        data = self.sign_in(facebook_id="fb-1", oauth_token="tok")
        self.assertEqual((data["user"]["id"], data["user"]["facebook_id"]), (device_user, "fb-1"))
        self.assertEqual((data["oauth_token"], data["oauth_token_valid"]), ("tok", True))
        other = self.post({"action": "login", "device_id": "d2", "facebook_id": "fb-1"}).json["data"]
        self.assertEqual((other["user"]["id"], other["oauth_token_valid"]), (device_user, False))
        self.assertApiError(self.post({"action": "login", "device_id": "d9", "facebook_id": "fb-9",
                                       "oauth_token": "old"}, game=3, secret="s3").json, 110, "oauth token expired")

    def test_a_device_of_another_social_account_gets_111_and_disconnect_gives_it_its_own_user(self):
        self.control("POST", "seed", {"users": [{"ref": "ann", "game": GAME, "facebookId": "fb-ann"}]})
        own = self.sign_in()["user"]["id"]
        self.sign_in(facebook_id="fb-me", oauth_token="t")
        self.assertApiError(self.post({"action": "login", "device_id": "device-1", "facebook_id": "fb-ann"}).json,
                            111, "this device is already registered for another user")
        fresh = self.ok("disconnect_device", device_id="device-1")
        self.assertNotEqual(fresh["id"], own)  # the device's own user had become the social-network user
        self.assertIsNone(fresh["facebook_id"])
        self.assertEqual(self.sign_in()["user"]["id"], fresh["id"])
        self.ok("delete_user_facebook_data")


class AccountTest(GameNetworkCase):
    def test_invalidate_token_ends_the_session(self):
        self.sign_in()
        self.assertIs(self.ok("invalidate_token"), True)
        reply = self.post({"action": "get_friend_count", "token": self.token, "timestamp": 9})
        self.assertEqual((reply.status, json.loads(reply.raw)["data"]["code"]), (401, 12))

    def test_delete_user_gives_the_device_a_new_anonymous_user_and_drops_the_data(self):
        old = self.sign_in()["user"]["id"]
        self.ok("submit_score", key="lb", value=5)
        fresh = self.ok("delete_user", device_id="device-1")
        self.assertNotEqual(fresh["id"], old)
        self.assertEqual(self.ok("get_user_scores"), {})
        self.assertEqual(self.sign_in()["user"]["id"], fresh["id"])

    def test_update_user_and_get_users(self):
        me = self.sign_in()["user"]["id"]
        data = self.ok("update_user", screen_name="Ann", data="{\"a\":1}", ranking=1200, locale="de_AT")
        self.assertEqual((data["screen_name"], data["data"], data["ranking"], data["locale"]),
                         ("Ann", "{\"a\":1}", 1200, "de_AT"))
        other = self.sign_in(device="device-2")["user"]["id"]
        users = self.ok("get_users", query="%d,%d,999" % (me, other))
        self.assertEqual([u["id"] for u in users], [me, other])
        # Others see a player by the screen name chosen; one who chose none has no name.
        self.assertEqual([u["name"] for u in users], ["Ann", None])
        self.assertApiError(self.call("update_user", ranking="high"), 102)
        self.assertApiError(self.call("get_users"), 101, "parameter query missing")

    def test_a_saved_picture_is_served_at_its_url_and_sizes(self):
        self.sign_in()
        self.assertApiError(self.call("save_picture"), 101, "parameter content missing")
        jpeg = b"\xff\xd8\xff\xe0 picture bytes"
        saved = self.ok("save_picture", files={"content": ("image.jpg", jpeg)})
        self.assertTrue(saved["url"].startswith("/") and saved["id"] > 0 and saved["key"])
        for suffix in ("", "/100x100", "/200x200", "/400x400"):
            reply = self.http("GET", saved["url"] + suffix)
            self.assertEqual((reply.status, reply.raw), (200, jpeg))
        self.assertEqual(self.http("GET", saved["url"] + "/123x123").status, 404)
        self.assertEqual(self.http("GET", "/pictures/../../etc/passwd").status, 404)
        user = self.ok("update_user", picture_id=saved["id"])
        self.assertTrue(user["profile_picture"].endswith(saved["url"]))
        self.assertIsNone(self.ok("update_user", picture_id=None)["picture_id"])


class StaticFilesTest(GameNetworkCase):
    def test_flags_are_96_by_64_pngs(self):
        reply = self.http("GET", "/client/flags/v1/AT.png")
        self.assertEqual(reply.status, 200)
        self.assertEqual(reply.raw[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual((int.from_bytes(reply.raw[16:20], "big"), int.from_bytes(reply.raw[20:24], "big")), (96, 64))
        self.assertEqual(self.http("GET", "/client/flags/v1/at.png").status, 404)

    def test_a_package_link_forwards_to_the_package_and_an_unknown_key_is_404(self):
        self.control("POST", "seed", {"packages": [{"game": GAME, "key": "pack-1", "content": "package bytes"}]})

        def link(key):
            text = encrypt(json.dumps({"action": "get_package", "key": key}), SECRET)
            return "/api/%d?data=%s" % (GAME, urllib.parse.quote(text, safe=""))

        reply = self.http("GET", link("pack-1"))
        self.assertEqual(reply.status, 302)
        target = urllib.parse.urlsplit(reply.headers["Location"])
        self.assertEqual(self.http("GET", target.path).raw, b"package bytes")
        self.assertEqual(self.http("GET", link("other")).status, 404)


if __name__ == "__main__":
    unittest.main()
