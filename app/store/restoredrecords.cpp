/*
 * Holds the steps around RestoredRecords::read: loading and splitting the stored value, resetting
 * when it is no object, and dropping unusable ids before the writer's copy is made.
 */
#include "app/store/restoredrecords.h"

#include "app/store/storedvalue.h"

bool RestoredRecords::readMembers(const QString& databaseFile, const QString& key,
                                  std::vector<StoredRecordTexts::Member>& members)
{
    storedText = StoredValue::read(databaseFile, key);
    // Nothing stored is not counted as left out, so dropped stays 0.
    if (storedText.isEmpty())
        return false;
    object = texts.adoptUnparsed(storedText, members);
    if (!object)
        noObject();
    return object;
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
