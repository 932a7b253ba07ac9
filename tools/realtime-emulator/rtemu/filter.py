"""The lobby filter of random joins: a strict evaluator of comparisons of the room properties C0 to C9 with
numbers and quoted strings, joined by AND and OR, with parentheses. Anything outside this grammar is refused,
so filter text can only filter.

    expression := conjunction ("OR" conjunction)*
    conjunction := primary ("AND" primary)*
    primary := "(" expression ")" | operand comparison operand
    operand := C0 ... C9 | number | 'text' | "text"
    comparison := = | <> | < | <= | > | >=

As in SQL, a quote inside a text is written twice ('it''s'), and numbers may have an exponent (1e+21).
"""
import re


class FilterError(ValueError):
    pass


_TOKEN = re.compile(r"""\s*(?:
    (?P<number>-?\d+(?:\.\d+)?(?:[eE][+-]?\d+)?)
  | (?P<text>'(?:[^']|'')*'|"(?:[^"]|"")*")
  | (?P<word>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<operator><>|<=|>=|=|<|>)
  | (?P<paren>[()])
)""", re.VERBOSE)

_COLUMN = re.compile(r"C[0-9]")
_COMPARE = {
    "=": lambda a, b: a == b, "<>": lambda a, b: a != b, "<": lambda a, b: a < b,
    "<=": lambda a, b: a <= b, ">": lambda a, b: a > b, ">=": lambda a, b: a >= b,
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
            if value.upper() in ("AND", "OR"):
                kind, value = "keyword", value.upper()
            elif _COLUMN.fullmatch(value):
                kind = "column"
            else:
                raise FilterError("unknown name %s" % value)
        tokens.append((kind, value))
        position = match.end()
    return tokens


def parse(text):
    """The filter as a function of a room's properties; FilterError when it is outside the grammar."""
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

    def primary():
        if peek() == ("paren", "("):
            take("paren", "(")
            inner = expression()
            take("paren", ")")
            return inner
        left = operand()
        operator = take("operator")
        right = operand()
        return lambda properties: _compare(left(properties), operator, right(properties))

    def chain(keyword, part, combine):
        parts = [part()]
        while peek() == ("keyword", keyword):
            take("keyword", keyword)
            parts.append(part())
        return parts[0] if len(parts) == 1 else lambda properties: combine(p(properties) for p in parts)

    def conjunction():
        return chain("AND", primary, all)

    def expression():
        return chain("OR", conjunction, any)

    result = expression()
    if position != len(tokens):
        raise FilterError("unexpected %s" % (tokens[position][1],))
    return result


def _kind(value):
    if isinstance(value, bool):
        return None
    if isinstance(value, (int, float)):
        return "number"
    if isinstance(value, str):
        return "text"
    return None


def _compare(left, operator, right):
    """A missing property or values of different kinds never match, like a comparison with NULL."""
    kind = _kind(left)
    if kind is None or kind != _kind(right):
        return False
    return _COMPARE[operator](left, right)
