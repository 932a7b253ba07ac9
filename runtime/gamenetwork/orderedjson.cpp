/*
 * Parses JSON text into an OrderedJson tree that keeps object keys in document order, following
 * the number and nesting rules of the script engine's JSON.parse, and turns such a tree into
 * script values. OrderedJsonReader walks the text once with a cursor, recursing for each array or
 * object and stopping at the first error; that error's message and offset replace the whole
 * result. OrderedJsonScriptBuilder makes the root, then fills containers from a stack of open
 * ones, so it can stop when its time budget runs out and resume later.
 */
#include "runtime/gamenetwork/orderedjson.h"

#include <QJSEngine>

#include <cmath>
#include <limits>

namespace {

// As deep as the script engine's own JSON.parse reads.
constexpr int kNestingLimit = 1024;
// Values read between two looks at whether the read was abandoned.
constexpr int kValuesPerCheck = 4096;

// JSON.parse keeps a number written without point or exponent as an int below this
// size, every other number as a double: C++ code that is handed the value sees the type.
constexpr double kIntegerLimit = 1 << 25;

} // namespace

class OrderedJsonReader
{
public:
    OrderedJsonReader(const QString& text, const std::atomic_bool* abandoned)
        : m_begin(text.constData()), m_at(m_begin), m_end(m_begin + text.size()), m_abandoned(abandoned)
    {
    }

    OrderedJson read()
    {
        OrderedJson value;
        skipSpace();
        // A failed readValue leaves m_error set; trailing text is checked only after a whole value
        // has been read.
        if (readValue(value, 0)) {
            skipSpace();
            if (m_at != m_end)
                fail("text after the value");
        }
        if (!m_error.isEmpty()) {
            // Any error drops the partial tree, and the result is an empty value that carries only
            // the message.
            value = OrderedJson();
            value.m_error = m_error;
        }
        return value;
    }

private:
    bool fail(const char* what)
    {
        // Offsets count UTF-16 units from the start of the text: for `[1,]` the message is "digit
        // expected at offset 3", because `]` is tried as a number.
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 at offset %2").arg(QLatin1String(what)).arg(m_at - m_begin);
        return false;
    }

    void skipSpace()
    {
        while (m_at != m_end && (*m_at == u' ' || *m_at == u'\n' || *m_at == u'\r' || *m_at == u'\t'))
            ++m_at;
    }

    bool readWord(QStringView word)
    {
        if (m_end - m_at < word.size() || QStringView(m_at, word.size()) != word)
            return fail("unexpected character");
        m_at += word.size();
        return true;
    }

    bool readValue(OrderedJson& value, int depth)
    {
        if (m_at == m_end)
            return fail("unexpected end");
        // The abandoned flag is read only once every kValuesPerCheck values; when no flag is
        // given, the counting is skipped.
        if (m_abandoned && ++m_sinceCheck == kValuesPerCheck) {
            m_sinceCheck = 0;
            if (m_abandoned->load(std::memory_order_relaxed))
                return fail("read abandoned");
        }
        // The first character picks the kind, and anything not listed is tried as a number, so a
        // stray letter fails with "digit expected".
        switch (m_at->unicode()) {
        case '{':
            value.m_kind = OrderedJson::Kind::Object;
            return readObject(value, depth + 1);
        case '[':
            value.m_kind = OrderedJson::Kind::Array;
            return readArray(value, depth + 1);
        case '"':
            value.m_kind = OrderedJson::Kind::String;
            return readString(value.m_text);
        case 't':
            value.m_kind = OrderedJson::Kind::True;
            return readWord(u"true");
        case 'f':
            value.m_kind = OrderedJson::Kind::False;
            return readWord(u"false");
        case 'n':
            value.m_kind = OrderedJson::Kind::Null;
            return readWord(u"null");
        default:
            value.m_kind = OrderedJson::Kind::Number;
            return readNumber(value);
        }
    }

    // As the script engine's JSON.parse reads numbers: digits may be missing before or
    // after the point (not both), a number without point or exponent is an integer
    // (so "-0" is 0), and one beyond the range of a double (overflowing, or so small
    // that it would become 0) is an error.
    bool readNumber(OrderedJson& value)
    {
        const QChar* start = m_at;
        if (*m_at == u'-')
            ++m_at;
        const auto skipDigits = [this] {
            const QChar* first = m_at;
            while (m_at != m_end && m_at->unicode() >= '0' && m_at->unicode() <= '9')
                ++m_at;
            return m_at - first;
        };
        qsizetype digits = 0;
        // A leading zero takes no further digits: in `012` the number ends after `0`, and at the
        // top level the `1` then fails as text after the value.
        if (m_at != m_end && *m_at == u'0') {
            ++m_at;
            digits = 1;
        } else {
            digits = skipDigits();
        }
        bool integer = true;
        if (m_at != m_end && *m_at == u'.') {
            ++m_at;
            integer = false;
            digits += skipDigits();
        }
        // Digits on both sides of the point are counted together: `.5` and `5.` pass, while `.`
        // and `-` fail.
        if (digits == 0)
            return fail("digit expected");
        if (m_at != m_end && (*m_at == u'e' || *m_at == u'E')) {
            ++m_at;
            integer = false;
            if (m_at != m_end && (*m_at == u'+' || *m_at == u'-'))
                ++m_at;
            if (skipDigits() == 0)
                return fail("digit expected");
        }
        // Only ASCII digits, signs, points and exponents are left: the Latin-1 form is exact.
        bool inRange = false;
        const double number = QStringView(start, m_at - start).toLatin1().toDouble(&inRange);
        if (!inRange) {
            // For an out-of-range number such as 1e400, the cursor moves back so the error's
            // offset names the number's start.
            m_at = start;
            return fail("number out of range");
        }
        // `-0` is read as an integer and becomes +0; `-0.0` is not an integer and keeps its sign.
        value.m_number = integer && number == 0 ? 0 : number;
        // 33554431 stays an int and 33554432 (1 << 25) becomes a double, as does 1e3, because it
        // has an exponent.
        value.m_integer = integer && std::abs(number) < kIntegerLimit;
        return true;
    }

    bool readHex(char16_t& unit)
    {
        if (m_end - m_at < 4)
            return fail("short escape");
        bool ok = false;
        // Each of the four characters must also be an ASCII hex digit, whatever toUShort accepted;
        // characters above 127 are tested as 0, which isxdigit rejects.
        unit = char16_t(QStringView(m_at, 4).toUShort(&ok, 16));
        for (int i = 0; i < 4; ++i) {
            if (!isxdigit(m_at[i].unicode() < 128 ? m_at[i].unicode() : 0))
                ok = false;
        }
        if (!ok)
            return fail("bad escape");
        m_at += 4;
        return true;
    }

    bool readString(QString& text)
    {
        ++m_at;
        // The run before the first quote, backslash or control character is copied at once; the
        // loop below handles the rest one unit at a time.
        const QChar* runStart = m_at;
        while (m_at != m_end && *m_at != u'"' && *m_at != u'\\' && m_at->unicode() >= 0x20)
            ++m_at;
        text = QString(runStart, m_at - runStart);
        while (m_at != m_end && *m_at != u'"') {
            const char16_t c = m_at->unicode();
            // Raw characters below U+0020, tabs included, must appear escaped inside a string.
            if (c < 0x20)
                return fail("control character in a string");
            ++m_at;
            if (c != u'\\') {
                text.append(QChar(c));
                continue;
            }
            if (m_at == m_end)
                break;
            const char16_t escaped = (m_at++)->unicode();
            char16_t unit = 0;
            switch (escaped) {
            case '"': case '\\': case '/': unit = escaped; break;
            case 'b': unit = u'\b'; break;
            case 'f': unit = u'\f'; break;
            case 'n': unit = u'\n'; break;
            case 'r': unit = u'\r'; break;
            case 't': unit = u'\t'; break;
            case 'u':
                if (!readHex(unit))
                    return false;
                break;
            default:
                // Steps back so the error's offset points at the unknown escape letter.
                --m_at;
                return fail("bad escape");
            }
            text.append(QChar(unit));
        }
        if (m_at == m_end)
            return fail("unterminated string");
        ++m_at;
        return true;
    }

    // From the opening bracket to `close`, reading each member with `readMember`;
    // `depth` counts the open arrays and objects.
    template<typename ReadMember>
    bool readMembers(char16_t close, int depth, ReadMember readMember)
    {
        // Depth 1 is the outermost bracket, so 1024 nested containers are read and the 1025th
        // fails before its contents.
        if (depth > kNestingLimit)
            return fail("nested too deeply");
        ++m_at;
        skipSpace();
        // An empty container closes here; after a ',' no closing bracket is accepted, so a
        // trailing comma fails inside readMember.
        if (m_at != m_end && *m_at == close) {
            ++m_at;
            return true;
        }
        for (;;) {
            if (!readMember())
                return false;
            skipSpace();
            if (m_at == m_end)
                return fail("unexpected end");
            if (*m_at == close) {
                ++m_at;
                return true;
            }
            if (*m_at != u',')
                return fail("',' or closing bracket expected");
            ++m_at;
            skipSpace();
        }
    }

    bool readArray(OrderedJson& array, int depth)
    {
        return readMembers(u']', depth, [&] {
            array.m_values.emplace_back();
            return readValue(array.m_values.back(), depth);
        });
    }

    bool readObject(OrderedJson& object, int depth)
    {
        return readMembers(u'}', depth, [&] {
            if (m_at == m_end || *m_at != u'"')
                return fail("key expected");
            // Duplicate keys are all kept in order; member() searches from the end, so the last
            // one wins, as in JSON.parse.
            object.m_keys.emplace_back();
            if (!readString(object.m_keys.back()))
                return false;
            skipSpace();
            if (m_at == m_end || *m_at != u':')
                return fail("':' expected");
            ++m_at;
            skipSpace();
            object.m_values.emplace_back();
            return readValue(object.m_values.back(), depth);
        });
    }

    const QChar* m_begin;
    const QChar* m_at;
    const QChar* m_end;
    const std::atomic_bool* m_abandoned;
    int m_sinceCheck = 0;
    QString m_error;
};

OrderedJsonScriptBuilder::OrderedJsonScriptBuilder(QJSEngine* engine, const OrderedJson& document)
    : m_engine(engine)
{
    // Only the root is made here; a scalar root is complete at once, while containers are filled
    // by build.
    m_value = made(document);
    if (m_value.isObject())
        m_open.push_back({&document, m_value});
}

QJSValue OrderedJsonScriptBuilder::made(const OrderedJson& node)
{
    switch (node.m_kind) {
    case OrderedJson::Kind::Null:
        return QJSValue(QJSValue::NullValue);
    case OrderedJson::Kind::False:
        return QJSValue(false);
    case OrderedJson::Kind::True:
        return QJSValue(true);
    case OrderedJson::Kind::Number:
        // m_integer is set only below 2^25 in magnitude, so the int cast cannot overflow.
        return node.m_integer ? QJSValue(int(node.m_number)) : QJSValue(node.m_number);
    case OrderedJson::Kind::String:
        return QJSValue(node.m_text);
    case OrderedJson::Kind::Array:
        return m_engine->newArray(uint(node.m_values.size()));
    case OrderedJson::Kind::Object:
        break;
    }
    return m_engine->newObject();
}

void OrderedJsonScriptBuilder::put(Open& container, size_t index, const QJSValue& value)
{
    if (container.node->m_kind == OrderedJson::Kind::Array) {
        container.value.setProperty(quint32(index), value);
        return;
    }
    const QString& key = container.node->m_keys[index];
    // Any other key takes the plain setProperty route; the defineProperty helper is evaluated once
    // per builder and then reused.
    if (key != QLatin1String("__proto__")) {
        container.value.setProperty(key, value);
        return;
    }
    // Assigning "__proto__" would set the prototype; JSON.parse makes it a plain own key.
    if (m_ownProtoKey.isUndefined())
        m_ownProtoKey = m_engine->evaluate(QStringLiteral(
            "(function(object, value) { Object.defineProperty(object, '__proto__', "
            "{value: value, writable: true, enumerable: true, configurable: true}) })"));
    m_ownProtoKey.call({container.value, value});
}

bool OrderedJsonScriptBuilder::build(const QElapsedTimer& clock, qint64 budgetNs)
{
    int sinceCheck = 0;
    while (!m_open.empty()) {
        // The clock is read once every 256 steps, so a budget can be overrun by the work of fewer
        // than 256 steps.
        if (++sinceCheck == 256) {
            sinceCheck = 0;
            if (clock.nsecsElapsed() >= budgetNs)
                return false;
        }
        // Children are taken from the top container, and an object child is filled before its
        // later siblings; each child still goes to its own index or key, so an object's keys are
        // set in document order.
        Open& container = m_open.back();
        if (container.next == container.node->m_values.size()) {
            m_open.pop_back();
            continue;
        }
        const size_t index = container.next++;
        const OrderedJson& child = container.node->m_values[index];
        const QJSValue value = made(child);
        put(container, index, value);
        // isObject() is true for arrays as well, so both get an Open entry and are filled later.
        if (value.isObject())
            m_open.push_back({&child, value});
    }
    return true;
}

OrderedJson OrderedJson::parse(const QString& text, const std::atomic_bool* abandoned)
{
    return OrderedJsonReader(text, abandoned).read();
}

OrderedJson OrderedJson::failed(const QString& error)
{
    OrderedJson document;
    document.m_error = error;
    return document;
}

QJSValue OrderedJson::parseForScript(QJSEngine* engine, const QString& text)
{
    const OrderedJson document = parse(text);
    // A failed parse returns a SyntaxError object rather than throwing; the caller decides whether
    // to throw it.
    if (!document.isValid())
        return engine->newErrorObject(QJSValue::SyntaxError, QStringLiteral("JSON.parse: Parse error"));
    return document.toScriptValue(engine);
}

const OrderedJson* OrderedJson::member(const QString& key) const
{
    // Searching from the last key makes a duplicated key resolve to its last value: {"a":1,"a":2}
    // gives 2.
    for (size_t i = m_keys.size(); i-- > 0;) {
        if (m_keys[i] == key)
            return &m_values[i];
    }
    return nullptr;
}

QJSValue OrderedJson::toScriptValue(QJSEngine* engine) const
{
    OrderedJsonScriptBuilder builder(engine, *this);
    QElapsedTimer clock;
    clock.start();
    // With an unbounded budget, build runs to the end in one call.
    builder.build(clock, std::numeric_limits<qint64>::max());
    return builder.value();
}
