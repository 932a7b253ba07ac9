// A list of 10,000 rows over a JSON list model, shown once as an AppListView of
// SimpleRows and once as a plain ListView with a plain delegate of the same look and
// row height: processor time to the first frame and to scroll from top to bottom one
// screen per frame (so waiting for the next frame does not count), and the peak
// memory of a process that shows only one of the two lists. A first frame takes a
// few milliseconds, so each round shows both lists several times, one after the
// other, for its first frames. Prints each measure and its ratio to the plain list as
// rows of the benchmark table (bench::printRow).
//
//   bench_lists [rounds]
#include "benchsupport.h"
#include "runtime/daxumapplication.h"

#include <QApplication>
#include <QProcess>
#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

namespace {

// The rows the document makes.
constexpr int rowCount = 10000;

const char* const kDocument = R"(
import QtQuick
import Daxum

App {
    width: 400
    height: 800

    readonly property var rows: {
        const result = []
        for (let i = 0; i < 10000; ++i)
            result.push({ id: i, text: "Row " + i, detailText: "Detail of row " + i })
        return result
    }

    property Item list: null

    // A row of the same texts, so that the plain rows take its height.
    SimpleRow {
        id: probe
        width: parent.width
        opacity: 0
        text: "Row 0"
        detailText: "Detail of row 0"
    }

    function show(kind) {
        if (list)
            list.destroy()
        list = (kind === "daxum" ? daxumList : plainList).createObject(contentItem)
    }

    function clear() {
        if (list)
            list.destroy()
        list = null
    }

    JsonListModel {
        id: jsonModel
        keyField: "id"
        source: rows
    }

    Component {
        id: daxumList
        AppListView {
            model: jsonModel
            delegate: SimpleRow {}
        }
    }

    Component {
        id: plainList
        ListView {
            anchors.fill: parent
            model: jsonModel
            cacheBuffer: 10000
            delegate: Rectangle {
                width: ListView.view.width
                height: probe.height
                Column {
                    id: column
                    x: dp(16)
                    width: parent.width - 2 * x
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: dp(5)
                    Text { width: parent.width; text: model.text; elide: Text.ElideRight; font.pixelSize: sp(16) }
                    Text { width: parent.width; text: model.detailText; wrapMode: Text.WordWrap; font.pixelSize: sp(15) }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#ccc" }
            }
        }
    }
}
)";

// First frames of each list per round.
constexpr int firstFramesPerRound = 8;

double processorMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void waitForFrame(QQuickWindow* window)
{
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
}

// Processor time from showing the list to its first frame on screen.
double firstFrame(QQuickWindow* window, QObject* root, const char* kind)
{
    QMetaObject::invokeMethod(root, "clear");
    waitForFrame(window);
    const double start = processorMs();
    QMetaObject::invokeMethod(root, "show", Q_ARG(QVariant, QString::fromLatin1(kind)));
    waitForFrame(window);
    return processorMs() - start;
}

// Processor time to scroll the list just shown from its top to its end.
double scroll(QQuickWindow* window, QObject* root)
{
    auto* list = root->property("list").value<QQuickItem*>();
    const double start = processorMs();
    for (;;) {
        const qreal end = list->property("contentHeight").toReal() + list->property("originY").toReal()
                          - list->height();
        const qreal next = std::min(end, list->property("contentY").toReal() + list->height());
        list->setProperty("contentY", next);
        waitForFrame(window);
        if (next >= end)
            break;
    }
    return processorMs() - start;
}

// Runs this program again to show and scroll only one kind of list; its peak memory.
long peakMemoryOfChild(const QString& kind)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), kind});
    child.waitForFinished(-1);
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    return lines.last().toLong();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    DaxumApplication daxum;
    QQmlApplicationEngine engine;
    daxum.initialize(&engine);
    engine.loadData(kDocument);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    window->show();
    waitForFrame(window);

    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--memory")) {
        firstFrame(window, window, arguments.at(2).toLatin1().constData());
        scroll(window, window);
        std::printf("%ld\n", bench::peakResidentKb());
        return 0;
    }

    // One round of each warms the caches of both; the next rounds are measured.
    for (const char* kind : {"plain", "daxum"}) {
        firstFrame(window, window, kind);
        scroll(window, window);
    }
    const int rounds = std::max(1, arguments.size() > 1 ? arguments.at(1).toInt() : 5);
    std::vector<double> plainFrame, daxumFrame, plainScroll, daxumScroll;
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < firstFramesPerRound; ++i) {
            plainFrame.push_back(firstFrame(window, window, "plain"));
            daxumFrame.push_back(firstFrame(window, window, "daxum"));
        }
        firstFrame(window, window, "plain");
        plainScroll.push_back(scroll(window, window));
        firstFrame(window, window, "daxum");
        daxumScroll.push_back(scroll(window, window));
    }

    // Rows of the benchmark table (see tools/bench.sh).
    const auto report = [&](const QString& what, double plain, double daxumValue, const QString& unit) {
        bench::printRow(QStringLiteral("AppListView of SimpleRows, %L1 rows, %2").arg(rowCount).arg(what),
                        QStringLiteral("%1 %2").arg(daxumValue, 0, 'f', 1).arg(unit),
                        QStringLiteral("%1 %2 ListView").arg(plain, 0, 'f', 1).arg(unit),
                        QStringLiteral("x%1").arg(plain > 0 ? daxumValue / plain : 0.0, 0, 'f', 2));
    };
    const QString median = QStringLiteral("processor time (median of %1)");
    report(QStringLiteral("first frame, ") + median.arg(daxumFrame.size()), bench::median(plainFrame),
           bench::median(daxumFrame), QStringLiteral("ms"));
    report(QStringLiteral("scroll to the end, ") + median.arg(rounds), bench::median(plainScroll),
           bench::median(daxumScroll), QStringLiteral("ms"));
    report(QStringLiteral("peak memory (one process each)"), peakMemoryOfChild(QStringLiteral("plain")) / 1024.0,
           peakMemoryOfChild(QStringLiteral("daxum")) / 1024.0, QStringLiteral("MiB"));
    return 0;
}
