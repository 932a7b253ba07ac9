/*
 * Keeps a process-wide list of PendingWriter pointers, kept up to date through add and remove, and
 * flushes them either by database id or all at once.
 */
#include "runtime/pendingwrites.h"

#include "runtime/pendingwriter.h"

void PendingWrites::finish(const QString& databaseId)
{
    // Matches by id, so every writer registered for one database flushes in turn.
    for (PendingWriter* writer : std::as_const(writers())) {
        if (writer->databaseId() == databaseId)
            writer->flush();
    }
}

void PendingWrites::add(PendingWriter* writer)
{
    writers().append(writer);
}

void PendingWrites::remove(PendingWriter* writer)
{
    // removeOne drops a single entry, so a writer added twice stays registered once.
    writers().removeOne(writer);
}

void PendingWrites::finishAll()
{
    for (PendingWriter* writer : std::as_const(writers()))
        writer->flush();
}

QList<PendingWriter*>& PendingWrites::writers()
{
    // A function-local static, built on first use.
    static QList<PendingWriter*> list;
    return list;
}
