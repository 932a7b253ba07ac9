/*
 * Tests PackageExtractor against zip archives that ZipWriter builds during the test, in a fresh
 * temporary directory for each test. Each test writes p.zip, unpacks it into the pkg folder beside
 * it and checks one of these: the files that land there, the progress percents, the logged
 * warnings, or the target path that confinedTarget gives for an entry name. The limits test passes
 * explicit Limits and expects a refused archive to leave no package directory at all. An entry
 * that escapes the package instead stops extraction midway and keeps what was already written.
 */
#include "filesizelimit.h"
#include "plugins/packages/packageextractor.h"
#include "zipwriter.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Limits = PackageExtractor::Limits;
using Entries = QList<QPair<QByteArray, QByteArray>>;

// Returns an empty array when the file can't be opened, so a missing file and an empty one compare
// alike.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below `directory`, relative to it.
QStringList filesBelow(const QString& directory)
{
    QStringList files;
    // QDir::Hidden adds dot files, so stray hidden output is caught too. Without QDir::Dirs only
    // files are listed, so folder entries never appear on their own.
    QDirIterator it(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(directory).relativeFilePath(it.next());
    // Sorted so that comparisons against a literal list don't depend on the order in which the
    // directory is iterated.
    files.sort();
    return files;
}

// Fills the three limits that the data rows vary; any other field of Limits keeps its default.
Limits limitsOf(quint64 entries, quint64 bytes, quint64 ratio)
{
    Limits limits;
    limits.maximumEntries = entries;
    limits.maximumUnpackedBytes = bytes;
    limits.maximumCompressionRatio = ratio;
    return limits;
}

} // namespace

// Lets Limits serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(PackageExtractor::Limits)

class TestPackageExtractor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void progressAfterEveryEntry();
    void filesWithoutFolderEntries();
    void notAnArchive();
    void cancelBetweenEntries();
    void entryNames_data();
    void entryNames();
    void entriesOutsideThePackageFail_data();
    void entriesOutsideThePackageFail();
    void longNameIsReadWhole();
    void existingFileIsOverwritten();
    void fullDiskFails();
    void limits_data();
    void limits();

private:
    QString archive(const Entries& entries);
    bool extract(QList<int>* percents = nullptr);

    // init recreates it before every test, so each test starts in an empty directory;
    // QTemporaryDir removes the old directory when it is replaced.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_archive;
    QString m_package;
};

void TestPackageExtractor::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_archive = m_dir->filePath(QStringLiteral("p.zip"));
    m_package = m_dir->filePath(QStringLiteral("pkg"));
}

// Overwrites p.zip with the entries in the given order. Tests that check which entries were
// written before a failure depend on that order.
QString TestPackageExtractor::archive(const Entries& entries)
{
    ZipWriter zip(m_archive);
    for (const auto& entry : entries)
        zip.add(entry.first, entry.second);
    zip.close();
    return m_archive;
}

// Runs the extractor with a cancel flag that is never set. Percents are collected only when a list
// is passed.
bool TestPackageExtractor::extract(QList<int>* percents)
{
    const std::atomic_bool cancel { false };
    return PackageExtractor::extract(m_archive, m_package, cancel, [percents](int percent) {
        if (percents)
            *percents << percent;
    });
}

void TestPackageExtractor::progressAfterEveryEntry()
{
    archive({ { "images/", {} }, { "images/a.png", "png" }, { "b.txt", "bee" }, { "c/d.txt", "dee" } });
    QList<int> percents;
    QVERIFY(extract(&percents));
    // Four entries, the folder included, give five reports: a first 0, then 0, 25, 50 and 75, a
    // quarter per entry, with 100 never reported.
    QCOMPARE(percents, (QList<int>{ 0, 0, 25, 50, 75 }));
    // The folder entry yields no file of its own, so only the three files are listed.
    QCOMPARE(filesBelow(m_package), (QStringList{ "b.txt", "c/d.txt", "images/a.png" }));
    QCOMPARE(contentOf(m_package + "/images/a.png"), QByteArray("png"));
}

void TestPackageExtractor::filesWithoutFolderEntries()
{
    // No entry names the folders deep or deep/er, so the extractor must create each file's parent
    // folders itself.
    archive({ { "deep/er/file.txt", "x" }, { "deep/other.txt", "y" } });
    QVERIFY(extract());
    QCOMPARE(contentOf(m_package + "/deep/er/file.txt"), QByteArray("x"));
    QCOMPARE(contentOf(m_package + "/deep/other.txt"), QByteArray("y"));
}

void TestPackageExtractor::notAnArchive()
{
    QFile file(m_archive);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html>not a zip</html>");
    file.close();
    // Declaring the warning as expected keeps QTest from failing on it or printing it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^DownloadableResource: Zip file can't be opened: "));
    QList<int> percents;
    QVERIFY(!extract(&percents));
    // The archive fails to open before any entry is read, so no progress is reported at all.
    QVERIFY(percents.isEmpty());
}

// The entry being written is finished; the next one is not started.
void TestPackageExtractor::cancelBetweenEntries()
{
    archive({ { "1.txt", "one" }, { "2.txt", "two" }, { "3.txt", "three" } });
    std::atomic_bool cancel { false };
    int reports = 0;
    // The flag is raised inside the second progress call. Only 1.txt survives, and the extraction
    // reports failure rather than a partial success.
    const bool extracted = PackageExtractor::extract(m_archive, m_package, cancel, [&](int) {
        if (++reports == 2)
            cancel = true;
    });
    QVERIFY(!extracted);
    QCOMPARE(filesBelow(m_package), QStringList{ "1.txt" });
}

void TestPackageExtractor::entryNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("target"); // empty: refused
    QTest::newRow("plain") << QByteArray("a.txt") << "/p/a.txt";
    QTest::newRow("nested") << QByteArray("a/b/c.txt") << "/p/a/b/c.txt";
    // A folder entry maps to the folder's path without its trailing slash.
    QTest::newRow("folder") << QByteArray("a/") << "/p/a";
    // A leading ./ is dropped. The next row shows that only whole .. components are refused, not
    // dots inside a name.
    QTest::newRow("dot") << QByteArray("./a.txt") << "/p/a.txt";
    QTest::newRow("dots in a name") << QByteArray("a..b.txt") << "/p/a..b.txt";
    // Names are read as UTF-8, so the two bytes become a single character.
    QTest::newRow("umlaut") << QByteArray("\xc3\xa4.txt") << "/p/\u00e4.txt";
    QTest::newRow("absolute") << QByteArray("/etc/passwd") << QString();
    QTest::newRow("drive letter") << QByteArray("C:/x.txt") << QString();
    // A drive prefix is refused with or without a slash after it.
    QTest::newRow("drive letter relative") << QByteArray("c:x.txt") << QString();
    // The backslash form of a parent step is refused as well.
    QTest::newRow("backslash") << QByteArray("..\\x.txt") << QString();
    QTest::newRow("parent") << QByteArray("../x.txt") << QString();
    QTest::newRow("parent inside") << QByteArray("a/../b.txt") << QString();
    QTest::newRow("parent at end") << QByteArray("a/..") << QString();
    // Built with an explicit length, because a C string would end at the NUL.
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    // A name that resolves to the package folder itself is refused, as is an empty name.
    QTest::newRow("the folder itself") << QByteArray("./") << QString();
}

void TestPackageExtractor::entryNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, target);
    QCOMPARE(PackageExtractor::confinedTarget(QStringLiteral("/p"), name), target);
}

void TestPackageExtractor::entriesOutsideThePackageFail_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("parent") << QByteArray("../outside.txt");
    QTest::newRow("parent inside") << QByteArray("a/../../outside.txt");
    // ABSOLUTE is a placeholder. The test swaps it for a path inside the temporary directory,
    // which only exists at run time.
    QTest::newRow("absolute") << QByteArray("ABSOLUTE");
    QTest::newRow("backslash") << QByteArray("..\\outside.txt");
}

// The extraction stops at the entry; nothing lands beside the package.
void TestPackageExtractor::entriesOutsideThePackageFail()
{
    QFETCH(QByteArray, name);
    // The absolute name points beside pkg, into the same temporary directory that filesBelow lists
    // afterwards.
    if (name == "ABSOLUTE")
        name = m_dir->filePath(QStringLiteral("outside.txt")).toUtf8();
    // The bad entry sits between two good ones: inside.txt is written first, and after.txt must
    // never be reached.
    archive({ { "inside.txt", "in" }, { name, "out" }, { "after.txt", "after" } });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^DownloadableResource: Entry outside the package directory"));
    QVERIFY(!extract());
    QCOMPARE(filesBelow(m_dir->path()), (QStringList{ "p.zip", "pkg/inside.txt" }));
}

// Names of any length are read whole (a fixed buffer would cut them).
void TestPackageExtractor::longNameIsReadWhole()
{
    QByteArray name;
    // Six folders of 99 letters plus a slash make 600 bytes, and end.txt brings the name to 607.
    for (int i = 0; i < 6; ++i)
        name += QByteArray(99, char('a' + i)) + '/';
    name += "end.txt";
    QVERIFY(name.size() > 600);
    archive({ { name, "long" } });
    QVERIFY(extract());
    QCOMPARE(contentOf(m_package + '/' + QString::fromUtf8(name)), QByteArray("long"));
}

void TestPackageExtractor::existingFileIsOverwritten()
{
    QVERIFY(QDir().mkpath(m_package));
    QFile existing(m_package + "/a.txt");
    QVERIFY(existing.open(QIODevice::WriteOnly));
    // Longer than the new content, so a write that did not truncate would leave a tail of the old
    // text and fail the comparison.
    existing.write("an older and longer content");
    existing.close();
    archive({ { "a.txt", "new" } });
    QVERIFY(extract());
    QCOMPARE(contentOf(m_package + "/a.txt"), QByteArray("new"));
}

// A write that does not reach the disk fails the extraction.
void TestPackageExtractor::fullDiskFails()
{
    // Bytes that do not deflate, so that the archive is within the compression limit.
    QByteArray noise(200000, Qt::Uninitialized);
    // The fixed seed 7 gives the same noise on every run. size / 4 words of 32 bits fill all
    // 200000 bytes.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    archive({ { "big.bin", noise } });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^DownloadableResource: Can not write file"));
    // The entry's 200000 bytes are twice the 100000 passed to FileSizeLimit. The object lives
    // until the end of the test, so it spans the extraction.
    const FileSizeLimit limit(100000);
    QVERIFY(!extract());
}

void TestPackageExtractor::limits_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QByteArray>("link"); // a symbolic link entry "link" to this target, when set
    QTest::addColumn<Limits>("limits");
    QTest::addColumn<QString>("refusal"); // empty: extracted
    // The two files hold 3 and 4 bytes: two entries and 7 bytes in total.
    const Entries two{ { "a.txt", "abc" }, { "d/b.txt", "defg" } };
    // 200000 zero bytes deflate well past a ratio of 100, yet the next rows show they stay within
    // 5000.
    const Entries zeros{ { "zeros.bin", QByteArray(200000, '\0') } };
    QTest::newRow("defaults") << two << QByteArray() << Limits() << QString();
    // Limits are inclusive: exactly 2 entries and 7 bytes still pass.
    QTest::newRow("at every limit") << two << QByteArray() << limitsOf(2, 7, 100) << QString();
    QTest::newRow("an entry too many")
        << two << QByteArray() << limitsOf(1, 7, 100) << "The package has 2 entries, more than the limit of 1";
    // The folder entry d/ counts toward the entry limit like a file does.
    QTest::newRow("folder entries count")
        << Entries{ { "d/", {} }, { "d/b.txt", "b" } } << QByteArray() << limitsOf(1, 7, 100)
        << "The package has 2 entries, more than the limit of 1";
    QTest::newRow("a byte too many")
        << two << QByteArray() << limitsOf(2, 6, 100) << "The package unpacks to more than the limit of 6 bytes";
    QTest::newRow("ratio within the limit") << zeros << QByteArray() << limitsOf(1, 200000, 5000) << QString();
    QTest::newRow("ratio beyond the limit")
        << zeros << QByteArray() << limitsOf(1, 200000, 100) << "The package unpacks to more than 100 times its size";
    // With default Limits the zeros are refused at a ratio of 100.
    QTest::newRow("default ratio") << zeros << QByteArray() << Limits()
                                   << "The package unpacks to more than 100 times its size";
    // A symbolic link is refused whatever it points to, even a file inside the package.
    QTest::newRow("link out of the package")
        << two << QByteArray("/etc/passwd") << Limits() << "The package holds a symbolic link, which is not extracted";
    QTest::newRow("link within the package")
        << two << QByteArray("a.txt") << Limits() << "The package holds a symbolic link, which is not extracted";
}

// A refused archive leaves no trace in the package directory; an accepted one is
// there whole.
void TestPackageExtractor::limits()
{
    QFETCH(Entries, entries);
    QFETCH(QByteArray, link);
    QFETCH(Limits, limits);
    QFETCH(QString, refusal);
    {
        // Scoped so that the writer is destroyed, finishing the archive, before extraction reads
        // it.
        ZipWriter zip(m_archive);
        for (const auto& entry : entries)
            QVERIFY(zip.add(entry.first, entry.second));
        if (!link.isEmpty())
            QVERIFY(zip.addSymbolicLink("link", link));
    }
    if (!refusal.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable("DownloadableResource: " + refusal));
    const std::atomic_bool cancel { false };
    QCOMPARE(PackageExtractor::extract(m_archive, m_package, cancel, [](int) {}, limits), refusal.isEmpty());
    if (!refusal.isEmpty()) {
        // A refused archive must not even create pkg, so every limit is checked before anything is
        // written.
        QVERIFY(!QFileInfo::exists(m_package));
        return;
    }
    QStringList names;
    for (const auto& entry : entries) {
        // Folder entries are left out of the expected list, because filesBelow lists only files.
        if (!entry.first.endsWith('/'))
            names << QString::fromUtf8(entry.first);
        QCOMPARE(contentOf(m_package + '/' + QString::fromUtf8(entry.first)), entry.second);
    }
    names.sort();
    QCOMPARE(filesBelow(m_package), names);
}

QTEST_GUILESS_MAIN(TestPackageExtractor)
#include "tst_packageextractor.moc"
