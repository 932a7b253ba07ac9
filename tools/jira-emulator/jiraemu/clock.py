"""The emulator's clock, which tests may set or advance, and Jira's date formats."""
import datetime
import re
import zoneinfo

from emulatorcommon import Clock  # noqa: F401 - the emulator's clock, shared with the other emulators


_STARTED_RE = re.compile(r"^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})\.(\d{3})([+-])(\d{2})(\d{2})$")


def _zone(name):
    try:
        return zoneinfo.ZoneInfo(name or "UTC")
    except (zoneinfo.ZoneInfoNotFoundError, ValueError):
        return datetime.timezone.utc


def format_jira_date(ms, zone_name="UTC"):
    """"yyyy-MM-ddTHH:mm:ss.SSS+hhmm" in the given time zone, as Jira writes dates."""
    moment = datetime.datetime.fromtimestamp(ms / 1000, tz=_zone(zone_name))
    text = moment.strftime("%Y-%m-%dT%H:%M:%S")
    return "%s.%03d%s" % (text, ms % 1000, moment.strftime("%z"))


def parse_jira_date(text):
    """Milliseconds since the epoch of Jira's strict date-time form, or None when it is not that form."""
    match = _STARTED_RE.match(text) if isinstance(text, str) else None
    if not match:
        return None
    y, mo, d, h, mi, s, milli, sign, oh, om = match.groups()
    try:
        offset = datetime.timedelta(hours=int(oh), minutes=int(om))
        zone = datetime.timezone(offset if sign == "+" else -offset)
        moment = datetime.datetime(int(y), int(mo), int(d), int(h), int(mi), int(s), tzinfo=zone)
    except ValueError:
        return None
    return int(moment.timestamp()) * 1000 + int(milli)


def parse_iso_ms(value):
    """A number of milliseconds, or ISO 8601 text (a trailing "Z" allowed), as milliseconds."""
    if isinstance(value, (int, float)):
        return int(value)
    parsed = parse_jira_date(value)
    if parsed is not None:
        return parsed
    moment = datetime.datetime.fromisoformat(str(value).replace("Z", "+00:00"))
    if moment.tzinfo is None:
        moment = moment.replace(tzinfo=datetime.timezone.utc)
    return int(moment.timestamp() * 1000)


def format_duration(seconds):
    """Jira's duration text in hours and minutes: "3h 20m", "45m", "8h"."""
    minutes = int(seconds) // 60
    hours, minutes = divmod(minutes, 60)
    parts = []
    if hours:
        parts.append("%dh" % hours)
    if minutes or not hours:
        parts.append("%dm" % minutes)
    return " ".join(parts)


_DURATION_UNITS = {"w": 5 * 8 * 3600, "d": 8 * 3600, "h": 3600, "m": 60}


def parse_duration(text):
    """Seconds of a duration text such as "1d 2h 30m" (Jira's 8-hour days, 5-day weeks), or None."""
    parts = str(text).split()
    if not parts:
        return None
    total = 0
    for part in parts:
        match = re.fullmatch(r"(\d+(?:\.\d+)?)([wdhm])", part)
        if not match:
            return None
        total += float(match.group(1)) * _DURATION_UNITS[match.group(2)]
    return int(total)
