#pragma once

#include <QHash>
#include <QJSValue>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include "app/store/utcoffsets.h"

class QJSEngine;

// The worklog rows of the worklog list, made natively from worklog and running timer
// records: the row the data layer's script makes of a record (its id, the issue's
// summary and type icon, "key at time" with the comment, the local start time, the
// duration and whether it runs), with its start in milliseconds.
class WorklogRowBuilder
{
public:
    // What a row shows of an issue.
    struct Issue
    {
        QString key;
        QString summary;
        QString iconUrl;
    };

    // What a row is made of; taken from a record once.
    struct Record
    {
        QString id;
        QString issueId;
        QString started;
        QString timeSpent;
        QString comment;
        bool hasComment = false;
        double seconds = 0;
        bool tracking = false;
        // The start in milliseconds; invalid starts sort last (0).
        qint64 time = 0;
        bool timeValid = false;
        // What a running timer keeps of its issue (issueKey, title, imageSrc), shown
        // while the issue is not cached.
        Issue ownIssue;
        bool hasOwnIssue = false;
    };

    // Rows column by column: per row the texts id, title, description, imageSrc,
    // started, worktime, timeSpent, issueId and comment, and the numbers
    // timeSpentSeconds, tracking and whether there is a comment (1 or 0).
    struct Rows
    {
        static constexpr int textsPerRow = 9;
        static constexpr int numbersPerRow = 3;

        QStringList texts;
        QList<double> numbers;

        qsizetype count() const { return numbers.size() / numbersPerRow; }
        void resize(qsizetype rows);
        // A script array of the row objects the data layer's script makes, with the
        // members in its order (the comment last, only when the record has one). Made
        // in the engine directly: converting the columns element by element costs
        // several times as much.
        QJSValue toScript(QJSEngine& engine) const;
    };

    static Record record(const QJsonObject& record);
    static Issue issue(const QJsonObject& issue);

    // The start a record's `started` names, as the script reads Jira's times
    // ("2024-12-30T08:15:00.000+0100" and the other ISO 8601 forms).
    static bool startTime(const QJsonValue& started, qint64* time);
    static QString escapeHtml(const QString& text);

    // keyAtTime: the translated "<b>%1</b> at %2"; the local times from `offsets`
    // (kept beforehand, as builders on several threads share them).
    WorklogRowBuilder(const QString& keyAtTime, const UtcOffsets& offsets);

    // Sets row `row` to that of a record, with the issue when it is cached. Rows of
    // one Rows may be set on several threads at once, each with a builder of its own.
    void setRow(qsizetype row, const Record& record, const Issue* issue, Rows& rows) const;

private:
    QString localTime(const Record& record) const;
    QString description(const Issue& issue, const QString& worktime, const Record& record) const;

    QString m_keyAtTime;
    const UtcOffsets& m_offsets;
};
