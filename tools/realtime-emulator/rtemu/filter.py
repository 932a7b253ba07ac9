"""The lobby filter of random joins: a strict evaluator of the SQL conditions the service's lobby accepts on the
room properties C0 to C9. Anything outside this grammar is refused, so filter text can only filter.

    expression := conjunction ("OR" conjunction)*
    conjunction := negation ("AND" negation)*
    negation := "NOT" negation | primary
    primary := "(" expression ")" | operand predicate
    predicate := comparison operand | ["NOT"] "IN" "(" operand ("," operand)* ")"
               | ["NOT"] "BETWEEN" operand "AND" operand | ["NOT"] "LIKE" operand | "IS" ["NOT"] "NULL"
    operand := C0 ... C9 | number | 'text' | "text"
    comparison := = | == | <> | != | < | <= | > | >=

As in SQL, a quote inside a text is written twice ('it''s'), numbers may have an exponent (1e+21), keywords are
written in any case, LIKE matches % (any text) and _ (one character) ignoring the case, and a missing property
is NULL: a condition on it is unknown, and NOT keeps it unknown; only rooms whose filter is true match.
"""
import re


class FilterError(ValueError):
    pass


_TOKEN = re.compile(r"""\s*(?:
    (?P<number>-?\d+(?:\.\d+)?(?:[eE][+-]?\d+)?)
  | (?P<text>'(?:[^']|'')*'|"(?:[^"]|"")*")
  | (?P<word>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<operator><>|<=|>=|==|!=|=|<|>)
  | (?P<paren>[()])
  | (?P<comma>,)
)""", re.VERBOSE)

_COLUMN = re.compile(r"C[0-9]")
_KEYWORDS = ("AND", "OR", "NOT", "IN", "BETWEEN", "LIKE", "IS", "NULL")
_COMPARE = {
    "=": lambda a, b: a == b, "==": lambda a, b: a == b, "<>": lambda a, b: a != b, "!=": lambda a, b: a != b,
    "<": lambda a, b: a < b, "<=": lambda a, b: a <= b, ">": lambda a, b: a > b, ">=": lambda a, b: a >= b,
}


def _tokens(text):
    position, tokens = 0, []
    text = text.rstrip()
    while position < len(text):
        match = _TOKEN.match(text, position)
        if not match:
            raise FilterError("unexpected text at %d" % position)
        kind = match.lastgroup
        value = match.group(kind)
        if kind == "word":
            if value.upper() in _KEYWORDS:
                kind, value = "keyword", value.upper()
            elif _COLUMN.fullmatch(value):
                kind = "column"
            else:
                raise FilterError("unknown name %s" % value)
        tokens.append((kind, value))
        position = match.end()
    return tokens


def parse(text):
    """The filter as a function of a room's properties (true, false or None for unknown); FilterError when it is
    outside the grammar."""
    if not isinstance(text, str) or not text.strip():
        raise FilterError("empty filter")
    tokens = _tokens(text)
    position = 0

    def peek():
        return tokens[position] if position < len(tokens) else (None, None)

    def take(kind, value=None):
        nonlocal position
        token = peek()
        if token[0] != kind or (value is not None and token[1] != value):
            raise FilterError("expected %s" % (value or kind))
        position += 1
        return token[1]

    def skip(kind, value):
        """Takes the token when it is next; whether it was."""
        if peek() != (kind, value):
            return False
        take(kind, value)
        return True

    def operand():
        kind, value = peek()
        if kind == "column":
            take(kind)
            return lambda properties: properties.get(value)
        if kind == "number":
            take(kind)
            number = int(value) if value.lstrip("-").isdigit() else float(value)
            return lambda properties: number
        if kind == "text":
            take(kind)
            quote = value[0]
            text = value[1:-1].replace(quote * 2, quote)
            return lambda properties: text
        raise FilterError("expected a property, number or text")

    def predicate(left):
        if peek()[0] == "operator":
            operator = take("operator")
            right = operand()
            return lambda properties: _compare(left(properties), operator, right(properties))
        if skip("keyword", "IS"):
            negated = skip("keyword", "NOT")
            take("keyword", "NULL")
            return lambda properties: (left(properties) is None) != negated
        negated = skip("keyword", "NOT")
        if skip("keyword", "IN"):
            take("paren", "(")
            choices = [operand()]
            while skip("comma", ","):
                choices.append(operand())
            take("paren", ")")
            test = lambda properties: _any(_compare(left(properties), "=", choice(properties)) for choice in choices)
        elif skip("keyword", "BETWEEN"):
            low = operand()
            take("keyword", "AND")
            high = operand()
            test = lambda properties: _all((_compare(left(properties), ">=", low(properties)),
                                            _compare(left(properties), "<=", high(properties))))
        elif skip("keyword", "LIKE"):
            pattern = operand()
            test = lambda properties: _like(left(properties), pattern(properties))
        else:
            raise FilterError("expected a comparison")
        return (lambda properties: _not(test(properties))) if negated else test

    def primary():
        if skip("paren", "("):
            inner = expression()
            take("paren", ")")
            return inner
        return predicate(operand())

    def negation():
        if skip("keyword", "NOT"):
            inner = negation()
            return lambda properties: _not(inner(properties))
        return primary()

    def chain(keyword, part, combine):
        parts = [part()]
        while skip("keyword", keyword):
            parts.append(part())
        return parts[0] if len(parts) == 1 else lambda properties: combine(p(properties) for p in parts)

    def conjunction():
        return chain("AND", negation, _all)

    def expression():
        return chain("OR", conjunction, _any)

    result = expression()
    if position != len(tokens):
        raise FilterError("unexpected %s" % (tokens[position][1],))
    return result


# Three-valued logic: None is unknown.
def _not(value):
    return None if value is None else not value


def _all(values):
    values = list(values)
    return False if False in values else (None if None in values else True)


def _any(values):
    values = list(values)
    return True if True in values else (None if None in values else False)


def _kind(value):
    if isinstance(value, bool):
        return None
    if isinstance(value, (int, float)):
        return "number"
    if isinstance(value, str):
        return "text"
    return None


def _compare(left, operator, right):
    """Unknown with a missing property; values of different kinds are never equal nor ordered."""
    if left is None or right is None:
        return None
    kind = _kind(left)
    if kind is None or kind != _kind(right):
        return operator in ("<>", "!=")
    return _COMPARE[operator](left, right)


def _like(value, pattern):
    if value is None or pattern is None:
        return None
    if _kind(value) is None or _kind(pattern) is None:
        return False
    expression = "".join(".*" if c == "%" else "." if c == "_" else re.escape(c) for c in str(pattern))
    return re.fullmatch(expression, str(value), re.IGNORECASE | re.DOTALL) is not None
