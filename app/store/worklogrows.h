#pragma once

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <unordered_map>
#include <vector>

// The order of the worklog list and its totals by workday and by ISO week, kept
// record by record: newest first; rows that start at the same time in the order a
// full refresh gives them (saved worklogs by number, then timers in the order they
// came). The rows themselves stay with the caller, who splices them at the
// positions given here, so that a change costs a binary search and one move of an
// array of small entries, never a rebuild.
class WorklogRows : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count)
    // The seven day names, Sunday first, of workday labels ("dddd dd.MM."); taken
    // up by rows put from the next reset on, or at once while there are none.
    Q_PROPERTY(QStringList dayNames READ dayNames WRITE setDayNames)

public:
    explicit WorklogRows(QObject* parent = nullptr);

    // A row as a full refresh gives it: its id, start in milliseconds, seconds and issue.
    struct Start
    {
        QString id;
        qint64 time;
        double seconds;
        QString issueId;
    };

    int count() const { return int(m_order.size()); }
    // Starts again with a full refresh's rows, in its order.
    void reset(const std::vector<Start>& rows, const QStringList& dayNames);
    QStringList dayNames() const { return m_dayNames; }
    void setDayNames(const QStringList& dayNames);

    // Starts again with a full refresh's rows (objects with id, timeSpentSeconds and
    // issueId, in its order), their starts in milliseconds and the day names.
    Q_INVOKABLE void reset(const QJSValue& rows, const QJSValue& times, const QStringList& dayNames);
    // Puts the row in its place; its earlier row must have been removed. Returns
    // {at, day, dayTotal, week, weekTotal}: the position and the totals it changed.
    Q_INVOKABLE QVariantMap put(const QString& id, double time, double seconds, const QString& issueId);
    // Removes the row: as put() tells, with at -1 and no totals when there was none.
    Q_INVOKABLE QVariantMap remove(const QString& id);

    Q_INVOKABLE QStringList idsOfIssue(const QString& issueId) const;
    // Seconds by workday label ("dddd dd.MM.") and by ISO week ("2020-53").
    Q_INVOKABLE QVariantMap dayTotals() const;
    Q_INVOKABLE QVariantMap weekTotals() const;
    Q_INVOKABLE QString weekKey(double time);
    Q_INVOKABLE QString dayLabel(double time);

private:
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
        const Day* day;
    };

    const Day& dayOf(qint64 time);
    Place placeOf(const QString& id, qint64 time);
    void tally(const Entry& entry, int sign);
    QVariantMap change(int at, const Day& day) const;

    QStringList m_dayNames;
    std::vector<Place> m_order;
    QHash<QString, Entry> m_entries;
    QHash<QString, QSet<QString>> m_issueRows;
    QHash<QString, double> m_dayTotals;
    QHash<QString, int> m_dayCounts;
    QHash<QString, double> m_weekTotals;
    // By local calendar day; entries point at them.
    std::unordered_map<qint64, Day> m_days;
    quint64 m_nextTie = 0;
};
