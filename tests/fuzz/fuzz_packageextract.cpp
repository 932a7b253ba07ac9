// Extracts arbitrary bytes as a content package: whatever the archive holds,
// nothing may be written beside the package directory, no symbolic link inside it,
// and no more than the limits allow.
#include "plugins/packages/packageextractor.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

struct Workspace
{
    QTemporaryDir root;
    QString archive = root.filePath(QStringLiteral("p.zip"));
    QString package = root.filePath(QStringLiteral("out/pkg"));
    QString parent = root.filePath(QStringLiteral("out"));
};

// The bytes of every file below `directory`; a symbolic link there is a finding.
quint64 totalSizeBelow(const QString& directory)
{
    quint64 total = 0;
    QDirIterator it(directory, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isSymLink())
            abort();
        if (entry.isFile())
            total += quint64(entry.size());
    }
    return total;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Workspace* workspace = [] {
        qInstallMessageHandler(quiet);
        return new Workspace;
    }();
    QFile archive(workspace->archive);
    if (!archive.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    archive.write(reinterpret_cast<const char*>(data), qint64(size));
    archive.close();

    // Small limits keep every run short; what they refuse must leave nothing behind.
    PackageExtractor::Limits limits;
    limits.maximumEntries = 64;
    limits.maximumUnpackedBytes = 1 << 20;
    const std::atomic_bool cancel { false };
    const bool extracted = PackageExtractor::extract(workspace->archive, workspace->package, cancel, [](int percent) {
        if (percent < 0 || percent >= 100)
            abort();
    }, limits);
    if (extracted && totalSizeBelow(workspace->package) > limits.maximumUnpackedBytes)
        abort();

    // Only the package directory may have appeared, in "out" and in the root.
    const QStringList beside = QDir(workspace->parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QStringList inRoot = QDir(workspace->root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (beside.size() > 1 || (beside.size() == 1 && beside.first() != QLatin1String("pkg")) || inRoot.size() > 2)
        abort();
    QDir(workspace->package).removeRecursively();
    return 0;
}
