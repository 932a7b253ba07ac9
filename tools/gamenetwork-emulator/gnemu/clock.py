"""The emulator's clock in seconds and the server's time texts."""
import datetime

import emulatorcommon


class Clock(emulatorcommon.Clock):
    def now(self):
        """Seconds since the epoch."""
        return self.now_ms() / 1000.0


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
