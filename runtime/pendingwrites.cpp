#include "pendingwrites.h"

#include "cachewriter.h"

void PendingWrites::finish(const QString& databaseId)
{
    for (CacheWriter* writer : std::as_const(writers())) {
        if (writer->databaseId() == databaseId)
            writer->flush();
    }
}

void PendingWrites::add(CacheWriter* writer)
{
    writers().append(writer);
}

void PendingWrites::remove(CacheWriter* writer)
{
    writers().removeOne(writer);
}

void PendingWrites::finishAll()
{
    for (CacheWriter* writer : std::as_const(writers()))
        writer->flush();
}

QList<CacheWriter*>& PendingWrites::writers()
{
    static QList<CacheWriter*> list;
    return list;
}
