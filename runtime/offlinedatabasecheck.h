#pragma once

#include <QObject>
#include <QStringList>

// The check of the local databases at start, as QML sees it: `Storage` asks it
// before it opens its database, and learns whether that was moved aside.
class OfflineDatabaseCheck : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Waits for the check; the names of the databases it moved aside.
    Q_INVOKABLE QStringList damaged() const;
};
