// A burst of 1,000 events on each analytics client against a loopback collect
// server, against a bare QNetworkAccessManager posting the same requests in the
// same run: the time until all hits arrived, the ratio client / Qt, and the reply
// objects still alive once all have finished (none should be).
//
//   bench_analyticshits [events]
#include "benchsupport.h"
#include "plugins/firebaseanalyticsitem.h"
#include "plugins/googleanalyticsitem.h"
#include "loopbackhttpserver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// Result of one client's burst. Both times stay 0 when the document fails to load or the hits do
// not all arrive, and qtMs is -1 when the replay's posts do not all arrive.
struct Burst
{
    double clientMs = 0;
    double qtMs = 0;
    // QNetworkReply children of the client item still found after waiting up to 5000 for them to
    // go away.
    qsizetype repliesAlive = 0;
};

// True once the server has recorded count or more requests; the condition goes to bench::waitUntil
// with a limit of 60000.
bool waitForRequests(LoopbackHttpServer& server, int count)
{
    return bench::waitUntil([&] { return server.requests().size() >= count; }, 60000);
}

// Posts the recorded requests again as they came, with a bare network access manager.
double replay(LoopbackHttpServer& server, const QList<RecordedRequest>& requests)
{
    QNetworkAccessManager network;
    // Each reply is deleted once finished, so the baseline also pays for freeing its replies.
    QObject::connect(&network, &QNetworkAccessManager::finished, [](QNetworkReply* reply) { reply->deleteLater(); });
    // Drops the client's recorded hits so the count below sees only the replayed posts.
    server.clear();
    QElapsedTimer timer;
    timer.start();
    for (const RecordedRequest& recorded : requests) {
        QUrl url = server.url(recorded.path);
        // StrictMode sets the recorded query as it stands rather than letting Qt correct it as in
        // tolerant mode.
        if (!recorded.query.isEmpty())
            url.setQuery(recorded.query, QUrl::StrictMode);
        QNetworkRequest request(url);
        // Only Content-Type and User-Agent are carried over from each recorded hit.
        request.setRawHeader("Content-Type", recorded.header("Content-Type"));
        request.setRawHeader("User-Agent", recorded.header("User-Agent"));
        network.post(request, recorded.body);
    }
    // The caller stores -1 as qtMs, and report then prints a ratio of 0.
    if (!waitForRequests(server, int(requests.size())))
        return -1;
    // Nanoseconds to milliseconds, e.g. 12,345,678 ns is printed as 12.3 ms.
    return timer.nsecsElapsed() / 1e6;
}

Burst measure(LoopbackHttpServer& server, const QString& document, int events,
              const std::function<void(QObject*)>& logEvent)
{
    Burst burst;
    QQmlApplicationEngine engine;
    // The engine is local, so the client item and its replies are destroyed when measure returns.
    engine.loadData(document.toUtf8(), QUrl(QStringLiteral("file:///main.qml")));
    QObject* item = engine.rootObjects().value(0);
    if (!item)
        return burst;
    // The session start goes first and is not part of the burst.
    waitForRequests(server, 1);
    // A condition that never holds makes this a fixed 200 wait, letting stragglers from the
    // session start land before clear().
    bench::waitUntil([] { return false; }, 200);
    server.clear();

    QElapsedTimer timer;
    timer.start();
    for (int event = 0; event < events; ++event)
        logEvent(item);
    if (!waitForRequests(server, events))
        return burst;
    burst.clientMs = timer.nsecsElapsed() / 1e6;
    // Copied before replay clears the server, since replay posts exactly these requests again.
    const QList<RecordedRequest> sent = server.requests();

    // Waits up to 5000 for the client's replies, which are children of the item, to be deleted.
    bench::waitUntil([item] { return item->findChildren<QNetworkReply*>().isEmpty(); }, 5000);
    burst.repliesAlive = item->findChildren<QNetworkReply*>().size();
    // Runs only after the client's burst, on the same server, so the two never post at the same
    // time.
    burst.qtMs = replay(server, sent);
    return burst;
}

void report(const QString& what, const Burst& burst, int events)
{
    bench::printRow(QStringLiteral("%1: %2 events until all arrived").arg(what).arg(events),
                    QStringLiteral("%1 ms").arg(burst.clientMs, 0, 'f', 1),
                    QStringLiteral("%1 ms").arg(burst.qtMs, 0, 'f', 1),
                    QStringLiteral("%1x, %2 replies alive")
                        .arg(burst.qtMs > 0 ? burst.clientMs / burst.qtMs : 0, 0, 'f', 2)
                        .arg(burst.repliesAlive));
}

} // namespace

int main(int argc, char* argv[])
{
    // Offscreen unless the caller picked a platform, so the bench needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    QGuiApplication application(argc, argv);
    // toInt() yields 0 for a non-number, which leaves both bursts empty.
    const int events = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    // Registered under the names that the inline documents below import.
    qmlRegisterType<FirebaseAnalyticsItem>("Daxum", 4, 0, "FirebaseAnalytics");
    qmlRegisterType<GoogleAnalyticsItem>("Daxum", 4, 0, "GoogleAnalytics");

    LoopbackHttpServer server;
    if (!server.listen())
        return 1;
    // Every hit is answered with 204 and an empty body, both for the clients and for the replay.
    server.setDefaultResponse(ScriptedResponse::text(204, QByteArray()));

    // Each client posts to its own collect path on the loopback server through serverUrl.
    const Burst ga4 = measure(
        server,
        QStringLiteral("import Daxum 4.0\nFirebaseAnalytics { measurementId: \"G-BENCH\"; serverUrl: \"%1\" }")
            .arg(server.url(QStringLiteral("/g/collect")).toString()),
        events, [](QObject* item) { static_cast<FirebaseAnalyticsItem*>(item)->logEvent(QStringLiteral("burst"), { { "n", 1 } }); });
    report(QStringLiteral("GA4 hits"), ga4, events);

    const Burst measurementProtocol = measure(
        server,
        QStringLiteral("import Daxum 4.0\nGoogleAnalytics { propertyId: \"UA-1\"; serverUrl: \"%1\" }")
            .arg(server.url(QStringLiteral("/collect")).toString()),
        events, [](QObject* item) {
            // The cast holds because measure passes the document's root object, which here is a
            // GoogleAnalytics item.
            static_cast<GoogleAnalyticsItem*>(item)->logEvent(QStringLiteral("bench"), QStringLiteral("burst"));
        });
    report(QStringLiteral("Measurement Protocol hits"), measurementProtocol, events);
    return 0;
}
