/*
 * Turns worklog records into the rows the worklog views show, and those rows into one script
 * array. record() and issue() pull fields from parsed JSON, converting each by the script's
 * String() rules. setRow() fills one row's texts and numbers in a flat Rows buffer, pairing the
 * record with the issue given or with the issue stored in the record, and writes the local "HH:mm"
 * from offsets kept beforehand. toScript() builds the array through the engine's private API,
 * giving each row a prebuilt shape and making repeated texts once.
 */
#include "app/store/worklogrowbuilder.h"

#include "app/store/storedvalue.h"
#include "app/store/twodigits.h"

#include <QDateTime>
#include <QJSEngine>

#include <private/qjsvalue_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4object_p.h>
#include <private/qv4scopedvalue_p.h>

#include <cmath>
#include <iterator>

namespace {

// The template used when the builder is given an empty one: %1 is the issue key and %2 the local
// time, both escaped by description().
const QString englishKeyAtTime = QStringLiteral("<b>%1</b> at %2");

QJsonObject objectOf(const QJsonValue& value)
{
    return value.isObject() ? value.toObject() : QJsonObject();
}

// The script's truth of a value.
bool truthOf(const QJsonValue& value)
{
    // Null and undefined fall to the default and are false. The text "0" is true and the number
    // NaN is false, as in the script.
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble() != 0 && !std::isnan(value.toDouble());
    case QJsonValue::String:
        return !value.toString().isEmpty();
    case QJsonValue::Array:
    case QJsonValue::Object:
        return true;
    default:
        return false;
    }
}

// Whether `text` holds, from `at` on, a text of the pattern's form: '9' stands for
// a digit 0-9, '+' for a sign, any other character for itself. (Read on several
// threads at once: a shared regular expression would make them take turns.)
bool matchesPattern(const QString& text, qsizetype at, QStringView pattern)
{
    // A start before the text's beginning, as text.size() - 5 on a short text gives, fails here
    // instead of reading out of range.
    if (at < 0 || at + pattern.size() > text.size())
        return false;
    for (qsizetype index = 0; index < pattern.size(); ++index) {
        const QChar character = text.at(at + index);
        const QChar wanted = pattern.at(index);
        // With "+9999", both "-0530" and "+0100" match, but "+01:00" does not.
        const bool matches = wanted == u'9'   ? character >= u'0' && character <= u'9'
                             : wanted == u'+' ? character == u'+' || character == u'-'
                                              : character == wanted;
        if (!matches)
            return false;
    }
    return true;
}

} // namespace

QString WorklogRowBuilder::escapeHtml(const QString& text)
{
    QString escaped = text;
    // The '&' goes first, so the entities added after it are not escaped again.
    escaped.replace(u'&', QLatin1String("&amp;"));
    escaped.replace(u'<', QLatin1String("&lt;"));
    escaped.replace(u'>', QLatin1String("&gt;"));
    escaped.replace(u'"', QLatin1String("&quot;"));
    return escaped;
}

bool WorklogRowBuilder::startTime(const QJsonValue& started, qint64* time)
{
    if (!started.isString() && !started.isDouble())
        return false;
    // A number goes through its script text, so it is read as a date text like any other.
    QString text = StoredValue::scriptText(started);
    // Jira's "+0100" is read as "+01:00".
    if (matchesPattern(text, text.size() - 5, u"+9999"))
        text.insert(text.size() - 2, u':');
    // Qt reads a text with no offset as local time. For example, "2024-03-05T09:30:00.000+0100"
    // has by now become "...+01:00" and is read at that offset.
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A date alone is midnight UTC to the script.
    if (date.isValid() && text.size() == 10 && matchesPattern(text, 0, u"9999-99-99"))
        date = QDateTime(date.date(), QTime(0, 0), Qt::UTC);
    // Otherwise an RFC 2822 text is tried, such as "Tue, 05 Mar 2024 09:30:00 +0100".
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::RFC2822Date);
    if (!date.isValid())
        return false;
    *time = date.toMSecsSinceEpoch();
    return true;
}

WorklogRowBuilder::Record WorklogRowBuilder::record(const QJsonObject& record)
{
    Record made;
    // Every text field goes through scriptText: a numeric id 10042 becomes "10042", and a missing
    // field becomes "".
    made.id = StoredValue::scriptText(record.value(QLatin1String("id")));
    made.issueId = StoredValue::scriptText(record.value(QLatin1String("issueId")));
    const QJsonValue started = record.value(QLatin1String("started"));
    made.started = StoredValue::scriptText(started);
    made.timeSpent = StoredValue::scriptText(record.value(QLatin1String("timeSpent")));
    const QJsonValue comment = record.value(QLatin1String("comment"));
    // This keeps a missing comment apart from an empty one: toScript() gives a row its "comment"
    // member only when there is one.
    made.hasComment = !comment.isUndefined();
    made.comment = StoredValue::scriptText(comment);
    const QJsonValue seconds = record.value(QLatin1String("timeSpentSeconds"));
    // Only a JSON number counts, so the text "3600" gives 0.
    made.seconds = seconds.isDouble() ? seconds.toDouble() : 0;
    made.tracking = truthOf(record.value(QLatin1String("tracking")));
    made.timeValid = startTime(started, &made.time);
    if (!made.timeValid)
        made.time = 0;
    // Issue fields a record may carry itself; setRow() uses them only when it is given no issue.
    made.ownIssue = {StoredValue::scriptText(record.value(QLatin1String("issueKey"))),
                     StoredValue::scriptText(record.value(QLatin1String("title"))),
                     StoredValue::scriptText(record.value(QLatin1String("imageSrc")))};
    made.hasOwnIssue = !made.ownIssue.key.isEmpty();
    return made;
}

WorklogRowBuilder::Issue WorklogRowBuilder::issue(const QJsonObject& issue)
{
    // A missing fields or issuetype object reads as an empty one, so the summary or icon becomes
    // "" instead of failing.
    const QJsonObject fields = objectOf(issue.value(QLatin1String("fields")));
    return {StoredValue::scriptText(issue.value(QLatin1String("key"))), StoredValue::scriptText(fields.value(QLatin1String("summary"))),
            StoredValue::scriptText(objectOf(fields.value(QLatin1String("issuetype"))).value(QLatin1String("iconUrl")))};
}

WorklogRowBuilder::WorklogRowBuilder(const QString& keyAtTime, const UtcOffsets& offsets)
    : m_keyAtTime(keyAtTime.isEmpty() ? englishKeyAtTime : keyAtTime)
    , m_offsets(offsets)
{
}

QString WorklogRowBuilder::description(const Issue& issue, const QString& worktime, const Record& record) const
{
    QString text;
    // A first guess at the length; the text grows when it needs more.
    text.reserve(m_keyAtTime.size() + issue.key.size() + 8);
    for (qsizetype at = 0; at < m_keyAtTime.size(); ++at) {
        const QChar c = m_keyAtTime.at(at);
        const QChar next = at + 1 < m_keyAtTime.size() ? m_keyAtTime.at(at + 1) : QChar();
        // Only %1 and %2 are replaced; any other '%', a trailing one included, is kept. With key
        // "AB-7" and time "09:30", "<b>%1</b> at %2" gives "<b>AB-7</b> at 09:30". The ++at skips
        // the digit.
        if (c == u'%' && (next == u'1' || next == u'2')) {
            text += escapeHtml(next == u'1' ? issue.key : worktime);
            ++at;
        } else {
            text += c;
        }
    }
    // The comment goes on a line of its own, escaped so it shows as typed.
    if (!record.comment.isEmpty())
        text += QLatin1String("<br>") + escapeHtml(record.comment);
    return text;
}

// "HH:mm" of the start in local time.
QString WorklogRowBuilder::localTime(const Record& record) const
{
    // Matches the script, where the hours of an invalid Date are NaN.
    if (!record.timeValid)
        return QStringLiteral("NaN:NaN");
    // The offset is added to the UTC instant and the clock is read in UTC. For 08:30 UTC with an
    // offset of 3600000, this gives 09:30. keptAt() is const, so builders on several threads can
    // share the offsets.
    const QTime clock = QDateTime::fromMSecsSinceEpoch(record.time + m_offsets.keptAt(record.time), Qt::UTC).time();
    return twoDigits(clock.hour()) + u':' + twoDigits(clock.minute());
}

void WorklogRowBuilder::setRow(qsizetype row, const Record& record, const Issue* issue, Rows& rows) const
{
    const QString worktime = localTime(record);
    // An issue passed in takes precedence over the one stored with the record.
    if (!issue && record.hasOwnIssue)
        issue = &record.ownIssue;
    // The rows must already hold `row`. This column order is the one that toScript()'s
    // textOfMember maps members to.
    QString* text = rows.texts.data() + row * Rows::textsPerRow;
    text[0] = record.id;
    text[1] = issue ? issue->summary : QString();
    // With no issue at all, the description is only the local time.
    text[2] = issue ? description(*issue, worktime, record) : worktime;
    text[3] = issue ? issue->iconUrl : QString();
    text[4] = record.started;
    text[5] = worktime;
    text[6] = record.timeSpent;
    text[7] = record.issueId;
    text[8] = record.comment;
    double* number = rows.numbers.data() + row * Rows::numbersPerRow;
    number[0] = record.seconds;
    // The row keeps numbers only, so the two truth values are stored as 1 or 0.
    number[1] = record.tracking ? 1 : 0;
    number[2] = record.hasComment ? 1 : 0;
}

void WorklogRowBuilder::Rows::resize(qsizetype rows)
{
    // Both buffers are sized together, so a row index reaches its texts and its numbers.
    texts.resize(rows * textsPerRow);
    numbers.resize(rows * numbersPerRow);
}

QJSValue WorklogRowBuilder::Rows::toScript(QJSEngine& engine) const
{
    // Every engine value below is held in a Scoped, so the collector sees it while more objects
    // are made.
    QV4::ExecutionEngine* v4 = engine.handle();
    QV4::Scope scope(v4);
    // The members in the order the script's object literal gives them; the comment
    // only when there is one.
    static const char* const memberNames[] = {"id",        "title",           "description", "imageSrc",
                                              "started",   "worktime",        "timeSpent",   "timeSpentSeconds",
                                              "tracking",  "issueId",         "comment"};
    constexpr int members = int(std::size(memberNames));
    // The text of each member; the two others are numbers.
    constexpr int seconds = -1;
    constexpr int tracking = -2;
    // For example, member 9, "issueId", reads text column 7, while members 7 and 8 read number[0]
    // and number[1].
    static const int textOfMember[members] = {0, 1, 2, 3, 4, 5, 6, seconds, tracking, 7, 8};
    // The shapes of the two kinds of row, taken from an object given their members.
    QV4::ScopedObject shape(scope, v4->newObject());
    QV4::ScopedString name(scope);
    QV4::Scoped<QV4::InternalClass> withoutComment(scope);
    for (int member = 0; member < members; ++member) {
        // The shape is taken before "comment" is put, so withoutComment has the first ten members
        // and withComment has all eleven.
        if (member == members - 1)
            withoutComment = shape->internalClass();
        name = v4->newIdentifier(QLatin1String(memberNames[member]));
        shape->put(name, QV4::Value::undefinedValue());
    }
    QV4::Scoped<QV4::InternalClass> withComment(scope, shape->internalClass());
    // Texts that many rows share (an issue's summary and icon, durations, start
    // times, issue ids) are made once: script strings cannot change. Each stays
    // reachable through the first row that holds it, so none is collected meanwhile.
    static const bool sharedColumn[textsPerRow] = {false, true, false, true, false, true, true, true, true};
    // Raw heap pointers, not scoped; they stay reachable only through the rows that hold them.
    QHash<QString, QV4::Heap::String*> sharedTexts;
    const auto scriptText = [&](int column, const QString& content) {
        if (!sharedColumn[column])
            return v4->newString(content);
        QV4::Heap::String*& made = sharedTexts[content];
        if (!made)
            made = v4->newString(content);
        return made;
    };
    QV4::ScopedArrayObject array(scope, v4->newArrayObject());
    // Room is reserved once for every row.
    array->arrayReserve(uint(count()));
    QV4::ScopedObject row(scope);
    QV4::ScopedValue value(scope);
    for (qsizetype at = 0; at < count(); ++at) {
        const QString* text = texts.constData() + at * textsPerRow;
        const double* number = numbers.constData() + at * numbersPerRow;
        const bool commented = number[2] != 0;
        // Each row starts with all of its members already placed, so its values are set by slot
        // below, not by name.
        row = v4->newObject(commented ? withComment->d() : withoutComment->d());
        for (int member = 0; member < (commented ? members : members - 1); ++member) {
            const int column = textOfMember[member];
            if (column == seconds)
                value = QV4::Value::fromDouble(number[0]);
            else if (column == tracking)
                value = QV4::Value::fromBoolean(number[1] != 0);
            else
                value = scriptText(column, text[column]);
            // Setting by index is right only because the row's shape has exactly these members in
            // memberNames order; reordering one without the other would mislabel values.
            row->setProperty(uint(member), value);
        }
        array->push_back(row);
    }
    // The array leaves the scope as a returned value, which the QJSValue then holds.
    return QJSValuePrivate::fromReturnedValue(array.asReturnedValue());
}
