"""The emulator's clock: real time until a test sets it; a set clock stands still and moves only when advanced."""
import datetime
import threading
import time


class Clock:
    def __init__(self):
        self._offset = 0.0
        self._frozen = None
        self._lock = threading.Lock()

    def now(self):
        """Seconds since the epoch."""
        with self._lock:
            return self._frozen if self._frozen is not None else time.time() + self._offset

    def set(self, seconds):
        with self._lock:
            self._frozen = float(seconds)

    def advance(self, seconds):
        with self._lock:
            if self._frozen is not None:
                self._frozen += seconds
            else:
                self._offset += seconds

    def reset(self):
        with self._lock:
            self._offset, self._frozen = 0.0, None


def format_time(seconds):
    """The server's time text, UTC to the second: "2013-06-21T23:12:36Z"."""
    return datetime.datetime.fromtimestamp(int(seconds), tz=datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def parse_time(value):
    """Seconds since the epoch of a number or of ISO 8601 text ("Z" or an offset; no zone means UTC)."""
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        return float(value)
    moment = datetime.datetime.fromisoformat(str(value).replace("Z", "+00:00"))
    if moment.tzinfo is None:
        moment = moment.replace(tzinfo=datetime.timezone.utc)
    return moment.timestamp()
