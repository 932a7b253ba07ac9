#pragma once

#include <QList>
#include <QObject>
#include <QString>

class PendingWriter;

// The writers of the process that may hold writes of a `Storage` database. A read
// of a database finishes the writes asked of its writers first, so that whoever
// reads it sees every change that was handed over before.
class PendingWrites : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Returns once the writes asked of the database's writers are written.
    Q_INVOKABLE void finish(const QString& databaseId);

    // On the GUI thread.
    static void add(PendingWriter* writer);
    static void remove(PendingWriter* writer);
    static void finishAll();

private:
    static QList<PendingWriter*>& writers();
};
