"""Jira Cloud sign-in: consent page, code exchange, rotating refresh tokens, accessible resources."""
import urllib.parse
import unittest

from emulator_fixture import DEFAULT_CLIENT_ID, DEFAULT_CLIENT_SECRET, MINUTE, EmulatorCase

REDIRECT = "https://localhost:1337"
SCOPE = "offline_access read:jira-user read:jira-work write:jira-work"


class OAuthTest(EmulatorCase):
    MODE = "cloud"

    def authorize(self, decision="accept", redirect=REDIRECT + "/", client=DEFAULT_CLIENT_ID):
        params = {"audience": "api.atlassian.com", "client_id": client, "scope": SCOPE, "redirect_uri": redirect,
                  "state": "wexa", "response_type": "code", "prompt": "consent"}
        page = self.call("GET", "/authorize?" + urllib.parse.urlencode(params), auth=False)
        if page.status != 200:
            return page, None
        self.assertIn(b"Accept", page.raw)
        form = dict(params, decision=decision, account=self.users["ann"]["accountId"])
        reply = self.call("POST", "/authorize", urllib.parse.urlencode(form).encode(),
                          {"Content-Type": "application/x-www-form-urlencoded"}, auth=False)
        location = urllib.parse.urlsplit(reply.headers["Location"])
        return reply, (location, dict(urllib.parse.parse_qsl(location.query)))

    def token(self, **body):
        body = dict({"client_id": DEFAULT_CLIENT_ID, "client_secret": DEFAULT_CLIENT_SECRET}, **body)
        return self.call("POST", "/oauth/token", body, auth=False)

    def sign_in(self):
        _, (_, query) = self.authorize()
        return self.token(grant_type="authorization_code", code=query["code"], redirect_uri=REDIRECT).json

    def refresh(self, refresh_token):
        return self.token(grant_type="refresh_token", refresh_token=refresh_token, redirect_uri=REDIRECT)

    def test_consent_redirects_with_code_or_error(self):
        reply, (location, query) = self.authorize()
        self.assertEqual(reply.status, 302)
        self.assertEqual((location.netloc, query["state"]), ("localhost:1337", "wexa"))
        self.assertTrue(query["code"])
        _, (_, denied) = self.authorize("deny")
        self.assertEqual((denied["error"], denied["state"]), ("access_denied", "wexa"))
        self.assertNotIn("code", denied)
        unknown, _ = self.authorize(client="someone-else")
        self.assertEqual(unknown.status, 400)
        self.assertNotIn("Location", unknown.headers)

    def test_consent_set_in_advance_redirects_at_once(self):
        params = {"audience": "api.atlassian.com", "client_id": DEFAULT_CLIENT_ID, "scope": SCOPE,
                  "redirect_uri": REDIRECT + "/", "state": "wexa", "response_type": "code", "prompt": "consent"}
        page = "/authorize?" + urllib.parse.urlencode(params)
        cases = [({"decision": "accept", "account": "bob"}, "code"), ({"decision": "deny"}, "error")]
        for consent, member in cases:
            with self.subTest(consent=consent):
                self.control("POST", "consent", consent)
                reply = self.call("GET", page, auth=False)
                self.assertEqual(reply.status, 302)
                query = dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(reply.headers["Location"]).query))
                self.assertIn(member, query)
        # A code of the account consented for.
        self.control("POST", "consent", {"decision": "accept", "account": "bob"})
        query = dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(self.call(
            "GET", page, auth=False).headers["Location"]).query))
        tokens = self.token(grant_type="authorization_code", code=query["code"], redirect_uri=REDIRECT).json
        me = self.call("GET", "/ex/jira/%s/rest/api/2/myself" % self.sites[0], auth="Bearer " + tokens["access_token"])
        self.assertEqual(me.json["accountId"], self.users["bob"]["accountId"])
        self.control("POST", "consent", {})
        self.assertEqual(self.call("GET", page, auth=False).status, 200)
        for bad in ({"decision": "maybe"}, {"decision": "accept", "account": "nobody"}):
            self.assertEqual(self.call("POST", "/_emulator/consent", bad, auth=False).status, 400)

    def test_code_exchange_checks_client_redirect_and_reuse(self):
        _, (_, query) = self.authorize()
        self.assertEqual(self.token(grant_type="authorization_code", code=query["code"],
                                    redirect_uri="https://localhost:1338").status, 403)
        wrong_secret = self.token(grant_type="authorization_code", code=query["code"], redirect_uri=REDIRECT,
                                  client_secret="nope")
        self.assertEqual((wrong_secret.status, wrong_secret.json["error"]), (401, "access_denied"))
        self.assertIn("WWW-Authenticate", wrong_secret.headers)
        granted = self.token(grant_type="authorization_code", code=query["code"], redirect_uri=REDIRECT)
        self.assertEqual(granted.status, 200, granted.raw)
        tokens = granted.json
        self.assertEqual((tokens["token_type"], tokens["expires_in"], tokens["scope"]), ("Bearer", 3600, SCOPE))
        self.assertTrue(tokens["refresh_token"])
        again = self.token(grant_type="authorization_code", code=query["code"], redirect_uri=REDIRECT)
        self.assertEqual((again.status, again.json["error"]), (403, "invalid_grant"))
        # A code presented twice withdraws what it gave out.
        self.assertEqual(self.refresh(tokens["refresh_token"]).status, 403)

    def test_refresh_rotates_with_ten_minute_leeway_then_revokes_the_family(self):
        first = self.sign_in()
        second = self.refresh(first["refresh_token"]).json
        self.assertNotEqual(second["refresh_token"], first["refresh_token"])
        self.control("POST", "clock", {"advance": 9 * MINUTE})
        within = self.refresh(first["refresh_token"])
        self.assertEqual(within.status, 200, within.raw)
        self.control("POST", "clock", {"advance": 2 * MINUTE})
        late = self.refresh(first["refresh_token"])
        self.assertEqual((late.status, late.json["error"]), (403, "invalid_grant"))
        self.assertEqual(self.refresh(second["refresh_token"]).status, 403)
        resources = self.call("GET", "/oauth/token/accessible-resources", auth="Bearer " + within.json["access_token"])
        self.assertEqual(resources.status, 401)

    def test_accessible_resources_list_the_users_sites(self):
        tokens = self.sign_in()
        sites = self.call("GET", "/oauth/token/accessible-resources", auth="Bearer " + tokens["access_token"]).json
        self.assertEqual([(s["id"], s["name"]) for s in sites], [(self.sites[0], "alpha"), (self.sites[1], "beta")])
        self.assertIn("read:jira-work", sites[0]["scopes"])
        self.assertTrue(sites[0]["avatarUrl"] and sites[0]["url"])
        me = self.call("GET", "/ex/jira/%s/rest/api/2/myself" % sites[1]["id"], auth="Bearer " + tokens["access_token"])
        self.assertEqual(me.json["displayName"], "Ann")
        self.assertEqual(self.token(grant_type="password").status, 400)


if __name__ == "__main__":
    unittest.main()
