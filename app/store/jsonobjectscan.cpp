/*
 * Checks a JSON object text strictly and finds the spans of a few named members, leaving the
 * decoding of those values until it is asked for. A Scanner walks the bytes with one cursor.
 * members() opens the outer object itself and hands each member to Scanner::member(), which checks
 * the whole value recursively and reports the name and span. stringValue() and numberValue() then
 * decode a span, relying on the checks members() already made. Every construct the scanner does
 * not handle fully makes it return false, so the caller parses in full instead.
 */
#include "app/store/jsonobjectscan.h"

#include <cstring>

namespace JsonObjectScan {

namespace {

// Nesting deeper than this is left to the full parser.
constexpr int deepest = 64;
// Numbers of more digits, which a double may not hold exactly, too.
constexpr int longestNumber = 15;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    // (c | 0x20) folds 'A' to 'F' onto 'a' to 'f', so 'B' (0x42) becomes 'b' (0x62) and gives 11;
    // callers pass only digits already checked by isHexDigit.
    return isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
}

// Each reader starts at the first character of what it reads and, on success, leaves the cursor
// just after it; on failure the cursor stays where it stopped and the whole scan is given up.
class Scanner
{
public:
    Scanner(const char* begin, const char* end)
        : m_at(begin)
        , m_end(end)
    {
    }

    bool atEnd() const { return m_at == m_end; }
    bool next(char c) const { return m_at < m_end && *m_at == c; }

    void skipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    // The elements of an object or an array from its opening bracket to `close`,
    // each read by `element`.
    template<class Element>
    bool elements(char close, const Element& element)
    {
        // Steps over the opening bracket the caller has already matched; an empty container such
        // as {} or [ ] closes at once.
        ++m_at;
        skipSpace();
        if (next(close)) {
            ++m_at;
            return true;
        }
        while (true) {
            if (!element())
                return false;
            skipSpace();
            if (next(close)) {
                ++m_at;
                return true;
            }
            // Anything but ',' or the close fails; a trailing comma as in [1,] fails too, because
            // the next element() call meets ']', which is no value and no member.
            if (!next(','))
                return false;
            ++m_at;
            skipSpace();
        }
    }

    // A member, "name": value. With `name`, its name is given (unsure when escaped)
    // and `span` is set to its value.
    bool member(int depth, QLatin1String* name = nullptr, Span* span = nullptr)
    {
        if (!next('"'))
            return false;
        const char* const nameBegin = m_at + 1;
        bool escaped = false;
        // An escaped name is refused when the caller wants the name, since its bytes would not be
        // its text; nameBegin skips the opening quote and m_at - 1 stops before the closing one.
        if (!string(&escaped) || (name && escaped))
            return false;
        if (name)
            *name = QLatin1String(nameBegin, m_at - 1);
        skipSpace();
        if (!next(':'))
            return false;
        ++m_at;
        skipSpace();
        const char* const valueBegin = m_at;
        if (!value(depth))
            return false;
        // The span holds only the value's own text, from its first character to just after its
        // last, with no space around it.
        if (span)
            *span = {valueBegin, m_at};
        return true;
    }

private:
    // A string from its opening quote; `escaped` tells whether it holds escapes.
    bool string(bool* escaped = nullptr)
    {
        ++m_at;
        while (m_at < m_end) {
            const unsigned char c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                ++m_at;
                return true;
            }
            if (c == '\\') {
                if (escaped)
                    *escaped = true;
                if (!escape())
                    return false;
            } else if (c < 0x20) {
                // Raw control characters are not allowed inside a JSON string; bytes from 0x80
                // must start a well-formed UTF-8 sequence.
                return false;
            } else if (c < 0x80) {
                ++m_at;
            } else if (!utf8Sequence()) {
                return false;
            }
        }
        // Reaching the end without a closing quote means the string is unterminated.
        return false;
    }

    bool value(int depth)
    {
        if (m_at >= m_end)
            return false;
        switch (*m_at) {
        case '"':
            return string();
        case '{':
            // Each bracket raises depth by one, and members() starts its members at depth 1, so at
            // most 64 levels of brackets are taken, the outer object included.
            return depth < deepest && elements('}', [this, depth] { return member(depth + 1); });
        case '[':
            return depth < deepest && elements(']', [this, depth] { return value(depth + 1); });
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        // Anything else, including a stray '}' or ']', goes to number(), which fails unless '-' or
        // a digit comes first.
        default:
            return number();
        }
    }

    bool escape()
    {
        if (m_end - m_at < 2)
            return false;
        const char kind = m_at[1];
        // The '\0' test is needed because strchr also matches the terminator of its set, which
        // would take a backslash before a zero byte as a valid escape.
        if (kind != '\0' && std::strchr("\"\\/bfnrt", kind)) {
            m_at += 2;
            return true;
        }
        if (kind != 'u' || m_end - m_at < 6)
            return false;
        int unit = 0;
        for (int digit = 2; digit < 6; ++digit) {
            if (!isHexDigit(m_at[digit]))
                return false;
            unit = unit * 16 + hexValue(m_at[digit]);
        }
        // Surrogates, paired or not, are left to the full parser.
        if (unit >= 0xD800 && unit <= 0xDFFF)
            return false;
        m_at += 6;
        return true;
    }

    // A well-formed UTF-8 sequence of two to four bytes (no overlong forms, no
    // surrogates, nothing beyond U+10FFFF).
    bool utf8Sequence()
    {
        const auto byte = [this](int index) { return static_cast<unsigned char>(m_at[index]); };
        const unsigned char lead = byte(0);
        int length;
        // low and high bound the second byte: after E0 it must be at least A0 and after F0 at
        // least 90 (no overlong forms), after ED at most 9F (no surrogates), after F4 at most 8F
        // (nothing beyond U+10FFFF); all other leads take 80 to BF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            // C0, C1 and F5 to FF never lead a sequence, and 80 to BF are continuation bytes.
            return false;
        }
        if (m_end - m_at < length || byte(1) < low || byte(1) > high)
            return false;
        for (int index = 2; index < length; ++index) {
            if (byte(index) < 0x80 || byte(index) > 0xBF)
                return false;
        }
        m_at += length;
        return true;
    }

    bool word(const char* text)
    {
        const size_t size = std::strlen(text);
        // The length test comes first so memcmp never reads past the end; only the word is
        // matched, so "truex" fails afterwards, when 'x' is neither ',' nor the close.
        if (size_t(m_end - m_at) < size || std::memcmp(m_at, text, size) != 0)
            return false;
        m_at += size;
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)? of at most longestNumber digits; exponents are left
    // to the full parser.
    bool number()
    {
        if (next('-'))
            ++m_at;
        const char* const digits = m_at;
        // A leading zero stands alone: in "012" the number ends after "0", and the caller then
        // fails on '1'.
        if (next('0')) {
            ++m_at;
        } else {
            if (m_at >= m_end || !isDigit(*m_at))
                return false;
            while (m_at < m_end && isDigit(*m_at))
                ++m_at;
        }
        // count holds digits only, not the sign: "-12.345" gives 2 and then 5 more, 7 in all,
        // within the limit of 15.
        int count = int(m_at - digits);
        if (next('.')) {
            ++m_at;
            const char* const fraction = m_at;
            while (m_at < m_end && isDigit(*m_at))
                ++m_at;
            if (m_at == fraction)
                return false;
            count += int(m_at - fraction);
        }
        return count <= longestNumber && !next('e') && !next('E');
    }

    const char* m_at;
    const char* const m_end;
};

} // namespace

bool members(const QByteArray& text, std::initializer_list<QLatin1String> names, Span* spans)
{
    for (size_t index = 0; index < names.size(); ++index)
        spans[index] = {};
    Scanner scan(text.constData(), text.constData() + text.size());
    scan.skipSpace();
    // The outer object is opened here rather than through value(), so it is not counted in the
    // depth.
    const bool read = scan.next('{') && scan.elements('}', [&] {
        QLatin1String name;
        Span span;
        if (!scan.member(1, &name, &span))
            return false;
        size_t index = 0;
        for (const QLatin1String& wanted : names) {
            if (wanted == name) {
                // A wanted member that occurs twice is refused; members that were not asked for
                // may repeat.
                if (spans[index].found())
                    return false;
                spans[index] = span;
            }
            ++index;
        }
        return true;
    });
    scan.skipSpace();
    // Only whitespace may follow the object, so "{} x" fails.
    return read && scan.atEnd();
}

bool stringValue(const Span& span, QString& value)
{
    if (!span.isString())
        return false;
    // begin and end step inside the quotes; the scan has already checked every escape, so
    // escape[1] and the four hex digits after 'u' are present.
    const char* at = span.begin + 1;
    const char* const end = span.end - 1;
    // With no backslash, the bytes are the text as they stand and are decoded in one call.
    const char* escape = static_cast<const char*>(std::memchr(at, '\\', size_t(end - at)));
    if (!escape) {
        value = QString::fromUtf8(at, end - at);
        return true;
    }
    value.clear();
    while (escape) {
        value += QString::fromUtf8(at, escape - at);
        const char kind = escape[1];
        switch (kind) {
        case 'b': value += u'\b'; break;
        case 'f': value += u'\f'; break;
        case 'n': value += u'\n'; break;
        case 'r': value += u'\r'; break;
        case 't': value += u'\t'; break;
        case 'u': {
            int unit = 0;
            for (int digit = 2; digit < 6; ++digit)
                unit = unit * 16 + hexValue(escape[digit]);
            value += QChar(char16_t(unit));
            break;
        }
        default:
            value += QLatin1Char(kind);
        }
        at = escape + (kind == 'u' ? 6 : 2);
        escape = static_cast<const char*>(std::memchr(at, '\\', size_t(end - at)));
    }
    value += QString::fromUtf8(at, end - at);
    return true;
}

double numberValue(const Span& span)
{
    // Whole numbers as the full parser keeps them: as integers, so "-0" is 0.
    const QByteArray text = QByteArray::fromRawData(span.begin, span.end - span.begin);
    // Numbers are limited to 15 digits, so toLongLong cannot overflow here.
    return text.contains('.') ? text.toDouble() : double(text.toLongLong());
}

} // namespace JsonObjectScan
