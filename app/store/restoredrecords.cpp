#include "restoredrecords.h"

#include "storedvalue.h"

#include <QSet>

void RestoredRecords::read(const QString& databaseFile, const QString& key,
                           const std::function<bool(const QString& id, const QJsonValue& value)>& take)
{
    storedText = StoredValue::read(databaseFile, key);
    if (storedText.isEmpty())
        return;
    QSet<QString> droppedIds;
    object = texts.adopt(storedText, [&](const QString& id, const QJsonValue& value) {
        if (take(id, value))
            droppedIds.remove(id);
        else
            droppedIds.insert(id);
    });
    if (!object) {
        dropped = 1;
        return;
    }
    for (const QString& id : std::as_const(droppedIds))
        texts.remove(id);
    dropped = int(droppedIds.size());
    writerTexts = texts;
}
