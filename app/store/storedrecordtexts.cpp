#include "app/store/storedrecordtexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The text of a JSON string as JSON.stringify writes it.
QByteArray quoted(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code == '"' || code == '\\') {
            out += u'\\';
            out += c;
        } else if (code < 0x20) {
            static const char* const named[] = {"\\b", "\\t", "\\n", nullptr, "\\f", "\\r"};
            if (code >= 8 && code <= 13 && named[code - 8])
                out += QLatin1String(named[code - 8]);
            else
                out += QStringLiteral("\\u%1").arg(code, 4, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    out += u'"';
    return out.toUtf8();
}

// Whether an id is an array index ("0" to "4294967294", no leading zero), and its number.
bool arrayIndex(const QString& id, quint64& number)
{
    if (id.isEmpty() || id.size() > 10 || (id.size() > 1 && id.at(0) == u'0'))
        return false;
    number = 0;
    for (const QChar c : id) {
        if (c < u'0' || c > u'9')
            return false;
        number = number * 10 + quint64(c.unicode() - '0');
    }
    return number <= 4294967294ULL;
}

int skipSpace(const QByteArray& text, int at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
        ++at;
    return at;
}

// The end of the string that starts at `at` (its opening quote), after its closing quote.
int stringEnd(const QByteArray& text, int at)
{
    const char* const begin = text.constData();
    const char* const end = begin + text.size();
    for (const char* from = begin + at + 1; from < end;) {
        const char* quote = static_cast<const char*>(std::memchr(from, '"', size_t(end - from)));
        if (!quote)
            return -1;
        // Escaped when an odd number of backslashes stand before it.
        const char* backslashes = quote;
        while (backslashes[-1] == '\\')
            --backslashes;
        if ((quote - backslashes) % 2 == 0)
            return int(quote - begin) + 1;
        from = quote + 1;
    }
    return -1;
}

// The end of the value that starts at `at`.
int valueEnd(const QByteArray& text, int at)
{
    int depth = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            at = stringEnd(text, at) - 1;
            if (at < 0)
                return -1;
            if (depth == 0)
                return at + 1;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0)
                return at;
            if (--depth == 0)
                return at + 1;
        } else if (depth == 0 && (c == ',' || c == ' ' || c == '\n' || c == '\r' || c == '\t')) {
            return at;
        }
    }
    return depth == 0 ? at : -1;
}

// The text of the JSON string from `at` (its opening quote) to `end` (after its
// closing quote), and whether it is written as the script writes it; false when it
// is no JSON string.
bool keyText(const QByteArray& json, int at, int end, QString& text, bool& asScriptWrites)
{
    const QByteArrayView inner(json.constData() + at + 1, end - at - 2);
    // Printable ASCII without escapes is the string as it stands.
    if (std::all_of(inner.begin(), inner.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '\\'; })) {
        text = QString::fromLatin1(inner);
        asScriptWrites = true;
        return true;
    }
    const QJsonDocument parsed = QJsonDocument::fromJson('[' + json.sliced(at, end - at) + ']');
    if (!parsed.isArray() || !parsed.array().at(0).isString())
        return false;
    text = parsed.array().at(0).toString();
    asScriptWrites = QByteArrayView(json).sliced(at, end - at) == quoted(text);
    return true;
}

} // namespace

bool StoredRecordTexts::adopt(const QByteArray& json)
{
    std::vector<Member> members;
    if (!adoptUnparsed(json, members))
        return false;
    for (const Member& member : members) {
        QJsonValue record;
        if (!parseValue(member.value, record)) {
            *this = {};
            return false;
        }
    }
    return true;
}

bool StoredRecordTexts::adoptUnparsed(const QByteArray& json, std::vector<Member>& members)
{
    *this = {};
    members.clear();
    // Members point into the source, which must own its data: text it does not own
    // (raw data, a literal) is copied.
    m_source = json.capacity() > 0 || json.isEmpty() ? json : QByteArray(json.constData(), json.size());
    if (adoptMembers(m_source, members))
        return true;
    *this = {};
    members.clear();
    return false;
}

bool StoredRecordTexts::adoptMembers(const QByteArray& json, std::vector<Member>& members)
{
    int at = skipSpace(json, 0);
    if (at >= json.size() || json[at] != '{')
        return false;
    at = skipSpace(json, at + 1);
    if (at < json.size() && json[at] == '}')
        return skipSpace(json, at + 1) == json.size();
    while (true) {
        if (at >= json.size() || json[at] != '"')
            return false;
        const int keyEnd = stringEnd(json, at);
        QString id;
        bool keyAsScriptWrites = false;
        if (keyEnd < 0 || !keyText(json, at, keyEnd, id, keyAsScriptWrites))
            return false;
        const int colon = skipSpace(json, keyEnd);
        if (colon >= json.size() || json[colon] != ':')
            return false;
        const int valueStart = skipSpace(json, colon + 1);
        const int end = valueEnd(json, valueStart);
        if (end <= valueStart)
            return false;
        // A member written as the script writes it is taken where it stands in the
        // source, without a copy.
        const bool plain = keyAsScriptWrites && colon == keyEnd && valueStart == colon + 1;
        m_members[positionOf(id)] = plain ? QByteArray::fromRawData(json.constData() + at, end - at)
                                          : quoted(id) + ':' + json.sliced(valueStart, end - valueStart);
        // Parsed later where it stands in the text, without a copy.
        members.push_back({std::move(id), QByteArray::fromRawData(json.constData() + valueStart, end - valueStart)});
        at = skipSpace(json, end);
        if (at >= json.size())
            return false;
        if (json[at] == '}')
            return skipSpace(json, at + 1) == json.size();
        if (json[at] != ',')
            return false;
        at = skipSpace(json, at + 1);
    }
}

// The value of a JSON text; false when it is no JSON value.
bool StoredRecordTexts::parseValue(const QByteArray& text, QJsonValue& value)
{
    QJsonParseError error;
    if (text.startsWith('{') || text.startsWith('[')) {
        const QJsonDocument parsed = QJsonDocument::fromJson(text, &error);
        value = parsed.isObject() ? QJsonValue(parsed.object()) : QJsonValue(parsed.array());
    } else {
        value = QJsonDocument::fromJson('[' + text + ']', &error).array().at(0);
    }
    return error.error == QJsonParseError::NoError;
}


StoredRecordTexts::Position StoredRecordTexts::positionOf(const QString& id)
{
    const auto found = m_positions.constFind(id);
    if (found != m_positions.constEnd())
        return found.value();
    quint64 number = 0;
    const Position position = arrayIndex(id, number) ? Position(0, number) : Position(1, m_nextSequence++);
    m_positions.insert(id, position);
    return position;
}

void StoredRecordTexts::put(const QString& id, const QByteArray& recordJson)
{
    m_members[positionOf(id)] = quoted(id) + ':' + recordJson;
}

void StoredRecordTexts::remove(const QString& id)
{
    const auto found = m_positions.constFind(id);
    if (found == m_positions.constEnd())
        return;
    m_members.erase(found.value());
    m_positions.erase(found);
}

QByteArray StoredRecordTexts::text(const QString& id) const
{
    const auto found = m_positions.constFind(id);
    if (found == m_positions.constEnd())
        return {};
    // Each member is held as the quoted id, a colon and the record.
    const QByteArray& member = m_members.at(found.value());
    return member.mid(quoted(id).size() + 1);
}

QStringList StoredRecordTexts::ids() const
{
    std::vector<std::pair<Position, QString>> ordered;
    ordered.reserve(m_positions.size());
    for (auto position = m_positions.cbegin(); position != m_positions.cend(); ++position)
        ordered.emplace_back(position.value(), position.key());
    std::sort(ordered.begin(), ordered.end());
    QStringList ids;
    ids.reserve(qsizetype(ordered.size()));
    for (const auto& entry : ordered)
        ids.append(entry.second);
    return ids;
}

QByteArray StoredRecordTexts::toJson() const
{
    qsizetype size = 2;
    for (const auto& member : m_members)
        size += member.second.size() + 1;
    QByteArray json;
    json.reserve(size);
    json += '{';
    for (const auto& member : m_members) {
        if (json.size() > 1)
            json += ',';
        json += member.second;
    }
    json += '}';
    return json;
}
