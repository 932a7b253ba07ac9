#pragma once

#include <QString>
#include <QStringList>

// The SQLite databases of the QML offline storage (LocalStorage, and `Storage` on
// it) in the folder "Databases" under an engine's offline storage path.
namespace OfflineDatabases {

// Moves every database file that SQLite cannot open, or whose integrity check
// fails, aside to "<file>.damaged" (with its journal files; an older copy there is
// replaced), so that the next open starts an empty database instead of every read
// and write failing. A database that another process holds locked is left alone.
// Warns once for each and returns the names of the databases moved aside.
QStringList setAsideDamaged(const QString& offlineStoragePath);

// Runs setAsideDamaged() on a thread of its own, so that the check of large
// databases overlaps the loading of the QML. Everything that opens one of these
// databases first waits for it through damaged().
void startSettingAsideDamaged(const QString& offlineStoragePath);

// Waits for the check started last and returns the names it moved aside (none when
// no check was started). Callable from any thread.
QStringList damaged();

// The databases hold the user's data: their folders are made the user's alone
// (0700), and so are the files already in them (0600).
void keepPrivate(const QString& offlineStoragePath);

} // namespace OfflineDatabases
