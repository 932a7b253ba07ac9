#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

// Unpacks a zip archive into a package directory, entry by entry, with the zip
// reader of minizip. Runs on any thread; it touches nothing but the two paths.
namespace PackageExtractor {

// Called after the start (0) and after each entry with the whole-number
// percentage of entries done, only when it changed.
using Progress = std::function<void(int percent)>;

// Whether every entry was written; stops before the next entry once `cancel` is
// set. Entries that would land outside `directory` fail the extraction, as does
// any write that does not reach the disk.
bool extract(const QString& archivePath, const QString& directory, const std::atomic_bool& cancel,
             const Progress& progress);

// The path of an entry below `directory`, or an empty string for names that are
// absolute, carry a drive letter, a backslash, a NUL or a ".." component, or
// would otherwise leave the directory.
QString confinedTarget(const QString& directory, const QByteArray& entryName);

} // namespace PackageExtractor
