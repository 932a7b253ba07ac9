/*
 * Tests FileDownloader against local servers. A LoopbackHttpServer replays a scripted response per
 * path and records each request. A StreamingHttpServer sends large generated bodies, with or
 * without a length, and can pause after a set number of bytes. Each test downloads to
 * "sub/package.zip" in a fresh temporary directory, then checks the status of each
 * downloadFinished report, the file left behind and what the server received. The tests cover
 * status mapping, cancellation, disk and size limits, time limits, redirection rules and
 * certificate trust.
 */
#include "filesizelimit.h"
#include "loopbackhttpserver.h"
#include "plugins/packages/filedownloader.h"
#include "selfsignedtls.h"
#include "streaminghttpserver.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Lets ScriptedResponse be a QTest data column, as in outcomeByResponse_data and
// failuresLeaveNothing.
Q_DECLARE_METATYPE(ScriptedResponse)

namespace {

using Status = FileDownloader::DownloadStatus;

// One download to its end; the statuses it reported.
QList<Status> run(FileDownloader& downloader)
{
    // The spy exists before download() is called, so a report emitted during the call is caught
    // too.
    QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
    downloader.download();
    // A report that has already arrived needs no waiting; otherwise the wait lasts up to 10 s.
    if (finished.isEmpty())
        finished.wait(10000);
    QTest::qWait(50); // a second report would come now
    QList<Status> statuses;
    // Each report's first argument converted to a status. A correct run yields a list of one, and
    // any duplicate report shows up as an extra element.
    for (const QList<QVariant>& arguments : finished)
        statuses << arguments.at(0).value<Status>();
    return statuses;
}

// Returns an empty array when the file does not exist, as after a failure.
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
    void redirectionFromHttps_data();
    void redirectionFromHttps();
    void limits_data();
    void limits();
    void headersStayWithTheFirstRequest();
    void untrustedCertificateFails();
    void trustedCertificateSucceeds();

private:
    // "sub" does not exist in a fresh directory, so the successful tests show that the downloader
    // creates the folder itself.
    QString target() const { return m_dir->filePath(QStringLiteral("sub/package.zip")); }

    // Replaced in every init, which deletes the previous directory and its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    // A port of 0 means the server is not yet listening; it starts once and is reused.
    LoopbackHttpServer m_server;
};

void TestFileDownloader::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_server.clear();
    // Only the first init starts listening; later ones just reset the server.
    if (m_server.port() == 0)
        QVERIFY(m_server.listen());
}

void TestFileDownloader::outcomeByResponse_data()
{
    QTest::addColumn<ScriptedResponse>("response");
    QTest::addColumn<Status>("status");
    // 401 and 403 map to Unauthorized. Every other failure, including a dropped connection, maps
    // to NetworkFailure.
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
    // The file exists exactly when the status is Success.
    QCOMPARE(QFile::exists(target()), status == FileDownloader::Success);
    if (status == FileDownloader::Success) {
        QCOMPARE(contentOf(target()), response.body);
        QVERIFY(!progress.isEmpty());
        // The second argument of the last progress report equals the body size.
        QCOMPARE(progress.last().at(1).toLongLong(), response.body.size());
    }
}

void TestFileDownloader::bodyWithoutLength()
{
    StreamingHttpServer server;
    QVERIFY(server.listen());
    // A 3,000,000-byte body with no length, paused after 1,000,000 bytes. On held, the server is
    // released after 200 ms, which leaves a silent gap longer than the 100 ms reporting interval.
    server.setBody(3000000, false);
    server.holdAfter(1000000);
    // Progress is reported at most every 100 ms while the body arrives.
    connect(&server, &StreamingHttpServer::held, this, [&server] {
        QTimer::singleShot(200, &server, &StreamingHttpServer::release);
    });
    FileDownloader downloader(server.url(QStringLiteral("/p.zip")).toString(), target());
    QSignalSpy progress(&downloader, &FileDownloader::downloadProgress);
    QCOMPARE(run(downloader), QList<Status>{ FileDownloader::Success });
    // The file holds exactly the generated 3,000,000 bytes.
    QCOMPARE(contentOf(target()), StreamingHttpServer::bodyBytes(3000000));
    // The total is unknown (-1) while the body arrives.
    QVERIFY(std::any_of(progress.cbegin(), progress.cend(),
                        [](const QList<QVariant>& arguments) { return arguments.at(1).toLongLong() == -1; }));
}

void TestFileDownloader::refusedConnection()
{
    // Listening and then closing yields a port that refuses connections.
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
    // Writes "mine" to the target before the download.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("sub"))));
    QFile existing(target());
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    FileDownloader downloader(m_server.url(QStringLiteral("/p.zip")).toString(), target());
    QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
    downloader.download();
    // One report already present right after download() returns shows it was emitted inside the
    // call.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).value<Status>(), FileDownloader::FileFailure);
    QCOMPARE(contentOf(target()), QByteArray("mine"));
    QTest::qWait(50);
    // No request reaches the server.
    QVERIFY(m_server.requests().isEmpty());
}

void TestFileDownloader::pathWithoutFolder()
{
    // A bare relative file name with no folder part ends in FileFailure without sending a request
    // or writing into the working directory.
    FileDownloader downloader(m_server.url(QStringLiteral("/p.zip")).toString(), QStringLiteral("package.zip"));
    QCOMPARE(run(downloader), QList<Status>{ FileDownloader::FileFailure });
    QVERIFY(!QFile::exists(QStringLiteral("package.zip")));
    QVERIFY(m_server.requests().isEmpty());
}

void TestFileDownloader::cancelMidTransfer()
{
    StreamingHttpServer server;
    QVERIFY(server.listen());
    // 4,000,000 bytes with a length, paused after 1,000,000, so the cancel lands mid-transfer.
    server.setBody(4000000, true);
    server.holdAfter(1000000);
    FileDownloader downloader(server.url(QStringLiteral("/p.zip")).toString(), target());
    QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
    QSignalSpy held(&server, &StreamingHttpServer::held);
    downloader.download();
    QVERIFY(held.wait());
    // Waits until part of the body is on disk, so the cancel has a partial file to remove.
    QTRY_VERIFY(QFileInfo(target()).size() > 0);
    downloader.cancelDownload();
    // The Cancelled report comes from the event loop after the cancel, hence QTRY.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).value<Status>(), FileDownloader::Cancelled);
    // A second cancel after the end adds no report.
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
    // The limit object stays in scope for the whole download. With it in place, the 3,000,000-byte
    // body ends in FileFailure.
    const FileSizeLimit limit(1000000);
    QCOMPARE(run(downloader), QList<Status>{ FileDownloader::FileFailure });
    QVERIFY(!QFile::exists(target()));
}

void TestFileDownloader::cancelOutsideTransferDoesNothing()
{
    m_server.setResponse(QStringLiteral("/p.zip"), ScriptedResponse::text(200, "zip"));
    FileDownloader downloader(m_server.url(QStringLiteral("/p.zip")).toString(), target());
    QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
    // A cancel before any download adds no report.
    downloader.cancelDownload();
    QCOMPARE(finished.size(), 0);
    QCOMPARE(run(downloader), QList<Status>{ FileDownloader::Success });
    // A cancel after success neither reports nor deletes the finished file.
    downloader.cancelDownload();
    QTest::qWait(50);
    QCOMPARE(contentOf(target()), QByteArray("zip"));
}

void TestFileDownloader::redirections_data()
{
    // "ABSOLUTE" is a placeholder that redirections replaces with this server's URL, since the
    // port is only known at run time. requests counts what the server sees.
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<Status>("status");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("refusal"); // the warning of a refused redirection
    QTest::newRow("absolute") << QByteArray("ABSOLUTE") << FileDownloader::Success << 2 << QString();
    QTest::newRow("relative") << QByteArray("/final.zip") << FileDownloader::Success << 2 << QString();
    // A location without a leading slash resolves against the start URL and ends up at /final.zip.
    QTest::newRow("relative without slash") << QByteArray("final.zip") << FileDownloader::Success << 2 << QString();
    // A target equal to the one followed last ends the chain: the redirection
    // itself is no package.
    QTest::newRow("self") << QByteArray("/start.zip") << FileDownloader::NetworkFailure << 2 << QString();
    // Only http and https are followed; nothing else is fetched.
    QTest::newRow("to a local file") << QByteArray("file:///etc/passwd") << FileDownloader::NetworkFailure << 1
                                     << "to file:///etc/passwd refused";
    // Scheme checks ignore case; the warning shows the scheme in lower case.
    QTest::newRow("to a scheme in capitals") << QByteArray("FILE:///etc/passwd") << FileDownloader::NetworkFailure << 1
                                             << "to file:///etc/passwd refused";
    QTest::newRow("to ftp") << QByteArray("ftp://127.0.0.1/p.zip") << FileDownloader::NetworkFailure << 1
                            << "to ftp://127.0.0.1/p.zip refused";
    QTest::newRow("to data") << QByteArray("data:,zip") << FileDownloader::NetworkFailure << 1
                             << "to data:,zip refused";
}

// The file holds the final body only, never a redirection's.
void TestFileDownloader::redirections()
{
    QFETCH(QByteArray, location);
    QFETCH(Status, status);
    QFETCH(int, requests);
    QFETCH(QString, refusal);
    // Replaces the placeholder with an absolute URL on this server.
    if (location == "ABSOLUTE")
        location = m_server.url(QStringLiteral("/final.zip")).toEncoded();
    ScriptedResponse redirect = ScriptedResponse::redirect(location);
    // A body on the redirect response, to show it never ends up in the file.
    redirect.body = "redirect body";
    m_server.setResponse(QStringLiteral("/start.zip"), redirect);
    m_server.setResponse(QStringLiteral("/final.zip"), ScriptedResponse::text(200, "final"));
    FileDownloader downloader(m_server.url(QStringLiteral("/start.zip")).toString(), target());
    // The warning must start with the fixed prefix and end with the escaped refusal text.
    if (!refusal.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^FileDownloader: Redirection from .* "
                                                              + QRegularExpression::escape(refusal)));
    QCOMPARE(run(downloader), QList<Status>{ status });
    // A count of 1 shows that a refused target was never fetched.
    QCOMPARE(m_server.requests().size(), requests);
    if (status == FileDownloader::Success)
        QCOMPARE(contentOf(target()), QByteArray("final"));
    else
        QVERIFY(!QFile::exists(target()));
}

void TestFileDownloader::redirectionLoopIsBounded()
{
    // Two paths redirect to each other. The server sees the first request plus MaximumRedirections
    // followed ones, and then the download stops with NetworkFailure.
    m_server.setResponse(QStringLiteral("/a"), ScriptedResponse::redirect("/b"));
    m_server.setResponse(QStringLiteral("/b"), ScriptedResponse::redirect("/a"));
    FileDownloader downloader(m_server.url(QStringLiteral("/a")).toString(), target());
    QCOMPARE(run(downloader), QList<Status>{ FileDownloader::NetworkFailure });
    QCOMPARE(m_server.requests().size(), FileDownloader::MaximumRedirections + 1);
    QVERIFY(!QFile::exists(target()));
}

void TestFileDownloader::redirectionFromHttps_data()
{
    QTest::addColumn<bool>("toHttps");
    QTest::newRow("to https") << true;
    QTest::newRow("to http") << false;
}

// A download that began encrypted stays encrypted.
void TestFileDownloader::redirectionFromHttps()
{
    QFETCH(bool, toHttps);
    LoopbackHttpServer secure;
    QVERIFY(secure.listen(selfSignedTls()));
    // The final target is either the same TLS server or the plain server.
    LoopbackHttpServer& final = toHttps ? secure : m_server;
    final.setResponse(QStringLiteral("/final.zip"), ScriptedResponse::text(200, "final"));
    secure.setResponse(QStringLiteral("/start.zip"),
                       ScriptedResponse::redirect(final.url(QStringLiteral("/final.zip")).toEncoded()));
    // The default SSL configuration is made to trust the self-signed certificate, and the original
    // is restored right after run. A QCOMPARE failure returns from the test, so restoring first
    // keeps the trust from leaking into later tests.
    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = original;
    trusting.addCaCertificate(selfSignedTls().localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    FileDownloader downloader(secure.url(QStringLiteral("/start.zip")).toString(), target());
    // A redirect from https to http is refused with this warning.
    if (!toHttps)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^FileDownloader: Redirection from https://.* to http://"
                                                              ".* refused: only http and https, never from https to http"));
    const QList<Status> statuses = run(downloader);
    QSslConfiguration::setDefaultConfiguration(original);
    QCOMPARE(statuses, QList<Status>{ toHttps ? FileDownloader::Success : FileDownloader::NetworkFailure });
    QCOMPARE(contentOf(target()), toHttps ? QByteArray("final") : QByteArray());
    QCOMPARE(QFile::exists(target()), toHttps);
    // The plain server is never contacted, in either row.
    QCOMPARE(m_server.requests().size(), 0);
}

void TestFileDownloader::limits_data()
{
    QTest::addColumn<bool>("withLength");
    QTest::addColumn<qint64>("maximumSize");
    QTest::addColumn<bool>("silentAfterFirstPart");
    QTest::addColumn<QString>("refusal"); // empty: downloaded
    // The size limit is inclusive: a 3,000,000-byte body passes a limit of 3,000,000, while
    // 2,999,999 fails. Without a length, a limit of 1,000,000 fails once the body grows past it.
    QTest::newRow("at the size limit") << true << qint64(3000000) << false << QString();
    QTest::newRow("at the size limit without length") << false << qint64(3000000) << false << QString();
    QTest::newRow("beyond the size limit") << true << qint64(2999999) << false
                                           << "The download is larger than 2999999 bytes";
    QTest::newRow("beyond the size limit without length") << false << qint64(1000000) << false
                                                          << "The download is larger than 1000000 bytes";
    // These rows pause the body after 1,000,000 bytes and never release it, so only the 300 ms
    // limit ends the download.
    QTest::newRow("silent body") << true << qint64(3000000) << true << "The download took longer than 300 ms";
    QTest::newRow("silent body without length") << false << qint64(3000000) << true
                                                << "The download took longer than 300 ms";
}

// A body beyond the size limit, or one that stops coming, fails the download with a
// warning naming the limit and leaves no file.
void TestFileDownloader::limits()
{
    QFETCH(bool, withLength);
    QFETCH(qint64, maximumSize);
    QFETCH(bool, silentAfterFirstPart);
    QFETCH(QString, refusal);
    StreamingHttpServer server;
    QVERIFY(server.listen());
    server.setBody(3000000, withLength);
    if (silentAfterFirstPart)
        server.holdAfter(1000000);
    FileDownloader downloader(server.url(QStringLiteral("/p.zip")).toString(), target());
    downloader.setMaximumSize(maximumSize);
    // The time limit is set only for the silent rows, so the other rows finish without it.
    if (silentAfterFirstPart)
        downloader.setMaximumDurationMs(300);
    if (!refusal.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable("FileDownloader: " + refusal));
    // Any refusal reports NetworkFailure.
    QCOMPARE(run(downloader), QList<Status>{ refusal.isEmpty() ? FileDownloader::Success : FileDownloader::NetworkFailure });
    if (refusal.isEmpty())
        QCOMPARE(contentOf(target()), StreamingHttpServer::bodyBytes(3000000));
    else
        QVERIFY(!QFile::exists(target()));
}

void TestFileDownloader::headersStayWithTheFirstRequest()
{
    m_server.setResponse(QStringLiteral("/start.zip"), ScriptedResponse::redirect("/final.zip"));
    m_server.setResponse(QStringLiteral("/final.zip"), ScriptedResponse::text(200, "final"));
    FileDownloader downloader(m_server.url(QStringLiteral("/start.zip")).toString(), target());
    // Setting the same header twice keeps only the second value. The header goes with the first
    // request only, not with the request that follows the redirect.
    downloader.setAdditionalHeader("X-Api-Key", "first");
    downloader.setAdditionalHeader("X-Api-Key", "second");
    QCOMPARE(run(downloader), QList<Status>{ FileDownloader::Success });
    const QList<RecordedRequest> requests = m_server.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).header("X-Api-Key"), QByteArray("second"));
    QVERIFY(!requests.at(1).hasHeader("X-Api-Key"));
}

// Without trusting the self-signed certificate, the TLS download fails with NetworkFailure and
// leaves no file.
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
    // Trusts the certificate through the default SSL configuration and restores the original
    // before any comparison can return early.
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

// QTEST_GUILESS_MAIN is enough here, since no QML or GUI object is used.
QTEST_GUILESS_MAIN(TestFileDownloader)
#include "tst_filedownloader.moc"
