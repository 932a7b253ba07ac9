// The provider of the round user pictures: only http and https addresses are fetched,
// a picture larger than the limit is refused whether its size is announced or not, a
// reply that never ends is cut off at the limit, a reply that trickles is cut off at the
// time limit, and a cancelled request finishes.
#include "loopbackhttpserver.h"
#include "runtime/gamenetwork/userpictureprovider.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A picture of 2 × 2 pixels as text (portable pixmap).
const QByteArray smallPicture = "P3\n2 2\n255\n255 0 0  0 255 0\n0 0 255  255 255 255\n";

// Sends the head of a reply without a length and then picture bytes for as long as the
// client reads them, at most `bound` bytes, so that the test ends by itself.
class EndlessPictureServer : public QObject
{
public:
    explicit EndlessPictureServer(qint64 bound) : m_bound(bound)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_socket = m_server.nextPendingConnection();
            connect(m_socket, &QTcpSocket::readyRead, this, [this] {
                m_socket->readAll();
                if (m_sent > 0)
                    return;
                m_socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/x-portable-pixmap\r\nConnection: close\r\n\r\n");
                m_socket->write(smallPicture);
                sendMore();
            });
            connect(m_socket, &QTcpSocket::bytesWritten, this, &EndlessPictureServer::sendMore);
            connect(m_socket, &QTcpSocket::disconnected, this, [this] { m_closedByClient = m_sent < m_bound; });
        });
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/endless.ppm").arg(m_server.serverPort())); }
    qint64 sent() const { return m_sent; }
    bool closedByClient() const { return m_closedByClient; }

private:
    void sendMore()
    {
        const qint64 chunk = 64 * 1024;
        if (m_socket->state() != QAbstractSocket::ConnectedState || m_socket->bytesToWrite() > chunk)
            return;
        if (m_sent >= m_bound) {
            m_socket->disconnectFromHost();
            return;
        }
        m_sent += m_socket->write(QByteArray(chunk, ' '));
    }

    QTcpServer m_server;
    QTcpSocket* m_socket = nullptr;
    const qint64 m_bound;
    qint64 m_sent = 0;
    bool m_closedByClient = false;
};

} // namespace

class tst_UserPictureProvider : public QObject
{
    Q_OBJECT

    LoopbackHttpServer m_server;
    UserPictureProvider m_provider;
    QTemporaryDir m_dir;

    static std::unique_ptr<QQuickImageResponse> ask(UserPictureProvider& provider, const QString& address)
    {
        return std::unique_ptr<QQuickImageResponse>(
            provider.requestImageResponse(QString::fromUtf8(QUrl::toPercentEncoding(address)), QSize()));
    }

    // Asks for the picture of `address` and waits until the answer is complete.
    std::unique_ptr<QQuickImageResponse> fetch(const QString& address, UserPictureProvider* provider = nullptr)
    {
        auto response = ask(provider ? *provider : m_provider, address);
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        if (!finished.wait(20000))
            qWarning() << "no answer for" << address;
        return response;
    }

    static QImage imageOf(const QQuickImageResponse& response)
    {
        std::unique_ptr<QQuickTextureFactory> factory(response.textureFactory());
        return factory ? factory->image() : QImage();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_server.setResponse(QStringLiteral("/small.ppm"), ScriptedResponse::text(200, smallPicture)
                                                               .withHeader("Content-Type", "image/x-portable-pixmap"));
        QFile local(m_dir.filePath(QStringLiteral("local.ppm")));
        QVERIFY(local.open(QIODevice::WriteOnly));
        local.write(smallPicture);
    }

    void onlyWebAddressesAreFetched_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("shown");
        const QString local = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("local.ppm"))).toString();
        QTest::newRow("http") << m_server.url(QStringLiteral("/small.ppm")).toString() << true;
        QTest::newRow("local file") << local << false;
        QTest::newRow("data") << QStringLiteral("data:image/x-portable-pixmap;base64,%1")
                                     .arg(QString::fromLatin1(smallPicture.toBase64())) << false;
        QTest::newRow("resource") << QStringLiteral("qrc:/qml/DaxumGames/gamenetwork/gnView/img/profileIcon.png") << false;
        QTest::newRow("other provider") << QStringLiteral("image://imageasset/ABC-123") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/small.ppm") << false;
        QTest::newRow("http without a host") << QStringLiteral("http:///small.ppm") << false;
        QTest::newRow("no scheme") << QStringLiteral("/small.ppm") << false;
        QTest::newRow("redirected to a local file")
            << m_server.url(QStringLiteral("/to-local")).toString() << false;
        m_server.setResponse(QStringLiteral("/to-local"), ScriptedResponse::redirect(local.toUtf8()));
    }

    void onlyWebAddressesAreFetched()
    {
        QFETCH(QString, address);
        QFETCH(bool, shown);
        const auto response = fetch(address);
        const QImage image = imageOf(*response);
        QCOMPARE(image.isNull(), !shown);
        if (shown) {
            QCOMPARE(image.size(), QSize(2, 2));
            QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
            QVERIFY2(response->errorString().isEmpty(), qPrintable(response->errorString()));
        } else {
            QVERIFY(!response->errorString().isEmpty());
        }
    }

    void largePicturesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("shown");
        const QByteArray filler(UserPictureProvider::maximumBytes, ' ');
        QTest::newRow("at the limit") << smallPicture + filler.left(filler.size() - smallPicture.size()) << true;
        QTest::newRow("beyond") << smallPicture + filler << false;
    }

    void largePicturesAreRefused()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, shown);
        m_server.setResponse(QStringLiteral("/large.ppm"),
                             ScriptedResponse::text(200, body).withHeader("Content-Type", "image/x-portable-pixmap"));
        const auto response = fetch(m_server.url(QStringLiteral("/large.ppm")).toString());
        QCOMPARE(imageOf(*response).isNull(), !shown);
        if (!shown)
            QVERIFY2(response->errorString().contains(QLatin1String("larger than")), qPrintable(response->errorString()));
    }

    // A reply that never ends and announces no length: the provider stops reading at the
    // limit and closes the connection long before the server would stop on its own.
    void endlessReplyIsCutOffAtTheLimit()
    {
        EndlessPictureServer endless(16 * UserPictureProvider::maximumBytes);
        const auto response = fetch(endless.url().toString());
        QVERIFY(imageOf(*response).isNull());
        QVERIFY2(response->errorString().contains(QLatin1String("larger than")), qPrintable(response->errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(endless.closedByClient(), 10000);
        QVERIFY(endless.sent() < 4 * UserPictureProvider::maximumBytes);
    }

    // A picture sent one byte a second would take about a minute: with a time limit of a
    // second it fails long before, although data keeps coming.
    void tricklingReplyIsCutOffAtTheTimeLimit()
    {
        m_server.setResponse(QStringLiteral("/trickling.ppm"), ScriptedResponse::text(200, smallPicture).trickled(1000));
        UserPictureProvider provider(1000);
        const auto response = fetch(m_server.url(QStringLiteral("/trickling.ppm")).toString(), &provider);
        QVERIFY(imageOf(*response).isNull());
        QVERIFY2(response->errorString().contains(QLatin1String("not complete within 1 s")),
                 qPrintable(response->errorString()));
    }

    void cancelledRequestFinishes()
    {
        m_server.setResponse(QStringLiteral("/slow.ppm"), ScriptedResponse::text(200, smallPicture).trickled(1000));
        const auto response = ask(m_provider, m_server.url(QStringLiteral("/slow.ppm")).toString());
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        QVERIFY(m_server.waitForRequests(1, 10000));
        response->cancel();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QVERIFY(imageOf(*response).isNull());
    }
};

QTEST_MAIN(tst_UserPictureProvider)
#include "tst_userpictureprovider.moc"
