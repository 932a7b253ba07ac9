#include "restoredrecords.h"

#include "storedvalue.h"

#include <QThread>

#include <algorithm>
#include <future>

bool RestoredRecords::readMembers(const QString& databaseFile, const QString& key,
                                  std::vector<StoredRecordTexts::Member>& members)
{
    storedText = StoredValue::read(databaseFile, key);
    if (storedText.isEmpty())
        return false;
    object = texts.adoptUnparsed(storedText, members);
    if (!object)
        noObject();
    return object;
}

void RestoredRecords::inParallel(size_t count, const std::function<void(size_t index)>& work)
{
    // Below a few hundred records a thread costs more than it saves.
    constexpr size_t leastPerThread = 256;
    const size_t threads = std::clamp<size_t>(count / leastPerThread, 1, size_t(std::max(1, QThread::idealThreadCount())));
    const auto run = [&](size_t begin, size_t end) {
        for (size_t index = begin; index < end; ++index)
            work(index);
    };
    std::vector<std::future<void>> others;
    const size_t share = (count + threads - 1) / threads;
    for (size_t begin = share; begin < count; begin += share)
        others.push_back(std::async(std::launch::async, run, begin, std::min(count, begin + share)));
    run(0, std::min(count, share));
    for (std::future<void>& other : others)
        other.get();
}

void RestoredRecords::noObject()
{
    texts = {};
    object = false;
    dropped = 1;
}

void RestoredRecords::leaveOut(const QSet<QString>& droppedIds)
{
    for (const QString& id : droppedIds)
        texts.remove(id);
    dropped = int(droppedIds.size());
    writerTexts = texts;
}
