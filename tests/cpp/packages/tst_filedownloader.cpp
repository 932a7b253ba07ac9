#include "filesizelimit.h"
#include "loopbackhttpserver.h"
#include "packages/filedownloader.h"
#include "selfsignedtls.h"
#include "streaminghttpserver.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(ScriptedResponse)

namespace {

using Status = FileDownloader::DownloadStatus;

// One download to its end; the statuses it reported.
QList<Status> run(FileDownloader& downloader)
{
    QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
    downloader.download();
    if (finished.isEmpty())
        finished.wait(10000);
    QTest::qWait(50); // a second report would come now
    QList<Status> statuses;
    for (const QList<QVariant>& arguments : finished)
        statuses << arguments.at(0).value<Status>();
    return statuses;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFileDownloader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void outcomeByResponse_data();
    void outcomeByResponse();
    void bodyWithoutLength();
    void refusedConnection();
    void existingTargetIsKept();
    void pathWithoutFolder();
    void cancelMidTransfer();
    void fullDiskFails();
    void cancelOutsideTransferDoesNothing();
    void redirections_data();
    void redirections();
    void redirectionLoopIsBounded();
    void headersStayWithTheFirstRequest();
    void untrustedCertificateFails();
    void trustedCertificateSucceeds();

private:
    QString target() const { return m_dir->filePath(QStringLiteral("sub/package.zip")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    LoopbackHttpServer m_server;
};

void TestFileDownloader::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_server.clear();
    if (m_server.port() == 0)
        QVERIFY(m_server.listen());
}

void TestFileDownloader::outcomeByResponse_data()
{
    QTest::addColumn<ScriptedResponse>("response");
    QTest::addColumn<Status>("status");
    QTest::newRow("200") << ScriptedResponse::text(200, "zip bytes") << FileDownloader::Success;
    QTest::newRow("401") << ScriptedResponse::text(401, "who?") << FileDownloader::Unauthorized;
    QTest::newRow("403") << ScriptedResponse::text(403, "no") << FileDownloader::Unauthorized;
    QTest::newRow("404") << ScriptedResponse::text(404, "gone") << FileDownloader::NetworkFailure;
    QTest::newRow("500") << ScriptedResponse::text(500, "broken") << FileDownloader::NetworkFailure;
    QTest::newRow("dropped") << ScriptedResponse::dropped() << FileDownloader::NetworkFailure;
}

// The file holds the body after Success and does not exist after any failure.
void TestFileDownloader::outcomeByResponse()
{
    QFETCH(ScriptedResponse, response);
    QFETCH(Status, status);
    m_server.setResponse(QStringLiteral("/p.zip"), response);
    FileDownloader downloader(m_server.url(QStringLiteral("/p.zip")).toString(), target());
    QSignalSpy progress(&downloader, &FileDownloader::downloadProgress);
    QCOMPARE(run(downloader), QList<Status>{ status });
    QCOMPARE(QFile::exists(target()), status == FileDownloader::Success);
    if (status == FileDownloader::Success) {
        QCOMPARE(contentOf(target()), response.body);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(1).toLongLong(), response.body.size());
    }
}

void TestFileDownloader::bodyWithoutLength()
{
    StreamingHttpServer server;
    QVERIFY(server.listen());
    server.setBody(3000000, false);
    server.holdAfter(1000000);
    // Progress is reported at most every 100 ms while the body arrives.
    connect(&server, &StreamingHttpServer::held, this, [&server] {
        QTimer::singleShot(200, &server, &StreamingHttpServer::release);
    });
    FileDownloader downloader(server.url(QStringLiteral("/p.zip")).toString(), target());
    QSignalSpy progress(&downloader, &FileDownloader::downloadProgress);
    QCOMPARE(run(downloader), QList<Status>{ FileDownloader::Success });
    QCOMPARE(contentOf(target()), StreamingHttpServer::bodyBytes(3000000));
    // The total is unknown (-1) while the body arrives.
    QVERIFY(std::any_of(progress.cbegin(), progress.cend(),
                        [](const QList<QVariant>& arguments) { return arguments.at(1).toLongLong() == -1; }));
}

void TestFileDownloader::refusedConnection()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    FileDownloader downloader(QStringLiteral("http://127.0.0.1:%1/p.zip").arg(port), target());
    QCOMPARE(run(downloader), QList<Status>{ FileDownloader::NetworkFailure });
    QVERIFY(!QFile::exists(target()));
}

// Reported before download() returns, with nothing sent and the file as it was.
void TestFileDownloader::existingTargetIsKept()
{
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("sub"))));
    QFile existing(target());
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    FileDownloader downloader(m_server.url(QStringLiteral("/p.zip")).toString(), target());
    QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
    downloader.download();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).value<Status>(), FileDownloader::FileFailure);
    QCOMPARE(contentOf(target()), QByteArray("mine"));
    QTest::qWait(50);
    QVERIFY(m_server.requests().isEmpty());
}

void TestFileDownloader::pathWithoutFolder()
{
    FileDownloader downloader(m_server.url(QStringLiteral("/p.zip")).toString(), QStringLiteral("package.zip"));
    QCOMPARE(run(downloader), QList<Status>{ FileDownloader::FileFailure });
    QVERIFY(!QFile::exists(QStringLiteral("package.zip")));
    QVERIFY(m_server.requests().isEmpty());
}

void TestFileDownloader::cancelMidTransfer()
{
    StreamingHttpServer server;
    QVERIFY(server.listen());
    server.setBody(4000000, true);
    server.holdAfter(1000000);
    FileDownloader downloader(server.url(QStringLiteral("/p.zip")).toString(), target());
    QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
    QSignalSpy held(&server, &StreamingHttpServer::held);
    downloader.download();
    QVERIFY(held.wait());
    QTRY_VERIFY(QFileInfo(target()).size() > 0);
    downloader.cancelDownload();
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).value<Status>(), FileDownloader::Cancelled);
    downloader.cancelDownload();
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!QFile::exists(target()));
}

// A write that does not reach the disk ends the transfer; no partial file stays.
void TestFileDownloader::fullDiskFails()
{
    StreamingHttpServer server;
    QVERIFY(server.listen());
    server.setBody(3000000, true);
    FileDownloader downloader(server.url(QStringLiteral("/p.zip")).toString(), target());
    const FileSizeLimit limit(1000000);
    QCOMPARE(run(downloader), QList<Status>{ FileDownloader::FileFailure });
    QVERIFY(!QFile::exists(target()));
}

void TestFileDownloader::cancelOutsideTransferDoesNothing()
{
    m_server.setResponse(QStringLiteral("/p.zip"), ScriptedResponse::text(200, "zip"));
    FileDownloader downloader(m_server.url(QStringLiteral("/p.zip")).toString(), target());
    QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
    downloader.cancelDownload();
    QCOMPARE(finished.size(), 0);
    QCOMPARE(run(downloader), QList<Status>{ FileDownloader::Success });
    downloader.cancelDownload();
    QTest::qWait(50);
    QCOMPARE(contentOf(target()), QByteArray("zip"));
}

void TestFileDownloader::redirections_data()
{
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<Status>("status");
    QTest::addColumn<int>("requests");
    QTest::newRow("absolute") << QByteArray("ABSOLUTE") << FileDownloader::Success << 2;
    QTest::newRow("relative") << QByteArray("/final.zip") << FileDownloader::Success << 2;
    QTest::newRow("relative without slash") << QByteArray("final.zip") << FileDownloader::Success << 2;
    // A target equal to the one followed last ends the chain: the redirection
    // itself is no package.
    QTest::newRow("self") << QByteArray("/start.zip") << FileDownloader::NetworkFailure << 2;
}

// The file holds the final body only, never a redirection's.
void TestFileDownloader::redirections()
{
    QFETCH(QByteArray, location);
    QFETCH(Status, status);
    QFETCH(int, requests);
    if (location == "ABSOLUTE")
        location = m_server.url(QStringLiteral("/final.zip")).toEncoded();
    ScriptedResponse redirect = ScriptedResponse::redirect(location);
    redirect.body = "redirect body";
    m_server.setResponse(QStringLiteral("/start.zip"), redirect);
    m_server.setResponse(QStringLiteral("/final.zip"), ScriptedResponse::text(200, "final"));
    FileDownloader downloader(m_server.url(QStringLiteral("/start.zip")).toString(), target());
    QCOMPARE(run(downloader), QList<Status>{ status });
    QCOMPARE(m_server.requests().size(), requests);
    if (status == FileDownloader::Success)
        QCOMPARE(contentOf(target()), QByteArray("final"));
    else
        QVERIFY(!QFile::exists(target()));
}

void TestFileDownloader::redirectionLoopIsBounded()
{
    m_server.setResponse(QStringLiteral("/a"), ScriptedResponse::redirect("/b"));
    m_server.setResponse(QStringLiteral("/b"), ScriptedResponse::redirect("/a"));
    FileDownloader downloader(m_server.url(QStringLiteral("/a")).toString(), target());
    QCOMPARE(run(downloader), QList<Status>{ FileDownloader::NetworkFailure });
    QCOMPARE(m_server.requests().size(), FileDownloader::MaximumRedirections + 1);
    QVERIFY(!QFile::exists(target()));
}

void TestFileDownloader::headersStayWithTheFirstRequest()
{
    m_server.setResponse(QStringLiteral("/start.zip"), ScriptedResponse::redirect("/final.zip"));
    m_server.setResponse(QStringLiteral("/final.zip"), ScriptedResponse::text(200, "final"));
    FileDownloader downloader(m_server.url(QStringLiteral("/start.zip")).toString(), target());
    downloader.setAdditionalHeader("X-Api-Key", "first");
    downloader.setAdditionalHeader("X-Api-Key", "second");
    QCOMPARE(run(downloader), QList<Status>{ FileDownloader::Success });
    const QList<RecordedRequest> requests = m_server.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).header("X-Api-Key"), QByteArray("second"));
    QVERIFY(!requests.at(1).hasHeader("X-Api-Key"));
}

void TestFileDownloader::untrustedCertificateFails()
{
    LoopbackHttpServer secure;
    QVERIFY(secure.listen(selfSignedTls()));
    secure.setResponse(QStringLiteral("/p.zip"), ScriptedResponse::text(200, "zip"));
    FileDownloader downloader(secure.url(QStringLiteral("/p.zip")).toString(), target());
    QCOMPARE(run(downloader), QList<Status>{ FileDownloader::NetworkFailure });
    QVERIFY(!QFile::exists(target()));
}

void TestFileDownloader::trustedCertificateSucceeds()
{
    LoopbackHttpServer secure;
    QVERIFY(secure.listen(selfSignedTls()));
    secure.setResponse(QStringLiteral("/p.zip"), ScriptedResponse::text(200, "zip"));
    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = original;
    trusting.addCaCertificate(selfSignedTls().localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    FileDownloader downloader(secure.url(QStringLiteral("/p.zip")).toString(), target());
    const QList<Status> statuses = run(downloader);
    QSslConfiguration::setDefaultConfiguration(original);
    QCOMPARE(statuses, QList<Status>{ FileDownloader::Success });
    QCOMPARE(contentOf(target()), QByteArray("zip"));
}

QTEST_GUILESS_MAIN(TestFileDownloader)
#include "tst_filedownloader.moc"
