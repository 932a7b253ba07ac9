// A leaderboard list opened and "load more" pressed five times through the game network
// client, whose page grows by 30 rows per press and is fetched again from the top,
// against a page-append design that fetches only each new page of 30 (six requests)
// through the same transport in the same run: rows and bytes transferred and the time
// until the last page arrived. Median of 5 rounds.
#include "benchsupport.h"
#include "runtime/daxumapplication.h"
#include "gamenetworkemulator.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <vector>

namespace {

const int kPresses = 5;
const int kPageSize = 30;
const int kPlayers = 300;

const char* const kDocument = R"(
import QtQuick
import Daxum

Item {
    id: root
    property alias client: client
    property int pages: 0

    DaxumGameNetwork {
        id: client
        autoLogin: false
        onUpdateLeaderboardData: root.pages++
    }

    // step 0 opens the list, every further step presses "load more".
    function growing(step) {
        if (step === 0) {
            client.pageForRequestMetaData = undefined
            client.getLeaderboardScores("bench", 0, false)
        } else {
            client.loadMore({"action": "get_scores", "leaderboard": "bench", "friendsOnly": false, "timeLimit": 0})
        }
    }

    function appended(step) {
        client.api.getLeaderboardScores("bench", false, 0, step + 1, %1)
    }
}
)";

struct Transfer
{
    int rows = 0;
    qint64 bytes = 0;
};

Transfer drainLog(GameNetworkEmulator& emulator)
{
    Transfer transfer;
    const QVariantList log = emulator.control(QStringLiteral("GET"), QStringLiteral("requests")).toList();
    emulator.control(QStringLiteral("DELETE"), QStringLiteral("requests"));
    for (const QVariant& entry : log) {
        const QVariantMap map = entry.toMap();
        const QVariantMap data = map.value(QStringLiteral("reply")).toMap().value(QStringLiteral("data")).toMap();
        transfer.rows += data.value(QStringLiteral("scores")).toList().size();
        transfer.bytes += map.value(QStringLiteral("requestBytes")).toLongLong()
                          + map.value(QStringLiteral("responseBytes")).toLongLong();
    }
    return transfer;
}

// Runs the six steps one reply after the other; the milliseconds taken, -1 on a timeout.
double runSteps(QObject* root, const char* function)
{
    QElapsedTimer timer;
    timer.start();
    for (int step = 0; step <= kPresses; ++step) {
        const int before = root->property("pages").toInt();
        QMetaObject::invokeMethod(root, function, Q_ARG(QVariant, step));
        if (!bench::waitUntil([root, before] { return root->property("pages").toInt() > before; }, 30000))
            return -1;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// kPlayers players, each with one score on the leaderboard "bench".
bool seedPlayers(GameNetworkEmulator& emulator)
{
    QVariantList users;
    QVariantList scores;
    for (int i = 0; i < kPlayers; ++i) {
        const QString ref = QStringLiteral("player%1").arg(i);
        users.append(QVariantMap{{"ref", ref}, {"screenName", QStringLiteral("Player %1").arg(i)}});
        scores.append(QVariantMap{{"user", ref}, {"key", "bench"}, {"value", 1000 + i}});
    }
    const QVariantMap seeded = emulator.control(QStringLiteral("POST"), QStringLiteral("seed"),
                                                QVariantMap{{"users", users}, {"scores", scores}}).toMap();
    return seeded.value(QStringLiteral("users")).toMap().size() == kPlayers;
}

QString ratio(double value, double baseline)
{
    return QStringLiteral("%1x").arg(value / baseline, 0, 'f', 2);
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen, with local databases and keychain of this run only.
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    bench::silenceDebugLines();
    QGuiApplication application(argc, argv);

    GameNetworkEmulator emulator;
    if (!emulator.start(false, true) || !seedPlayers(emulator))
        return 1;

    DaxumApplication daxum;
    QQmlEngine engine;
    engine.setOfflineStoragePath(home.filePath(QStringLiteral("storage")));
    daxum.initialize(&engine);
    QQmlComponent component(&engine);
    component.setData(QString::fromUtf8(kDocument).arg(kPageSize).toUtf8(), QUrl(QStringLiteral("file:///bench.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QObject* client = root->property("client").value<QObject*>();
    client->setProperty("gameId", emulator.demoGameId());
    client->setProperty("secret", emulator.demoSecret());
    client->setProperty("hostingUrl", emulator.address() + QStringLiteral("/api/"));
    QMetaObject::invokeMethod(client, "authenticateLocalPlayer", Q_ARG(QVariant, QVariant()));
    if (!bench::waitUntil([client] {
            return client->property("authenticated").toBool() && !client->property("waitingForResponse").toBool();
        }, 10000))
        return 1;

    const int rounds = 5;
    std::vector<double> grown, appended;
    Transfer grownTransfer;
    Transfer appendedTransfer;
    for (int round = 0; round < rounds; ++round) {
        drainLog(emulator);
        grown.push_back(runSteps(root.get(), "growing"));
        grownTransfer = drainLog(emulator);
        appended.push_back(runSteps(root.get(), "appended"));
        appendedTransfer = drainLog(emulator);
    }
    const double grownMs = bench::median(grown);
    const double appendedMs = bench::median(appended);
    const QString what = QStringLiteral("leaderboard, load more pressed %1 times: ").arg(kPresses);
    bench::printRow(what + QStringLiteral("rows transferred"), QString::number(grownTransfer.rows),
                    QString::number(appendedTransfer.rows), ratio(grownTransfer.rows, appendedTransfer.rows));
    bench::printRow(what + QStringLiteral("bytes on the wire"), QString::number(grownTransfer.bytes),
                    QString::number(appendedTransfer.bytes), ratio(grownTransfer.bytes, appendedTransfer.bytes));
    bench::printRow(what + QStringLiteral("ms until the last page"), QString::number(grownMs, 'f', 1),
                    QString::number(appendedMs, 'f', 1), ratio(grownMs, appendedMs));
    emulator.stop();
    return 0;
}
