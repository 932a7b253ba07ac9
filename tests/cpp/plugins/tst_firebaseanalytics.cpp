/*
 * Drives a FirebaseAnalyticsItem loaded in a QML engine against a loopback HTTP server, and checks
 * the hits it posts to the collect path. It covers the first run, a later run with a stored client
 * id, sessions that follow the application state, events, screens and user properties, reset, and
 * start-up next to a configuration item. Before each test, init clears the stored client id and
 * the server's recorded requests, and makes the server answer 204. startAnalytics loads one item
 * aimed at the server. nextHits then consumes recorded requests in batches, so each call sees only
 * hits not yet taken.
 */
#include "plugins/firebaseanalyticsitem.h"
#include "plugins/firebaseconfigitem.h"
#include "loopbackhttpserver.h"
#include "runtime/native/platformutils.h"

#include <QQmlApplicationEngine>
#include <QSettings>
#include <QSysInfo>
#include <QSignalSpy>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <memory>

namespace {

// The item's serverUrl points at this path, and the server's scripted response is set for it;
// firstRun asserts that every request arrives here.
const QString CollectPath = QStringLiteral("/g/collect");
// QSettings key holding the persisted client id. Seeding it makes a test behave as a later run,
// while init removing it makes the default a first run.
const QString ClientIdKey = QStringLiteral("firebase_analytics_client_id");

// One hit as the server decoded it.
struct Hit
{
    // Kept as an ordered list, duplicates included, because the tests compare key positions (first
    // key, keys following `dl`) and not just values.
    QList<QPair<QString, QString>> pairs;

    QStringList keys() const
    {
        QStringList names;
        for (const auto& pair : pairs)
            names << pair.first;
        return names;
    }
    // Returns the first matching value. An absent key yields "<missing>", so a missing key never
    // compares equal to an expected empty value such as `uam`. In nextHits a missing `_s` converts
    // to 0.
    QString value(const QString& key) const
    {
        for (const auto& pair : pairs) {
            if (pair.first == key)
                return pair.second;
        }
        return QStringLiteral("<missing>");
    }
    // Rebuilds the key list on every call; the lists here are short.
    bool has(const QString& key) const { return keys().contains(key); }
};

// Firebase hits carry their parameters in the URL query, not the body (firstRun asserts an empty
// body). Full decoding lets values such as "C++ 100%" compare as plain text.
Hit hitOf(const RecordedRequest& request)
{
    return Hit { request.queryItems().queryItems(QUrl::FullyDecoded) };
}

// Forced propagation delivers the change even when the state is unchanged, so repeated calls
// really send duplicate notifications. The flush delivers it before the caller's next line.
void setApplicationState(Qt::ApplicationState state)
{
    QWindowSystemInterface::handleApplicationStateChanged(state, true);
    QWindowSystemInterface::flushWindowSystemEvents();
}

} // namespace

class TestFirebaseAnalytics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstRun();
    void laterRunUsesStoredId_data();
    void laterRunUsesStoredId();
    void sessionsFollowApplicationState();
    void eventsScreensAndUserProperties();
    void resetStartsOverAsNewClient();
    void startsAfterConfiguration();

private:
    std::unique_ptr<QQmlApplicationEngine> start(const QString& document);
    FirebaseAnalyticsItem* startAnalytics(const QString& properties = QString());
    // The next `count` hits, in the order they were sent.
    QList<Hit> nextHits(int count);

    // One server listens for the whole test case, started in initTestCase; only its recorded
    // requests and scripted response are reset per test.
    LoopbackHttpServer m_server;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Count of recorded requests already consumed by nextHits. It is reset in init together with
    // the server's list so that the indices line up.
    int m_taken = 0;
};

void TestFirebaseAnalytics::initTestCase()
{
    // QSettings() with no arguments needs an organization name to locate its storage.
    QCoreApplication::setOrganizationName(QStringLiteral("DaxumTest"));
    // Registered under the module and version that start() imports, so the QML documents can name
    // these types.
    qmlRegisterType<FirebaseAnalyticsItem>("Daxum", 4, 0, "FirebaseAnalytics");
    qmlRegisterType<FirebaseConfigItem>("Daxum", 4, 0, "FirebaseConfig");
    QVERIFY(m_server.listen());
}

// Each test begins in the active state, whatever state the previous test ended in; several tests
// end inactive or hidden.
void TestFirebaseAnalytics::init()
{
    setApplicationState(Qt::ApplicationActive);
    QSettings().remove(ClientIdKey);
    m_server.clear();
    m_server.setResponse(CollectPath, ScriptedResponse::text(204, QByteArray()));
    m_taken = 0;
}

void TestFirebaseAnalytics::cleanup()
{
    // Destroying the engine destroys the item before the next init clears the server.
    m_engine.reset();
}

std::unique_ptr<QQmlApplicationEngine> TestFirebaseAnalytics::start(const QString& document)
{
    auto engine = std::make_unique<QQmlApplicationEngine>();
    // Prepends the imports. The fixed file URL only gives the inline document a base location; a
    // load failure still returns the engine, with no root objects.
    engine->loadData(QStringLiteral("import QtQuick\nimport Daxum 4.0\n%1").arg(document).toUtf8(),
                     QUrl(QStringLiteral("file:///main.qml")));
    return engine;
}

FirebaseAnalyticsItem* TestFirebaseAnalytics::startAnalytics(const QString& properties)
{
    // The extra properties follow the fixed ones after a semicolon. Assigning m_engine destroys
    // any engine from an earlier call in the same test.
    m_engine = start(QStringLiteral("FirebaseAnalytics { measurementId: \"G-TEST\"; serverUrl: \"%1\"; %2 }")
                         .arg(m_server.url(CollectPath).toString(), properties));
    // Returns null if the document failed to load or its root is not the analytics item.
    return m_engine->rootObjects().isEmpty() ? nullptr
                                             : qobject_cast<FirebaseAnalyticsItem*>(m_engine->rootObjects().constFirst());
}

// Hits may arrive over parallel connections: their sequence number orders them.
QList<Hit> TestFirebaseAnalytics::nextHits(int count)
{
    // On timeout it returns an empty list without advancing m_taken; callers check the size before
    // indexing.
    if (!m_server.waitForRequests(m_taken + count))
        return {};
    QList<Hit> hits;
    for (const RecordedRequest& request : m_server.requests().mid(m_taken, count))
        hits << hitOf(request);
    m_taken += count;
    // Compares numerically because string order would put "10" before "2". Received `_s` values 1,
    // 0 come back as 0, 1. Hits from different client ids are mixed by `_s` alone.
    std::sort(hits.begin(), hits.end(),
              [](const Hit& a, const Hit& b) { return a.value("_s").toUInt() < b.value("_s").toUInt(); });
    return hits;
}

void TestFirebaseAnalytics::firstRun()
{
    // Lower bound for the first_open_time check below.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(startAnalytics());
    // Waits for both hits so that the transport checks cover both of them.
    QVERIFY(m_server.waitForRequests(2));
    for (const RecordedRequest& request : m_server.requests()) {
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, CollectPath);
        QCOMPARE(request.body, QByteArray());
        // Checks the raw query: `uam` is sent with an empty value between two other parameters,
        // not omitted.
        QVERIFY2(request.query.contains("&uam=&"), qPrintable(request.query));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.header("User-Agent"), PlatformUtils::instance()->userAgent().toUtf8());
    }

    const QList<Hit> hits = nextHits(2);
    // Exact key order of the first_open hit. Only this hit leads with the user property
    // `up.first_open_time`, and `_p` and `_s` close it.
    QCOMPARE(hits[0].keys(),
             QStringList({ "up.first_open_time", "tid", "v", "aip", "ds", "qt", "cid", "sr", "sd", "ul", "dl", "en",
                           "uab", "uafvl", "uap", "uapv", "uaa", "uamb", "uam", "uaw", "sid", "sct", "seg", "_p", "_s" }));
    PlatformUtils* platform = PlatformUtils::instance();
    const QList<QPair<QString, QString>> fixed {
        { "tid", "G-TEST" }, { "v", "2" }, { "aip", "0" }, { "ds", "app" }, { "qt", "0" },
        { "sr", platform->screenResolution() }, { "sd", platform->screenColors() }, { "ul", platform->userLanguage() },
        { "dl", platform->appTitle() }, { "en", "first_open" }, { "uab", "64" }, { "uafvl", platform->userAgent() },
        { "uap", QSysInfo::productType() }, { "uapv", QSysInfo::productVersion() },
        { "uaa", QSysInfo::buildCpuArchitecture() }, { "uamb", "0" }, { "uam", "" }, { "uaw", "0" }, { "sct", "1" },
        { "seg", "1" }, { "_s", "0" } };
    for (const auto& [key, value] : fixed)
        QCOMPARE(hits[0].value(key), value);
    const qint64 firstOpen = hits[0].value("up.first_open_time").toLongLong();
    // The first-open time is in milliseconds since the epoch and must fall between test start and
    // now.
    QVERIFY(firstOpen >= before && firstOpen <= QDateTime::currentMSecsSinceEpoch());
    QVERIFY(hits[0].value("cid").toULongLong() != 0);
    QVERIFY(QRegularExpression("^[0-9]+$").match(hits[0].value("_p")).hasMatch());

    QCOMPARE(hits[1].value("en"), QStringLiteral("start_session"));
    // The session start carries no user property, so `tid` comes first.
    QCOMPARE(hits[1].keys().first(), QStringLiteral("tid"));
    QCOMPARE(hits[1].value("cid"), hits[0].value("cid"));
    QCOMPARE(hits[1].value("sid"), hits[0].value("sid"));
    QCOMPARE(hits[1].value("_s"), QStringLiteral("1"));
    // The first run persists the client id it generated.
    QCOMPARE(QSettings().value(ClientIdKey).toString(), hits[0].value("cid"));
}

void TestFirebaseAnalytics::laterRunUsesStoredId_data()
{
    // The second row checks that the id is sent back exactly as stored text even though it exceeds
    // the signed 64-bit range.
    QTest::addColumn<QString>("storedId");
    QTest::newRow("small") << QStringLiteral("1234");
    QTest::newRow("above 2^63") << QStringLiteral("18446744073709551000");
}

// Only the session start, with the stored id; the next hit follows it directly.
void TestFirebaseAnalytics::laterRunUsesStoredId()
{
    QFETCH(QString, storedId);
    QSettings().setValue(ClientIdKey, storedId);
    FirebaseAnalyticsItem* analytics = startAnalytics();
    QVERIFY(analytics);
    // The marker proves no first_open is sent: if one were, the second hit would not be the
    // marker.
    analytics->logEvent(QStringLiteral("marker"));

    const QList<Hit> hits = nextHits(2);
    QCOMPARE(hits.size(), 2);
    QCOMPARE(hits[0].value("en"), QStringLiteral("start_session"));
    QCOMPARE(hits[0].value("cid"), storedId);
    QCOMPARE(hits[1].value("en"), QStringLiteral("marker"));
    // The counter continues from the session start's 0.
    QCOMPARE(hits[1].value("_s"), QStringLiteral("1"));
    QCOMPARE(QSettings().value(ClientIdKey).toString(), storedId);
}

void TestFirebaseAnalytics::sessionsFollowApplicationState()
{
    // The fixed stored id avoids a first_open hit, so the five hits below are session and marker
    // hits only.
    QSettings().setValue(ClientIdKey, QStringLiteral("42"));
    FirebaseAnalyticsItem* analytics = startAnalytics();
    QVERIFY(analytics);
    setApplicationState(Qt::ApplicationInactive);
    // The duplicate Inactive and the following Hidden must send nothing beyond the first stop.
    setApplicationState(Qt::ApplicationInactive);
    setApplicationState(Qt::ApplicationHidden);
    setApplicationState(Qt::ApplicationActive);
    // Only the first Active restarts the session.
    setApplicationState(Qt::ApplicationActive);
    emit qGuiApp->lastWindowClosed();
    // Closing the last window ends the session once; the second emit sends nothing.
    emit qGuiApp->lastWindowClosed();
    analytics->logEvent(QStringLiteral("marker"));

    const QList<Hit> hits = nextHits(5);
    QCOMPARE(hits.size(), 5);
    QStringList events;
    for (const Hit& hit : hits)
        events << hit.value("en") + "/" + hit.value("_s") + "/" + hit.value("sct");
    // With `_s` sorting, the marker must be number 4, so logging after a stop sends no session
    // start ahead of it. `sct` stays 1 throughout.
    QCOMPARE(events, QStringList({ "start_session/0/1", "stop_session/1/1", "start_session/2/1", "stop_session/3/1",
                                   "marker/4/1" }));
    QCOMPARE(hits[1].value("sid"), hits[0].value("sid"));
    // The restart opens a new session id; each stop keeps the id of the session it ends.
    QVERIFY(hits[2].value("sid") != hits[0].value("sid"));
    QCOMPARE(hits[3].value("sid"), hits[2].value("sid"));
}

void TestFirebaseAnalytics::eventsScreensAndUserProperties()
{
    QSettings().setValue(ClientIdKey, QStringLiteral("42"));
    FirebaseAnalyticsItem* analytics = startAnalytics();
    QVERIFY(analytics);
    // Parameters are given in the map as b then a; QVariantMap holds them in key order.
    analytics->logEvent(QStringLiteral("x"), QVariantMap { { "b", 2 }, { "a", true } });
    analytics->logEvent(QStringLiteral("plain"));
    analytics->logScreen(QStringLiteral("Home page"));
    analytics->setUserProperty(QStringLiteral("plan"), QStringLiteral("free"));
    // The second value for `plan` replaces the first.
    analytics->setUserProperty(QStringLiteral("plan"), QStringLiteral("team"));
    analytics->setUserProperty(QStringLiteral("lang"), QStringLiteral("C++ 100%"));
    analytics->setUserId(QStringLiteral("alice"));
    // Setting user properties and the user id sends nothing: exactly six hits are expected, with
    // start_session at index 0.
    analytics->logEvent(QStringLiteral("C++"), QVariantMap { { "tag", "C++" } });
    setApplicationState(Qt::ApplicationInactive);

    const QList<Hit> hits = nextHits(6);
    QCOMPARE(hits.size(), 6);
    // Event parameters precede the common keys.
    QCOMPARE(hits[1].keys().mid(0, 3), QStringList({ "ep.a", "ep.b", "tid" }));
    QCOMPARE(hits[1].value("ep.a"), QStringLiteral("true"));
    QCOMPARE(hits[1].value("ep.b"), QStringLiteral("2"));
    QCOMPARE(hits[1].value("en"), QStringLiteral("x"));
    QCOMPARE(hits[2].keys().first(), QStringLiteral("tid"));
    QCOMPARE(hits[2].value("en"), QStringLiteral("plain"));
    // The screen name leads the page_view hit.
    QCOMPARE(hits[3].keys().first(), QStringLiteral("dt"));
    QCOMPARE(hits[3].value("dt"), QStringLiteral("Home page"));
    QCOMPARE(hits[3].value("en"), QStringLiteral("page_view"));
    // Hits sent before the user id and properties were set carry neither.
    for (const Hit& hit : hits.mid(0, 4)) {
        QVERIFY(!hit.has("uid"));
        QVERIFY(!hit.keys().filter(QRegularExpression("^up\\.")).size());
    }
    for (const Hit& hit : hits.mid(4)) {
        const QStringList keys = hit.keys();
        // User data sits right after `dl`: the user id, then properties by name (`lang` before
        // `plan`), then the event name.
        QCOMPARE(keys.mid(keys.indexOf("dl") + 1, 4), QStringList({ "uid", "up.lang", "up.plan", "en" }));
        QCOMPARE(hit.value("uid"), QStringLiteral("alice"));
        QCOMPARE(hit.value("up.plan"), QStringLiteral("team"));
        QCOMPARE(hit.value("up.lang"), QStringLiteral("C++ 100%"));
    }
    QCOMPARE(hits[4].value("en"), QStringLiteral("C++"));
    QCOMPARE(hits[4].value("ep.tag"), QStringLiteral("C++"));
    // The stop caused by going inactive also carries the user data.
    QCOMPARE(hits[5].value("en"), QStringLiteral("stop_session"));
}

void TestFirebaseAnalytics::resetStartsOverAsNewClient()
{
    QSettings().setValue(ClientIdKey, QStringLiteral("42"));
    FirebaseAnalyticsItem* analytics = startAnalytics(QStringLiteral("userId: \"alice\""));
    QVERIFY(analytics);
    // Spy created after loading, so the userId set through the QML property is not counted.
    QSignalSpy userIdChanged(analytics, &FirebaseAnalyticsItem::userIdChanged);
    analytics->setUserProperty(QStringLiteral("plan"), QStringLiteral("team"));
    analytics->resetAnalyticsData();
    QCOMPARE(userIdChanged.count(), 1);
    QCOMPARE(analytics->userId(), QString());

    // Old session stop, then the new client's first_open and start_session. Both clients' counters
    // start near 0, so the `_s` sort interleaves them; events are looked up by name rather than by
    // position.
    QList<Hit> hits = nextHits(4);
    QCOMPARE(hits.size(), 4);
    auto byEvent = [&hits](const QString& event) {
        return *std::find_if(hits.cbegin(), hits.cend(), [&event](const Hit& hit) { return hit.value("en") == event; });
    };
    const Hit stop = byEvent("stop_session");
    // The old session is closed under the old identity, with its user id and properties.
    QCOMPARE(stop.value("cid"), QStringLiteral("42"));
    QCOMPARE(stop.value("uid"), QStringLiteral("alice"));
    QCOMPARE(stop.value("up.plan"), QStringLiteral("team"));
    const Hit firstOpen = byEvent("first_open");
    const QString newClient = firstOpen.value("cid");
    QVERIFY(newClient != "42");
    QCOMPARE(firstOpen.value("_s"), QStringLiteral("0"));
    QCOMPARE(QSettings().value(ClientIdKey).toString(), newClient);
    QStringList newEvents;
    // Hits of the new client must not inherit the cleared user id or properties.
    for (const Hit& hit : hits) {
        if (hit.value("cid") != newClient)
            continue;
        newEvents << hit.value("en") + "/" + hit.value("_s");
        QVERIFY(!hit.has("uid"));
        QVERIFY(!hit.has("up.plan"));
    }
    newEvents.sort();
    QCOMPARE(newEvents, QStringList({ "first_open/0", "start_session/1" }));

    // Without an open session: no session end, and the signal all the same.
    setApplicationState(Qt::ApplicationInactive);
    analytics->resetAnalyticsData();
    // Emitted again although the user id was already empty.
    QCOMPARE(userIdChanged.count(), 2);
    hits = nextHits(3);
    QCOMPARE(hits.size(), 3);
    QStringList events;
    for (const Hit& hit : hits)
        events << hit.value("en");
    // These are the second client's stop (`_s` 2) from going inactive, then the third client's
    // first_open and start_session (`_s` 0 and 1). So after sorting the stop comes last, and the
    // reset itself adds no stop.
    QCOMPARE(events, QStringList({ "first_open", "start_session", "stop_session" }));
}

// The client starts right after the configuration item has started. (Siblings
// complete last to first: the analytics item starts before the configuration.)
void TestFirebaseAnalytics::startsAfterConfiguration()
{
    QSettings().setValue(ClientIdKey, QStringLiteral("42"));
    QStringList order;
    auto engine = std::make_unique<QQmlApplicationEngine>();
    // Connects to both children when the root object is reported, recording the order of their
    // load and ready signals.
    connect(engine.get(), &QQmlApplicationEngine::objectCreated, this, [&order](QObject* root) {
        auto* analytics = root->findChild<FirebaseAnalyticsItem*>();
        auto* config = root->findChild<FirebaseConfigItem*>();
        connect(analytics, &PluginItem::pluginLoaded, [&order] { order << "analytics loaded"; });
        connect(analytics, &FirebaseAnalyticsItem::firebaseReady, [&order] { order << "analytics ready"; });
        connect(config, &PluginItem::pluginLoaded, [&order] { order << "config loaded"; });
    });
    // Only one unsupported-platform warning is expected here, although the analytics item still
    // becomes ready and sends.
    QTest::ignoreMessage(QtWarningMsg, "Warning: Plugin \"firebase\" disabled: Plugin not supported on this platform");
    engine->loadData(QStringLiteral(R"(import QtQuick
        import Daxum 4.0
        Item {
            FirebaseConfig { id: configuration }
            FirebaseAnalytics { measurementId: "G-TEST"; serverUrl: "%1"; config: configuration }
        })").arg(m_server.url(CollectPath).toString()).toUtf8(), QUrl(QStringLiteral("file:///main.qml")));
    // The analytics item loads first, but becomes ready only after the configuration has loaded.
    QCOMPARE(order, QStringList({ "analytics loaded", "config loaded", "analytics ready" }));
    const QList<Hit> hits = nextHits(1);
    QCOMPARE(hits.size(), 1);
    // Only a session start follows, because the stored id rules out first_open.
    QCOMPARE(hits[0].value("en"), QStringLiteral("start_session"));
}

QTEST_MAIN(TestFirebaseAnalytics)

#include "tst_firebaseanalytics.moc"
