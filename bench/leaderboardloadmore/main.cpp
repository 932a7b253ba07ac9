// A leaderboard list opened and "load more" pressed five times through the game network
// client, whose page grows by 30 rows per press and is fetched again from the top,
// against a page-append design that fetches only each new page of 30 (six requests)
// through the same transport in the same run: rows and bytes transferred and the time
// until the last page arrived. Then the leaderboard screen: a first page of 300 rows and
// five presses of "Show more...", each reply handed to the screen's list and, in the
// same run, to a ListView of the same rows with a Text delegate beside it: the time from
// handing the reply over until the frame that shows it (aim: 2x at most). Medians of 5 rounds.
#include "benchsupport.h"
#include "frametime.h"
#include "runtime/daxumapplication.h"
#include "gamenetworkemulator.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace {

const int kPresses = 5;
const int kPageSize = 30;
const int kPlayers = 480;
const int kFirstScreenPage = 300;

const char* const kDocument = R"(
import QtQuick
import Daxum

Item {
    id: root
    property alias client: gameNetwork
    property int pages: 0
    property var lastData
    property var lastRequest

    function dp(value) { return scene.dp(value) }
    function sp(value) { return scene.sp(value) }

    width: 960
    height: 800

    Scene {
        id: scene
    }

    DaxumGameNetwork {
        id: gameNetwork
        autoLogin: false
        currentActiveLeaderboard: "bench"
        onUpdateLeaderboardData: (data, request) => {
            root.lastData = data
            root.lastRequest = request
            root.pages++
        }
    }

    GameNetworkView {
        id: view
        anchors.fill: undefined
        width: 480
        height: 800
    }

    ListView {
        id: plainList
        x: 480
        width: 480
        height: 800
        delegate: Text {
            required property var modelData
            text: (modelData.pos + 1) + " " + modelData.user.name + " " + Math.round(modelData.value)
        }
    }

    // step 0 opens the list, every further step presses "load more".
    function growing(step) {
        if (step === 0) {
            gameNetwork.pageForRequestMetaData = undefined
            gameNetwork.getLeaderboardScores("bench", 0, false)
        } else {
            gameNetwork.loadMore({"action": "get_scores", "leaderboard": "bench", "friendsOnly": false, "timeLimit": 0})
        }
    }

    function appended(step) {
        gameNetwork.api.getLeaderboardScores("bench", false, 0, step + 1, %1)
    }

    // The screen's list starts with a large first page; "Show more..." adds 30 rows.
    function screenPages(step) {
        if (step === 0) {
            gameNetwork.pageForRequestMetaData = undefined
            gameNetwork.api.getLeaderboardScores("bench", false, 0, 1, %2)
        } else {
            growing(step)
        }
    }

    function showInScreen() {
        view.leaderboardView.updateLeaderboardData(lastData, lastRequest)
    }

    function showInPlainList() {
        plainList.model = lastData.scores
    }

    function lastRows() {
        return lastData.scores.length
    }

    function screenRows() {
        const shown = view.leaderboardView.contentFlickable.contentItem.children[0].children
        for (let index = 0; index < shown.length; ++index) {
            if (shown[index].objectName === "allUsersLeaderboard")
                return shown[index].scoreArray ? shown[index].scoreArray.length : 0
        }
        return -1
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

// Runs the six steps one reply after the other, calling `afterReply` on each reply; the
// milliseconds taken, -1 on a timeout.
double runSteps(QObject* root, const char* function, const std::function<bool()>& afterReply = {})
{
    QElapsedTimer timer;
    timer.start();
    for (int step = 0; step <= kPresses; ++step) {
        const int before = root->property("pages").toInt();
        QMetaObject::invokeMethod(root, function, Q_ARG(QVariant, step));
        if (!bench::waitUntil([root, before] { return root->property("pages").toInt() > before; }, 30000))
            return -1;
        if (afterReply && !afterReply())
            return -1;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

int call(QObject* root, const char* function)
{
    QVariant result;
    QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result));
    return result.toInt();
}

// Waits until the client had no request out for half a second (the screen's lists load
// when they are shown and again after the sign-in).
bool waitForQuiet(QObject* client)
{
    QElapsedTimer idle;
    idle.start();
    return bench::waitUntil([client, &idle] {
        if (client->property("waitingForResponse").toBool())
            idle.restart();
        return idle.elapsed() > 500;
    }, 30000);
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
    const std::unique_ptr<QObject> root
        = bench::createFromDocument(engine, QString::fromUtf8(kDocument).arg(kPageSize).arg(kFirstScreenPage).toUtf8());
    if (!root)
        return 1;
    // Shown, so that each reply is measured until its frame.
    QQuickWindow window;
    window.resize(960, 800);
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.show();
    QObject* client = root->property("client").value<QObject*>();
    client->setProperty("gameId", emulator.demoGameId());
    client->setProperty("secret", emulator.demoSecret());
    client->setProperty("hostingUrl", emulator.address() + QStringLiteral("/api/"));
    QMetaObject::invokeMethod(client, "authenticateLocalPlayer", Q_ARG(QVariant, QVariant()));
    if (!bench::waitUntil([client] {
            return client->property("authenticated").toBool() && !client->property("waitingForResponse").toBool();
        }, 10000))
        return 1;
    if (!waitForQuiet(client))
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
    // The screen's list and the plain list get each reply in turn; the rows shown are
    // checked against the reply.
    std::vector<double> screenFirst, plainFirst, screenMore, plainMore;
    for (int round = 0; round < rounds; ++round) {
        int step = 0;
        const double done = runSteps(root.get(), "screenPages", [&] {
            const int rows = call(root.get(), "lastRows");
            const double screenMs = bench::untilShown(window, root.get(), "showInScreen");
            const double plainMs = bench::untilShown(window, root.get(), "showInPlainList");
            const bool shown = call(root.get(), "screenRows") == rows && rows == kFirstScreenPage + kPageSize * step;
            (step == 0 ? screenFirst : screenMore).push_back(screenMs);
            (step == 0 ? plainFirst : plainMore).push_back(plainMs);
            ++step;
            return shown && screenMs >= 0 && plainMs >= 0;
        });
        if (done < 0) {
            fprintf(stderr, "the leaderboard screen did not show the replies\n");
            return 1;
        }
    }

    const double grownMs = bench::median(grown);
    const double appendedMs = bench::median(appended);
    const QString what = QStringLiteral("leaderboard, load more pressed %1 times: ").arg(kPresses);
    bench::printRatioRow(what + QStringLiteral("rows transferred"), grownTransfer.rows, appendedTransfer.rows, 0);
    bench::printRatioRow(what + QStringLiteral("bytes on the wire"), grownTransfer.bytes, appendedTransfer.bytes, 0);
    bench::printRatioRow(what + QStringLiteral("ms until the last page"), grownMs, appendedMs, 1);
    const QString screen = QStringLiteral("leaderboard screen vs ListView+Text, ms until shown: ");
    bench::printRatioRow(screen + QStringLiteral("first reply, %1 rows").arg(kFirstScreenPage),
                         bench::median(screenFirst), bench::median(plainFirst), 1, 2);
    bench::printRatioRow(screen + QStringLiteral("each \"Show more...\" reply (+%1 rows)").arg(kPageSize),
                         bench::median(screenMore), bench::median(plainMore), 1, 2);
    emulator.stop();
    return 0;
}
