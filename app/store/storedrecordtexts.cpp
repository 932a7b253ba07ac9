#include "storedrecordtexts.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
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
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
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

} // namespace

bool StoredRecordTexts::adopt(const QByteArray& json)
{
    // Checked whole first; then each member's text is taken as it stands.
    if (!QJsonDocument::fromJson(json).isObject()) {
        *this = {};
        return false;
    }
    adoptObject(json);
    return true;
}

void StoredRecordTexts::adoptObject(const QByteArray& json)
{
    m_members.clear();
    m_positions.clear();
    m_nextSequence = 0;
    int at = skipSpace(json, 0) + 1;
    while (true) {
        at = skipSpace(json, at);
        if (at >= json.size() || json[at] == '}')
            return;
        const int keyEnd = stringEnd(json, at);
        const QString id = QJsonDocument::fromJson("[" + json.mid(at, keyEnd - at) + "]").array().at(0).toString();
        const int valueStart = skipSpace(json, skipSpace(json, keyEnd) + 1);
        const int end = valueEnd(json, valueStart);
        put(id, json.mid(valueStart, end - valueStart));
        at = skipSpace(json, end);
        if (at < json.size() && json[at] == ',')
            ++at;
    }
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
