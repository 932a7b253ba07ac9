#pragma once

#include "app/store/restoredrecords.h"
#include "app/store/worklogrowbuilder.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

// Whether a value of the stored worklog cache is a usable worklog under its member
// name `id`: an object whose id (a non-empty text or a whole number) is `id`, on an
// issue, with a start that can be read. What its row is made of goes to `record`.
namespace StoredWorklog {

bool usable(const QString& id, const QJsonValue& value, WorklogRowBuilder::Record& record);

using Reading = RestoredRecords::Reading;

// The same, read from the value's JSON text without parsing it in full. Unsure when
// the text is not plainly a worklog of text members (as the data layer writes them),
// for the caller to parse it and ask usable().
Reading read(const QString& id, const QByteArray& text, WorklogRowBuilder::Record& record);

} // namespace StoredWorklog
