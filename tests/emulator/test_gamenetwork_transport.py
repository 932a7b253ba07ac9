"""The game network emulator's transport: its encryption against the openssl command, the checks of game,
secret, JSON, action and parameters, the session token and request counter, and the plain mode."""
import json
import subprocess
import unittest

from gamenetwork_fixture import GAME, OTHER_GAME, OTHER_SECRET, SECRET, GameNetworkCase, decrypt, encrypt, multipart

TEXTS = ["{}", "plain ASCII", "محمد الأحمد — Ünïcödé ✓", "x" * 1000]


def openssl(args, data):
    return subprocess.run(["openssl", "enc", "-aes-256-cbc", "-md", "md5", "-pass", "pass:" + SECRET] + args,
                          input=data, capture_output=True, check=True).stdout


class CryptoTest(unittest.TestCase):
    def test_the_openssl_command_reads_what_it_writes_and_the_other_way_round(self):
        for text in TEXTS:
            with self.subTest(text=text[:20]):
                sealed = encrypt(text, SECRET)
                self.assertTrue(sealed.startswith("U2FsdGVkX1"))
                self.assertNotIn("\n", sealed)
                self.assertNotEqual(sealed, encrypt(text, SECRET))  # a fresh salt every time
                self.assertEqual(openssl(["-d", "-a", "-A"], sealed.encode()).decode("utf-8"), text)
                # openssl breaks its Base64 into lines of 64; the reader ignores the line feeds.
                self.assertEqual(decrypt(openssl(["-a"], text.encode("utf-8")).decode(), SECRET), text)

    def test_a_wrong_secret_or_a_damaged_text_is_refused(self):
        sealed = encrypt("{\"action\": \"login\"}", SECRET)
        for text, secret in [(sealed, OTHER_SECRET), (sealed[:-8], SECRET), ("not base64!", SECRET), ("", SECRET)]:
            with self.subTest(text=text[:12], secret=secret), self.assertRaises(ValueError):
                decrypt(text, secret)


class BadInputTest(GameNetworkCase):
    def test_errors_before_the_secret_applies_come_as_plain_json_with_status_400(self):
        cases = [({"game": 99}, 33, "invalid game"),
                 ({"data": ""}, 5, "no data in request"),
                 ({"secret": OTHER_SECRET}, 34, "given game secret does not match"),
                 ({"data": encrypt("{not json", SECRET)}, 10, "can not parse request"),
                 ({"data": encrypt("[1, 2]", SECRET)}, 10, "can not parse request")]
        for kwargs, code, message in cases:
            with self.subTest(code=code, kwargs=list(kwargs)):
                reply = self.post({"action": "login", "device_id": "d"}, **kwargs)
                self.assertEqual(reply.status, 400)
                self.assertEqual(json.loads(reply.raw), {"status": "error", "data": {"code": code,
                                                                                     "message": message}})

    def test_action_and_parameter_errors_come_encrypted_with_the_table_s_messages(self):
        self.sign_in()
        cases = [({"action": None}, 20, "no action provided"),
                 ({"action": "foo"}, 21, "unknown action foo"),
                 ({"action": "submit_score", "value": 3}, 101, "parameter key missing"),
                 ({"action": "submit_score", "key": "lb", "value": [1]}, 102,
                  "expected class Integer but found Array for value"),
                 ({"action": "get_challenges", "state": "open"}, 104,
                  "parameter 'state' has to be in [\"created\", \"public\", \"pending\", \"accepted\", \"completed\"]"),
                 ({"action": "submit_score", "key": "lb", "value": 1, "sort_order": "random"}, 130,
                  "random is not a valid scoreboard sort_order")]
        for request, code, message in cases:
            with self.subTest(code=code):
                params = {k: v for k, v in request.items() if k != "action"}
                self.assertApiError(self.call(request["action"], **params), code, message)

    def test_a_chunked_form_is_read_like_one_with_a_length(self):
        body, content_type = multipart({"data": encrypt(json.dumps({"action": "login", "device_id": "d"}), SECRET)})
        chunked = b"".join(b"%x\r\n%s\r\n" % (len(body[i:i + 50]), body[i:i + 50]) for i in range(0, len(body), 50))
        reply = self.http("POST", "/api/%d" % GAME, chunked + b"0\r\n\r\n",
                          {"Content-Type": content_type, "Transfer-Encoding": "chunked"}, SECRET)
        self.assertEqual(reply.json["status"], "success")

    def test_a_body_without_a_form_never_gives_a_traceback(self):
        reply = self.http("POST", "/api/%d" % GAME, b"garbage", {"Content-Type": "text/plain"})
        self.assertEqual((reply.status, json.loads(reply.raw)["data"]["code"]), (400, 5))


class SessionTest(GameNetworkCase):
    def call_with(self, token, counter, game=GAME, secret=SECRET):
        request = {"action": "get_friend_count", "token": token, "timestamp": counter}
        return self.post({k: v for k, v in request.items() if v is not None}, game=game, secret=secret)

    def test_the_counter_must_rise_above_every_value_seen_for_the_token(self):
        self.sign_in()
        self.assertEqual(self.call_with(self.token, 1).json["status"], "success")
        self.assertEqual(self.call_with(self.token, 5).json["status"], "success")
        for counter, code in [(5, 15), (4, 14), (1, 14)]:
            reply = self.call_with(self.token, counter)
            self.assertEqual((reply.status, json.loads(reply.raw)["data"]["code"]), (401, code))
        self.assertEqual(self.call_with(self.token, 6).json["status"], "success")

    def test_token_errors_are_plain_401_replies(self):
        self.sign_in()
        cases = [(None, 1, GAME, SECRET, 11, "no token provided"), ("unknown", 1, GAME, SECRET, 12, "token not found"),
                 (self.token, None, GAME, SECRET, 13, "no timestamp provided"),
                 (self.token, 1, OTHER_GAME, OTHER_SECRET, 16, "token does not match given game")]
        for token, counter, game, secret, code, message in cases:
            with self.subTest(code=code):
                reply = self.call_with(token, counter, game, secret)
                self.assertEqual(reply.status, 401)
                self.assertEqual(json.loads(reply.raw)["data"], {"code": code, "message": message})

    def test_login_needs_no_counter_and_starts_a_new_one(self):
        first = self.sign_in()
        self.ok("get_friend_count")
        again = self.sign_in()  # the same device: the same user, a new token counting from 1
        self.assertEqual(again["user"]["id"], first["user"]["id"])
        self.assertNotEqual(again["token"], first["token"])
        self.assertEqual(self.ok("get_friend_count"), {"count": 0})
        self.assertApiError(self.post({"action": "login"}).json, 150, "either facebook_id or device_id required")


class PlainModeTest(GameNetworkCase):
    def test_api_dev_takes_and_gives_plain_json(self):
        reply = self.post({"action": "login", "device_id": "plain-device"}, plain=True)
        self.assertEqual(reply.status, 200)
        body = json.loads(reply.raw)
        self.assertEqual(body["status"], "success")
        request = {"action": "update_user", "screen_name": "محمد", "token": body["data"]["token"], "timestamp": 1}
        reply = self.post(request, plain=True)
        self.assertEqual(json.loads(reply.raw)["data"]["screen_name"], "محمد")
        self.assertEqual(self.post({"action": "foo"}, plain=True, data=encrypt("{}", SECRET)).status, 400)

    def test_a_game_without_development_mode_refuses_it(self):
        self.control("POST", "seed", {"games": [{"id": 9, "secret": "s", "development": False}]})
        reply = self.post({"action": "login", "device_id": "d"}, game=9, plain=True)
        self.assertEqual(json.loads(reply.raw)["data"], {"code": 1, "message": "only available for development"})


if __name__ == "__main__":
    unittest.main()
