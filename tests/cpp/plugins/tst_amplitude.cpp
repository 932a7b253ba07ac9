/*
 * Drives AmplitudeItem from QML against a local HTTP server that records each request, then checks
 * the JSON batches the server receives. Each test builds the item through startAmplitude, logs
 * through its methods and waits on the server for requests. Before every test, init resets the
 * recordings, the default 200 reply and the captured warnings. Tests that must see warnings the
 * item logs later install collectWarnings and restore the previous handler through a scope guard.
 */
#include "plugins/amplitudeitem.h"
#include "loopbackhttpserver.h"
#include "selfsignedtls.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QTest>

#include <memory>

namespace {

const QString ApiKey = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString EventsPath = QStringLiteral("/2/httpapi");

QStringList& warnings()
{
    // Shared by collectWarnings and the tests; init empties it before each test.
    static QStringList messages;
    return messages;
}

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Keeps warnings only; nothing is passed on to the previous handler while this one is
    // installed.
    if (type == QtWarningMsg)
        warnings() << message;
}

QJsonArray eventsOf(const RecordedRequest& request)
{
    // A body that does not parse, or one without an events key, gives an empty array rather than
    // an error.
    return QJsonDocument::fromJson(request.body).object().value(QStringLiteral("events")).toArray();
}

QStringList valuesOf(const QJsonArray& events, const QString& field)
{
    QStringList values;
    for (const QJsonValue& event : events)
        values << event.toObject().value(field).toVariant().toString();
    return values;
}

} // namespace

class TestAmplitude : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void batchAsReceived();
    void nothingSentWithoutKey();
    void failedBatches_data();
    void failedBatches();
    void certificateErrorsAreNotIgnored();

private:
    std::unique_ptr<QQmlApplicationEngine> startAmplitude(const QUrl& serverUrl, const QString& properties);
    static AmplitudeItem* amplitudeOf(const QQmlApplicationEngine& engine);

    // Listens from initTestCase for the whole test case; init clears what it recorded.
    LoopbackHttpServer m_server;
};

void TestAmplitude::initTestCase()
{
    // The module name and version must match the import in startAmplitude's QML.
    qmlRegisterType<AmplitudeItem>("Daxum", 4, 0, "Amplitude");
    QVERIFY(m_server.listen());
}

void TestAmplitude::init()
{
    m_server.clear();
    // Tests that script no failure get this success reply.
    m_server.setResponse(EventsPath, ScriptedResponse::json(200, R"({"code":200})"));
    warnings().clear();
}

std::unique_ptr<QQmlApplicationEngine> TestAmplitude::startAmplitude(const QUrl& serverUrl, const QString& properties)
{
    auto engine = std::make_unique<QQmlApplicationEngine>();
    // %2 is spliced in as raw QML, so callers pass bindings and handlers; the file URL only gives
    // the document a base location.
    engine->loadData(QStringLiteral("import Daxum 4.0\nAmplitude { serverUrl: \"%1\"; %2 }")
                         .arg(serverUrl.toString(), properties).toUtf8(),
                     QUrl(QStringLiteral("file:///main.qml")));
    // The engine is returned even if loading failed, which is why callers check amplitudeOf for
    // null.
    return engine;
}

AmplitudeItem* TestAmplitude::amplitudeOf(const QQmlApplicationEngine& engine)
{
    // Null when loading failed or the root is not an AmplitudeItem.
    return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<AmplitudeItem*>(engine.rootObjects().constFirst());
}

// Everything logged after the start travels in one batch: the user properties
// first, then the events in order; nothing from before the start, no invalid
// revenue; a sign-out moves the later events to a new anonymous device.
void TestAmplitude::batchAsReceived()
{
    auto engine = startAmplitude(m_server.url(EventsPath), QStringLiteral(R"(
        apiKey: "%1"; userId: "alice"; userProperties: ({ plan: "team" })
        Component.onCompleted: logEvent("Too early"))").arg(ApiKey));
    AmplitudeItem* amplitude = amplitudeOf(*engine);
    QVERIFY(amplitude);
    // Taken before sign-out, so events from the signed-in user can be matched against it.
    const QString deviceId = amplitude->getDeviceId();

    amplitude->logEvent(QStringLiteral("Opened Page"), QVariantMap { { "page", "Main" } });
    amplitude->logEvent(QStringLiteral("Clicked"), QStringLiteral("button"), QStringLiteral("OK"));
    // This revenue has a price but no quantity, so it must warn and add no event; only the next
    // one becomes revenue_amount.
    QTest::ignoreMessage(QtWarningMsg, "Amplitude Plugin: LogRevenue: quantity or price missing from revenueData.");
    amplitude->logRevenue(QVariantMap { { "price", 4.99 } });
    amplitude->logRevenue(QVariantMap { { "price", 4.99 }, { "quantity", 2 }, { "productId", "pro" },
                                        { "eventProperties", QVariantMap { { "source", "settings" } } } });
    // An empty user id signs out, which should give the item a new device id.
    amplitude->setUserId(QString());
    amplitude->logEvent(QStringLiteral("Signed out"));

    QVERIFY(m_server.waitForRequests(1));
    const RecordedRequest request = m_server.lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, EventsPath);
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(QJsonDocument::fromJson(request.body).object().value("api_key").toString(), ApiKey);

    const QJsonArray events = eventsOf(request);
    // Six events: two $identify, then the four accepted calls in order; the onCompleted event is
    // absent.
    QCOMPARE(valuesOf(events, "event_type"),
             QStringList({ "$identify", "$identify", "Opened Page", "Clicked", "revenue_amount", "Signed out" }));
    QCOMPARE(events[0]["user_properties"].toObject(), QJsonObject({ { "$clearAll", "-" } }));
    QCOMPARE(events[1]["user_properties"].toObject(), QJsonObject({ { "$set", QJsonObject { { "plan", "team" } } } }));
    QCOMPARE(events[2]["event_properties"].toObject(), QJsonObject({ { "page", "Main" } }));
    QCOMPARE(events[3]["event_properties"].toObject(), QJsonObject({ { "button", "OK" } }));
    QCOMPARE(events[4]["event_properties"].toObject(),
             QJsonObject({ { "$price", 4.99 }, { "$quantity", 2 }, { "$productId", "pro" }, { "source", "settings" } }));
    // An event logged without properties has no event_properties key at all.
    QVERIFY(!events[5].toObject().contains("event_properties"));

    QCOMPARE(valuesOf(events, "user_id"), QStringList({ "alice", "alice", "alice", "alice", "alice", "" }));
    const QString anonymousId = amplitude->getDeviceId();
    QVERIFY(anonymousId != deviceId);
    QCOMPARE(valuesOf(events, "device_id"),
             QStringList({ deviceId, deviceId, deviceId, deviceId, deviceId, anonymousId }));
    // Expecting "Linux" on every event ties this test to a Linux host.
    QCOMPARE(valuesOf(events, "platform"), QStringList(events.size(), "Linux"));
    const QStringList eventIds = valuesOf(events, "event_id");
    // Event ids are compared as numbers and must strictly increase in send order.
    for (int i = 1; i < eventIds.size(); ++i)
        QVERIFY(eventIds[i].toLongLong() > eventIds[i - 1].toLongLong());
}

// A keyless item logs first; by the time the keyed item's batch arrives, the
// keyless one would have sent its own.
void TestAmplitude::nothingSentWithoutKey()
{
    QTest::ignoreMessage(QtWarningMsg, "You did not specify an Amplitude Api Key. Amplitude Plugin will not work.");
    auto keyless = startAmplitude(m_server.url(EventsPath), QString());
    QVERIFY(amplitudeOf(*keyless));
    amplitudeOf(*keyless)->logEvent(QStringLiteral("Keyless"));

    auto keyed = startAmplitude(m_server.url(EventsPath), QStringLiteral("apiKey: \"%1\"").arg(ApiKey));
    QVERIFY(amplitudeOf(*keyed));
    amplitudeOf(*keyed)->logEvent(QStringLiteral("Keyed"));

    QVERIFY(m_server.waitForRequests(1));
    // Waits half a second for a second request and requires none, so the keyless item never sent
    // its event.
    QVERIFY(!m_server.waitForRequests(2, 500));
    QCOMPARE(valuesOf(eventsOf(m_server.lastRequest()), "event_type"), QStringList({ "$identify", "Keyed" }));
}

void TestAmplitude::failedBatches_data()
{
    QTest::addColumn<ScriptedResponse>("failure");
    // Whether the failed batch should come back at the front of the next one.
    QTest::addColumn<bool>("kept");
    QTest::newRow("unavailable") << ScriptedResponse::text(503, "busy") << true;
    QTest::newRow("too many requests") << ScriptedResponse::text(429, "slow down") << true;
    QTest::newRow("invalid batch") << ScriptedResponse::json(400, R"({"code":400})") << false;
}

// A batch the server may take later is sent again, unchanged, before the next
// events; a batch it refuses is dropped.
void TestAmplitude::failedBatches()
{
    QFETCH(ScriptedResponse, failure);
    QFETCH(bool, kept);
    QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    auto restoreHandler = qScopeGuard([previous] { qInstallMessageHandler(previous); });

    // The failure is the standing reply and one success is queued; the warning wait below shows
    // that the first batch met the failure.
    m_server.setResponse(EventsPath, failure);
    m_server.enqueueResponse(EventsPath, ScriptedResponse::json(200, R"({"code":200})"));
    auto engine = startAmplitude(m_server.url(EventsPath), QStringLiteral("apiKey: \"%1\"").arg(ApiKey));
    AmplitudeItem* amplitude = amplitudeOf(*engine);
    QVERIFY(amplitude);
    amplitude->logEvent(QStringLiteral("First"));
    QVERIFY(m_server.waitForRequests(1));
    // Waits for the item's own warning about the failed send, so "Second" is logged only after the
    // first batch was handled.
    QTRY_VERIFY(!warnings().filter(QStringLiteral("Amplitude Plugin")).isEmpty());

    amplitude->logEvent(QStringLiteral("Second"));
    QVERIFY(m_server.waitForRequests(2));
    const QJsonArray first = eventsOf(m_server.requests().at(0));
    const QJsonArray second = eventsOf(m_server.requests().at(1));
    // Example: if the first batch held $identify and First, a kept failure expects [$identify,
    // First, Second] and a dropped one expects just [Second].
    QJsonArray expected = kept ? first : QJsonArray();
    expected.append(second.last());
    QCOMPARE(second, expected);
    QCOMPARE(second.last()["event_type"].toString(), QStringLiteral("Second"));
}

void TestAmplitude::certificateErrorsAreNotIgnored()
{
    QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    auto restoreHandler = qScopeGuard([previous] { qInstallMessageHandler(previous); });

    LoopbackHttpServer secure;
    // The server presents a self-signed certificate, which the item must refuse.
    QVERIFY(secure.listen(selfSignedTls()));
    auto engine = startAmplitude(secure.url(EventsPath), QStringLiteral("apiKey: \"%1\"").arg(ApiKey));
    QVERIFY(amplitudeOf(*engine));
    amplitudeOf(*engine)->logEvent(QStringLiteral("Secret"));

    QTRY_VERIFY(warnings().filter(QStringLiteral("SSL handshake failed")).size() == 1);
    // No request reached the server, so nothing was sent over the refused connection.
    QVERIFY(secure.requests().isEmpty());
}

QTEST_MAIN(TestAmplitude)

#include "tst_amplitude.moc"
