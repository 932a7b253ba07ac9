// The real-time socket item against the room server of tools/realtime-emulator: the
// status sequence of a normal closure, the server's own close codes, connections that
// break off (1006), the ping watchdog, the rule for plain ws:// and TLS trust.
#include "emulatorprocess.h"
#include "runtime/realtime/websocketitem.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace {

// String-literal concatenation with the source-directory macro gives the emulator script's
// absolute path at compile time.
const char* const emulatorScript = DAXUM_SOURCE_DIR "/tools/realtime-emulator/realtime_emulator.py";
// Upper bound in milliseconds for each QTRY wait; a wait ends as soon as its condition holds.
const int waitMs = 10000;

// A socket item with the statuses it went through.
struct Probe
{
    // A timeoutMs of 0 leaves the ping watchdog off, which the "no watchdog" row relies on.
    explicit Probe(const QString& url, int timeoutMs = 0)
    {
        item.setUrl(QUrl(url));
        item.setTimeoutMs(timeoutMs);
        // The item is the connection context, so the recording lambdas disconnect when it is
        // destroyed. Because they capture this, the Probe must stay where it was built.
        QObject::connect(&item, &WebSocketItem::statusChanged, &item,
                         [this](WebSocketItem::Status status) { statuses << status; });
        QObject::connect(&item, &WebSocketItem::textMessageReceived, &item,
                         [this](const QString& message) { messages << message; });
    }

    WebSocketItem item;
    // Every status the item reported after construction, in order.
    QList<WebSocketItem::Status> statuses;
    QStringList messages;
};

} // namespace

class TestWebSocketItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void normalClosureRunsThroughEveryStatus();
    void serverCloseKeepsItsCode_data();
    void serverCloseKeepsItsCode();
    void brokenConnectionIsAnAbnormalClosure();
    void unreachableServerIsAnError();
    void watchdog_data();
    void watchdog();
    void textMessagesBothWays();
    void sendingBeforeOpenWarns();
    void refusedAddresses_data();
    void refusedAddresses();
    void tlsTrust_data();
    void tlsTrust();
    void incomingSizeLimits_data();
    void incomingSizeLimits();
    void handshakeLimit_data();
    void handshakeLimit();

private:
    QVariantMap control(const QString& method, const QString& name, const QVariantMap& body = {});

    // One emulator process serves every test function; init() resets its state between them.
    EmulatorProcess m_server;
    QString m_address;
    // Base URL of the emulator's HTTP control interface; names such as reset and faults are
    // appended to it.
    QString m_control;
    // The process-wide TLS configuration as it was before any test, restored after tlsTrust
    // changes it.
    QSslConfiguration m_defaultTls;
};

void TestWebSocketItem::initTestCase()
{
    // Saved before anything can change the process default.
    m_defaultTls = QSslConfiguration::defaultConfiguration();
    // Port 0 lets the emulator pick a free port. start() returns the key-value lines the emulator
    // printed, and Address and Control are taken from them.
    const QMap<QString, QString> printed = m_server.start(QString::fromUtf8(emulatorScript), {"--port", "0"});
    m_address = printed.value("Address");
    m_control = printed.value("Control");
    QVERIFY(m_address.startsWith("ws://127.0.0.1:"));
    QVERIFY(!m_control.isEmpty());
}

void TestWebSocketItem::init()
{
    // Runs before every test function and every data row, so faults and rooms from an earlier case
    // do not carry over.
    control("POST", "reset");
}

QVariantMap TestWebSocketItem::control(const QString& method, const QString& name, const QVariantMap& body)
{
    // An empty body is sent as a null QVariant rather than as an empty object.
    const QVariantMap reply = EmulatorProcess::call(m_control + name, method, body.isEmpty() ? QVariant() : body);
    // On failure, QCOMPARE returns from the enclosing function, which must return void. Wrapping
    // it in a lambda records the failure and still lets this function return a map.
    [&] { QCOMPARE(reply.value("status").toInt(), 200); }();
    // Reply text that is not a JSON object gives an empty map.
    return QJsonDocument::fromJson(reply.value("text").toString().toUtf8()).object().toVariantMap();
}

void TestWebSocketItem::normalClosureRunsThroughEveryStatus()
{
    Probe probe(m_address);
    QCOMPARE(probe.item.status(), WebSocketItem::Closed);
    probe.item.setActive(true);
    // setActive(true) moves the item to Connecting synchronously, before the event loop runs.
    QCOMPARE(probe.item.status(), WebSocketItem::Connecting);
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Open, waitMs);
    probe.item.setActive(false);
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Closed, waitMs);
    const QList<WebSocketItem::Status> expected{WebSocketItem::Connecting, WebSocketItem::Open,
                                                WebSocketItem::Closing, WebSocketItem::Closed};
    // A close started by the client passes through Closing before Closed, and each status is
    // reported once.
    QCOMPARE(probe.statuses, expected);
    // 1000 is the code for a normal closure.
    QCOMPARE(probe.item.closeCode(), 1000);
    QVERIFY(probe.item.errorString().isEmpty());

    // Opened again, it is a new connection.
    probe.item.setActive(true);
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Open, waitMs);
}

void TestWebSocketItem::serverCloseKeepsItsCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::newRow("application code") << 4000 << "room closed";
    QTest::newRow("going away") << 1001 << "";
    QTest::newRow("normal") << 1000 << "bye";
}

void TestWebSocketItem::serverCloseKeepsItsCode()
{
    QFETCH(int, code);
    QFETCH(QString, reason);
    Probe probe(m_address);
    probe.item.setActive(true);
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Open, waitMs);
    // The emulator reports how many sockets the fault reached; after reset, only this one.
    QCOMPARE(control("POST", "faults", {{"type", "close"}, {"code", code}, {"reason", reason}}).value("sockets"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Closed, waitMs);
    // Only the last two statuses are compared here; normalClosureRunsThroughEveryStatus covers the
    // opening ones.
    QCOMPARE(probe.statuses.mid(probe.statuses.size() - 2),
             (QList<WebSocketItem::Status>{WebSocketItem::Closing, WebSocketItem::Closed}));
    QCOMPARE(probe.item.closeCode(), code);
    QCOMPARE(probe.item.closeReason(), reason);
    // A close started by the server is never reported as an error, whatever its code.
    QVERIFY(!probe.statuses.contains(WebSocketItem::Error));
}

void TestWebSocketItem::brokenConnectionIsAnAbnormalClosure()
{
    Probe probe(m_address);
    probe.item.setActive(true);
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Open, waitMs);
    control("POST", "faults", {{"type", "drop"}});
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Error, waitMs);
    // Error is reported once and takes the place of Closed. closeCode is 1006, and errorString
    // says why.
    QCOMPARE(probe.item.closeCode(), 1006);
    QVERIFY(!probe.item.errorString().isEmpty());
    QCOMPARE(probe.statuses.count(WebSocketItem::Error), 1);
    QVERIFY(!probe.statuses.contains(WebSocketItem::Closed));
}

void TestWebSocketItem::unreachableServerIsAnError()
{
    // A port that was just free and is closed again.
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    const quint16 port = listener.serverPort();
    listener.close();
    Probe probe(QStringLiteral("ws://127.0.0.1:%1").arg(port));
    probe.item.setActive(true);
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Error, waitMs);
    QCOMPARE(probe.item.closeCode(), 1006);
    QVERIFY(!probe.item.errorString().isEmpty());
    // The failure comes before any Open status, yet it reports 1006, just like a connection that
    // broke.
    QVERIFY(!probe.statuses.contains(WebSocketItem::Open));
}

void TestWebSocketItem::watchdog_data()
{
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("answerPings");
    QTest::addColumn<bool>("staysOpen");
    // With a 500 ms watchdog and pings left unanswered, the item gives up with Error.
    QTest::newRow("unanswered pings end it") << 500 << false << false;
    QTest::newRow("no watchdog") << 0 << false << true;
    QTest::newRow("answered pings keep it") << 500 << true << true;
}

void TestWebSocketItem::watchdog()
{
    QFETCH(int, timeoutMs);
    QFETCH(bool, answerPings);
    QFETCH(bool, staysOpen);
    // The ping behaviour is configured before the connection is made, so it holds from the first
    // ping.
    control("POST", "faults", {{"type", "pings"}, {"answer", answerPings}});
    Probe probe(m_address, timeoutMs);
    probe.item.setActive(true);
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Open, waitMs);
    if (staysOpen) {
        // Well beyond a time-out of 500 ms.
        QTest::qWait(1500);
        QCOMPARE(probe.item.status(), WebSocketItem::Open);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Error, waitMs);
    QCOMPARE(probe.item.closeCode(), 1006);
    // The error text names the configured time-out, here 500 ms.
    QVERIFY2(probe.item.errorString().contains("500 ms"), qPrintable(probe.item.errorString()));
}

void TestWebSocketItem::textMessagesBothWays()
{
    Probe probe(m_address);
    probe.item.setActive(true);
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Open, waitMs);
    const QString request = QStringLiteral(R"({"op":"connect","id":7,"appId":"app","appVersion":"1",)"
                                           R"("region":"eu","name":"Ann","properties":{"zmgn":"u1"}})");
    // sendTextMessage returns the number of bytes of the UTF-8 encoding, not the number of
    // characters.
    QCOMPARE(probe.item.sendTextMessage(request), qint64(request.toUtf8().size()));
    QTRY_COMPARE_WITH_TIMEOUT(probe.messages.size(), 1, waitMs);
    // The reply echoes op and id, so a request and its answer can be matched; errorCode 0 and a
    // peerId mark success.
    const QJsonObject reply = QJsonDocument::fromJson(probe.messages.first().toUtf8()).object();
    QCOMPARE(reply.value("op").toString(), QStringLiteral("connect"));
    QCOMPARE(reply.value("id").toInt(), 7);
    QCOMPARE(reply.value("errorCode").toInt(), 0);
    QVERIFY(reply.contains("peerId"));
}

void TestWebSocketItem::sendingBeforeOpenWarns()
{
    Probe probe(m_address);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be sent before the socket is open"));
    // While Closed, nothing is sent: the call warns and returns 0.
    QCOMPARE(probe.item.sendTextMessage("{}"), qint64(0));
    probe.item.setActive(true);
    QCOMPARE(probe.item.status(), WebSocketItem::Connecting);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be sent before the socket is open"));
    // Connecting is refused in the same way; only an Open socket sends.
    QCOMPARE(probe.item.sendTextMessage("{}"), qint64(0));
}

void TestWebSocketItem::refusedAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("why");
    QTest::newRow("plain to a named host") << "ws://example.com/" << "only allowed to this computer";
    QTest::newRow("plain to a private address") << "ws://192.168.1.10:9090" << "only allowed to this computer";
    // A name that merely starts with a loopback address is still a name, and it is refused.
    QTest::newRow("plain to a host named like loopback")
        << "ws://127.0.0.1.example.com/" << "only allowed to this computer";
    QTest::newRow("other scheme") << "http://127.0.0.1:9090" << "Unsupported WebSocket scheme";
    // An empty URL gets its own message rather than the one about the scheme.
    QTest::newRow("empty") << "" << "Invalid WebSocket address";
}

void TestWebSocketItem::refusedAddresses()
{
    QFETCH(QString, url);
    QFETCH(QString, why);
    Probe probe(url);
    probe.item.setActive(true);
    // Refused before any connection is made.
    QCOMPARE(probe.item.status(), WebSocketItem::Error);
    // The statuses hold Error alone, with no Connecting before it.
    QCOMPARE(probe.statuses, QList<WebSocketItem::Status>{WebSocketItem::Error});
    QVERIFY2(probe.item.errorString().contains(why), qPrintable(probe.item.errorString()));
    // A refusal reports 1006 as well.
    QCOMPARE(probe.item.closeCode(), 1006);
}

void TestWebSocketItem::tlsTrust_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::newRow("test certificate trusted") << true;
    QTest::newRow("untrusted") << false;
}

void TestWebSocketItem::tlsTrust()
{
    QFETCH(bool, trusted);
    EmulatorProcess server;
    const QMap<QString, QString> printed = server.start(QString::fromUtf8(emulatorScript), {"--port", "0", "--tls"});
    const QString address = printed.value("Address");
    QVERIFY(address.startsWith("wss://127.0.0.1:"));

    // Only this test process trusts the server's certificate, and only when asked to.
    QSslConfiguration tls = m_defaultTls;
    if (trusted) {
        QFile file(printed.value("Certificate"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The PEM certificate is added as a CA to a copy of the saved default; the process default
        // itself is untouched until the next line.
        tls.addCaCertificates(QSslCertificate::fromData(file.readAll(), QSsl::Pem));
    }
    // Set before the Probe is built, so the connection it opens sees the changed default.
    QSslConfiguration::setDefaultConfiguration(tls);
    // The guard restores the saved default when the function returns, also after an early return
    // or a failed check. The Probe is declared later, so it is destroyed before that.
    const auto restore = qScopeGuard([this] { QSslConfiguration::setDefaultConfiguration(m_defaultTls); });

    Probe probe(address);
    probe.item.setActive(true);
    if (trusted) {
        QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Open, waitMs);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Error, waitMs);
    QVERIFY(!probe.statuses.contains(WebSocketItem::Open));
    QCOMPARE(probe.item.closeCode(), 1006);
    // The untrusted case fails in the TLS handshake, and its error text mentions the certificate.
    QVERIFY2(probe.item.errorString().contains("certificate", Qt::CaseInsensitive),
             qPrintable(probe.item.errorString()));
}

void TestWebSocketItem::incomingSizeLimits_data()
{
    QTest::addColumn<int>("maxMessage");
    QTest::addColumn<int>("maxFrame");
    QTest::addColumn<int>("contentSize");
    QTest::addColumn<bool>("received");
    QTest::newRow("within both limits") << 2000 << 2000 << 1000 << true;
    // Each limit is tried alone by keeping the other limit far above the 3000-character event.
    QTest::newRow("message beyond its limit") << 2000 << 100000 << 3000 << false;
    QTest::newRow("frame beyond its limit") << 100000 << 2000 << 3000 << false;
    // -1 leaves the item's default limits in place, and those admit 500000 characters.
    QTest::newRow("within the defaults") << -1 << -1 << 500000 << true;
}

// A scripted actor sends the socket's peer an event of `contentSize` characters: a larger
// message or frame than allowed closes the connection with 1009 (too much data); the
// messages before it were delivered.
void TestWebSocketItem::incomingSizeLimits()
{
    QFETCH(int, maxMessage);
    QFETCH(int, maxFrame);
    QFETCH(int, contentSize);
    QFETCH(bool, received);
    Probe probe(m_address);
    // A negative value means the row keeps the default for that limit.
    if (maxMessage >= 0)
        probe.item.setMaxIncomingMessageSize(maxMessage);
    if (maxFrame >= 0)
        probe.item.setMaxIncomingFrameSize(maxFrame);
    probe.item.setActive(true);
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Open, waitMs);
    probe.item.sendTextMessage(R"({"op":"connect","appId":"app","appVersion":"1","region":"eu","name":"Ann"})");
    probe.item.sendTextMessage(R"({"op":"createRoom","name":"limits"})");
    QTRY_COMPARE_WITH_TIMEOUT(probe.messages.size(), 3, waitMs); // connect, createRoom, own actorJoin
    // The control interface adds a second actor, Bo, to the same room and returns its id.
    const QVariantMap actor = control("POST", "actors", {{"appId", "app"}, {"appVersion", "1"}, {"region", "eu"},
                                                         {"name", "Bo"}, {"room", "limits"}});
    QTRY_COMPARE_WITH_TIMEOUT(probe.messages.size(), 4, waitMs); // Bo's actorJoin
    const QString content(contentSize, QLatin1Char('x'));
    // Bo raises an event whose content is the repeated 'x', and the room forwards it to this
    // socket.
    control("POST", "actors/" + actor.value("id").toString(), {{"op", "raiseEvent"}, {"code", 1}, {"content", content}});
    if (received) {
        QTRY_COMPARE_WITH_TIMEOUT(probe.messages.size(), 5, waitMs);
        // The fifth message carries the event with its full content.
        QVERIFY(probe.messages.last().contains(content));
        QCOMPARE(probe.item.status(), WebSocketItem::Open);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Closed, waitMs);
    QCOMPARE(probe.item.closeCode(), 1009);
    QCOMPARE(probe.messages.size(), 4);
    // Unlike a dropped connection, this close gets no Error status on the way.
    QVERIFY(!probe.statuses.contains(WebSocketItem::Error));
}

void TestWebSocketItem::handshakeLimit_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("silent"); // a server that accepts and says nothing, else the plain room server
    // Here the stall comes from a TLS client talking to the plain room server.
    QTest::newRow("wss to a plain server") << "wss" << false;
    QTest::newRow("wss to a silent server") << "wss" << true;
    QTest::newRow("ws to a silent server") << "ws" << true;
}

// A connection that does not open in time ends in Error, named by its limit.
void TestWebSocketItem::handshakeLimit()
{
    QFETCH(QString, scheme);
    QFETCH(bool, silent);
    // A listening QTcpServer lets the system accept TCP connections but never sends a byte, so
    // neither the TLS handshake nor the WebSocket handshake completes.
    QTcpServer silentServer;
    QUrl url(m_address);
    if (silent) {
        QVERIFY(silentServer.listen(QHostAddress::LocalHost));
        // Only the port changes. The host stays the emulator's loopback address, so the plain ws
        // row passes the loopback rule.
        url.setPort(silentServer.serverPort());
    }
    url.setScheme(scheme);
    Probe probe(url.toString());
    // 300 ms keeps the test short, and the expected error text below names this value.
    probe.item.setHandshakeTimeoutMs(300);
    probe.item.setActive(true);
    QTRY_COMPARE_WITH_TIMEOUT(probe.item.status(), WebSocketItem::Error, waitMs);
    // Exactly Connecting and then Error, with no Open or Closing between them.
    QCOMPARE(probe.statuses, (QList<WebSocketItem::Status>{WebSocketItem::Connecting, WebSocketItem::Error}));
    QCOMPARE(probe.item.closeCode(), 1006);
    QCOMPARE(probe.item.errorString(), QStringLiteral("The connection was not open within 300 ms"));
}

// The tests need an event loop but no GUI, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestWebSocketItem)
#include "tst_websocketitem.moc"
