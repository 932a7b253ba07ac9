// The social view's leaderboard page (its list of all users) against a plain Repeater of
// Text rows in the same window and run: a first reply of 300 score rows, the same 300 rows again
// (a refresh) and 330 rows ("Show more..."), each reply handed to the page and then to
// the Repeater; the time from handing it over until the frame that shows it. Medians
// of 5 rounds, both lists emptied between rounds; aim: 2x at most.
#include "benchsupport.h"
#include "frametime.h"
#include "runtime/daxumapplication.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <vector>

namespace {

// Each round empties both lists, then for every step builds one reply in QML and times the page
// and then the Repeater taking it, and checks the page's row count. The timings collect per step
// in Step vectors and become medians at the end. main reaches the QML root only through
// invokeMethod on function names, so those names must match the document. A negative time or a row
// count that differs from the reply's size ends the run with exit code 1.
const int kRows = 300;
const int kMoreRows = 330;
const int kRounds = 5;

// The left half holds a SocialView that pushes its leaderboard page on completion, and the right
// half holds a Flickable column with the Repeater. allUsersList walks the children depth first
// until it finds the object named allUsersLeaderboard, and pageRows gives 0 while that list or its
// scoreArray is missing.
const char* const kDocument = R"(
import QtQuick
import Daxum

Item {
    id: root

    property var reply
    property var page: socialView.currentPage

    function dp(value) { return scene.dp(value) }
    function sp(value) { return scene.sp(value) }

    // A reply as the client hands it over: new objects every time.
    function prepare(rows) {
        const scores = []
        for (let pos = 0; pos < rows; ++pos)
            scores.push({"pos": pos, "value": String(5000 - pos) + ".0", "updated_at": "2026-12-14T10:00:00Z",
                         "user": {"id": 1000 + pos, "name": "Player name " + pos, "is_friend": pos % 7 === 0}})
        reply = {"scores": scores}
    }

    function showInPage() {
        page.updateLeaderboardData(reply, false)
    }

    function showInRepeater() {
        plainRows.model = reply.scores
    }

    function clear() {
        page.clearAllLeaderboards()
        plainRows.model = undefined
    }

    function pageRows() {
        const list = allUsersList(page)
        return list && list.scoreArray ? list.scoreArray.length : 0
    }

    function allUsersList(item) {
        for (let index = 0; index < item.children.length; ++index) {
            const child = item.children[index]
            const found = child.objectName === "allUsersLeaderboard" ? child : allUsersList(child)
            if (found)
                return found
        }
        return null
    }

    width: 960
    height: 800

    Scene {
        id: scene
    }

    DaxumGameNetwork {
        id: gameNetwork

        autoLogin: false
    }

    Item {
        width: 480
        height: 800

        SocialView {
            id: socialView

            gameNetworkItem: gameNetwork
            leaderboardShowFriends: false
            Component.onCompleted: pushLeaderboardPage()
        }
    }

    Flickable {
        x: 480
        width: 480
        height: 800
        contentHeight: plainColumn.height

        Column {
            id: plainColumn

            Repeater {
                id: plainRows

                Text {
                    required property var modelData

                    text: (modelData.pos + 1) + " " + modelData.user.name + " " + Math.round(modelData.value)
                }
            }
        }
    }
}
)";

// One measured step: its label, the reply size passed to prepare, and one time per round for each
// side, so each vector ends with kRounds entries.
struct Step
{
    const char* what;
    int rows;
    std::vector<double> page;
    std::vector<double> plain;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    bench::silenceDebugLines();
    QGuiApplication application(argc, argv);

    DaxumApplication daxum;
    QQmlEngine engine;
    engine.setOfflineStoragePath(home.filePath(QStringLiteral("storage")));
    daxum.initialize(&engine);
    // Without a root object there is nothing to time, so the run exits with 1 before a window is
    // made.
    const std::unique_ptr<QObject> root = bench::createFromDocument(engine, kDocument);
    if (!root)
        return 1;
    QQuickWindow window;
    window.resize(960, 800);
    // The root item goes under the window's content item so both halves are laid out and drawn in
    // the 960 by 800 window, which matches the document's root size.
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.show();

    // The order matters within a round: the second step repeats the first step's count onto rows
    // the page already shows, and the third grows the count to kMoreRows.
    std::vector<Step> steps = {{"first reply", kRows, {}, {}},
                               {"same rows again", kRows, {}, {}},
                               {"\"Show more...\"", kMoreRows, {}, {}}};
    for (int round = 0; round < kRounds; ++round) {
        // Clearing first makes each round's first step fill empty lists rather than refresh the
        // previous round's rows.
        QMetaObject::invokeMethod(root.get(), "clear");
        for (Step& step : steps) {
            QMetaObject::invokeMethod(root.get(), "prepare", Q_ARG(QVariant, step.rows));
            // One reply serves both sides, the page first and then the Repeater; a negative time
            // is treated as a failure by the check below.
            step.page.push_back(bench::untilShown(window, root.get(), "showInPage"));
            step.plain.push_back(bench::untilShown(window, root.get(), "showInRepeater"));
            QVariant shownRows;
            QMetaObject::invokeMethod(root.get(), "pageRows", Q_RETURN_ARG(QVariant, shownRows));
            // The page must hold exactly the reply's row count, for example 330 after the third
            // step, not 300 plus 330.
            if (shownRows.toInt() != step.rows || step.page.back() < 0 || step.plain.back() < 0) {
                fprintf(stderr, "the page did not show the %d rows of the reply\n", step.rows);
                return 1;
            }
        }
    }
    for (const Step& step : steps) {
        // With five rounds, the median is the middle of the five sorted times, so a single slow
        // round does not move it.
        const double pageMs = bench::median(step.page);
        const double plainMs = bench::median(step.plain);
        // The last argument, 2, is the same number as the aim of at most twice the Repeater's
        // time.
        bench::printRatioRow(QStringLiteral("social leaderboard vs Repeater+Text, ms until shown: %1, %2 rows")
                                 .arg(QString::fromUtf8(step.what)).arg(step.rows),
                             pageMs, plainMs, 1, 2);
    }
    return 0;
}
