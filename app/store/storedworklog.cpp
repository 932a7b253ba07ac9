/*
 * Decides whether one entry of the stored worklog cache can become a row, in two ways meant to
 * agree. usable() works on a parsed value and takes its record from WorklogRowBuilder::record().
 * read() scans the entry's JSON text for seven members only and builds the same record itself,
 * answering Unsure for anything its scan does not handle, so that entry is parsed and given to
 * usable().
 */
#include "app/store/storedworklog.h"

#include "app/store/jsonobjectscan.h"
#include "app/store/storedvalue.h"

#include <QJsonObject>

namespace StoredWorklog {

bool usable(const QString& id, const QJsonValue& value, WorklogRowBuilder::Record& record)
{
    if (!value.isObject())
        return false;
    const QJsonObject worklog = value.toObject();
    const QJsonValue worklogId = worklog.value(QLatin1String("id"));
    // The worklog's id must equal the member name it is stored under, compared as script text: a
    // number 10042 matches the member "10042".
    if (!StoredValue::isId(worklogId) || StoredValue::scriptText(worklogId) != id
        || !StoredValue::isId(worklog.value(QLatin1String("issueId"))))
        return false;
    record = WorklogRowBuilder::record(worklog);
    // The record is written even when this returns false.
    return record.timeValid;
}

Reading read(const QString& id, const QByteArray& text, WorklogRowBuilder::Record& record)
{
    enum Member { Id, IssueId, Started, TimeSpent, Comment, Seconds, Tracking, Members };
    // Indexed by Member, so the names passed below must stay in the enum's order.
    JsonObjectScan::Span spans[Members];
    if (!JsonObjectScan::members(text, {QLatin1String("id"), QLatin1String("issueId"), QLatin1String("started"),
                                        QLatin1String("timeSpent"), QLatin1String("comment"),
                                        QLatin1String("timeSpentSeconds"), QLatin1String("tracking")},
                                 spans))
        return Reading::Unsure;
    // The text members: texts or missing (then "", as the script's String() of
    // nothing is not asked for); other values are left to the full reading.
    QString texts[Seconds];
    for (int member = Id; member < Seconds; ++member) {
        if (spans[member].found() && !JsonObjectScan::stringValue(spans[member], texts[member]))
            return Reading::Unsure;
    }
    const JsonObjectScan::Span& seconds = spans[Seconds];
    const JsonObjectScan::Span& tracking = spans[Tracking];
    // A plain number starts with '-' or a digit, and a plain truth value starts with t, f or n
    // (true, false, null). A quoted "3600" or an object is left Unsure, since its meaning needs
    // the full reading.
    const bool secondsPlain = !seconds.found() || seconds.first() == '-' || (seconds.first() >= '0' && seconds.first() <= '9');
    const bool trackingPlain = !tracking.found() || tracking.first() == 't' || tracking.first() == 'f' || tracking.first() == 'n';
    if (!secondsPlain || !trackingPlain)
        return Reading::Unsure;
    // A missing member reads as "", so a missing id or issueId is Unusable, as is an id that
    // differs from the member name.
    if (texts[Id].isEmpty() || texts[Id] != id || texts[IssueId].isEmpty())
        return Reading::Unusable;
    WorklogRowBuilder::Record made;
    made.id = texts[Id];
    made.issueId = texts[IssueId];
    made.started = texts[Started];
    made.timeSpent = texts[TimeSpent];
    made.hasComment = spans[Comment].found();
    made.comment = texts[Comment];
    made.seconds = seconds.found() ? JsonObjectScan::numberValue(seconds) : 0;
    made.tracking = tracking.found() && tracking.first() == 't';
    made.timeValid = spans[Started].found() && WorklogRowBuilder::startTime(QJsonValue(made.started), &made.time);
    if (!made.timeValid)
        return Reading::Unusable;
    // Unlike usable(), the caller's record is only written on Usable.
    record = std::move(made);
    return Reading::Usable;
}

} // namespace StoredWorklog
