#pragma once

#include "app/store/utcoffsets.h"

#include <QJSValue>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <memory>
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

    class State;
    // What reset() starts again with: the order and totals of a full refresh's rows,
    // in its order, worked out on any thread, with the local time zone's offsets as
    // far as they are kept already.
    static std::shared_ptr<State> prepared(const std::vector<Start>& rows, const QStringList& dayNames,
                                           const UtcOffsets& offsets = {});
    void reset(std::shared_ptr<State> prepared);
    // Starts again with a full refresh's rows, in its order.
    void reset(const std::vector<Start>& rows, const QStringList& dayNames);

    int count() const;
    QStringList dayNames() const;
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
    std::shared_ptr<State> m_state;
};
