#include "filesizelimit.h"
#include "packages/packageextractor.h"
#include "zipwriter.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Entries = QList<QPair<QByteArray, QByteArray>>;

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below `directory`, relative to it.
QStringList filesBelow(const QString& directory)
{
    QStringList files;
    QDirIterator it(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(directory).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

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

private:
    QString archive(const Entries& entries);
    bool extract(QList<int>* percents = nullptr);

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

QString TestPackageExtractor::archive(const Entries& entries)
{
    ZipWriter zip(m_archive);
    for (const auto& entry : entries)
        zip.add(entry.first, entry.second);
    zip.close();
    return m_archive;
}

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
    QCOMPARE(percents, (QList<int>{ 0, 0, 25, 50, 75 }));
    QCOMPARE(filesBelow(m_package), (QStringList{ "b.txt", "c/d.txt", "images/a.png" }));
    QCOMPARE(contentOf(m_package + "/images/a.png"), QByteArray("png"));
}

void TestPackageExtractor::filesWithoutFolderEntries()
{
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
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^DownloadableResource: Zip file can't be opened: "));
    QList<int> percents;
    QVERIFY(!extract(&percents));
    QVERIFY(percents.isEmpty());
}

// The entry being written is finished; the next one is not started.
void TestPackageExtractor::cancelBetweenEntries()
{
    archive({ { "1.txt", "one" }, { "2.txt", "two" }, { "3.txt", "three" } });
    std::atomic_bool cancel { false };
    int reports = 0;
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
    QTest::newRow("folder") << QByteArray("a/") << "/p/a";
    QTest::newRow("dot") << QByteArray("./a.txt") << "/p/a.txt";
    QTest::newRow("dots in a name") << QByteArray("a..b.txt") << "/p/a..b.txt";
    QTest::newRow("umlaut") << QByteArray("\xc3\xa4.txt") << "/p/\u00e4.txt";
    QTest::newRow("absolute") << QByteArray("/etc/passwd") << QString();
    QTest::newRow("drive letter") << QByteArray("C:/x.txt") << QString();
    QTest::newRow("drive letter relative") << QByteArray("c:x.txt") << QString();
    QTest::newRow("backslash") << QByteArray("..\\x.txt") << QString();
    QTest::newRow("parent") << QByteArray("../x.txt") << QString();
    QTest::newRow("parent inside") << QByteArray("a/../b.txt") << QString();
    QTest::newRow("parent at end") << QByteArray("a/..") << QString();
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << QString();
    QTest::newRow("empty") << QByteArray() << QString();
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
    QTest::newRow("absolute") << QByteArray("ABSOLUTE");
    QTest::newRow("backslash") << QByteArray("..\\outside.txt");
}

// The extraction stops at the entry; nothing lands beside the package.
void TestPackageExtractor::entriesOutsideThePackageFail()
{
    QFETCH(QByteArray, name);
    if (name == "ABSOLUTE")
        name = m_dir->filePath(QStringLiteral("outside.txt")).toUtf8();
    archive({ { "inside.txt", "in" }, { name, "out" }, { "after.txt", "after" } });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^DownloadableResource: Entry outside the package directory"));
    QVERIFY(!extract());
    QCOMPARE(filesBelow(m_dir->path()), (QStringList{ "p.zip", "pkg/inside.txt" }));
}

// Names of any length are read whole (a fixed buffer would cut them).
void TestPackageExtractor::longNameIsReadWhole()
{
    QByteArray name;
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
    existing.write("an older and longer content");
    existing.close();
    archive({ { "a.txt", "new" } });
    QVERIFY(extract());
    QCOMPARE(contentOf(m_package + "/a.txt"), QByteArray("new"));
}

// A write that does not reach the disk fails the extraction.
void TestPackageExtractor::fullDiskFails()
{
    archive({ { "big.bin", QByteArray(200000, 'x') } });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^DownloadableResource: Can not write file"));
    const FileSizeLimit limit(100000);
    QVERIFY(!extract());
}

QTEST_GUILESS_MAIN(TestPackageExtractor)
#include "tst_packageextractor.moc"
