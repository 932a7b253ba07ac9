/*
 * Tests the QML DownloadableResource item. Each test builds an item from a QML snippet in a fresh
 * engine that exposes a file-utilities object as the "fileUtils" context property. The item's
 * source points at a local HTTP server that replays a scripted response per path and records each
 * request. The tests check statuses, signals and what is left under the application-data
 * "_packages" directory. init wipes that directory and builds a new engine before every test;
 * cleanup destroys the engine and waits for the global thread pool. create installs the
 * downloadFinished spy that finish reads, so create must run before finish.
 */
#include "loopbackhttpserver.h"
#include "runtime/mipsofileutils.h"
#include "plugins/packages/downloadableresourceitem.h"
#include "runtime/system.h"
#include "zipwriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>

#include <memory>

// Lets ScriptedResponse be a QTest data column, as in failuresLeaveNothing_data.
Q_DECLARE_METATYPE(ScriptedResponse)

namespace {

using Item = DownloadableResourceItem;

// Builds a zip archive by writing the entries to a temporary file and reading the bytes back.
// Returns an empty array if the file can't be opened. A name ending in a slash, as in
// downloadAndExtract, is passed to the writer like any other entry.
QByteArray zipOf(const QList<QPair<QByteArray, QByteArray>>& entries)
{
    // The temporary directory and the archive in it are deleted when the function returns; only
    // the returned bytes remain.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("z.zip"));
    {
        ZipWriter zip(path);
        for (const auto& entry : entries)
            zip.add(entry.first, entry.second);
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Turns a storage URL into a plain local path for the QFile and QFileInfo checks.
QString pathOf(const QUrl& url)
{
    return MipsoFileUtils::getFilenameWithoutSchemeAndResourcePath(url);
}

} // namespace

class TestDownloadableResource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void requestUrl_data();
    void requestUrl();
    void tokenReachesTheServer();
    void storagePathFromSource();
    void presentPackageIsAvailableWithoutRequest();
    void downloadAndExtract();
    void downloadOnlyWhenUnavailable();
    void singleFileWithEmptyBody();
    void singleFileWithoutFileUtils();
    void failuresLeaveNothing_data();
    void failuresLeaveNothing();
    void cancelDownloading();
    void cancelExtracting();
    void destroyedWhileExtracting();
    void storageChanges();
    void extractedFileUrl();
    void emptySourceIsRefused();

private:
    // Builds an item from QML property text in the given engine, or in the shared one when none is
    // given, and parents it to that engine. It also replaces the downloadFinished spy that finish
    // reads.
    Item* create(const QString& properties, QQmlEngine* engine = nullptr);
    // Waits for the item's one downloadFinished; its code, -1 when none or more came
    // or the item still reads busy.
    int finish(Item* item);

    // Rebuilt in every init and destroyed in cleanup, taking every item and the file utilities
    // with it.
    std::unique_ptr<QQmlEngine> m_engine;
    // Parented to the engine, so it is deleted together with the engine in cleanup.
    MipsoFileUtils* m_fileUtils = nullptr;
    // Listens for the whole run; init resets it between tests.
    LoopbackHttpServer m_server;
    // Watches only the item that create made most recently.
    std::unique_ptr<QSignalSpy> m_finished;
};

void TestDownloadableResource::initTestCase()
{
    // The module name and version 4.0 must match the import line that create writes into each
    // snippet.
    qmlRegisterType<DownloadableResourceItem>("Daxum", 4, 0, "DownloadableResource");
    // Without a listening port no test can reach the server, so the whole run fails here.
    QVERIFY(m_server.listen());
}

void TestDownloadableResource::init()
{
    m_server.clear();
    // Removes every package left by earlier tests, so presence checks such as
    // presentPackageIsAvailableWithoutRequest start from an empty directory. The path is the
    // app-data location with "_packages" appended, the same base that storagePathFromSource
    // expects the item to use.
    MipsoFileUtils::removeDir(MipsoFileUtils::storageLocation(MipsoFileUtils::AppDataLocation) + "_packages");
    m_engine = std::make_unique<QQmlEngine>();
    // Parented to the engine and published as "fileUtils". singleFileWithoutFileUtils builds its
    // item in a bare engine to check what happens without it.
    m_fileUtils = new MipsoFileUtils(m_engine.get());
    m_engine->rootContext()->setContextProperty(QStringLiteral("fileUtils"), m_fileUtils);
}

void TestDownloadableResource::cleanup()
{
    // The spy goes first, then the engine and its items. Waiting for the global pool lets any
    // queued background work finish before the next init deletes the packages directory.
    m_finished.reset();
    m_engine.reset();
    QThreadPool::globalInstance()->waitForDone();
}

Item* TestDownloadableResource::create(const QString& properties, QQmlEngine* engine)
{
    engine = engine ? engine : m_engine.get();
    QQmlComponent component(engine);
    // The properties are pasted into the object body, so several are separated by semicolons, as
    // in storageName: "p"; source: "…". The file URL only gives the component a base URL.
    component.setData(QStringLiteral("import Daxum 4.0\nDownloadableResource { %1 }").arg(properties).toUtf8(), QUrl(QStringLiteral("file:///main.qml")));
    auto* item = qobject_cast<Item*>(component.create());
    if (!item)
        qWarning() << component.errors();
    else
        item->setParent(engine);
    // A new spy per create, so finish sees only the newest item's reports.
    m_finished = std::make_unique<QSignalSpy>(item, &Item::downloadFinished);
    return item;
}

int TestDownloadableResource::finish(Item* item)
{
    // A report that has already arrived needs no waiting; otherwise the wait lasts up to 10 s.
    if (m_finished->isEmpty() && !m_finished->wait(10000))
        return -1;
    QTest::qWait(50); // a second report would come now
    // For example, two reports give size 2 and so -1. A status still reading Downloading or
    // Extracting also gives -1.
    if (m_finished->size() != 1 || item->status() == Item::Downloading || item->status() == Item::Extracting)
        return -1;
    // The first argument of downloadFinished is the error code, compared against the item's error
    // enum values.
    return m_finished->first().at(0).toInt();
}

void TestDownloadableResource::requestUrl_data()
{
    // Columns: the source URL, the secret, and the URL expected from requestUrl.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("url");
    // The expected query for the identifier, secret and timestamp that requestUrl passes. The
    // token is compared as fixed text, not computed here.
    const QString query = QStringLiteral("token=254bdb89f9cc830e64a63ed909c5f4b9cde05e68&timestamp=1700000000");
    QTest::newRow("token") << "https://example.com/p.zip" << "s3cret" << "https://example.com/p.zip?" + query;
    // An existing query is kept, and the token and timestamp are appended after "&".
    QTest::newRow("existing query") << "https://example.com/p.zip?v=2" << "s3cret"
                                    << "https://example.com/p.zip?v=2&" + query;
    // With an empty secret the URL comes back unchanged, with no token or timestamp.
    QTest::newRow("no secret") << "https://example.com/p.zip" << "" << "https://example.com/p.zip";
}

void TestDownloadableResource::requestUrl()
{
    QFETCH(QString, source);
    QFETCH(QString, secret);
    QFETCH(QString, url);
    // requestUrl is static and takes the timestamp as an argument, so its result does not depend
    // on the clock.
    QCOMPARE(Item::requestUrl(QUrl(source), QStringLiteral("com.example.app"), secret, 1700000000).toString(), url);
}

void TestDownloadableResource::tokenReachesTheServer()
{
    // A 404 ends the download quickly with NetworkError once the request is recorded; only the
    // request's query matters here.
    m_server.setResponse(QStringLiteral("/p.zip"), ScriptedResponse::text(404, ""));
    Item* item = create(QStringLiteral("secret: \"s3cret\"; storageName: \"p\"; source: \"%1\"")
                            .arg(m_server.url(QStringLiteral("/p.zip")).toString()));
    item->download();
    QCOMPARE(finish(item), int(Item::NetworkError));
    const QUrlQuery query = m_server.lastRequest().queryItems();
    const QString timestamp = query.queryItemValue(QStringLiteral("timestamp"));
    // The timestamp is the current time in seconds since the epoch, within less than a minute.
    QVERIFY(qAbs(timestamp.toLongLong() - QDateTime::currentSecsSinceEpoch()) < 60);
    // The token must be the hex SHA-1 of "identifier:s3cret:timestamp", using the configured
    // identifier and the timestamp the server actually received.
    const QString identifier = System::getConfigValue(QStringLiteral("identifier")).toString();
    QCOMPARE(query.queryItemValue(QStringLiteral("token")),
             QString::fromLatin1(QCryptographicHash::hash((identifier + ":s3cret:" + timestamp).toUtf8(),
                                                          QCryptographicHash::Sha1).toHex()));
}

void TestDownloadableResource::storagePathFromSource()
{
    const QString source = QStringLiteral("http://example.com/a.zip");
    // No storageName is set, so the storage path is derived from the source.
    Item* item = create(QStringLiteral("source: \"%1\"").arg(source));
    // For example, this source gives "_packages/" followed by its qHash with seed 0, printed as an
    // unsigned decimal.
    const QString expected = MipsoFileUtils::storageLocation(MipsoFileUtils::AppDataLocation) + "_packages/"
        + QString::number(quint64(qHash(source, 0)));
    QCOMPARE(item->storagePath(), QUrl::fromLocalFile(expected));
    QCOMPARE(item->status(), Item::UnAvailable);
    QCOMPARE(item->statusText(), QStringLiteral("UnAvailable"));
    QCOMPARE(item->progress(), 0);
    // A new source alone keeps the path.
    item->setSource(QUrl(QStringLiteral("http://example.com/b.zip")));
    QCOMPARE(item->storagePath(), QUrl::fromLocalFile(expected));
}

void TestDownloadableResource::presentPackageIsAvailableWithoutRequest()
{
    // Creating the package directory before the item exists is enough for the item to start out
    // Available.
    QVERIFY(QDir().mkpath(MipsoFileUtils::storageLocation(MipsoFileUtils::AppDataLocation) + "_packages/p"));
    Item* item = create(QStringLiteral("storageName: \"p\"; source: \"%1\"").arg(m_server.url().toString()));
    QCOMPARE(item->status(), Item::Available);
    QCOMPARE(item->statusText(), QStringLiteral("Available"));
    QVERIFY(item->available());
    QCOMPARE(item->progress(), 100);
    // The package directory of an available package, with a trailing slash, is among the fileUtils
    // search paths.
    QVERIFY(m_fileUtils->searchPaths().contains(item->storagePath().toString() + '/'));
    // The wait gives any stray request time to arrive; none may.
    QTest::qWait(50);
    QVERIFY(m_server.requests().isEmpty());
}

void TestDownloadableResource::downloadAndExtract()
{
    // Four entries: an explicit directory entry, a file inside it, a top-level file, and a nested
    // file whose directory has no entry of its own.
    m_server.setResponse(QStringLiteral("/p.zip"),
                         ScriptedResponse::text(200, zipOf({ { "images/", {} }, { "images/a.png", "png" },
                                                             { "b.txt", "bee" }, { "c/d.txt", "dee" } })));
    Item* item = create(QStringLiteral("storageName: \"p\"; source: \"%1\"; headerParameters: ({ \"X-Key\": 7 })")
                            .arg(m_server.url(QStringLiteral("/p.zip")).toString()));
    QSignalSpy started(item, &Item::downloadStarted);
    QSignalSpy extraction(item, &Item::extractionProgressChanged);
    QSignalSpy extracted(item, &Item::extractFinished);
    QList<QString> statuses;
    // Records each status text in order, to check the sequence of states.
    connect(item, &Item::statusChanged, this, [&] { statuses << item->statusText(); });
    item->download();
    // downloadStarted is emitted before download() returns.
    QCOMPARE(started.size(), 1);
    QCOMPARE(finish(item), int(Item::NoError));
    QCOMPARE(statuses, (QList<QString>{ "Downloading", "Extracting", "Available" }));
    QList<int> percents;
    for (const auto& arguments : extraction)
        percents << arguments.at(0).toInt();
    // For four entries the list holds an opening 0, then 0, 25, 50 and 75, which is 100 × entries
    // already done ÷ 4. The value 100 itself is not among these reports.
    QCOMPARE(percents, (QList<int>{ 0, 0, 25, 50, 75 }));
    QCOMPARE(extracted.size(), 1);
    QCOMPARE(extracted.first().at(0).toBool(), true);
    QCOMPARE(item->progress(), 100);
    QVERIFY(item->available());
    const QString directory = pathOf(item->storagePath());
    QVERIFY(QFile::exists(directory + "/images/a.png"));
    QVERIFY(QFile::exists(directory + "/c/d.txt"));
    // The archive, stored next to the package as its path plus ".zip", is gone after extraction.
    QVERIFY(!QFile::exists(directory + ".zip"));
    QCOMPARE(m_server.lastRequest().header("X-Key"), QByteArray("7"));
}

// An available package is removed before it is fetched again.
void TestDownloadableResource::downloadOnlyWhenUnavailable()
{
    m_server.setResponse(QStringLiteral("/p.zip"), ScriptedResponse::text(200, zipOf({ { "a.txt", "a" } })));
    QVERIFY(QDir().mkpath(MipsoFileUtils::storageLocation(MipsoFileUtils::AppDataLocation) + "_packages/p"));
    Item* item = create(QStringLiteral("storageName: \"p\"; source: \"%1\"")
                            .arg(m_server.url(QStringLiteral("/p.zip")).toString()));
    QCOMPARE(item->status(), Item::Available);
    // download() on an Available item sends no request and emits no downloadFinished.
    item->download();
    QTest::qWait(50);
    QVERIFY(m_server.requests().isEmpty());
    QCOMPARE(m_finished->size(), 0);

    // remove() deletes the directory and resets status and progress before it returns, without
    // emitting downloadFinished.
    item->remove();
    QCOMPARE(item->status(), Item::UnAvailable);
    QCOMPARE(item->progress(), 0);
    QVERIFY(!QFile::exists(pathOf(item->storagePath())));
    QCOMPARE(m_finished->size(), 0);
    item->download();
    // The status switches to Downloading before download() returns.
    QCOMPARE(item->statusText(), QStringLiteral("Downloading"));
    QCOMPARE(finish(item), int(Item::NoError));
    QVERIFY(QFile::exists(pathOf(item->storagePath()) + "/a.txt"));
}

// The downloaded file is the package; an empty body with its length is 100 %.
void TestDownloadableResource::singleFileWithEmptyBody()
{
    m_server.setResponse(QStringLiteral("/data.json"), ScriptedResponse::text(200, ""));
    // With extractAsPackage false the downloaded file itself is stored at the storage path; no
    // directory is created.
    Item* item = create(QStringLiteral("extractAsPackage: false; storageName: \"data\"; source: \"%1\"")
                            .arg(m_server.url(QStringLiteral("/data.json")).toString()));
    QSignalSpy percents(item, &Item::downloadProgressChanged);
    item->download();
    QCOMPARE(finish(item), int(Item::NoError));
    QVERIFY(!percents.isEmpty());
    // The last progress report is 100 even though the body has zero bytes.
    QCOMPARE(percents.last().at(0).toInt(), 100);
    QVERIFY(QFileInfo(pathOf(item->storagePath())).isFile());
    QVERIFY(item->available());
}

void TestDownloadableResource::singleFileWithoutFileUtils()
{
    m_server.setResponse(QStringLiteral("/data.json"), ScriptedResponse::text(200, "{}"));
    // An engine without the "fileUtils" context property; create parents the item to it.
    QQmlEngine bare;
    Item* item = create(QStringLiteral("extractAsPackage: false; storageName: \"data\"; source: \"%1\"")
                            .arg(m_server.url(QStringLiteral("/data.json")).toString()),
                        &bare);
    // ignoreMessage also fails the test if this warning never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("fileUtils Context Property was not found"));
    item->download();
    // Without fileUtils the download ends with FilePathError and the item stays UnAvailable with
    // no file.
    QCOMPARE(finish(item), int(Item::FilePathError));
    QVERIFY(!QFile::exists(pathOf(item->storagePath())));
    QCOMPARE(item->status(), Item::UnAvailable);
    // Deleted here, before the engine on the stack that parents it goes out of scope.
    delete item;
}

void TestDownloadableResource::failuresLeaveNothing_data()
{
    QTest::addColumn<ScriptedResponse>("response");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("warning");
    // 401 and 403 both map to UnauthorizedError, while 404 maps to NetworkError. The extraction
    // rows carry the warning they must log.
    QTest::newRow("401") << ScriptedResponse::text(401, "") << int(Item::UnauthorizedError) << QString();
    QTest::newRow("403") << ScriptedResponse::text(403, "") << int(Item::UnauthorizedError) << QString();
    QTest::newRow("404") << ScriptedResponse::text(404, "") << int(Item::NetworkError) << QString();
    QTest::newRow("not a zip") << ScriptedResponse::text(200, "<html/>") << int(Item::FileExtractionError)
                               << "Zip file can't be opened";
    // A normal entry comes before one whose ".." components lead outside the package. Even a
    // partly written package must be gone afterwards.
    QTest::newRow("zip slip") << ScriptedResponse::text(200, zipOf({ { "a.txt", "a" }, { "../../evil.txt", "x" } }))
                              << int(Item::FileExtractionError) << "Entry outside the package directory";
}

void TestDownloadableResource::failuresLeaveNothing()
{
    QFETCH(ScriptedResponse, response);
    QFETCH(int, error);
    QFETCH(QString, warning);
    m_server.setResponse(QStringLiteral("/p.zip"), response);
    Item* item = create(QStringLiteral("storageName: \"p\"; source: \"%1\"")
                            .arg(m_server.url(QStringLiteral("/p.zip")).toString()));
    // Only the extraction rows expect a warning.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    item->download();
    QCOMPARE(finish(item), error);
    QCOMPARE(item->status(), Item::UnAvailable);
    QCOMPARE(item->progress(), 0);
    const QString packages = MipsoFileUtils::storageLocation(MipsoFileUtils::AppDataLocation) + "_packages";
    // Nothing is left in the packages directory, not even hidden entries or the temporary archive.
    QCOMPARE(QDir(packages).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QVERIFY(!QFile::exists(MipsoFileUtils::storageLocation(MipsoFileUtils::AppDataLocation) + "evil.txt"));
}
void TestDownloadableResource::cancelDownloading()
{
    // The 2 s delay keeps the request open, so the cancel arrives during the transfer.
    m_server.setResponse(QStringLiteral("/p.zip"), ScriptedResponse::text(200, "zip").delayed(2000));
    Item* item = create(QStringLiteral("storageName: \"p\"; source: \"%1\"")
                            .arg(m_server.url(QStringLiteral("/p.zip")).toString()));
    item->download();
    // Waits until the server has the request, so cancel() hits a running download.
    QVERIFY(m_server.waitForRequests(1));
    item->cancel();
    QCOMPARE(finish(item), int(Item::DownloadCancelledError));
    // No temporary archive is left behind after the cancel.
    QVERIFY(!QFile::exists(pathOf(item->storagePath()) + ".zip"));
    QCOMPARE(item->status(), Item::UnAvailable);
}

// A cancel as soon as Extracting is announced stops the task before its first entry.
void TestDownloadableResource::cancelExtracting()
{
    m_server.setResponse(QStringLiteral("/p.zip"), ScriptedResponse::text(200, zipOf({ { "a.txt", "a" }, { "b.txt", "b" } })));
    Item* item = create(QStringLiteral("storageName: \"p\"; source: \"%1\"")
                            .arg(m_server.url(QStringLiteral("/p.zip")).toString()));
    // Cancels from inside the statusChanged handler, that is, at the moment the status turns to
    // Extracting.
    connect(item, &Item::statusChanged, this, [item] {
        if (item->status() == Item::Extracting)
            item->cancel();
    });
    item->download();
    // A cancel during extraction reports FileExtractionError, not DownloadCancelledError.
    QCOMPARE(finish(item), int(Item::FileExtractionError));
    // Neither the package directory nor the downloaded archive remains.
    QVERIFY(!QFile::exists(pathOf(item->storagePath())));
    QVERIFY(!QFile::exists(pathOf(item->storagePath()) + ".zip"));
}

void TestDownloadableResource::destroyedWhileExtracting()
{
    QList<QPair<QByteArray, QByteArray>> entries;
    // 2000 entries of 100 bytes make extraction last long enough for the deletion to land while it
    // runs.
    for (int i = 0; i < 2000; ++i)
        entries.append({ QByteArray::number(i) + ".txt", QByteArray(100, 'x') });
    m_server.setResponse(QStringLiteral("/p.zip"), ScriptedResponse::text(200, zipOf(entries)));
    QPointer<Item> item = create(QStringLiteral("storageName: \"p\"; source: \"%1\"")
                                     .arg(m_server.url(QStringLiteral("/p.zip")).toString()));
    // Queued, so the item is deleted from the event loop after its first extraction progress
    // report. With the item as context object, further queued calls are dropped once it is gone.
    connect(item, &Item::extractionProgressChanged, item, [item] { delete item.data(); }, Qt::QueuedConnection);
    item->download();
    // QTRY keeps the event loop running until the queued deletion has happened.
    QTRY_VERIFY(item.isNull());
    // After the pool is drained and pending events are delivered, the destroyed item must not have
    // reported downloadFinished.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(m_finished->size(), 0);
}

void TestDownloadableResource::storageChanges()
{
    // The 500 ms delay keeps the download running while the setters are tried.
    m_server.setResponse(QStringLiteral("/p.zip"), ScriptedResponse::text(200, "zip").delayed(500));
    Item* item = create(QStringLiteral("storageName: \"p\"; source: \"%1\"")
                            .arg(m_server.url(QStringLiteral("/p.zip")).toString()));
    const QUrl path = item->storagePath();
    // A name with a slash or backslash, or "..", is refused with a warning, and the name stays
    // "p".
    for (const QString& bad : { QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral("..") }) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("storageName must be a single path component"));
        item->setStorageName(bad);
        QCOMPARE(item->storageName(), QStringLiteral("p"));
    }
    // A valid name takes effect at once, and the storage path follows it.
    item->setStorageName(QStringLiteral("q"));
    QVERIFY(item->storagePath().toString().endsWith(QStringLiteral("/_packages/q")));

    item->download();
    // While a download runs, all three setters are refused with a warning and the values stay as
    // they were.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can't change storageName while a download or extraction is running!"));
    item->setStorageName(QStringLiteral("r"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can't change storageLocation while a download or extraction is running!"));
    item->setStorageLocation(MipsoFileUtils::CacheLocation);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can't change storagePath while a download or extraction is running!"));
    item->setStoragePath(path);
    QCOMPARE(item->storageName(), QStringLiteral("q"));
    QCOMPARE(item->storageLocation(), MipsoFileUtils::AppDataLocation);
    item->cancel();
    // The cancel still produces exactly one report, DownloadCancelledError.
    QCOMPARE(finish(item), int(Item::DownloadCancelledError));
}

void TestDownloadableResource::extractedFileUrl()
{
    // An explicit storagePath; no source is needed to resolve file URLs.
    Item* item = create(QStringLiteral("storagePath: \"file:///x/_packages/p\""));
    // The relative name is appended to the storage path.
    QCOMPARE(item->getExtractedFileUrl(QStringLiteral("images/a.png")),
             QUrl(QStringLiteral("file:///x/_packages/p/images/a.png")));
    item->setExtractAsPackage(false);
    // With extractAsPackage false the method warns and returns an empty URL; the warning text
    // names getExtractedFilePath.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getExtractedFilePath\\(\\) can only be used if extractAsPackage is true."));
    QCOMPARE(item->getExtractedFileUrl(QStringLiteral("images/a.png")), QUrl());
}

void TestDownloadableResource::emptySourceIsRefused()
{
    Item* item = create(QStringLiteral("storageName: \"p\""));
    // An empty source is refused with a warning before anything starts.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can't download package of empty source"));
    item->download();
    QCOMPARE(item->status(), Item::UnAvailable);
    // The status stays UnAvailable, and no downloadFinished follows even after a short wait.
    QTest::qWait(20);
    QCOMPARE(m_finished->size(), 0);
}

// QTEST_MAIN creates the application object that the QML engine runs on.
QTEST_MAIN(TestDownloadableResource)
#include "tst_downloadableresource.moc"
