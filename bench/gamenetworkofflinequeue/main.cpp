// The cost of one offline write of the game network client as its offline queue grows:
// the client (DaxumGameNetwork, its transport failing every request as offline) keeps
// each write request on disk until it is answered. Measured per write, from the write
// until it is on disk, over rounds of 200 writes, with 1,000, 10,000 and 50,000
// requests queued; the baseline is the same with 100 queued.
//
//   bench_gamenetworkofflinequeue [rounds, default 5]
#include "benchsupport.h"
#include "runtime/daxumapplication.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>

namespace {

const int writesPerRound = 200;

const QByteArray document = R"(
import QtQuick
import "qrc:/qml/DaxumGames/gamenetwork"
import "qrc:/qml/DaxumGames/gamenetwork/OfflineHandler.js" as OfflineHandler

DaxumGameNetwork {
    id: client

    autoLogin: false

    function scoreRequest(value) {
        return {"action": "submit_score", "key": "defaultLeaderboard", "value": value,
                "sort_order": "highest_is_best", "data": "", "challenge_ids": [], "use_for_facebook": true}
    }

    // An empty queue, then `count` requests queued as earlier outages left them.
    function fill(count) {
        offlineSendingQueue = []
        offlineStore.clear()
        const queue = []
        for (let value = 0; value < count; ++value)
            queue.push(OfflineHandler.keep(client, scoreRequest(value)))
        offlineSendingQueue = queue
    }

    // What a game's score report does offline.
    function write(count) {
        for (let value = 0; value < count; ++value)
            api.reportScore(value, "defaultLeaderboard")
    }

    Component.onCompleted: api.simulateConnectionError = true
}
)";

// Milliseconds per write until on disk, the median of the rounds.
double writeCost(QObject* client, int queued, int rounds)
{
    QObject* store = client->property("offlineStore").value<QObject*>();
    const auto stored = [store] { return store->property("pendingWrites").toInt() == 0; };
    QMetaObject::invokeMethod(client, "fill", Q_ARG(QVariant, queued));
    bench::waitUntil(stored, 600000);
    std::vector<double> costs;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(client, "write", Q_ARG(QVariant, writesPerRound));
        bench::waitUntil(stored, 60000);
        costs.push_back(timer.nsecsElapsed() / 1e6 / writesPerRound);
    }
    return bench::median(costs);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    QGuiApplication application(argc, argv);
    bench::silenceDebugLines();
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;

    DaxumApplication daxum;
    QQmlApplicationEngine engine;
    daxum.initialize(&engine);
    engine.loadData(document, QUrl(QStringLiteral("qrc:/bench/OfflineQueueBench.qml")));
    QObject* client = engine.rootObjects().value(0);
    if (!client)
        return 1;
    writeCost(client, 100, 1); // the script engine compiles the functions on their first calls
    const double baseline = writeCost(client, 100, rounds);
    for (const int queued : { 1000, 10000, 50000 }) {
        const double cost = writeCost(client, queued, rounds);
        bench::printRatioRow(QStringLiteral("offline write, %L1 queued, ms").arg(queued), cost, baseline, 3, 0,
                             QStringLiteral("baseline: 100 queued"));
    }
    return 0;
}
