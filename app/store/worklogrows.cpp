#include "worklogrows.h"

#include <QDateTime>
#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

// Whether an id is an array index, which script objects list first, by number.
bool isArrayIndex(const QString& id, quint64* number)
{
    if (id.isEmpty() || id.size() > 10 || (id.size() > 1 && id.front() == QLatin1Char('0')))
        return false;
    bool ok = false;
    const quint64 value = id.toULongLong(&ok);
    if (!ok || value > 4294967294ULL || std::any_of(id.begin(), id.end(), [](QChar c) { return !c.isDigit(); }))
        return false;
    *number = value;
    return true;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

bool WorklogRows::Place::operator<(const Place& other) const
{
    if (time != other.time)
        return time > other.time;
    if (index != other.index)
        return index;
    return tie < other.tie;
}

WorklogRows::WorklogRows(QObject* parent)
    : QObject(parent)
{
}

void WorklogRows::setDayNames(const QStringList& dayNames)
{
    m_dayNames = dayNames;
    if (m_entries.isEmpty())
        m_days.clear();
}

void WorklogRows::reset(const QJSValue& rows, const QJSValue& times, const QStringList& dayNames)
{
    const int length = rows.property(QStringLiteral("length")).toInt();
    std::vector<Start> starts;
    starts.reserve(length);
    for (int at = 0; at < length; ++at) {
        const QJSValue row = rows.property(at);
        starts.push_back({row.property(QStringLiteral("id")).toString(), qint64(times.property(at).toNumber()),
                          row.property(QStringLiteral("timeSpentSeconds")).toNumber(),
                          row.property(QStringLiteral("issueId")).toString()});
    }
    reset(starts, dayNames);
}

void WorklogRows::reset(const std::vector<Start>& rows, const QStringList& dayNames)
{
    m_order.clear();
    m_entries.clear();
    m_issueRows.clear();
    m_dayTotals.clear();
    m_dayCounts.clear();
    m_weekTotals.clear();
    setDayNames(dayNames);
    m_nextTie = 0;
    m_order.reserve(rows.size());
    m_entries.reserve(qsizetype(rows.size()));
    for (const Start& row : rows) {
        Entry entry{placeOf(row.id, row.time), row.id, row.seconds, row.issueId, &dayOf(row.time)};
        m_order.push_back(entry.place);
        tally(entry, 1);
    }
}

QVariantMap WorklogRows::put(const QString& id, double time, double seconds, const QString& issueId)
{
    if (m_entries.contains(id)) {
        qWarning() << "WorklogRows: put again without removing" << id;
        remove(id);
    }
    const qint64 start = std::isfinite(time) ? qint64(time) : 0;
    Entry entry{placeOf(id, start), id, std::isfinite(seconds) ? seconds : 0, issueId, &dayOf(start)};
    const auto at = std::lower_bound(m_order.begin(), m_order.end(), entry.place);
    const int position = int(at - m_order.begin());
    m_order.insert(at, entry.place);
    tally(entry, 1);
    return change(position, *entry.day);
}

QVariantMap WorklogRows::remove(const QString& id)
{
    const auto found = m_entries.constFind(id);
    if (found == m_entries.constEnd())
        return {{QStringLiteral("at"), -1}};
    const Entry entry = *found;
    const auto at = std::lower_bound(m_order.begin(), m_order.end(), entry.place);
    const int position = int(at - m_order.begin());
    m_order.erase(at);
    tally(entry, -1);
    return change(position, *entry.day);
}

QStringList WorklogRows::idsOfIssue(const QString& issueId) const
{
    const QSet<QString> ids = m_issueRows.value(issueId);
    return QStringList(ids.begin(), ids.end());
}

QVariantMap WorklogRows::dayTotals() const
{
    QVariantMap totals;
    for (auto total = m_dayTotals.cbegin(); total != m_dayTotals.cend(); ++total)
        totals.insert(total.key(), total.value());
    return totals;
}

QVariantMap WorklogRows::weekTotals() const
{
    QVariantMap totals;
    for (auto total = m_weekTotals.cbegin(); total != m_weekTotals.cend(); ++total)
        totals.insert(total.key(), total.value());
    return totals;
}

QString WorklogRows::weekKey(double time)
{
    return dayOf(qint64(time)).week;
}

QString WorklogRows::dayLabel(double time)
{
    return dayOf(qint64(time)).label;
}

// The workday label and week key are worked out once per local calendar day.
const WorklogRows::Day& WorklogRows::dayOf(qint64 time)
{
    const QDate date = QDateTime::fromMSecsSinceEpoch(time).date();
    const qint64 number = (qint64(date.year()) * 16 + date.month()) * 32 + date.day();
    auto found = m_days.find(number);
    if (found != m_days.end())
        return found->second;
    static const QStringList englishDays{QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                                         QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                         QStringLiteral("Friday"), QStringLiteral("Saturday")};
    const QStringList& names = m_dayNames.size() == 7 ? m_dayNames : englishDays;
    int weekYear = 0;
    const int week = date.weekNumber(&weekYear);
    Day day{names.at(date.dayOfWeek() % 7) + QLatin1Char(' ') + twoDigits(date.day()) + QLatin1Char('.')
                + twoDigits(date.month()) + QLatin1Char('.'),
            QString::number(weekYear) + QLatin1Char('-') + QString::number(week)};
    return m_days.emplace(number, std::move(day)).first->second;
}

WorklogRows::Place WorklogRows::placeOf(const QString& id, qint64 time)
{
    quint64 number = 0;
    if (isArrayIndex(id, &number))
        return {time, true, number};
    return {time, false, m_nextTie++};
}

void WorklogRows::tally(const Entry& entry, int sign)
{
    const Day& day = *entry.day;
    m_weekTotals[day.week] += sign * entry.seconds;
    const int rows = (m_dayCounts[day.label] += sign);
    if (rows == 0) {
        m_dayCounts.remove(day.label);
        m_dayTotals.remove(day.label);
    } else {
        m_dayTotals[day.label] += sign * entry.seconds;
    }
    QSet<QString>& ids = m_issueRows[entry.issueId];
    if (sign > 0) {
        m_entries.insert(entry.id, entry);
        ids.insert(entry.id);
    } else {
        m_entries.remove(entry.id);
        ids.remove(entry.id);
        if (ids.isEmpty())
            m_issueRows.remove(entry.issueId);
    }
}

QVariantMap WorklogRows::change(int at, const Day& day) const
{
    QVariantMap result{{QStringLiteral("at"), at},
                       {QStringLiteral("day"), day.label},
                       {QStringLiteral("week"), day.week},
                       {QStringLiteral("weekTotal"), m_weekTotals.value(day.week)}};
    const auto total = m_dayTotals.constFind(day.label);
    if (total != m_dayTotals.constEnd())
        result.insert(QStringLiteral("dayTotal"), *total);
    return result;
}
