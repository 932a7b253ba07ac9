"""The emulator: routes each request to the game network interface, the static files or the control
interface, and keeps the request log."""
import copy
import json
import re
import time

from .api import DROP, GameNetworkApi, redact
from .clock import Clock, format_time
from .control import PREFIX as CONTROL_PREFIX, Control
from .faults import Faults
from .images import flag_png
from .messages import Reply
from .store import Store
from .views import PICTURE_SIZES

FLAG_PATH = re.compile(r"^/client/flags/v1/([A-Z]{2})\.png$")
PICTURE_PATH = re.compile(r"^/pictures/([0-9a-f]{24})(?:/(\d+x\d+))?/?$")
PACKAGE_PATH = re.compile(r"^/packages/([0-9a-f]{24})$")


class Emulator:
    def __init__(self, files_dir):
        self.clock = Clock()
        self.store = Store(self.clock, files_dir)
        self.faults = Faults()
        self.api = GameNetworkApi(self.store, self.faults)
        self.control = Control(self)
        self.request_log = []
        self.listener = None      # the game network listener, which "down" and "up" close and reopen
        self.demo = None          # the demo game's secret, when started with its data

    def reset(self):
        with self.store.lock:
            self.store.clear()
            self.clock.reset()
            self.faults.pending.clear()
            self.request_log.clear()

    def dispatch(self, request):
        """The reply to one request, DROP, or (delay seconds, reply) for a reply held back."""
        if request.path.startswith(CONTROL_PREFIX):
            with self.store.lock:
                return self.control.handle(request)
        started = time.perf_counter()
        entry = {"time": format_time(self.clock.now()), "method": request.method, "path": request.path,
                 "requestBytes": request.size, "status": None, "responseBytes": 0}
        with self.store.lock:
            if request.path.startswith("/api"):
                reply = self.api.handle(request, entry)
                self.request_log.append(entry)
            else:
                reply = self._static(request)
            entry["handlingMs"] = round((time.perf_counter() - started) * 1000, 3)
        return reply

    def log(self, raw=False):
        """The request log; passwords are hidden unless raw entries are asked for."""
        if raw:
            return self.request_log
        entries = []
        for entry in self.request_log:
            shown = dict(entry, request=redact(entry.get("request")))
            data_part = (entry.get("parts") or {}).get("data")
            if entry.get("plain") and data_part and data_part.get("text") is not None:
                shown["parts"] = copy.deepcopy(entry["parts"])
                # The plain request carries the passwords as they are: it is shown as the redacted request.
                request = shown["request"]
                shown["parts"]["data"]["text"] = json.dumps(request, ensure_ascii=False) if request else None
            entries.append(shown)
        return entries

    def _static(self, request):
        if request.method != "GET":
            return Reply(405, "method not allowed")
        flag = FLAG_PATH.match(request.path)
        if flag:
            return Reply(200, flag_png(flag.group(1)), content_type="image/png")
        picture = PICTURE_PATH.match(request.path)
        if picture and picture.group(1) in self.store.pictures and picture.group(2) in (None,) + PICTURE_SIZES:
            content = self.store.read_file(self.store.pictures[picture.group(1)]["file"])
            if content is not None:
                return Reply(200, content, content_type="image/jpeg")
        package = PACKAGE_PATH.match(request.path)
        if package:
            content = self.store.read_file(package.group(1))
            if content is not None:
                return Reply(200, content, content_type="application/octet-stream")
        return Reply(404, "not found")


__all__ = ["DROP", "Emulator"]
