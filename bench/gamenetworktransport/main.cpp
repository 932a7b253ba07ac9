// 1,000 sequential requests through the game network transport (encrypted request,
// one in flight, reply decrypted on the worker thread and parsed) against the same
// encrypted posts sent one after another through HttpRequest alone, both against a
// loopback server that answers every post with the same encrypted reply.
//
//   bench_gamenetworktransport [requests]
#include "benchsupport.h"
#include "runtime/daxumapplication.h"
#include "runtime/gamenetwork/gamenetworkcipher.h"
#include "loopbackhttpserver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>

#include <vector>

namespace {

const QString password = QStringLiteral("g4me-s3cret");

// The document's serverUrl and password have no defaults here; they come from setInitialProperties
// in main, and finished is the counter timedRun polls, reset to 0 at the start of either run.
const QByteArray document = R"(
import QtQuick
import Daxum 4.0
import "qrc:/qml/DaxumGames/gamenetwork"
import "qrc:/qml/Daxum/core/EncryptionHandler.js" as EncryptionHandler

// Stands for the game network client, whose "initialized" flag the transport reads.
Item {
    id: client

    property bool initialized: true
    property string serverUrl
    property string password
    property int finished: 0

    MipsoGameNetworkAPI {
        id: api
        gameId: 1
        password: client.password
        hostingUrl: client.serverUrl
    }

    function scoreRequest(index) {
        return {"action": "get_user_scores", "key": "defaultLeaderboard", "page": index, "per_page": 30}
    }

    // All requests at once: the transport sends them one after another.
    function runTransport(count) {
        finished = 0
        for (let i = 0; i < count; ++i) {
            const request = scoreRequest(i)
            request.callback = function() { client.finished++ }
            api.sendRequest(request)
        }
    }

    // The same post, encrypted once, sent again as soon as the previous one is answered.
    function runBaseline(count) {
        finished = 0
        const body = EncryptionHandler.encrypt(JSON.stringify(scoreRequest(1)), password)
        const postNext = function() {
            HttpRequest.post(api.url).field("data", body).end(function(err, res) {
                client.finished++
                if (client.finished < count)
                    postNext()
            })
        }
        postNext()
    }
}
)";

// Wall milliseconds for one run of the named document function over `requests` requests, or -1
// when its finished count has not reached that within 120000 ms.
double timedRun(QObject* client, const char* function, int requests)
{
    QElapsedTimer timer;
    // Started before the call, so the synchronous queueing in runTransport and the first post of
    // runBaseline are counted too.
    timer.start();
    QMetaObject::invokeMethod(client, function, Q_ARG(QVariant, requests));
    // The requests are answered only after invokeMethod returns, so the count is waited on; with
    // requests 0 the condition already holds at once.
    if (!bench::waitUntil([&] { return client->property("finished").toInt() >= requests; }, 120000))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the QGuiApplication is built, so Qt picks the offscreen platform and no display
    // is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::silenceDebugLines();
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    QGuiApplication application(argc, argv);
    // QByteArray::toInt gives 0 for an argument that is not a number.
    const int requests = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;

    LoopbackHttpServer server;
    if (!server.listen())
        return 1;
    // Encrypted once, so every post gets these same bytes whatever its action or page; they go out
    // as the Latin-1 bytes of the cipher's text.
    const QString reply = GameNetworkCipher::encrypted(
        QStringLiteral(R"({"status":"success","action":"get_user_scores","data":{"scores":[]}})"), password);
    server.setDefaultResponse(ScriptedResponse::text(200, reply.toLatin1()));

    DaxumApplication daxum;
    QQmlApplicationEngine engine;
    daxum.initialize(&engine);
    // Set before loadData so serverUrl and password are in place when the api's bindings first
    // read them.
    engine.setInitialProperties({ { QStringLiteral("serverUrl"), server.url(QStringLiteral("/api/")).toString() },
                                  { QStringLiteral("password"), password } });
    engine.loadData(document, QUrl(QStringLiteral("qrc:/bench/TransportBench.qml")));
    QObject* client = engine.rootObjects().value(0);
    if (!client)
        return 1;

    std::vector<double> transport, baseline;
    // The first round warms the caches, the worker thread and the connection.
    for (int round = 0; round <= 5; ++round) {
        // Each round runs the transport first and then the baseline, on the same engine and
        // server.
        const double transportMs = timedRun(client, "runTransport", requests);
        server.clear();
        const double baselineMs = timedRun(client, "runBaseline", requests);
        server.clear();
        // A timed-out run in any round, the first included, ends the bench with 1.
        if (transportMs < 0 || baselineMs < 0)
            return 1;
        // Round 0 is dropped, so the medians are over the five rounds 1 to 5.
        if (round == 0)
            continue;
        transport.push_back(transportMs);
        baseline.push_back(baselineMs);
    }
    const double transportMs = bench::median(transport);
    const double baselineMs = bench::median(baseline);
    bench::printRatioRow(QStringLiteral("%1 sequential game network requests, ms").arg(requests), transportMs,
                         baselineMs, 1);
    return 0;
}
