"""The emulator: routes each request to the REST interface, the authorization server, pages or control."""
import re
import secrets
import time
import urllib.parse

from . import demo
from .api import JiraApi
from .clock import Clock
from .control import PREFIX as CONTROL_PREFIX, Control
from .faults import Faults, fault_reply
from .images import square_png
from .messages import Reply
from .oauth import AuthorizationServer, OAuthError
from .pages import ABOUT_TEXT, consent_page, error_page
from .store import Store

DROP = object()  # close the connection without a reply
HANG = object()  # keep the connection open without a reply until the client gives up
ABOUT_PATH = "/about/wexa.html"
DEFAULT_CLIENT_ID = "WexaLocalEmulatorClient000000001"
DEFAULT_CLIENT_SECRET = "wexa-local-emulator-secret_0000000000000000000000000000000000001"


class Emulator:
    def __init__(self, mode, demo_password=None, client_id=DEFAULT_CLIENT_ID, client_secret=DEFAULT_CLIENT_SECRET):
        self.clock = Clock()
        self.store = Store(mode, self.clock)
        self.oauth = AuthorizationServer(self.store, self.clock)
        self.oauth.add_client(client_id, client_secret)
        self.api = JiraApi(self.store, self.oauth)
        self.faults = Faults()
        self.control = Control(self)
        self.request_log = []
        self.demo_password = demo_password
        self.demo_user = None
        # The decision the consent page takes by itself ({"account", "decision"}), as a browser that signed in and
        # consented before; None: the page is shown.
        self.consent = None

    def reset(self, demo=False):
        with self.store.lock:
            self.store.clear()
            self.oauth.reset()
            self.clock.reset()
            self.faults.clear()
            self.request_log.clear()
            self.demo_user = None
            self.consent = None
            if demo:
                self.seed_demo()

    def seed_demo(self):
        if self.demo_password is None:
            self.demo_password = secrets.token_urlsafe(9)
        self.demo_user = demo.seed(self.store, self.demo_password, self.store.mode == "cloud")

    def dispatch(self, request):
        """The reply to one request, a held reply, DROP or HANG."""
        if request.path.startswith(CONTROL_PREFIX):
            with self.store.lock:
                return self.control.handle(request)
        with self.store.lock:
            # The server adds the reply's size on the wire (status line, headers, body) once it is known.
            request.log_entry = {
                "method": request.method, "path": request.path, "query": request.query, "params": request.params,
                "headers": request.headers, "body": request.body.decode("utf-8", "replace"),
                "requestBytes": request.size, "responseBytes": 0, "status": None}
            self.request_log.append(request.log_entry)
            api_path = re.sub(r"^/ex/jira/[^/]+", "", request.path)
            now = self.clock.now_ms()
            fault = self.faults.take(request.method, request.path, now) or (
                self.faults.take(request.method, api_path, now) if api_path != request.path else None)
        handled = None
        if fault is not None and fault["fault"] == "hold":
            with self.store.lock:
                # With a status the held reply is that error, and the request is not carried out.
                held = fault_reply(fault, api_path != request.path) if "status" in fault else self._route(request)
                return self.faults.hold(held)
        if fault is not None and fault.get("afterHandling"):
            # The request is carried out; the fault then meets its reply (a save whose outcome the client never learns).
            with self.store.lock:
                handled = self._route(request)
        if fault is not None:
            if fault["fault"] == "drop":
                return DROP
            if fault["fault"] == "hang":
                return HANG
            if fault["fault"] == "latency":
                time.sleep(int(fault.get("delayMs", 1000)) / 1000)
            else:
                return fault_reply(fault, api_path != request.path)
        if handled is not None:
            return handled
        with self.store.lock:
            return self._route(request)

    def _route(self, request):
        path = request.path
        if path.startswith("/rest/api/") or path.startswith("/ex/jira/"):
            return self.api.handle(request)
        if self.store.mode == "cloud":
            if path == "/authorize":
                return self._authorize(request)
            if path == "/oauth/token" and request.method == "POST":
                return self._token(request)
            if path == "/oauth/token/accessible-resources" and request.method == "GET":
                return self._accessible_resources(request)
        if request.method == "GET" and path == ABOUT_PATH:
            return Reply(200, ABOUT_TEXT, content_type="text/html;charset=UTF-8")
        image = re.search(r"/(avatar|images/icons)/(.+)$", path)
        if request.method == "GET" and image:
            return Reply(200, square_png(request.params.get("s") or 48, image.group(2)), content_type="image/png")
        return Reply(404, error_page("Not found: %s" % path), content_type="text/html;charset=UTF-8")

    def _authorize(self, request):
        html = "text/html;charset=UTF-8"
        if request.method == "GET":
            params = request.params
        elif request.method == "POST":
            params = {k: v[-1] for k, v in urllib.parse.parse_qs(request.body.decode("utf-8", "replace"),
                                                                  keep_blank_values=True).items()}
        else:
            return Reply(405, error_page("Method not allowed"), content_type=html)
        problem = self.oauth.check_authorization(params)
        if problem:
            return Reply(400, error_page(problem), content_type=html)
        if request.method == "GET" and self.consent is None:
            return Reply(200, consent_page(params, list(self.store.users.values())), content_type=html)
        decided = dict(params, **(self.consent or {})) if request.method == "GET" else params
        account = decided.get("account") or (self.demo_user or {}).get("accountId", "")
        location = self.oauth.decide(params, account, decided.get("decision") == "accept")
        return Reply(302, b"", {"Location": location})

    def _token(self, request):
        no_store = {"Cache-Control": "no-store", "Pragma": "no-cache"}
        try:
            if "application/x-www-form-urlencoded" in (request.header("Content-Type") or ""):
                body = {k: v[-1] for k, v in urllib.parse.parse_qs(request.body.decode("utf-8")).items()}
            else:
                body = request.json()
            if not isinstance(body, dict):
                raise ValueError("not an object")
        except (ValueError, UnicodeDecodeError):
            return Reply(400, {"error": "invalid_request", "error_description": "The body is not valid JSON."},
                         no_store)
        try:
            return Reply(200, self.oauth.token(body), no_store)
        except OAuthError as error:
            headers = dict(no_store)
            if error.status == 401:
                headers["WWW-Authenticate"] = 'Basic realm="oauth"'
            return Reply(error.status, error.body, headers)

    def _accessible_resources(self, request):
        auth = request.header("Authorization") or ""
        grant = self.oauth.bearer(auth[7:]) if auth.startswith("Bearer ") else None
        if grant is None:
            return Reply(401, {"code": 401, "message": "Unauthorized"},
                         {"WWW-Authenticate": 'Bearer realm="jira", error="invalid_token"'})
        user = self.store.users[grant["account"]]
        scopes = [s for s in grant["scope"] if s != "offline_access"]
        # Every site is at the emulator's address; the site's name, as the address's user part (never sent), keeps
        # the addresses apart. Calls through the API gateway name the site by its id.
        root = urllib.parse.urlsplit(request.root)
        return Reply(200, [{"id": s["id"], "url": "%s://%s@%s" % (root.scheme, s["name"], root.netloc),
                            "name": s["name"], "scopes": [x for x in scopes if x in s["scopes"]],
                            "avatarUrl": "%s/avatar/site/%s?s=48" % (request.root, s["name"])}
                           for s in self.store.sites if s["id"] in user["sites"]])

