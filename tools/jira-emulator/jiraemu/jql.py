"""A JQL parser and evaluator covering the clauses the time tracker and its built-in filters use.

Errors carry Jira's own texts, so a client sees the same 400 replies as from Jira.
"""
import datetime
import re

from .clock import _zone
from .store import ISSUE_TYPES, PRIORITIES, RESOLUTIONS, STATUS_CATEGORIES, STATUSES


class JqlError(ValueError):
    pass


_OPERATORS = ("!=", ">=", "<=", "!~", "=", ">", "<", "~")
_WORD_STOP = set(" \t\r\n()\"',=!<>~")


def _tokens(text):
    tokens, i = [], 0
    while i < len(text):
        ch = text[i]
        if ch.isspace():
            i += 1
        elif ch in "\"'":
            j, chars = i + 1, []
            while j < len(text) and text[j] != ch:
                if text[j] == "\\" and j + 1 < len(text):
                    j += 1
                chars.append(text[j])
                j += 1
            if j >= len(text):
                raise JqlError("Error in the JQL Query: The quoted string '%s' has not been completed. "
                               "(line 1, character %d)" % (text[i + 1:], i + 1))
            tokens.append(("str", "".join(chars), i + 1))
            i = j + 1
        elif ch in "(),":
            tokens.append((ch, ch, i + 1))
            i += 1
        else:
            op = next((o for o in _OPERATORS if text.startswith(o, i)), None)
            if op:
                tokens.append(("op", op, i + 1))
                i += len(op)
                continue
            j = i
            while j < len(text) and text[j] not in _WORD_STOP:
                j += 1
            tokens.append(("word", text[i:j], i + 1))
            i = j
    return tokens


def _is(token, *words):
    return token is not None and token[0] == "word" and token[1].upper() in words


class _Parser:
    def __init__(self, text):
        self.tokens = _tokens(text)
        self.pos = 0

    def peek(self, ahead=0):
        index = self.pos + ahead
        return self.tokens[index] if index < len(self.tokens) else None

    def take(self):
        token = self.peek()
        self.pos += 1
        return token

    @staticmethod
    def fail(expecting, token):
        if token is None:
            raise JqlError("Error in the JQL Query: Expecting %s but reached the end of the query." % expecting)
        raise JqlError("Error in the JQL Query: Expecting %s but got '%s'. (line 1, character %d)"
                       % (expecting, token[1], token[2]))

    def parse(self):
        where = None
        if self.peek() is not None and not (_is(self.peek(), "ORDER") and _is(self.peek(1), "BY")):
            where = self.or_expr()
        order = []
        if _is(self.peek(), "ORDER"):
            self.take()
            if not _is(self.peek(), "BY"):
                self.fail("'BY'", self.peek())
            self.take()
            while True:
                field = self.take()
                if field is None or field[0] not in ("word", "str"):
                    self.fail("a field name", field)
                direction = None
                if _is(self.peek(), "ASC", "DESC"):
                    direction = self.take()[1].upper()
                order.append((field[1], direction))
                if self.peek() is None or self.peek()[0] != ",":
                    break
                self.take()
        if self.peek() is not None:
            self.fail("either 'OR' or 'AND'", self.peek())
        return where, order

    def or_expr(self):
        parts = [self.and_expr()]
        while _is(self.peek(), "OR"):
            self.take()
            parts.append(self.and_expr())
        return ("or", parts) if len(parts) > 1 else parts[0]

    def and_expr(self):
        parts = [self.not_expr()]
        while _is(self.peek(), "AND"):
            self.take()
            parts.append(self.not_expr())
        return ("and", parts) if len(parts) > 1 else parts[0]

    def not_expr(self):
        token = self.peek()
        if _is(token, "NOT"):
            self.take()
            return ("not", self.not_expr())
        if token is not None and token[0] == "(":
            self.take()
            inner = self.or_expr()
            if self.peek() is None or self.peek()[0] != ")":
                self.fail("')'", self.peek())
            self.take()
            return inner
        return self.clause()

    def clause(self):
        field = self.take()
        if field is None or field[0] not in ("word", "str"):
            self.fail("a field name", field)
        token = self.take()
        if token is not None and token[0] == "op":
            op = token[1]
        elif _is(token, "IN"):
            op = "in"
        elif _is(token, "IS"):
            op = "is"
            if _is(self.peek(), "NOT"):
                self.take()
                op = "is not"
        elif _is(token, "NOT") and _is(self.peek(), "IN"):
            self.take()
            op = "not in"
        else:
            self.fail("operator", token)
            op = None
        return ("clause", field[1], field[2], op, self.operand())

    def operand(self):
        token = self.take()
        if token is not None and token[0] == "(":
            items = [self.operand()]
            while self.peek() is not None and self.peek()[0] == ",":
                self.take()
                items.append(self.operand())
            if self.peek() is None or self.peek()[0] != ")":
                self.fail("')'", self.peek())
            self.take()
            return ("list", items)
        if token is not None and token[0] == "word" and self.peek() is not None and self.peek()[0] == "(":
            self.take()
            args = []
            while self.peek() is not None and self.peek()[0] != ")":
                arg = self.take()
                if arg[0] not in ("word", "str"):
                    self.fail("')'", arg)
                args.append(arg[1])
                if self.peek() is not None and self.peek()[0] == ",":
                    self.take()
            if self.peek() is None:
                self.fail("')'", None)
            self.take()
            return ("func", token[1], args)
        if token is not None and token[0] in ("word", "str"):
            if token[0] == "word" and token[1].upper() in ("EMPTY", "NULL"):
                return ("empty",)
            return ("value", token[1], token[0] == "str")
        if token is None:
            raise JqlError("Error in the JQL Query: Expecting either a value, list or function "
                           "but reached the end of the query.")
        raise JqlError("Error in the JQL Query: Expecting either a value, list or function but got '%s'. "
                       "You must surround '%s' in quotation marks to use it as a value. (line 1, character %d)"
                       % (token[1], token[1], token[2]))


# field name -> (kind, canonical name)
_FIELDS = {
    "id": ("number", "id"), "key": ("key", "key"), "issuekey": ("key", "key"), "issue": ("key", "key"),
    "assignee": ("user", "assignee"), "reporter": ("user", "reporter"),
    "status": ("enum", "status"), "statuscategory": ("enum", "statusCategory"),
    "resolution": ("enum", "resolution"), "issuetype": ("enum", "issuetype"), "type": ("enum", "issuetype"),
    "priority": ("enum", "priority"), "project": ("enum", "project"),
    "created": ("date", "created"), "createddate": ("date", "created"), "updated": ("date", "updated"),
    "updateddate": ("date", "updated"), "resolutiondate": ("date", "resolutiondate"),
    "resolved": ("date", "resolutiondate"), "lastviewed": ("date", "lastViewed"),
    "summary": ("text", "summary"), "description": ("text", "description"), "text": ("text", "text"),
}
_ORDERED = ("number", "key", "date")
_SUPPORTED_FUNCTIONS = {"currentuser", "issuehistory", "now", "startofday", "endofday"}


class Query:
    """A parsed query bound to a store, a site, the asking user and the current time."""

    def __init__(self, text, store, site, user, now_ms):
        self.store, self.site, self.user, self.now = store, site, user, now_ms
        self.where, order = _Parser(text or "").parse()
        self.order = [self._sort_field(name, direction) for name, direction in order]
        if self.where is not None:
            self.predicate = self._compile(self.where)

    @property
    def bounded(self):
        return self.where is not None

    def run(self, issues):
        found = [i for i in issues if self.where is None or self.predicate(i)]
        keys = self.order or [(self._value_getter("key", "key"), True)]
        for getter, descending in reversed(keys):
            present = [i for i in found if getter(i) is not None]
            missing = [i for i in found if getter(i) is None]
            present.sort(key=getter, reverse=descending)
            found = present + missing
        return found

    # --- compilation -------------------------------------------------------------------------

    def _field(self, name):
        spec = _FIELDS.get(name.lower())
        if spec is None:
            raise JqlError("Field '%s' does not exist or you do not have permission to view it." % name)
        return spec

    def _sort_field(self, name, direction):
        kind, canonical = self._field(name)
        if canonical == "priority":
            return (lambda i: -PRIORITIES.index(i["priority"])), direction == "DESC"
        return self._value_getter(kind, canonical), direction == "DESC"

    def _compile(self, node):
        if node[0] == "and":
            parts = [self._compile(p) for p in node[1]]
            return lambda issue: all(p(issue) for p in parts)
        if node[0] == "or":
            parts = [self._compile(p) for p in node[1]]
            return lambda issue: any(p(issue) for p in parts)
        if node[0] == "not":
            inner = self._compile(node[1])
            return lambda issue: not inner(issue)
        _, name, _, op, operand = node
        kind, canonical = self._field(name)
        if kind == "text":
            if op not in ("~", "!~", "is", "is not"):
                raise JqlError("The operator '%s' is not supported by the '%s' field." % (op.upper(), name))
        elif op in ("~", "!~") or (op in (">", "<", ">=", "<=") and kind not in _ORDERED):
            raise JqlError("The operator '%s' is not supported by the '%s' field." % (op.upper(), name))
        getter = self._value_getter(kind, canonical)
        if op in ("is", "is not"):
            if operand[0] != "empty":
                raise JqlError("The operator '%s' only supports the value 'EMPTY'." % op.upper())
            return (lambda i: getter(i) is None) if op == "is" else (lambda i: getter(i) is not None)
        if op in ("in", "not in") and operand[0] not in ("list", "func"):
            raise JqlError("Operator '%s' does not support the single value '%s'. Use '=' instead."
                           % (op.upper(), operand[1] if len(operand) > 1 else ""))
        values = self._values(kind, canonical, name, operand)
        if kind == "text":
            words = [w.strip("*").lower() for v in values for w in v.split() if w.strip("*")]
            matches = lambda i: getter(i) is not None and all(w in getter(i) for w in words)
            return matches if op == "~" else (lambda i: not matches(i))
        if op in ("=", "in"):
            return lambda i: getter(i) in values
        if op in ("!=", "not in"):
            return lambda i: getter(i) is not None and getter(i) not in values
        if len(values) != 1 or values[0] is None:
            raise JqlError("The operator '%s' does not support the value 'EMPTY'." % op)
        bound = values[0]
        compare = {">": lambda a: a > bound, "<": lambda a: a < bound,
                   ">=": lambda a: a >= bound, "<=": lambda a: a <= bound}[op]
        return lambda i: getter(i) is not None and compare(getter(i))

    def _value_getter(self, kind, canonical):
        store = self.store
        if canonical == "id":
            return lambda i: int(i["id"])
        if canonical == "key":
            return lambda i: (i["project"], int(i["key"].rsplit("-", 1)[1]))
        if canonical == "statusCategory":
            return lambda i: STATUSES[i["status"]]
        if canonical == "priority":
            return lambda i: i["priority"]
        if canonical == "lastViewed":
            viewed = store.history.get(self.user["accountId"], {}) if self.user else {}
            return lambda i: viewed.get(i["id"])
        if canonical == "text":
            return lambda i: ("%s %s %s" % (i["key"], i["summary"], i["description"] or "")).lower()
        if kind == "text":
            return lambda i: (i[canonical] or "").lower() or None
        return lambda i: i[canonical]

    def _values(self, kind, canonical, name, operand):
        if operand[0] == "list":
            return [v for item in operand[1] for v in self._values(kind, canonical, name, item)]
        if operand[0] == "empty":
            return [None]
        if operand[0] == "func":
            return self._function(kind, canonical, name, operand[1])
        return [self._value(kind, canonical, name, operand[1])]

    def _function(self, kind, canonical, name, function):
        lowered = function.lower()
        if lowered not in _SUPPORTED_FUNCTIONS:
            raise JqlError("Unable to find JQL function '%s()'." % function)
        if lowered == "currentuser" and kind == "user":
            return [self.user["accountId"] if self.user else None]
        if lowered == "issuehistory" and kind == "key":
            viewed = self.store.history.get(self.user["accountId"], {}) if self.user else {}
            return [self._value_getter("key", "key")(self.store.issues[i]) for i in viewed
                    if self.store.issues[i]["site"] == self.site]
        if lowered in ("now", "startofday", "endofday") and kind == "date":
            if lowered == "now":
                return [self.now]
            zone = _zone(self.user["timeZone"] if self.user else "UTC")
            day = datetime.datetime.fromtimestamp(self.now / 1000, tz=zone).replace(hour=0, minute=0, second=0,
                                                                                    microsecond=0)
            if lowered == "endofday":
                day += datetime.timedelta(days=1)
            return [int(day.timestamp() * 1000) - (1 if lowered == "endofday" else 0)]
        raise JqlError("Function '%s' cannot be used with the field '%s'." % (function, name))

    def _value(self, kind, canonical, name, text):
        missing = JqlError("The value '%s' does not exist for the field '%s'." % (text, name))
        if kind == "number":
            if not re.fullmatch(r"\d+", text):
                raise missing
            return int(text)
        if kind == "key":
            if re.fullmatch(r"\d+", text):
                issue = self.store.issues.get(text)
                return self._value_getter("key", "key")(issue) if issue else None
            match = re.fullmatch(r"([A-Za-z][A-Za-z0-9_]*)-(\d+)", text)
            if not match or match.group(1).upper() not in self.store.projects:
                raise missing
            if self.store.find_issue(text.upper(), self.site) is None:
                raise JqlError("An issue with key '%s' does not exist for field '%s'." % (text, name))
            return (match.group(1).upper(), int(match.group(2)))
        if kind == "user":
            user = self.store.find_user(text)
            if user is None:
                raise missing
            return user["accountId"]
        if kind == "date":
            return self._date(text, name)
        if kind == "text":
            return text
        return self._enum(canonical, text, missing)

    def _enum(self, canonical, text, missing):
        lowered = text.lower()
        if canonical == "statusCategory":
            for key, category in STATUS_CATEGORIES.items():
                if lowered in (key, category["name"].lower(), str(category["id"])):
                    return key
            raise missing
        if canonical == "resolution" and lowered == "unresolved":
            return None
        names = {"status": STATUSES, "resolution": RESOLUTIONS, "issuetype": ISSUE_TYPES,
                 "priority": PRIORITIES}.get(canonical)
        if canonical == "project":
            for project in self.store.projects.values():
                if project["site"] == self.site and lowered in (project["key"].lower(), project["name"].lower(),
                                                                 project["id"]):
                    return project["key"]
            raise missing
        match = next((n for n in names if n.lower() == lowered), None)
        if match is None:
            raise missing
        return match

    def _date(self, text, name):
        relative = re.fullmatch(r"([-+]?)((?:\d+[wdhm]\s*)+)", text.strip())
        if relative:
            units = {"w": 7 * 86400000, "d": 86400000, "h": 3600000, "m": 60000}
            span = sum(int(n) * units[u] for n, u in re.findall(r"(\d+)([wdhm])", relative.group(2)))
            return self.now - span if relative.group(1) == "-" else self.now + span
        absolute = re.fullmatch(r"(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?:\s+(\d{1,2}):(\d{2}))?", text.strip())
        if absolute:
            y, mo, d, h, mi = absolute.groups()
            zone = _zone(self.user["timeZone"] if self.user else "UTC")
            try:
                moment = datetime.datetime(int(y), int(mo), int(d), int(h or 0), int(mi or 0), tzinfo=zone)
            except ValueError:
                moment = None
            if moment is not None:
                return int(moment.timestamp() * 1000)
        raise JqlError("Date value '%s' for field '%s' is invalid. Valid formats include: 'yyyy/MM/dd HH:mm', "
                       "'yyyy-MM-dd HH:mm', 'yyyy/MM/dd', 'yyyy-MM-dd', or a period format e.g. '-5d', '4w 2d'."
                       % (text, name))
