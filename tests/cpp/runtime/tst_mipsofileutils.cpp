/*
 * Tests MipsoFileUtils: converting between paths and URLs, finding a name on disk, beside the
 * executable, in the resource folder or among the compiled resources, and reading, writing,
 * copying, listing and removing files, along with search paths and what QML sees. init gives each
 * test a fresh temporary current directory and cleanup restores the old one, so relative lookups
 * look there first. Relative writes land in the real documents folder, which the documents()
 * helper builds paths into. FifoWithWriter lets a test put a FIFO where a file is expected without
 * a read of it hanging the test.
 */
#include "filesizelimit.h"
#include "runtime/mipsofileutils.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <thread>

// A FIFO whose writer waits to hand `text` to the first reader that opens it; gone with
// the object. A read that opens the FIFO gets the text instead of waiting for ever.
class FifoWithWriter
{
public:
    // m_made is true only when mkfifo succeeds, for instance not when something already exists at
    // the path. Only then is a writer thread started.
    FifoWithWriter(const QString& path, const QByteArray& text)
        : m_path(QFile::encodeName(path)), m_made(mkfifo(m_path.constData(), 0600) == 0)
    {
        if (!m_made)
            return;
        // The thread keeps its own copies of the path and the text, so it uses none of the
        // object's members while it runs.
        m_writer = std::thread([path = m_path, text] {
            // Opening a FIFO for writing blocks until some reader opens it: either the code under
            // test or the destructor's own reader.
            const int output = ::open(path.constData(), O_WRONLY);
            if (output < 0)
                return;
            // The byte count is not checked; the thread only needs to get past open and end.
            const ssize_t written = ::write(output, text.constData(), size_t(text.size()));
            Q_UNUSED(written)
            ::close(output);
        });
    }

    // A FIFO that was never made has no writer thread to join, and m_writer is not joinable then.
    ~FifoWithWriter()
    {
        if (!m_made)
            return;
        // A writer still waiting is let through by a reader of our own, open until the
        // writer is done so that its write finds a reader.
        const int input = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
        // If the writer was still blocked in open, the non-blocking reader opened above releases
        // it, so this join cannot wait for ever; if the writer had already finished, the open
        // still succeeds without a writer.
        m_writer.join();
        // The FIFO is unlinked, so a new FifoWithWriter at the same path, as in each round of the
        // loop in onlyRegularFilesAreRead, can make it again.
        if (input >= 0)
            ::close(input);
        ::unlink(m_path.constData());
    }

    // Reports whether mkfifo succeeded; when it did not, the object does nothing and its
    // destructor returns at once.
    bool made() const { return m_made; }

private:
    // The encoded path, used by both this thread and the writer thread.
    QByteArray m_path;
    bool m_made;
    // Default-constructed, and so not joinable, when no FIFO was made.
    std::thread m_writer;
};

// The fixture resource :/lookup/probe.txt is compiled into this test.
class TestMipsoFileUtils : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test: it makes a new temporary directory the current one.
    void init();
    // Runs after each test: it goes back to the previous current directory and deletes the
    // temporary one.
    void cleanup();

    void urlWithScheme_data();
    void urlWithScheme();
    void stripScheme_data();
    void stripScheme();
    void localPathRoundTrip_data();
    void localPathRoundTrip();
    void cropPathAndKeepFilename_data();
    void cropPathAndKeepFilename();
    void absolutePathFromUrlString();

    // These tests rely on the fixture resource :/lookup/probe.txt, whose content is "resource\n".
    void lookupTriesFileSystemThenResourceFolderThenResources();
    void lookupOfResourcePaths();
    void existsChecks();

    // These tests write into the user's documents folder, because relative names are written
    // there.
    void defaultWritablePathIsDocumentsFolder();
    void storageLocationCreatesDirectories();
    void writeAndReadRelativeNames();
    void writeKeepsWholeTextAndEmptyWriteSucceeds();
    void writeFailures();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void copyFile();
    void listFiles();
    void removeFileAndDir();
    void removeDirDoesNotFollowLinks();
    void writesReplaceLinksInsteadOfFollowingThem();
    void privateFilesAndFolders();

    void basePathAndPathUrlOfQmlObject();
    void searchPaths();
    void multiPathUrl();
    void openFileWithoutNativeUtils();
    void qmlInterface();

private:
    // With no name the result ends in '/', which is the form defaultWritablePath is compared with;
    // documents("notes/a.txt") gives the documents folder + "/notes/a.txt".
    QString documents(const QString& name = {}) const;
    // The URL given becomes the component's URL, so the object's base path comes from it; the
    // caller owns the object, which is null if creation fails.
    std::unique_ptr<QObject> createQmlObject(const QUrl& url);

    // Replaced in each init, so no test sees files left in the working directory by another.
    std::unique_ptr<QTemporaryDir> m_workDir;
    QString m_previousDir;
    // Shared by every test; the base URL set in basePathAndPathUrlOfQmlObject stays for the tests
    // that run after it.
    QQmlEngine m_engine;
};

void TestMipsoFileUtils::init()
{
    // Relative lookups start in the current directory: give each test its own.
    m_workDir = std::make_unique<QTemporaryDir>();
    // If no temporary directory can be made, the test fails before the current directory is
    // changed.
    QVERIFY(m_workDir->isValid());
    // Saved so that cleanup can go back to it.
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_workDir->path()));
}

void TestMipsoFileUtils::cleanup()
{
    // The test leaves the temporary directory before resetting the pointer deletes that directory.
    QDir::setCurrent(m_previousDir);
    m_workDir.reset();
}

QString TestMipsoFileUtils::documents(const QString& name) const
{
    // The result is not normalised: a name that begins with '/' would give a double slash.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') + name;
}

std::unique_ptr<QObject> TestMipsoFileUtils::createQmlObject(const QUrl& url)
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQml\nQtObject {}", url);
    // create returns null on an error; callers check the pointer with QVERIFY.
    return std::unique_ptr<QObject>(component.create());
}

// A path beginning with ":" becomes a qrc URL and an absolute path becomes a file URL; URLs that
// already have a scheme are kept, except that "file::/x", a file URL of a resource path, becomes
// "qrc:/x".
void TestMipsoFileUtils::urlWithScheme_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("url");
    QTest::newRow("resource path") << ":/a.png" << "qrc:/a.png";
    QTest::newRow("absolute path") << "/tmp/x.png" << "file:///tmp/x.png";
    QTest::newRow("file url kept") << "file:///tmp/x" << "file:///tmp/x";
    QTest::newRow("qrc url kept") << "qrc:/x" << "qrc:/x";
    QTest::newRow("assets url kept") << "assets:/x" << "assets:/x";
    QTest::newRow("file url of a resource") << "file::/x" << "qrc:/x";
}

void TestMipsoFileUtils::urlWithScheme()
{
    QFETCH(QString, file);
    QFETCH(QString, url);
    QCOMPARE(MipsoFileUtils::getUrlByAddingSchemeToFilename(file).toString(), url);
}

// The third column also drops the resource prefix ":/"; names that only begin with the letters
// "qrc" or "file", with no colon after them, are left as they are.
void TestMipsoFileUtils::stripScheme_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("withoutResourcePrefix");
    QTest::newRow("qrc") << "qrc:/img/qrcode.png" << ":/img/qrcode.png" << "img/qrcode.png";
    QTest::newRow("file with host part") << "file:///Users/a/b.txt" << "/Users/a/b.txt" << "/Users/a/b.txt";
    QTest::newRow("file without host part") << "file:/tmp/x" << "/tmp/x" << "/tmp/x";
    QTest::newRow("no scheme") << "notes/a.txt" << "notes/a.txt" << "notes/a.txt";
    QTest::newRow("name beginning with qrc") << "qrcplain.json" << "qrcplain.json" << "qrcplain.json";
    QTest::newRow("name beginning with file") << "fileprefix.json" << "fileprefix.json" << "fileprefix.json";
}

void TestMipsoFileUtils::stripScheme()
{
    QFETCH(QString, url);
    QFETCH(QString, path);
    QFETCH(QString, withoutResourcePrefix);
    // The QString and QUrl overloads must give the same path.
    QCOMPARE(MipsoFileUtils::stripSchemeFromUrl(url), path);
    QCOMPARE(MipsoFileUtils::stripSchemeFromUrl(QUrl(url)), path);
    // For the "qrc" row, ":/img/qrcode.png" loses its ":/" too and becomes "img/qrcode.png".
    QCOMPARE(MipsoFileUtils::getFilenameWithoutSchemeAndResourcePath(QUrl(url)), withoutResourcePrefix);
}

void TestMipsoFileUtils::localPathRoundTrip_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/tmp/notes/a.txt";
    // '#', '?', a space and "%41" have meaning in URLs; the round trip must keep "%41" as those
    // three characters, not turn it into "A".
    QTest::newRow("url characters") << "/tmp/a#b?c%41 d.png";
    QTest::newRow("non-ASCII") << QString::fromUtf8("/tmp/\xc3\xa4 \xe2\x82\xac.txt");
}

// A file name with characters that URLs reserve names the same file as a URL and back.
void TestMipsoFileUtils::localPathRoundTrip()
{
    QFETCH(QString, path);
    // The URL must be a file URL, so that toLocalFile gives back exactly the path that went in.
    const QUrl url = MipsoFileUtils::getUrlByAddingSchemeToFilename(path);
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), path);
    QCOMPARE(MipsoFileUtils::stripSchemeFromUrl(url), path);
    QCOMPARE(MipsoFileUtils::getFilenameWithoutSchemeAndResourcePath(url), path);
}

// "/c.txt" comes back whole because its only slash is its first character; a path ending in '/'
// and a name that starts with a dot come back unchanged even with cropExtension set.
void TestMipsoFileUtils::cropPathAndKeepFilename_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("cropExtension");
    QTest::addColumn<QString>("result");
    QTest::newRow("file name") << "/a/b/c.txt" << false << "c.txt";
    QTest::newRow("without extension") << "/a/b/c.txt" << true << "c";
    QTest::newRow("slash only at start") << "/c.txt" << false << "/c.txt";
    QTest::newRow("ends with slash") << "a/b/" << true << "a/b/";
    QTest::newRow("hidden name") << ".hidden" << true << ".hidden";
}

void TestMipsoFileUtils::cropPathAndKeepFilename()
{
    QFETCH(QString, path);
    QFETCH(bool, cropExtension);
    QFETCH(QString, result);
    QCOMPARE(MipsoFileUtils::cropPathAndKeepFilename(path, cropExtension), result);
}

void TestMipsoFileUtils::absolutePathFromUrlString()
{
    // A file URL loses its last segment and keeps the trailing slash.
    QCOMPARE(MipsoFileUtils::getAbsolutePathFromUrlString("file:///data/levels/a.json"), QString("/data/levels/"));
    QCOMPARE(MipsoFileUtils::getAbsolutePathFromUrlString("file:///data/levels"), QString("/data/levels/"));
    // A qrc URL is given in resource form, ":/qml/pages/".
    QCOMPARE(MipsoFileUtils::getAbsolutePathFromUrlString("qrc:/qml/pages/"), QString(":/qml/pages/"));
    // A name without a scheme is taken relative to the current directory, which init set to the
    // work directory.
    QCOMPARE(MipsoFileUtils::getAbsolutePathFromUrlString("notes"), m_workDir->path() + "/notes/");
}

void TestMipsoFileUtils::lookupTriesFileSystemThenResourceFolderThenResources()
{
    const QString name = QStringLiteral("lookup/probe.txt");
    // Nothing is on disk yet, so the lookup falls back to the compiled resource and gives it in
    // ":/" form.
    QCOMPARE(MipsoFileUtils::findFileOrDirectoryIncludingResources(name), QString(":/lookup/probe.txt"));

    // The application's resource folder beside the executable comes before the resources.
    const QString resourceFolder = MipsoFileUtils::engineBasePath();
    const QString inResourceFolder = resourceFolder + "/" + name;
    // Noted so that the scope guard removes only what the test made: the "lookup" subfolder if the
    // resource folder was there before, otherwise the whole folder.
    const bool hadResourceFolder = QFileInfo::exists(resourceFolder);
    const QString besideExecutable = MipsoFileUtils::applicationDirPath() + "/" + name;
    // Nothing stays behind in the build tree, even when a comparison fails.
    const auto removeProbes = qScopeGuard([&] {
        // Clears the files the test writes beside the executable.
        MipsoFileUtils::removeDir(MipsoFileUtils::applicationDirPath() + "/lookup");
        MipsoFileUtils::removeDir(hadResourceFolder ? resourceFolder + "/lookup" : resourceFolder);
    });
    QVERIFY(QDir().mkpath(resourceFolder + "/lookup"));
    QVERIFY(MipsoFileUtils::writeFile(inResourceFolder, QStringLiteral("bundle")));
    QCOMPARE(MipsoFileUtils::findFileOrDirectoryIncludingResources(name), inResourceFolder);

    // Files deployed beside the executable come before the resource folder.
    QVERIFY(MipsoFileUtils::writeFile(besideExecutable, QStringLiteral("deployed")));
    QCOMPARE(MipsoFileUtils::findFileOrDirectoryIncludingResources(name), besideExecutable);

    // The path as given (relative to the current directory) comes first.
    QVERIFY(MipsoFileUtils::writeFile(QDir::currentPath() + "/" + name, QStringLiteral("local")));
    // A relative name that exists from the current directory comes back exactly as it was given,
    // not made absolute.
    QCOMPARE(MipsoFileUtils::findFileOrDirectoryIncludingResources(name), name);
    // Directories are found the same way.
    QCOMPARE(MipsoFileUtils::findFileOrDirectoryIncludingResources("lookup"), QString("lookup"));

    // The result is empty when no place has the name.
    QCOMPARE(MipsoFileUtils::findFileOrDirectoryIncludingResources("nowhere/probe.txt"), QString());
    QVERIFY(!MipsoFileUtils::existsFileOrDirectoryIncludingResources("nowhere/probe.txt"));
}

void TestMipsoFileUtils::lookupOfResourcePaths()
{
    // The qrc scheme is turned into the ":/" form; ":/lookup" shows that resource directories are
    // found too.
    QCOMPARE(MipsoFileUtils::findFileOrDirectoryIncludingResources("qrc:/lookup/probe.txt"), QString(":/lookup/probe.txt"));
    QCOMPARE(MipsoFileUtils::findFileOrDirectoryIncludingResources(":/lookup"), QString(":/lookup"));

    // A resource path that is not compiled in falls back to the same relative path.
    QVERIFY(MipsoFileUtils::writeFile(QDir::currentPath() + "/local/only.txt", QStringLiteral("x")));
    // ":/" and "qrc:/" are both dropped, and "local/only.txt" is then found relative to the work
    // directory.
    QCOMPARE(MipsoFileUtils::findFileOrDirectoryIncludingResources(":/local/only.txt"), QString("local/only.txt"));
    QCOMPARE(MipsoFileUtils::findFileOrDirectoryIncludingResources("qrc:/local/only.txt"), QString("local/only.txt"));
}

void TestMipsoFileUtils::existsChecks()
{
    // existsFile finds the bare relative name through the resources.
    QVERIFY(MipsoFileUtils::existsFile("lookup/probe.txt"));
    // existsFileWithoutAdoptions looks up nothing, so the relative name is not found; with ":/" in
    // front it is.
    QVERIFY(!MipsoFileUtils::existsFileWithoutAdoptions("lookup/probe.txt"));
    QVERIFY(MipsoFileUtils::existsFileWithoutAdoptions(":/lookup/probe.txt"));

    const QString file = m_workDir->filePath("exists.txt");
    QVERIFY(MipsoFileUtils::writeFile(file, QStringLiteral("x")));
    // Only a file URL is accepted: the same file as a plain path fails, and so does a qrc URL of
    // an existing resource.
    QVERIFY(MipsoFileUtils::existsFileFromUrl(QUrl::fromLocalFile(file).toString()));
    QVERIFY(!MipsoFileUtils::existsFileFromUrl(file));
    QVERIFY(!MipsoFileUtils::existsFileFromUrl("qrc:/lookup/probe.txt"));
}

void TestMipsoFileUtils::defaultWritablePathIsDocumentsFolder()
{
    const QString path = MipsoFileUtils::defaultWritablePath();
    QCOMPARE(path, documents());
    QVERIFY(path.startsWith(QDir::homePath()));
    QVERIFY(QFileInfo(path).isDir());
    // The documents path already ends in '/', so "file:notes/a.txt" becomes that path +
    // "notes/a.txt" with no doubled separator.
    QCOMPARE(MipsoFileUtils::prependDefaultWritablePathIfFileIsRelative("file:notes/a.txt"), path + "notes/a.txt");
    // An absolute file URL just loses its scheme.
    QCOMPARE(MipsoFileUtils::prependDefaultWritablePathIfFileIsRelative("file:///tmp/a.txt"), QString("/tmp/a.txt"));
}

void TestMipsoFileUtils::storageLocationCreatesDirectories()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // The returned folder ends in '/', and the call creates it if it is missing.
    QCOMPARE(MipsoFileUtils::storageLocation(MipsoFileUtils::CacheLocation), cache + "/");
    QVERIFY(QFileInfo(cache).isDir());
    // With a file name, the parent folders are made but the file itself is not.
    QCOMPARE(MipsoFileUtils::storageLocation(MipsoFileUtils::CacheLocation, "levels/one.json"), cache + "/levels/one.json");
    QVERIFY(QFileInfo(cache + "/levels").isDir());
    QVERIFY(!QFileInfo::exists(cache + "/levels/one.json"));
}

void TestMipsoFileUtils::writeAndReadRelativeNames()
{
    // A relative name is written into the documents folder, not the current directory; the text
    // has non-ASCII letters and a newline, which must come back unchanged.
    QVERIFY(MipsoFileUtils::writeFile("notes/a.txt", QStringLiteral("Grüße\nzwei")));
    QVERIFY(QFileInfo::exists(documents("notes/a.txt")));
    QCOMPARE(MipsoFileUtils::readFile("notes/a.txt"), QString("Grüße\nzwei"));
    QCOMPARE(MipsoFileUtils::readFile(QUrl::fromLocalFile(documents("notes/a.txt")).toString()), QString("Grüße\nzwei"));
    QCOMPARE(MipsoFileUtils::readFileBytes("notes/a.txt"), QString("Grüße\nzwei").toUtf8());
    // The Base64 is taken from the file's UTF-8 bytes.
    QCOMPARE(MipsoFileUtils::readFileBase64("notes/a.txt"), QString::fromLatin1(QString("Grüße\nzwei").toUtf8().toBase64()));
    QCOMPARE(MipsoFileUtils::readFile("qrc:/lookup/probe.txt"), QString("resource\n"));
    // "qrcode.txt" starts with the letters "qrc" but is an ordinary name; its size, 4, is the four
    // bytes of "code".
    QVERIFY(MipsoFileUtils::writeFile("qrcode.txt", QByteArray("code")));
    QCOMPARE(QFileInfo(documents("qrcode.txt")).size(), 4);
    // Removed so that the documents folder holds no extra top-level file for the check in the next
    // test.
    QVERIFY(QFile::remove(documents("qrcode.txt")));

    // The name as given wins over the documents folder when it exists.
    QVERIFY(MipsoFileUtils::writeFile(m_workDir->filePath("notes/a.txt"), QByteArray("local")));
    // Now that the work directory has its own notes/a.txt, the read takes it instead of the copy
    // in the documents folder.
    QCOMPARE(MipsoFileUtils::readFile("notes/a.txt"), QString("local"));

    // A missing file, an empty name and a directory all read as empty.
    QCOMPARE(MipsoFileUtils::readFile("notes/missing.txt"), QString());
    QCOMPARE(MipsoFileUtils::readFile(QString()), QString());
    QCOMPARE(MipsoFileUtils::readFileBytes("notes"), QByteArray());
}

void TestMipsoFileUtils::writeKeepsWholeTextAndEmptyWriteSucceeds()
{
    const QString text = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
    QVERIFY(MipsoFileUtils::writeFile("whole.txt", text));
    // The text has a NUL character in it; every byte after it must reach the file, so nothing is
    // cut off at the NUL.
    QCOMPARE(MipsoFileUtils::readFileBytes("whole.txt"), text.toUtf8());

    // Writing empty text succeeds and leaves a file of size zero.
    QVERIFY(MipsoFileUtils::writeFile("whole.txt", QString()));
    QVERIFY(QFileInfo::exists(documents("whole.txt")));
    QCOMPARE(QFileInfo(documents("whole.txt")).size(), 0);
    // Nothing but the file itself is left in the folder (no temporary files).
    QCOMPARE(QDir(documents()).entryList(QDir::Files | QDir::Hidden), QStringList{"whole.txt"});
}

void TestMipsoFileUtils::writeFailures()
{
    // QTest::ignoreMessage also fails the test if the warning is not given, so each expected
    // warning is checked as well.
    QTest::ignoreMessage(QtWarningMsg, "[WARNING] writeFile - No filename specified!");
    QVERIFY(!MipsoFileUtils::writeFile(QString(), QStringLiteral("x")));

    // The parent "directory" is a file: the directory cannot be made, the file not opened.
    QVERIFY(MipsoFileUtils::writeFile("blocker", QByteArray("x")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[WARNING\\] Could not create directory for writing file: .*/blocker$"));
    QTest::ignoreMessage(QtWarningMsg, "[WARNING] File open for blocker/a.txt did not work.");
    QVERIFY(!MipsoFileUtils::writeFile("blocker/a.txt", QByteArray("x")));

    QTest::ignoreMessage(QtWarningMsg, "[WARNING] saveImage - No filename specified!");
    // A valid image with an empty name fails, and so does an empty image with a valid name.
    QVERIFY(!MipsoFileUtils::saveImage(QString(), QImage(1, 1, QImage::Format_RGB32)));
    QTest::ignoreMessage(QtWarningMsg, "[WARNING] saveImage - No image specified or image is null!");
    QVERIFY(!MipsoFileUtils::saveImage("x.png", QImage()));

    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    // saveImage makes the missing "images" folder; reading the file back gives the 4 by 3 size.
    QVERIFY(MipsoFileUtils::saveImage("images/red.png", image));
    QCOMPARE(QImage(documents("images/red.png")).size(), QSize(4, 3));
}

// A write that cannot finish (a full disk, here a file size limit) reports false and
// leaves the file that was there, whether the bytes fail while written or when the
// buffer is flushed at the end; no temporary file stays behind.
// Only regular files and resources are read: opening a FIFO would wait for a writer, and
// the reading (game) thread with it. Whatever names the FIFO, nothing is read.
void TestMipsoFileUtils::onlyRegularFilesAreRead_data()
{
    // Each row names the same FIFO another way: a relative name, an absolute path, a file URL, or
    // a link that points at it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("linked");
    QTest::newRow("name in the documents folder") << QStringLiteral("pipe.json") << false;
    QTest::newRow("absolute path") << documents("pipe.json") << false;
    QTest::newRow("file URL") << QUrl::fromLocalFile(documents("pipe.json")).toString() << false;
    QTest::newRow("link to the FIFO") << QStringLiteral("link.json") << true;
}

void TestMipsoFileUtils::onlyRegularFilesAreRead()
{
    QFETCH(QString, name);
    QFETCH(bool, linked);
    // copyFile is a member function, so an instance is needed; nullptr is its only argument.
    MipsoFileUtils utils(nullptr);
    // Each of the four reads must give an empty string: text, bytes, Base64 decoded back to text,
    // and a copy followed by a read of the copy.
    const QList<std::function<QString()>> reads{
        [&] { return MipsoFileUtils::readFile(name); },
        [&] { return QString::fromUtf8(MipsoFileUtils::readFileBytes(name)); },
        [&] { return QString::fromUtf8(QByteArray::fromBase64(MipsoFileUtils::readFileBase64(name).toLatin1())); },
        [&] { return utils.copyFile(name, "copies/pipe.json") ? MipsoFileUtils::readFile("copies/pipe.json") : QString(); },
    };
    // The documents folder must exist before the link and the FIFO can be made in it.
    QVERIFY(QDir().mkpath(documents()));
    if (linked)
        QVERIFY(QFile::link(documents("pipe.json"), documents("link.json")));
    // The link is removed even when a check fails, so later runs can make it again.
    const auto removeLink = qScopeGuard([&] { QFile::remove(documents("link.json")); });
    for (const auto& read : reads) {
        // A new FIFO each round, because the destructor unlinks it; had a read opened it, the
        // writer would have handed it {"fifo": true} instead of blocking, so an empty result means
        // it was not read.
        const FifoWithWriter fifo(documents("pipe.json"), QByteArray("{\"fifo\": true}"));
        QVERIFY(fifo.made());
        QCOMPARE(read(), QString());
    }
    // No round's copy ever created the target.
    QVERIFY(!QFileInfo::exists(documents("copies/pipe.json")));
}

void TestMipsoFileUtils::failedWriteKeepsTheOldFile_data()
{
    using Write = std::function<bool(const QString&, const QByteArray&)>;
    // The size of the data; during the write the limit is half of it.
    QTest::addColumn<int>("size");
    QTest::addColumn<Write>("write");
    // Whether the write logs the "File open ... did not work" warning.
    QTest::addColumn<bool>("warns");

    const Write bytes = [](const QString& path, const QByteArray& data) { return MipsoFileUtils::writeFile(path, data); };
    const Write text = [](const QString& path, const QByteArray& data) {
        return MipsoFileUtils::writeFile(path, QString::fromLatin1(data));
    };
    const Write privateFile = [](const QString& path, const QByteArray& data) {
        return MipsoFileUtils::writePrivateFile(path, data);
    };
    // The test writes the data beside the path as the copy's source.
    const Write copy = [](const QString& path, const QByteArray&) {
        return MipsoFileUtils(nullptr).copyFile(path + QStringLiteral(".source"), path);
    };
    const Write image = [](const QString& path, const QByteArray& data) {
        // Noise does not compress: the encoded picture is about as large as its pixels.
        QImage picture(256, int(data.size() / 512) + 1, QImage::Format_RGB32);
        for (int row = 0; row < picture.height(); ++row) {
            for (int column = 0; column < picture.width(); ++column)
                picture.setPixel(column, row, uint(qHash(row * 1000003 + column)));
        }
        return MipsoFileUtils::saveImage(path, picture);
    };
    // 4 KB stay in the write buffer until the end; 200 KB are written at once.
    for (const int size : {4 * 1024, 200 * 1024}) {
        // Row names such as "4 KB bytes" and "200 KB image".
        const QByteArray kb = QByteArray::number(size / 1024) + " KB";
        QTest::newRow(kb + " bytes") << size << bytes << true;
        QTest::newRow(kb + " text") << size << text << true;
        QTest::newRow(kb + " private file") << size << privateFile << false;
        QTest::newRow(kb + " copy") << size << copy << true;
        QTest::newRow(kb + " image") << size << image << false;
    }
}

void TestMipsoFileUtils::failedWriteKeepsTheOldFile()
{
    using Write = std::function<bool(const QString&, const QByteArray&)>;
    QFETCH(int, size);
    QFETCH(Write, write);
    QFETCH(bool, warns);

    // Each write goes into a "full" folder in the work directory; the name ends in .png so that
    // saveImage writes PNG there.
    const QString folder = m_workDir->filePath(QStringLiteral("full"));
    const QString path = folder + QStringLiteral("/level.png");
    const QByteArray good("{\"good\":true}");
    // The data is size + 2 bytes, more than the limit of size / 2.
    const QByteArray data = QByteArray("[\"") + QByteArray(size, 'x');
    // The old content is written before any limit, so there is something to keep.
    QVERIFY(MipsoFileUtils::writeFile(path, good));
    // Written for the copy rows; the other rows ignore it.
    QVERIFY(MipsoFileUtils::writeFile(path + QStringLiteral(".source"), data));
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[WARNING\\] File open for .*/level\\.png did not work\\.$")));
    {
        // The braces end the limit before the file is read back and the folder is listed.
        const FileSizeLimit limit(size / 2);
        QVERIFY(!write(path, data));
    }
    // The file still holds the 13 bytes of good.
    QCOMPARE(MipsoFileUtils::readFileBytes(path), good);
    // Only the target and the copy's source are left; no partly written file stays behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("level.png"), QStringLiteral("level.png.source")}));
}

void TestMipsoFileUtils::copyFile()
{
    MipsoFileUtils utils(nullptr);
    // The length is given, so the NUL at the start is part of the three bytes.
    QVERIFY(MipsoFileUtils::writeFile("source.bin", QByteArray("\x00\x01\x02", 3)));
    QVERIFY(utils.copyFile("source.bin", "copies/target.bin"));
    QCOMPARE(MipsoFileUtils::readFileBytes("copies/target.bin"), QByteArray("\x00\x01\x02", 3));

    QVERIFY(MipsoFileUtils::writeFile("empty.bin", QByteArray()));
    // Copying an empty file fails, as does copying a missing one, and neither leaves a target
    // behind.
    QVERIFY(!utils.copyFile("empty.bin", "copies/empty.bin"));
    QVERIFY(!utils.copyFile("missing.bin", "copies/missing.bin"));
    QVERIFY(!QFileInfo::exists(documents("copies/empty.bin")));
    QVERIFY(!QFileInfo::exists(documents("copies/missing.bin")));
}

void TestMipsoFileUtils::listFiles()
{
    for (const char* name : {"list/a.png", "list/b.txt", "list/.hidden.png", "list/sub/c.png"})
        QVERIFY(MipsoFileUtils::writeFile(QString::fromLatin1(name), QByteArray("x")));

    // A relative URL is resolved in the documents folder; the hidden file is listed, but not the
    // subfolder or the file inside it.
    QStringList all = MipsoFileUtils::listFiles(QUrl("list"));
    all.sort();
    QCOMPARE(all, (QStringList{".hidden.png", "a.png", "b.txt"}));
    // The filter "*.png" matches the hidden .hidden.png as well.
    QStringList images = MipsoFileUtils::listFiles(QUrl::fromLocalFile(documents("list")), {"*.png"});
    images.sort();
    QCOMPARE(images, (QStringList{".hidden.png", "a.png"}));
    // A folder that does not exist gives an empty list.
    QCOMPARE(MipsoFileUtils::listFiles(QUrl("nothing-here")), QStringList());
}

void TestMipsoFileUtils::removeFileAndDir()
{
    // Removing a file or folder that is not there counts as success; only an empty name fails.
    QVERIFY(MipsoFileUtils::removeFile("missing.txt"));
    QVERIFY(MipsoFileUtils::removeDir("missing-dir"));
    QTest::ignoreMessage(QtWarningMsg, "WARNING: no fileName given for removeFile, no removal possible");
    QVERIFY(!MipsoFileUtils::removeFile(QString()));
    QTest::ignoreMessage(QtWarningMsg, "WARNING: no dirName given for removeDir, no removal possible");
    QVERIFY(!MipsoFileUtils::removeDir(QString()));

    QVERIFY(MipsoFileUtils::writeFile("gone.txt", QByteArray("x")));
    QVERIFY(MipsoFileUtils::removeFile("gone.txt"));
    QVERIFY(!QFileInfo::exists(documents("gone.txt")));

    for (const char* name : {"tree/a.txt", "tree/.hidden", "tree/sub/b.txt", "tree/sub/deeper/c.txt"})
        QVERIFY(MipsoFileUtils::writeFile(QString::fromLatin1(name), QByteArray("x")));
    QVERIFY(QDir(documents("tree/empty")).mkpath("."));
    // The "file:" form is accepted, and the whole tree goes, with hidden files, nested folders and
    // an empty folder.
    QVERIFY(MipsoFileUtils::removeDir("file:tree"));
    QVERIFY(!QFileInfo::exists(documents("tree")));
}

void TestMipsoFileUtils::removeDirDoesNotFollowLinks()
{
    const QString outside = m_workDir->filePath("outside");
    QVERIFY(MipsoFileUtils::writeFile(outside + "/keep.txt", QByteArray("keep")));
    QVERIFY(MipsoFileUtils::writeFile("linked/own.txt", QByteArray("x")));
    // The links point outside the removed folder: one at a folder, one at a file, and one at
    // nothing.
    QVERIFY(QFile::link(outside, documents("linked/dirlink")));
    QVERIFY(QFile::link(outside + "/keep.txt", documents("linked/filelink")));
    QVERIFY(QFile::link(outside + "/gone", documents("linked/dangling")));
    QVERIFY(QFile::link(outside, documents("toplink")));

    // The links inside are removed as links, so "outside" and keep.txt stay.
    QVERIFY(MipsoFileUtils::removeDir("linked"));
    QVERIFY(!QFileInfo::exists(documents("linked")));
    // A link given as the folder itself is removed without removing what it points at.
    QVERIFY(MipsoFileUtils::removeDir("toplink"));
    QVERIFY(!QFileInfo(documents("toplink")).isSymLink());

    // The content of the file behind the links is unchanged.
    QCOMPARE(MipsoFileUtils::readFile(outside + "/keep.txt"), QString("keep"));
}

// A link at the written path is replaced by the written file; its target stays as it was.
void TestMipsoFileUtils::writesReplaceLinksInsteadOfFollowingThem()
{
    const QString target = m_workDir->filePath("target.txt");
    QVERIFY(MipsoFileUtils::writeFile(target, QByteArray("untouched")));
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Each of the five ways of writing is checked: bytes, text, copy, image and private file.
    const QList<std::function<bool(const QString&)>> writes{
        [](const QString& path) { return MipsoFileUtils::writeFile(path, QByteArray("written")); },
        [](const QString& path) { return MipsoFileUtils::writeFile(path, QStringLiteral("written")); },
        [&](const QString& path) { return MipsoFileUtils(nullptr).copyFile(target, path); },
        [&](const QString& path) { return MipsoFileUtils::saveImage(path, image); },
        [](const QString& path) { return MipsoFileUtils::writePrivateFile(path, QByteArray("written")); },
    };
    for (const auto& write : writes) {
        // The link is made again each round, because the previous write replaced it with a file.
        const QString link = documents("links/link.png");
        QFile::remove(link);
        QVERIFY(QDir().mkpath(documents("links")));
        QVERIFY(QFile::link(target, link));
        QVERIFY(write(link));
        QVERIFY(!QFileInfo(link).isSymLink());
        // The link was replaced by a written file that is not empty.
        QVERIFY(QFileInfo(link).size() > 0);
        // The file the link pointed at still holds "untouched".
        QCOMPARE(MipsoFileUtils::readFile(target), QString("untouched"));
    }
}

void TestMipsoFileUtils::privateFilesAndFolders()
{
    // The bits of the mode, without Qt's flags for the current user.
    const auto ownerGroupOther = QFile::Permissions::fromInt(0x7077);
    const QString folder = m_workDir->filePath("private/inner");
    QVERIFY(MipsoFileUtils::writePrivateFile(folder + "/secret.json", QByteArray("{}")));
    // The file is readable and writable by its owner only, and the folders that were created are
    // open to the owner only.
    QCOMPARE(QFile::permissions(folder + "/secret.json") & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(QFile::permissions(folder) & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(MipsoFileUtils::readFile(folder + "/secret.json"), QString("{}"));
    // An existing folder is closed to others as well.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                              | QFile::ExeOther));
    QVERIFY(MipsoFileUtils::makePrivateDirectory(folder));
    QCOMPARE(QFile::permissions(folder) & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestMipsoFileUtils::basePathAndPathUrlOfQmlObject()
{
    const auto object = createQmlObject(QUrl("qrc:/qml/pages/A.qml"));
    QVERIFY(object);
    // The base path is the folder of the object's QML file, given as a URL; a null object gives an
    // empty string.
    QCOMPARE(MipsoFileUtils::getBasePath(object.get()), QString("qrc:/qml/pages/"));
    QCOMPARE(MipsoFileUtils::getBasePath(nullptr), QString());
    // A relative name is resolved against that folder; a ":/" path becomes a qrc URL, and an
    // absolute URL is kept.
    QCOMPARE(MipsoFileUtils::getPathUrl("img/a.png", object.get()), QUrl("qrc:/qml/pages/img/a.png"));
    QCOMPARE(MipsoFileUtils::getPathUrl(":/img/a.png", object.get()), QUrl("qrc:/img/a.png"));
    QCOMPARE(MipsoFileUtils::getPathUrl("file:///tmp/a.png", object.get()), QUrl("file:///tmp/a.png"));
    // The QUrl overload resolves against the folder of the file URL it is given.
    QCOMPARE(MipsoFileUtils::getPathUrl("b.png", QUrl("file:///data/levels/one.json")), QUrl("file:///data/levels/b.png"));

    MipsoFileUtils utils(nullptr);
    // The objects come from m_engine, so its base URL is the one given for them.
    m_engine.setBaseUrl(QUrl("file:///app/Resources/"));
    QCOMPARE(utils.qmlEngineBaseUrlForObject(object.get()), QUrl("file:///app/Resources/"));
    // utils was not created by any engine, so the result is an empty URL.
    QCOMPARE(utils.qmlEngineBaseUrlForObject(&utils), QUrl());
}

void TestMipsoFileUtils::searchPaths()
{
    MipsoFileUtils utils(nullptr);
    utils.addSearchPath("/data");
    // A trailing slash is added, so "/data" and "/data/" are the same path and it is stored only
    // once.
    utils.addSearchPath("/data/");
    // Index 0 puts the path at the front.
    utils.addSearchPath("/first", 0);
    QCOMPARE(utils.searchPaths(), (QStringList{"/first/", "/data/"}));
    QCOMPARE(utils.property("searchPaths").toStringList(), utils.searchPaths());
    // Removal also takes the path without its slash.
    utils.removeSearchPath("/data");
    QCOMPARE(utils.searchPaths(), QStringList{"/first/"});
}

void TestMipsoFileUtils::multiPathUrl()
{
    MipsoFileUtils utils(nullptr);
    // An empty URL gives an empty URL.
    QCOMPARE(utils.getMultiPathUrl(QUrl()), QUrl());

    const QUrl screenshot("appScreenshots/newScreenshot.png");
    // The screenshot does not exist yet, so nothing is found.
    QCOMPARE(utils.getMultiPathUrl(screenshot), QUrl());
    // After the lookup the documents folder is the first search path; a fresh instance starts with
    // none, as qmlInterface checks.
    QCOMPARE(utils.searchPaths().value(0), MipsoFileUtils::defaultWritablePath());
    QVERIFY(MipsoFileUtils::writeFile("appScreenshots/newScreenshot.png", QByteArray("png")));
    QCOMPARE(utils.getMultiPathUrl(screenshot), QUrl::fromLocalFile(documents("appScreenshots/newScreenshot.png")));

    // A registered folder is searched after the documents folder.
    const QString extra = m_workDir->filePath("extra");
    QVERIFY(MipsoFileUtils::writeFile(extra + "/level.json", QByteArray("{}")));
    utils.addSearchPath(extra);
    // The documents folder has no level.json, so the search goes on to the added folder.
    QCOMPARE(utils.getMultiPathUrl(QUrl("level.json")), QUrl::fromLocalFile(extra + "/level.json"));

    // With a context object, a name found nowhere lies next to the object's QML file.
    const QString qmlDir = m_workDir->filePath("qml");
    const auto object = createQmlObject(QUrl::fromLocalFile(qmlDir + "/Holder.qml"));
    QVERIFY(object);
    // "unknown.png" exists nowhere, so the URL is built next to Holder.qml.
    QCOMPARE(utils.getMultiPathUrl(QUrl("unknown.png"), object.get()), QUrl::fromLocalFile(qmlDir + "/unknown.png"));
    // An absolute URL under the QML file's folder is looked up by its rest in the search paths.
    QCOMPARE(utils.getMultiPathUrl(QUrl::fromLocalFile(qmlDir + "/level.json"), object.get()),
             QUrl::fromLocalFile(extra + "/level.json"));

    // Absolute URLs that exist come back unchanged; a missing resource without context is refused.
    const QUrl existing = QUrl::fromLocalFile(extra + "/level.json");
    // An existing file URL and an existing resource come back as they were given.
    QCOMPARE(utils.getMultiPathUrl(existing), existing);
    QCOMPARE(utils.getMultiPathUrl(QUrl("qrc:/lookup/probe.txt")), QUrl("qrc:/lookup/probe.txt"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getMultiPathUrl\\(\\): absolute url supplied.*qrc:/missing.png$"));
    // A missing qrc resource with no context object gives an empty URL and a warning.
    QCOMPARE(utils.getMultiPathUrl(QUrl("qrc:/missing.png")), QUrl());
}

void TestMipsoFileUtils::openFileWithoutNativeUtils()
{
    MipsoFileUtils utils(nullptr);
    QTest::ignoreMessage(QtWarningMsg, "FileUtils.openFile(): can't find NativeUtils context property.");
    // With no NativeUtils context property, openFile fails and gives the expected warning.
    QVERIFY(!utils.openFile("/tmp/a.txt"));
}

void TestMipsoFileUtils::qmlInterface()
{
    // What QML sees: enum values, overloads chosen by argument type, a single
    // filter string taken as a list.
    MipsoFileUtils utils(nullptr);
    // The singleton is registered for module FileUtilsTest 1.0; utils is declared before the
    // engine, so it outlives the engine and every object made from it.
    qmlRegisterSingletonInstance("FileUtilsTest", 1, 0, "FileUtils", &utils);
    QVERIFY(MipsoFileUtils::writeFile("qml/a.png", QByteArray("x")));
    QVERIFY(MipsoFileUtils::writeFile("qml/b.txt", QByteArray("x")));

    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The component's URL is qrc:/qml/pages/A.qml, so getPathUrl with root resolves under
    // qrc:/qml/pages/.
    component.setData(R"(
        import QtQml
        import FileUtilsTest
        QtObject {
            id: root
            function results() { return [
                FileUtils.DocumentsLocation === 1 && FileUtils.AppLocalDataLocation === 9,
                FileUtils.stripSchemeFromUrl("qrc:/a.png") === ":/a.png",
                String(FileUtils.getPathUrl("img/a.png", root)) === "qrc:/qml/pages/img/a.png",
                String(FileUtils.getPathUrl("b.png", Qt.url("file:///data/one.json"))) === "file:///data/b.png",
                FileUtils.writeFile("qml/text.txt", "text") && FileUtils.readFile("qml/text.txt") === "text",
                JSON.stringify(FileUtils.listFiles("qml", "*.png")) === '["a.png"]',
                FileUtils.storageLocation(FileUtils.CacheLocation).endsWith("/"),
                FileUtils.cropPathAndKeepFilename("/a/b/c.txt", true) === "c",
                FileUtils.searchPaths.length === 0
            ] }
        })", QUrl("qrc:/qml/pages/A.qml"));
    const std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QVariant returned;
    // results returns a JavaScript array, which comes back as a QVariant holding a list.
    QVERIFY(QMetaObject::invokeMethod(object.get(), "results", Q_RETURN_ARG(QVariant, returned)));
    const QVariantList results = returned.toList();
    // There must be nine results, one for each expression in results.
    QCOMPARE(results.size(), 9);
    // The failure message gives the index of the expression that was false.
    for (int i = 0; i < results.size(); ++i)
        QVERIFY2(results.at(i).toBool(), qPrintable(QStringLiteral("expression %1").arg(i)));
}

QTEST_MAIN(TestMipsoFileUtils)

#include "tst_mipsofileutils.moc"
