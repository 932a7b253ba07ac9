/*
 * Keeps the worklog list's row order and its second totals by workday and by ISO week in a State
 * that reset() replaces whole and put() and remove() change one row at a time. Each row gets a
 * Place (its start, whether its id is an array index, and a tie number). The order vector holds
 * these Places sorted newest first, so put() and remove() find a row's position by binary search
 * and report it together with the day and week totals they touched. Entries point at Day records
 * cached per local calendar day, and each Day's label and week key index the totals. issueRows
 * lists each issue's row ids and stays in step with entries through each Entry's issueSlot.
 */
#include "app/store/worklogrows.h"

#include "app/store/twodigits.h"
#include "app/store/utcoffsets.h"

#include <QDateTime>
#include <QDebug>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// Whether an id is an array index, which script objects list first, by number.
bool isArrayIndex(const QString& id, quint64* number)
{
    // An empty id, a leading zero or more than ten characters rules out an index: "0" passes,
    // "042" does not.
    if (id.isEmpty() || id.size() > 10 || (id.size() > 1 && id.front() == QLatin1Char('0')))
        return false;
    bool ok = false;
    const quint64 value = id.toULongLong(&ok);
    // 4294967294 is the largest array index; the digit check refuses any non-digit character,
    // whatever toULongLong accepted.
    if (!ok || value > 4294967294ULL || std::any_of(id.begin(), id.end(), [](QChar c) { return !c.isDigit(); }))
        return false;
    *number = value;
    return true;
}

} // namespace

// Everything a reset starts again with.
class WorklogRows::State
{
public:
    // One local calendar day's workday label and ISO week key, which are the keys of the totals.
    struct Day
    {
        QString label;
        QString week;
    };

    // Rows at the same time: ids that are array indices by number, then the others
    // in the order they were put.
    struct Place
    {
        qint64 time;
        bool index;
        quint64 tie;

        bool operator<(const Place& other) const;
    };

    struct Entry
    {
        Place place;
        QString id;
        double seconds;
        QString issueId;
        // Points into days; nodes of an unordered_map keep their address as it grows, so this
        // stays valid until days is cleared.
        const Day* day;
        // Where the id is in its issue's ids.
        qsizetype issueSlot = 0;
    };

    const Day& dayOf(qint64 time);
    Place placeOf(const QString& id, qint64 time);
    void tally(const Entry& entry, int sign);
    // Files a row under its id and its issue.
    void file(Entry entry);
    QVariantMap change(int at, const Day& day) const;

    QStringList dayNames;
    // The Places of all rows, sorted by operator<; a Place's index here is its row's position in
    // the list.
    std::vector<Place> order;
    QHash<QString, Entry> entries;
    // The ids of each issue's rows, in no particular order: a list rather than a set,
    // as most issues have few rows; a row leaves it by taking the last one's place.
    QHash<QString, QStringList> issueRows;
    // dayTotals and dayCounts share the label as key and lose it together when a day's last row
    // goes; weekTotals keeps emptied weeks at 0.
    QHash<QString, double> dayTotals;
    QHash<QString, int> dayCounts;
    QHash<QString, double> weekTotals;
    // By local calendar day; entries point at them.
    std::unordered_map<qint64, Day> days;
    UtcOffsets offsets;
    // Numbers the rows whose ids are no array index, in the order they are placed.
    quint64 nextTie = 0;
};

bool WorklogRows::State::Place::operator<(const Place& other) const
{
    // A later start sorts first, which gives newest first.
    if (time != other.time)
        return time > other.time;
    // At equal starts, array-index ids come before the others.
    if (index != other.index)
        return index;
    // Index ids compare by their number and the others by arrival; the two kinds never meet here
    // because index already differed.
    return tie < other.tie;
}

WorklogRows::WorklogRows(QObject* parent)
    : QObject(parent)
    , m_state(std::make_shared<State>())
{
}

int WorklogRows::count() const
{
    return int(m_state->order.size());
}

QStringList WorklogRows::dayNames() const
{
    return m_state->dayNames;
}

void WorklogRows::setDayNames(const QStringList& dayNames)
{
    m_state->dayNames = dayNames;
    // Entries hold pointers into days, so cached days are dropped only when no entry refers to
    // them; otherwise only days not cached yet get the new names.
    if (m_state->entries.isEmpty())
        m_state->days.clear();
}

void WorklogRows::reset(const QJSValue& rows, const QJSValue& times, const QStringList& dayNames)
{
    const int length = rows.property(QStringLiteral("length")).toInt();
    std::vector<Start> starts;
    starts.reserve(length);
    for (int at = 0; at < length; ++at) {
        const QJSValue row = rows.property(at);
        // The start is cut to whole milliseconds by the qint64 cast.
        starts.push_back({row.property(QStringLiteral("id")).toString(), qint64(times.property(at).toNumber()),
                          row.property(QStringLiteral("timeSpentSeconds")).toNumber(),
                          row.property(QStringLiteral("issueId")).toString()});
    }
    // No offsets are passed here, so prepared() starts with an empty UtcOffsets.
    reset(starts, dayNames);
}

void WorklogRows::reset(const std::vector<Start>& rows, const QStringList& dayNames)
{
    reset(prepared(rows, dayNames));
}

void WorklogRows::reset(std::shared_ptr<State> prepared)
{
    m_state = std::move(prepared);
}

std::shared_ptr<WorklogRows::State> WorklogRows::prepared(const std::vector<Start>& rows, const QStringList& dayNames,
                                                         const UtcOffsets& offsets)
{
    const auto state = std::make_shared<State>();
    state->dayNames = dayNames;
    state->offsets = offsets;
    // Rows are appended in the order given and never sorted, so the binary searches in put() and
    // remove() rely on the caller giving them in Place order.
    state->order.reserve(rows.size());
    state->entries.reserve(qsizetype(rows.size()));
    // The totals are summed by day first and filed by label once per day.
    std::unordered_map<const State::Day*, std::pair<double, int>> dayTally;
    for (const Start& row : rows) {
        State::Entry entry{state->placeOf(row.id, row.time), row.id, row.seconds, row.issueId, &state->dayOf(row.time)};
        state->order.push_back(entry.place);
        state->file(entry);
        // Days are keyed by their Day pointer, which is unique per calendar day because dayOf()
        // caches each day once.
        std::pair<double, int>& day = dayTally[entry.day];
        day.first += entry.seconds;
        ++day.second;
    }
    for (const auto& [day, tally] : dayTally) {
        state->weekTotals[day->week] += tally.first;
        state->dayTotals[day->label] += tally.first;
        state->dayCounts[day->label] += tally.second;
    }
    return state;
}

QVariantMap WorklogRows::put(const QString& id, double time, double seconds, const QString& issueId)
{
    // Removing first keeps a repeated id from being counted twice in the totals and the issue
    // lists.
    if (m_state->entries.contains(id)) {
        qWarning() << "WorklogRows: put again without removing" << id;
        remove(id);
    }
    // A start that is not finite becomes 0, and so do non-finite seconds.
    const qint64 start = std::isfinite(time) ? qint64(time) : 0;
    State::Entry entry{m_state->placeOf(id, start), id, std::isfinite(seconds) ? seconds : 0, issueId,
                       &m_state->dayOf(start)};
    std::vector<State::Place>& order = m_state->order;
    // The first place not before the new one; its index is where the caller splices the row in.
    const auto at = std::lower_bound(order.begin(), order.end(), entry.place);
    const int position = int(at - order.begin());
    order.insert(at, entry.place);
    // tally() with +1 also files the entry under its id and issue.
    m_state->tally(entry, 1);
    return m_state->change(position, *entry.day);
}

QVariantMap WorklogRows::remove(const QString& id)
{
    const auto found = m_state->entries.constFind(id);
    if (found == m_state->entries.constEnd())
        return {{QStringLiteral("at"), -1}};
    // Copied, because tally() removes the entry from entries, which would leave found referring to
    // nothing.
    const State::Entry entry = *found;
    std::vector<State::Place>& order = m_state->order;
    // Places are unique per row (index ids by their number, others by their tie), so lower_bound
    // lands on the row's own Place.
    const auto at = std::lower_bound(order.begin(), order.end(), entry.place);
    const int position = int(at - order.begin());
    order.erase(at);
    m_state->tally(entry, -1);
    return m_state->change(position, *entry.day);
}

QStringList WorklogRows::idsOfIssue(const QString& issueId) const
{
    return m_state->issueRows.value(issueId);
}

QVariantMap WorklogRows::dayTotals() const
{
    QVariantMap totals;
    for (auto total = m_state->dayTotals.cbegin(); total != m_state->dayTotals.cend(); ++total)
        totals.insert(total.key(), total.value());
    return totals;
}

QVariantMap WorklogRows::weekTotals() const
{
    QVariantMap totals;
    for (auto total = m_state->weekTotals.cbegin(); total != m_state->weekTotals.cend(); ++total)
        totals.insert(total.key(), total.value());
    return totals;
}

QString WorklogRows::weekKey(double time)
{
    return m_state->dayOf(qint64(time)).week;
}

QString WorklogRows::dayLabel(double time)
{
    return m_state->dayOf(qint64(time)).label;
}

// The workday label and week key are worked out once per local calendar day.
const WorklogRows::State::Day& WorklogRows::State::dayOf(qint64 time)
{
    // The local date is read by adding the zone's offset at that instant and reading the result as
    // UTC.
    const QDate date = QDateTime::fromMSecsSinceEpoch(time + offsets.at(time), Qt::UTC).date();
    // The month stays below 16 and the day below 32, so the key is unique: 2024-12-30 gives
    // (2024*16+12)*32+30 = 1036702.
    const qint64 number = (qint64(date.year()) * 16 + date.month()) * 32 + date.day();
    auto found = days.find(number);
    if (found != days.end())
        return found->second;
    static const QStringList englishDays{QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                                         QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                         QStringLiteral("Friday"), QStringLiteral("Saturday")};
    // The given names are used only when there are exactly seven; otherwise the English ones are.
    const QStringList& names = dayNames.size() == 7 ? dayNames : englishDays;
    int weekYear = 0;
    const int week = date.weekNumber(&weekYear);
    // dayOfWeek() runs from Monday 1 to Sunday 7; % 7 turns Sunday into 0 to match the
    // Sunday-first names. For 2024-12-30 this gives "Monday 30.12." and, from the ISO week year,
    // "2025-1", unpadded.
    Day day{names.at(date.dayOfWeek() % 7) + QLatin1Char(' ') + twoDigits(date.day()) + QLatin1Char('.')
                + twoDigits(date.month()) + QLatin1Char('.'),
            QString::number(weekYear) + QLatin1Char('-') + QString::number(week)};
    return days.emplace(number, std::move(day)).first->second;
}

WorklogRows::State::Place WorklogRows::State::placeOf(const QString& id, qint64 time)
{
    quint64 number = 0;
    // An index id's tie is its number, so the counter is left untouched.
    if (isArrayIndex(id, &number))
        return {time, true, number};
    return {time, false, nextTie++};
}

void WorklogRows::State::tally(const Entry& entry, int sign)
{
    const Day& day = *entry.day;
    weekTotals[day.week] += sign * entry.seconds;
    // The day count moves first; when it reaches 0, the label leaves both day tables instead of
    // keeping a zero total.
    const int rows = (dayCounts[day.label] += sign);
    if (rows == 0) {
        dayCounts.remove(day.label);
        dayTotals.remove(day.label);
    } else {
        dayTotals[day.label] += sign * entry.seconds;
    }
    // When putting, the entry is filed after its totals are counted.
    if (sign > 0) {
        file(entry);
        return;
    }
    // The id leaves its issue's list by taking in the last one: with [a, b, c], removing a (slot
    // 0) leaves [c, b] and sets c's issueSlot to 0.
    const auto ids = issueRows.find(entry.issueId);
    const QString last = ids->takeLast();
    if (last != entry.id) {
        (*ids)[entry.issueSlot] = last;
        entries[last].issueSlot = entry.issueSlot;
    }
    // An emptied list is erased, so idsOfIssue() returns an empty list for that issue.
    if (ids->isEmpty())
        issueRows.erase(ids);
    entries.remove(entry.id);
}

void WorklogRows::State::file(Entry entry)
{
    QStringList& ids = issueRows[entry.issueId];
    // The size before appending is the index the new id gets.
    entry.issueSlot = ids.size();
    ids.append(entry.id);
    entries.insert(entry.id, entry);
}

QVariantMap WorklogRows::State::change(int at, const Day& day) const
{
    QVariantMap result{{QStringLiteral("at"), at},
                       {QStringLiteral("day"), day.label},
                       {QStringLiteral("week"), day.week},
                       {QStringLiteral("weekTotal"), weekTotals.value(day.week)}};
    // A dayTotal is reported only while the day still has rows; a missing weekTotal reads as 0.
    const auto total = dayTotals.constFind(day.label);
    if (total != dayTotals.constEnd())
        result.insert(QStringLiteral("dayTotal"), *total);
    return result;
}
