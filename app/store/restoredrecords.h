#pragma once

#include "storedrecordtexts.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <functional>

// One stored value of records by id, read back on a reading thread: the texts of the
// records kept, a copy of them for the cache writer, and how many were left out.
struct RestoredRecords
{
    StoredRecordTexts texts;
    // A copy for the cache writer, made here rather than on the GUI thread; the
    // record texts themselves are shared.
    StoredRecordTexts writerTexts;
    // The value as read ("" when nothing was stored), and whether it is an object.
    QByteArray storedText;
    bool object = false;
    int dropped = 0;

    // Reads the key's value. `take` gets each member (a later one of the same id
    // again, which then counts) and says whether it is usable; the texts of ids whose
    // last member is not are left out. A value that is no object keeps nothing and
    // counts as one left out.
    void read(const QString& databaseFile, const QString& key,
              const std::function<bool(const QString& id, const QJsonValue& value)>& take);
};
