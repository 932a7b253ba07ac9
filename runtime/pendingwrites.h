#pragma once

#include <QList>
#include <QObject>
#include <QString>

class CacheWriter;

// The cache writers of the process. A read of a `Storage` database finishes the
// writes asked of its writers first, so that whoever reads the store sees every
// change that was handed over before; SIGTERM finishes them all.
class PendingWrites : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Returns once the writes asked of the database's writers are written.
    Q_INVOKABLE void finish(const QString& databaseId);

    // On the GUI thread.
    static void add(CacheWriter* writer);
    static void remove(CacheWriter* writer);
    static void finishAll();

private:
    static QList<CacheWriter*>& writers();
};
