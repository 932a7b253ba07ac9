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

// What an archive may unpack to. The sizes are those the archive declares, which the
// zip reader holds every entry to.
struct Limits
{
    quint64 maximumEntries = 10000;
    quint64 maximumUnpackedBytes = quint64(1) << 30;
    // The unpacked size over the archive's size on disk.
    quint64 maximumCompressionRatio = 100;
};

// Whether every entry was written; stops before the next entry once `cancel` is
// set. Entries that would land outside `directory` fail the extraction, as does
// any write that does not reach the disk. An archive beyond `limits` or holding a
// symbolic link is refused before anything is written.
bool extract(const QString& archivePath, const QString& directory, const std::atomic_bool& cancel,
             const Progress& progress, const Limits& limits = Limits());

// The path of an entry below `directory`, or an empty string for names that are
// absolute, carry a drive letter, a backslash, a NUL or a ".." component, or
// would otherwise leave the directory.
QString confinedTarget(const QString& directory, const QByteArray& entryName);

} // namespace PackageExtractor
