/*
 * Tests GoogleAnalyticsItem against a loopback HTTP server. Hits go as form-encoded POST bodies to
 * the collect path, and the tests check them through the parsed body: parameter order and values,
 * custom dimensions and metrics, and when sessions start and stop under explicit calls and
 * application state changes. Further tests cover the silence before the item is ready, the
 * language and IP flags, how failed replies are released, and refusal of a bad certificate.
 * startAnalytics turns off automatic session start by default so that no session hit precedes the
 * hit under test. nextHit waits for one more recorded request and returns it.
 */
#include "plugins/googleanalyticsitem.h"
#include "loopbackhttpserver.h"
#include "runtime/native/platformutils.h"
#include "selfsignedtls.h"

#include <QQmlApplicationEngine>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace {

const QString CollectPath = QStringLiteral("/collect");

// Forced propagation sends a notification even when the state is unchanged; the flush delivers it
// before the next line.
void setApplicationState(Qt::ApplicationState state)
{
    QWindowSystemInterface::handleApplicationStateChanged(state, true);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// These hits carry their parameters in the body; the query is asserted empty.
QList<QPair<QString, QString>> pairsOf(const RecordedRequest& request)
{
    return QUrlQuery(QString::fromUtf8(request.body)).queryItems(QUrl::FullyDecoded);
}

QStringList keysOf(const RecordedRequest& request)
{
    QStringList keys;
    for (const auto& pair : pairsOf(request))
        keys << pair.first;
    return keys;
}

QString valueOf(const RecordedRequest& request, const QString& key)
{
    // Yields an empty string for an absent key, so an unsent `el` compares equal to a null label.
    return QUrlQuery(QString::fromUtf8(request.body)).queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

class TestGoogleAnalytics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eventHit_data();
    void eventHit();
    void customDimensionsAndMetrics();
    void sessionsStartAndStopOnce();
    void activationStartsSessionWithoutAutoStart();
    void nothingBeforeStart();
    void languageAndAnonymizedIp_data();
    void languageAndAnonymizedIp();
    void failedHitsAreReleased_data();
    void failedHitsAreReleased();
    void certificateErrorsAreNotIgnored();

private:
    GoogleAnalyticsItem* startAnalytics(const QString& properties = QStringLiteral("autoStartSession: false"));
    // Waits for the next hit; with hits sent one at a time, they arrive in order.
    RecordedRequest nextHit();

    // Listens for the whole test case; init clears its records and script for each test.
    LoopbackHttpServer m_server;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

void TestGoogleAnalytics::initTestCase()
{
    qmlRegisterType<GoogleAnalyticsItem>("Daxum", 4, 0, "GoogleAnalytics");
    QVERIFY(m_server.listen());
}

void TestGoogleAnalytics::init()
{
    // Every test starts active, so going inactive first ends a session instead of being a repeat.
    setApplicationState(Qt::ApplicationActive);
    m_server.clear();
    // 200 with a small body counts as success; failedHitsAreReleased scripts failures instead.
    m_server.setResponse(CollectPath, ScriptedResponse::text(200, "GIF89a"));
}

void TestGoogleAnalytics::cleanup()
{
    m_engine.reset();
}

GoogleAnalyticsItem* TestGoogleAnalytics::startAnalytics(const QString& properties)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // The default properties are replaced, not extended, when a test passes its own.
    m_engine->loadData(QStringLiteral("import Daxum 4.0\nGoogleAnalytics { propertyId: \"UA-1\"; serverUrl: \"%1\"; %2 }")
                           .arg(m_server.url(CollectPath).toString(), properties).toUtf8(),
                       QUrl(QStringLiteral("file:///main.qml")));
    return m_engine->rootObjects().isEmpty() ? nullptr
                                             : qobject_cast<GoogleAnalyticsItem*>(m_engine->rootObjects().constFirst());
}

RecordedRequest TestGoogleAnalytics::nextHit()
{
    // Counts from the current recorded total, so each call takes exactly the next request. On
    // timeout it returns an empty RecordedRequest, which fails the caller's comparisons.
    const int count = m_server.requests().size() + 1;
    return m_server.waitForRequests(count) ? m_server.requests().at(count - 1) : RecordedRequest();
}

void TestGoogleAnalytics::eventHit_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("ownPairs");
    // Value -1 sends no `ev`, while value 0 is sent. The label row expects `+` as %2B, space as
    // %20 and `&` as %26 in the raw body.
    QTest::newRow("no label, default value") << QString() << -1 << QString();
    QTest::newRow("label") << QStringLiteral("C++ & more") << -1 << QStringLiteral("el=C%2B%2B%20%26%20more&");
    QTest::newRow("value 0") << QString() << 0 << QStringLiteral("ev=0&");
    QTest::newRow("label and value") << QStringLiteral("l") << 7 << QStringLiteral("el=l&ev=7&");
}

void TestGoogleAnalytics::eventHit()
{
    QFETCH(QString, label);
    QFETCH(int, value);
    QFETCH(QString, ownPairs);
    GoogleAnalyticsItem* analytics = startAnalytics();
    QVERIFY(analytics);
    analytics->logEvent(QStringLiteral("cat"), QStringLiteral("act"), label, value);

    const RecordedRequest hit = nextHit();
    QCOMPARE(hit.method, QByteArray("POST"));
    QCOMPARE(hit.path, CollectPath);
    QCOMPARE(hit.query, QString());
    QCOMPARE(hit.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(hit.header("User-Agent"), PlatformUtils::instance()->userAgent().toUtf8());
    const QString body = QString::fromUtf8(hit.body);
    // Event-specific pairs come first, then the common parameters from `v` to `cid`.
    QVERIFY2(body.startsWith("ec=cat&ea=act&" + ownPairs + "v=1&tid=UA-1&aip=0&ds=app&qt=0&cid="), qPrintable(body));
    const QRegularExpressionMatch end = QRegularExpression("&t=event&z=([0-9]+)$").match(body);
    QVERIFY2(end.hasMatch(), qPrintable(body));
    // `aid` and `av` are present, possibly empty, and come right before `t`.
    QVERIFY2(QRegularExpression("&aid=[^&]*&av=[^&]*&t=").match(body).hasMatch(), qPrintable(body));
    // The trailing `z` is a number from 1 to 100000.
    QVERIFY(end.captured(1).toInt() >= 1 && end.captured(1).toInt() <= 100000);

    PlatformUtils* platform = PlatformUtils::instance();
    const QStringList keys = keysOf(hit);
    QCOMPARE(keys.mid(keys.indexOf("v")), QStringList({ "v", "tid", "aip", "ds", "qt", "cid", "sr", "sd", "ul", "an",
                                                         "aid", "av", "t", "z" }));
    // The client id is the platform's device UUID, not a generated id.
    QCOMPARE(valueOf(hit, "cid"), platform->deviceUuid());
    QCOMPARE(valueOf(hit, "sr"), platform->screenResolution());
    QCOMPARE(valueOf(hit, "an"), platform->appTitle());
    QCOMPARE(valueOf(hit, "el"), label);
}

void TestGoogleAnalytics::customDimensionsAndMetrics()
{
    GoogleAnalyticsItem* analytics = startAnalytics(QStringLiteral("autoStartSession: false; userId: \"bob\""));
    QVERIFY(analytics);
    // Anchored only at the end, so any prefix on the logged warning still matches.
    const QRegularExpression badDimension("Invalid custom dimension! Custom dimension IDs must be between 1 and 20.$");
    const QRegularExpression badMetric("Invalid custom metric! Custom metric IDs must be between 1 and 20.$");
    // Each ignore expects exactly one warning from the next call; out-of-range ids 0 and 21 for
    // dimensions, and -1 and 21 for metrics, are rejected.
    QTest::ignoreMessage(QtWarningMsg, badDimension);
    analytics->addCustomDimension(0, QStringLiteral("zero"));
    QTest::ignoreMessage(QtWarningMsg, badDimension);
    analytics->addCustomDimension(21, QStringLiteral("twenty-one"));
    QTest::ignoreMessage(QtWarningMsg, badMetric);
    analytics->addCustomMetric(-1, QStringLiteral("5"));
    QTest::ignoreMessage(QtWarningMsg, badMetric);
    analytics->addCustomMetric(21, QStringLiteral("5"));
    analytics->addCustomDimension(20, QStringLiteral("last"));
    analytics->addCustomDimension(10, QStringLiteral("old"));
    // Re-adding id 10 replaces "old".
    analytics->addCustomDimension(10, QStringLiteral("ten"));
    analytics->addCustomDimension(2, QStringLiteral("two"));
    analytics->addCustomMetric(10, QStringLiteral("10"));
    analytics->addCustomMetric(2, QStringLiteral("2"));
    analytics->logScreen(QStringLiteral("Home"));

    RecordedRequest hit = nextHit();
    QStringList keys = keysOf(hit);
    // The screen name leads a screenview hit.
    QCOMPARE(keys.first(), QStringLiteral("cd"));
    // After `av` come the user id, then dimensions and metrics each in numeric id order. String
    // order would put cd10 before cd2.
    QCOMPARE(keys.mid(keys.indexOf("av") + 1),
             QStringList({ "uid", "cd2", "cd10", "cd20", "cm2", "cm10", "t", "z" }));
    QCOMPARE(valueOf(hit, "cd"), QStringLiteral("Home"));
    QCOMPARE(valueOf(hit, "cd10"), QStringLiteral("ten"));
    QCOMPARE(valueOf(hit, "cm2"), QStringLiteral("2"));
    QCOMPARE(valueOf(hit, "t"), QStringLiteral("screenview"));

    analytics->removeCustomDimension(20);
    // Removing an id that was never added changes nothing and logs no warning.
    analytics->removeCustomDimension(7);
    analytics->removeCustomMetric(2);
    analytics->logScreen(QStringLiteral("Home"));
    keys = keysOf(nextHit());
    QCOMPARE(keys.mid(keys.indexOf("av") + 1), QStringList({ "uid", "cd2", "cd10", "cm10", "t", "z" }));
}

// One start and one end, whatever the calls in between; the marker event is the
// next hit after them.
void TestGoogleAnalytics::sessionsStartAndStopOnce()
{
    GoogleAnalyticsItem* analytics = startAnalytics();
    QVERIFY(analytics);
    analytics->stopSession();
    analytics->startSession();
    analytics->startSession();
    // The stop before any session sent nothing, and two starts sent one start.
    QCOMPARE(valueOf(nextHit(), "sc"), QStringLiteral("start"));
    // Becoming active again while a session is open sends nothing.
    setApplicationState(Qt::ApplicationActive);
    analytics->stopSession();
    QCOMPARE(valueOf(nextHit(), "sc"), QStringLiteral("end"));
    setApplicationState(Qt::ApplicationInactive);
    emit qGuiApp->lastWindowClosed();
    analytics->stopSession();
    analytics->logEvent(QStringLiteral("marker"), QStringLiteral("after"));
    const RecordedRequest marker = nextHit();
    QCOMPARE(valueOf(marker, "ec"), QStringLiteral("marker"));
    // Going inactive, closing the last window and stopping after the session ended added no hits.
    QCOMPARE(m_server.requests().size(), 3);
}

void TestGoogleAnalytics::activationStartsSessionWithoutAutoStart()
{
    GoogleAnalyticsItem* analytics = startAnalytics();
    QVERIFY(analytics);
    analytics->logEvent(QStringLiteral("marker"), QStringLiteral("first"));
    // With automatic start off, loading sends no session start, so the marker is the first hit.
    QCOMPARE(valueOf(nextHit(), "ec"), QStringLiteral("marker"));

    setApplicationState(Qt::ApplicationInactive);
    // Activation starts a session even with automatic start off; the preceding inactive state
    // sends no stop, since no session was open.
    setApplicationState(Qt::ApplicationActive);
    const RecordedRequest start = nextHit();
    QCOMPARE(valueOf(start, "sc"), QStringLiteral("start"));
    QCOMPARE(valueOf(start, "t"), QStringLiteral("event"));
    setApplicationState(Qt::ApplicationInactive);
    QCOMPARE(valueOf(nextHit(), "sc"), QStringLiteral("end"));
    // Closing the last window with no session open sends nothing; the next hit is the start on
    // reactivation.
    emit qGuiApp->lastWindowClosed();
    setApplicationState(Qt::ApplicationActive);
    QCOMPARE(valueOf(nextHit(), "sc"), QStringLiteral("start"));
    emit qGuiApp->lastWindowClosed();
    QCOMPARE(valueOf(nextHit(), "sc"), QStringLiteral("end"));
}

// An item made outside the application's engine starts from the event loop:
// calls and state changes before that leave no trace.
void TestGoogleAnalytics::nothingBeforeStart()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import Daxum 4.0\nGoogleAnalytics { propertyId: \"UA-1\"; serverUrl: \"%1\" }")
                          .arg(m_server.url(CollectPath).toString()).toUtf8(),
                      QUrl(QStringLiteral("file:///main.qml")));
    // Declared after the engine and component, so the object is destroyed before them.
    std::unique_ptr<QObject> object(component.create());
    auto* analytics = qobject_cast<GoogleAnalyticsItem*>(object.get());
    QVERIFY(analytics);
    QVERIFY(!analytics->pluginIsReady());
    analytics->logEvent(QStringLiteral("early"), QStringLiteral("act"));
    analytics->logScreen(QStringLiteral("early"));
    analytics->addCustomDimension(1, QStringLiteral("early"));
    analytics->startSession();
    setApplicationState(Qt::ApplicationInactive);
    setApplicationState(Qt::ApplicationActive);
    // Spins the event loop until the item starts.
    QTRY_VERIFY(analytics->pluginIsReady());

    const RecordedRequest start = nextHit();
    QCOMPARE(valueOf(start, "sc"), QStringLiteral("start"));
    // A dimension added before start is not applied to the first hit.
    QVERIFY(!keysOf(start).contains("cd1"));
    analytics->logEvent(QStringLiteral("marker"), QStringLiteral("act"));
    QCOMPARE(valueOf(nextHit(), "ec"), QStringLiteral("marker"));
    // Only the session start and the marker were sent; the early event and screen left nothing.
    QCOMPARE(m_server.requests().size(), 2);
}

void TestGoogleAnalytics::languageAndAnonymizedIp_data()
{
    QTest::addColumn<QStringList>("languages"); // set in turn
    QTest::addColumn<bool>("anonymizeIp");
    QTest::addColumn<QString>("ul");
    QTest::addColumn<QString>("aip");
    const QString system = PlatformUtils::instance()->userLanguage();
    QTest::newRow("defaults") << QStringList() << false << system << "0";
    QTest::newRow("own language") << QStringList { "pt-BR" } << false << "pt-BR" << "0";
    // Clearing an own language falls back to the system language.
    QTest::newRow("cleared language") << QStringList { "pt-BR", "" } << false << system << "0";
    QTest::newRow("anonymized") << QStringList() << true << system << "1";
}

void TestGoogleAnalytics::languageAndAnonymizedIp()
{
    QFETCH(QStringList, languages);
    QFETCH(bool, anonymizeIp);
    QFETCH(QString, ul);
    QFETCH(QString, aip);
    GoogleAnalyticsItem* analytics = startAnalytics();
    QVERIFY(analytics);
    for (const QString& language : languages)
        analytics->setProperty("userLanguage", language);
    analytics->setProperty("anonymizeIp", anonymizeIp);
    analytics->logEvent(QStringLiteral("cat"), QStringLiteral("act"));
    const RecordedRequest hit = nextHit();
    QCOMPARE(valueOf(hit, "ul"), ul);
    QCOMPARE(valueOf(hit, "aip"), aip);
}

void TestGoogleAnalytics::failedHitsAreReleased_data()
{
    QTest::addColumn<ScriptedResponse>("failure");
    QTest::newRow("server error") << ScriptedResponse::text(500, "busy");
    QTest::newRow("dropped connection") << ScriptedResponse::dropped();
}

// A failed hit is lost and its reply goes; the next hit goes out. (The network
// access manager itself sends a request once more when the connection closes
// unanswered.)
void TestGoogleAnalytics::failedHitsAreReleased()
{
    QFETCH(ScriptedResponse, failure);
    m_server.setResponse(CollectPath, failure);
    GoogleAnalyticsItem* analytics = startAnalytics();
    QVERIFY(analytics);
    analytics->logEvent(QStringLiteral("failing"), QStringLiteral("act"));
    // The reply is a child of the item while it is pending.
    QCOMPARE(analytics->findChildren<QNetworkReply*>().size(), 1);
    QCOMPARE(valueOf(nextHit(), "ec"), QStringLiteral("failing"));
    // Waits until the failed reply has been deleted.
    QTRY_VERIFY(analytics->findChildren<QNetworkReply*>().isEmpty());

    // Resets the records, so nextHit and the final count see only the hit after the failure,
    // whatever earlier attempts were recorded.
    m_server.clear();
    m_server.setResponse(CollectPath, ScriptedResponse::text(200, "GIF89a"));
    analytics->logEvent(QStringLiteral("next"), QStringLiteral("act"));
    QCOMPARE(valueOf(nextHit(), "ec"), QStringLiteral("next"));
    QCOMPARE(m_server.requests().size(), 1);
}

void TestGoogleAnalytics::certificateErrorsAreNotIgnored()
{
    LoopbackHttpServer secure;
    // A separate TLS server with a self-signed certificate.
    QVERIFY(secure.listen(selfSignedTls()));
    GoogleAnalyticsItem* analytics = startAnalytics();
    QVERIFY(analytics);
    analytics->setServerUrl(secure.url(CollectPath));
    analytics->logEvent(QStringLiteral("secret"), QStringLiteral("act"));
    QCOMPARE(analytics->findChildren<QNetworkReply*>().size(), 1);
    // The reply is released even though the request never completes.
    QTRY_VERIFY(analytics->findChildren<QNetworkReply*>().isEmpty());
    // No request reaches the server, so the certificate error stopped the hit.
    QVERIFY(secure.requests().isEmpty());
}

QTEST_MAIN(TestGoogleAnalytics)

#include "tst_googleanalytics.moc"
