#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The newest value of a key whose write waits for the cache writer, kept in a file
// beside the database until the database has it: a program ended before that (a
// kill) writes it at its next start.
namespace PendingValue {

QString path(const QString& databaseFile, const QString& key);
// Replaces the file at once (readable by the user only); whether it was written.
bool save(const QString& path, const QByteArray& text);
// The value the file holds (empty for the key removed), none when there is no
// usable file.
std::optional<QByteArray> read(const QString& path);
void remove(const QString& path);

} // namespace PendingValue
