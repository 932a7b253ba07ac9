"""The Jira Cloud authorization server: authorization codes, access tokens and rotating refresh tokens."""
import secrets
import urllib.parse

ACCESS_TOKEN_SECONDS = 3600
CODE_SECONDS = 600
REUSE_LEEWAY_MS = 10 * 60 * 1000           # a retired refresh token still works this long
REFRESH_INACTIVITY_MS = 90 * 86400 * 1000  # a refresh token unused this long expires
KNOWN_SCOPES = {"offline_access", "read:jira-user", "read:jira-work", "write:jira-work", "manage:jira-project",
                "manage:jira-configuration", "read:me"}


def same_redirect(a, b):
    """Redirect addresses compared exactly, except that an empty path equals "/" (the same resource)."""
    def normal(uri):
        parts = urllib.parse.urlsplit(uri)
        return parts._replace(scheme=parts.scheme.lower(), netloc=parts.netloc.lower(), path=parts.path or "/")
    return normal(a) == normal(b)


class OAuthError(Exception):
    def __init__(self, status, error, description):
        super().__init__(description)
        self.status, self.body = status, {"error": error, "error_description": description}


class AuthorizationServer:
    def __init__(self, store, clock):
        self.store, self.clock = store, clock
        self.clients = {}
        self.reset()

    def reset(self):
        self.codes, self.access, self.refresh, self.revoked_families = {}, {}, {}, set()

    def add_client(self, client_id, secret):
        self.clients[client_id] = secret

    # --- authorization page -------------------------------------------------------------------

    def check_authorization(self, params):
        """The problem that forbids redirecting back at all, or None."""
        if params.get("client_id") not in self.clients:
            return "The client_id is not known."
        redirect = params.get("redirect_uri", "")
        if urllib.parse.urlsplit(redirect).scheme not in ("http", "https"):
            return "The redirect_uri is missing or not an absolute http or https address."
        return None

    def decide(self, params, account_id, accepted):
        """The address to redirect the browser to: with a code, or with an error."""
        reply = {}
        scopes = params.get("scope", "").split()
        if not accepted:
            reply = {"error": "access_denied", "error_description": "User did not authorize the request"}
        elif params.get("response_type") != "code":
            reply = {"error": "unsupported_response_type", "error_description": "response_type must be code"}
        elif not scopes or not set(scopes) <= KNOWN_SCOPES:
            reply = {"error": "invalid_scope", "error_description": "The requested scope is invalid"}
        elif account_id not in self.store.users:
            reply = {"error": "access_denied", "error_description": "Unknown user"}
        else:
            code = secrets.token_urlsafe(24)
            self.codes[code] = {"client_id": params["client_id"], "redirect_uri": params["redirect_uri"],
                                "account": account_id, "scope": scopes, "used": False, "family": None,
                                "expires": self.clock.now_ms() + CODE_SECONDS * 1000}
            reply = {"code": code}
        if "state" in params:
            reply["state"] = params["state"]
        redirect = params["redirect_uri"]
        return redirect + ("&" if "?" in redirect else "?") + urllib.parse.urlencode(reply)

    # --- token endpoint ----------------------------------------------------------------------

    def token(self, body):
        grant = body.get("grant_type")
        if grant not in ("authorization_code", "refresh_token"):
            raise OAuthError(400, "unsupported_grant_type", "Unsupported grant type: %s" % grant)
        client = body.get("client_id")
        if client not in self.clients or not secrets.compare_digest(str(body.get("client_secret", "")),
                                                                   self.clients[client]):
            raise OAuthError(401, "access_denied", "Unauthorized")
        if grant == "authorization_code":
            return self._exchange(body, client)
        return self._refresh(body, client)

    def _exchange(self, body, client):
        for name in ("code", "redirect_uri"):
            if not body.get(name):
                raise OAuthError(400, "invalid_request", "Missing parameter: %s" % name)
        grant = self.codes.get(body["code"])
        if grant is None or grant["client_id"] != client or grant["expires"] < self.clock.now_ms():
            raise OAuthError(403, "invalid_grant", "Invalid authorization code")
        if grant["used"]:
            # A code presented twice may have been stolen: what it gave out is withdrawn.
            self._revoke(grant["family"])
            raise OAuthError(403, "invalid_grant", "Invalid authorization code")
        if not same_redirect(body["redirect_uri"], grant["redirect_uri"]):
            raise OAuthError(403, "invalid_grant", "redirect_uri does not match the one of the authorization")
        grant["used"] = True
        grant["family"] = secrets.token_hex(8)
        return self._issue(grant["account"], grant["scope"], client, grant["family"])

    def _refresh(self, body, client):
        token = self.refresh.get(str(body.get("refresh_token", "")))
        now = self.clock.now_ms()
        invalid = OAuthError(403, "invalid_grant", "Unknown or invalid refresh token.")
        if token is None or token["client_id"] != client or token["family"] in self.revoked_families:
            raise invalid
        if token["retired"] is not None and now - token["retired"] > REUSE_LEEWAY_MS:
            self._revoke(token["family"])
            raise invalid
        if now - token["last_used"] > REFRESH_INACTIVITY_MS:
            raise invalid
        if token["retired"] is None:
            token["retired"] = now
        return self._issue(token["account"], token["scope"], client, token["family"])

    def _revoke(self, family):
        if family is not None:
            self.revoked_families.add(family)

    def _issue(self, account_id, scopes, client, family):
        now = self.clock.now_ms()
        access = secrets.token_urlsafe(32)
        self.access[access] = {"account": account_id, "scope": scopes, "family": family,
                               "expires": now + ACCESS_TOKEN_SECONDS * 1000}
        reply = {"access_token": access, "expires_in": ACCESS_TOKEN_SECONDS, "token_type": "Bearer",
                 "scope": " ".join(scopes)}
        if "offline_access" in scopes:
            refresh = secrets.token_urlsafe(32)
            self.refresh[refresh] = {"account": account_id, "scope": scopes, "family": family, "client_id": client,
                                     "retired": None, "last_used": now}
            reply["refresh_token"] = refresh
        return reply

    def mint(self, account_id, scopes, client=None):
        """Tokens for a test that skips the authorization page."""
        return self._issue(account_id, scopes, client or next(iter(self.clients), None), secrets.token_hex(8))

    # --- bearer checks -----------------------------------------------------------------------

    def bearer(self, token):
        """The grant behind an access token, or None when it is unknown, expired or revoked."""
        grant = self.access.get(token)
        if grant is None or grant["family"] in self.revoked_families or grant["expires"] <= self.clock.now_ms():
            return None
        return grant
