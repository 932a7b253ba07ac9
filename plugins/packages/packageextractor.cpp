/*
 * Unpacks a ZIP archive into a directory with minizip, walking the central directory twice.
 * refusalOf first checks each entry's metadata against the entry count, total size, compression
 * ratio and symbolic-link rules. Only then does extract walk the entries again, writing each
 * through extractEntry. confinedTarget decides each entry's output path and rejects any that would
 * land outside the directory. The cancel flag is read between entries, progress comes in whole
 * percentages, and files already written stay in place when extraction fails.
 */
#include "plugins/packages/packageextractor.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <minizip/unzip.h>

namespace PackageExtractor {

namespace {

// Read buffer size; the buffer lives on the stack of writeEntry.
constexpr int ChunkSize = 8192;

// Closes the archive on every way out.
class Archive
{
public:
    // A null handle means the archive could not be opened; extract checks handle() before any use.
    explicit Archive(const QString& path)
        : m_handle(unzOpen64(path.toLocal8Bit().constData()))
    {
    }
    ~Archive()
    {
        if (m_handle)
            unzClose(m_handle);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    unzFile handle() const { return m_handle; }

private:
    unzFile m_handle;
};

// The current entry's name at its full length.
bool readEntryName(unzFile archive, QByteArray* name)
{
    // The first call only learns the name length. The second reads into a buffer one byte longer
    // for minizip's terminating NUL, which the last resize drops, so long names aren't cut at a
    // fixed size.
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    name->resize(qsizetype(info.size_filename) + 1);
    if (unzGetCurrentFileInfo64(archive, &info, name->data(), uLong(name->size()), nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    name->resize(qsizetype(info.size_filename));
    return true;
}

bool makeDirectory(const QString& path)
{
    if (QDir().mkpath(path))
        return true;
    qWarning() << "DownloadableResource: Can not create directory" << path;
    return false;
}

// Streams the open entry into the target file; closes the entry.
bool writeEntry(unzFile archive, const QByteArray& name, const QString& target)
{
    QFile file(target);
    // Truncate replaces a file written earlier for an entry of the same name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "DownloadableResource: Can not open destination file" << target;
        return false;
    }
    char buffer[ChunkSize];
    for (;;) {
        // Returns the bytes read, 0 at the end of the entry, or a negative minizip error code.
        const int read = unzReadCurrentFile(archive, buffer, ChunkSize);
        if (read < 0) {
            qWarning() << "DownloadableResource: Can not read zip file" << name << "error code is" << read;
            return false;
        }
        if (read == 0)
            break;
        if (file.write(buffer, read) != read) {
            qWarning() << "DownloadableResource: Can not write file" << target;
            return false;
        }
    }
    // Closing flushes buffered data, so a write error can still surface here.
    file.close();
    if (file.error() != QFileDevice::NoError) {
        qWarning() << "DownloadableResource: Can not write file" << target;
        return false;
    }
    return true;
}

bool extractEntry(unzFile archive, const QString& directory)
{
    QByteArray name;
    if (!readEntryName(archive, &name)) {
        qWarning() << "DownloadableResource: Can not read file info";
        return false;
    }
    const QString target = confinedTarget(directory, name);
    if (target.isEmpty()) {
        qWarning() << "DownloadableResource: Entry outside the package directory" << name;
        return false;
    }
    // ZIP marks directories with a trailing "/"; they have no data to read.
    if (name.endsWith('/'))
        return makeDirectory(target);

    if (unzOpenCurrentFile(archive) != UNZ_OK) {
        qWarning() << "DownloadableResource: Can not open file" << name;
        return false;
    }
    // The parent directory is created first, as archives need not list their directories as
    // entries.
    const bool written = makeDirectory(target.left(target.lastIndexOf(QLatin1Char('/'))))
        && writeEntry(archive, name, target);
    // Closed even when writing failed. minizip reports a checksum mismatch only here, after the
    // whole entry was read.
    const bool checked = unzCloseCurrentFile(archive) == UNZ_OK;
    if (written && !checked)
        qWarning() << "DownloadableResource: Can not read zip file" << name << "error code is" << UNZ_CRCERROR;
    return written && checked;
}

bool isSymbolicLink(const unz_file_info64& info)
{
    // In the ZIP format the high byte of version-made-by names the host system, 3 meaning Unix.
    // The high 16 bits of the external attributes then hold the Unix file mode, whose type bits
    // 0120000 mark a symbolic link.
    constexpr uLong madeOnUnix = 3;
    constexpr uLong fileTypeMask = 0170000;
    constexpr uLong symbolicLinkType = 0120000;
    return (info.version >> 8) == madeOnUnix && ((info.external_fa >> 16) & fileTypeMask) == symbolicLinkType;
}

// Why the archive may not be unpacked, from its central directory; empty when it
// may. Leaves the archive at its first entry.
QString refusalOf(unzFile archive, quint64 count, quint64 archiveSize, const Limits& limits)
{
    if (count > limits.maximumEntries)
        return QStringLiteral("The package has %1 entries, more than the limit of %2").arg(count).arg(limits.maximumEntries);
    quint64 unpacked = 0;
    for (quint64 i = 0; i < count; ++i) {
        unz_file_info64 info;
        if ((i == 0 ? unzGoToFirstFile(archive) : unzGoToNextFile(archive)) != UNZ_OK
            || unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return QStringLiteral("Can not read file info");
        if (isSymbolicLink(info))
            return QStringLiteral("The package holds a symbolic link, which is not extracted");
        // Sums the sizes declared in the central directory before any data is read, stopping at
        // the first entry that crosses the limit.
        unpacked += info.uncompressed_size;
        if (unpacked > limits.maximumUnpackedBytes)
            return QStringLiteral("The package unpacks to more than the limit of %1 bytes").arg(limits.maximumUnpackedBytes);
    }
    // Compared in double so the product can't overflow. With a ratio of 100, a 2 MB archive may
    // unpack to at most 200 MB.
    if (double(unpacked) > double(limits.maximumCompressionRatio) * double(archiveSize))
        return QStringLiteral("The package unpacks to more than %1 times its size").arg(limits.maximumCompressionRatio);
    // Moves back to the first entry for the extraction pass; an empty archive needs no move.
    return count == 0 || unzGoToFirstFile(archive) == UNZ_OK ? QString() : QStringLiteral("Can not read file info");
}

} // namespace

QString confinedTarget(const QString& directory, const QByteArray& entryName)
{
    // Rejected before any path work: empty names, embedded NUL, backslashes and absolute names.
    if (entryName.isEmpty() || entryName.contains('\0') || entryName.contains('\\') || entryName.startsWith('/'))
        return QString();
    const QString name = QString::fromUtf8(entryName);
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    // A name like "C:x", or any name with a ".." component, is rejected. cleanPath then drops "."
    // parts: directory "/d/pkg" and entry "a/./b.txt" give "/d/pkg/a/b.txt".
    if (driveLetter.match(name).hasMatch() || name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    const QString root = QDir::cleanPath(directory);
    const QString target = QDir::cleanPath(root + QLatin1Char('/') + name);
    // The separator in the prefix makes an entry like "./", which cleans to the directory itself,
    // count as outside. It also keeps "/d/pkg2" from passing as inside "/d/pkg".
    if (!target.startsWith(root + QLatin1Char('/')))
        return QString();
    return target;
}

bool extract(const QString& archivePath, const QString& directory, const std::atomic_bool& cancel,
             const Progress& progress, const Limits& limits)
{
    const Archive archive(archivePath);
    if (!archive.handle()) {
        qWarning() << "DownloadableResource: Zip file can't be opened:" << archivePath;
        return false;
    }
    unz_global_info64 global;
    if (unzGetGlobalInfo64(archive.handle(), &global) != UNZ_OK) {
        qWarning() << "DownloadableResource: Can't read file info";
        return false;
    }
    const quint64 count = global.number_entry;
    // The compression ratio is measured against the archive's size on disk.
    const QString refusal = refusalOf(archive.handle(), count, quint64(QFileInfo(archivePath).size()), limits);
    if (!refusal.isEmpty()) {
        qWarning().noquote() << "DownloadableResource:" << refusal;
        return false;
    }
    int lastPercent = -1;
    progress(0);
    for (quint64 i = 0; i < count; ++i) {
        // Checked only between entries, so an entry being written finishes before a cancel takes
        // effect.
        if (cancel.load())
            return false;
        if (!extractEntry(archive.handle(), directory))
            return false;
        // No move after the last entry, where minizip reports the end of the list instead of
        // UNZ_OK.
        if (i + 1 < count && unzGoToNextFile(archive.handle()) != UNZ_OK) {
            qWarning() << "DownloadableResource: Can not read next file";
            return false;
        }
        // Counts the entries finished before this one: with 4 entries the loop reports 0, 25, 50
        // and 75, and 100 is never sent from here.
        const int percent = int(double(i) / double(count) * 100);
        if (percent != lastPercent)
            progress(percent);
        lastPercent = percent;
    }
    return true;
}

} // namespace PackageExtractor
