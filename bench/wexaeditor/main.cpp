// Opening a worklog in the editor: from the click on a row of the worklog list until
// the first frame drawn after it, with caches of 1,000, 10,000 and 50,000 worklogs
// (2,000 issues), against a bare Qt Quick window whose click on a row of a plain
// ListView pushes a page of four labelled text fields and five buttons onto a
// StackView beside the list (target: the editor's first frame within 100 ms at
// 50,000). The application (qml/Main.qml as the entry point loads it, signed in, the
// synchronisation at start done) runs in a wide window, in split view as on a desktop.
// The pointer rests on the row before each click, as a user's does; each click opens
// another row than the one before, and the first click of each window is not counted.
// Each kind runs in a process of its own, against the Jira emulator.
//
//   bench_wexaeditor [rounds] [cached worklogs...]      (defaults 7, and 1000 10000 50000)
#include "benchsupport.h"
#include "runtime/daxumapplication.h"
#include "wexaharness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <atomic>
#include <cstdio>
#include <memory>

namespace {

constexpr char childSwitch[] = "--child";
constexpr int cachedIssues = 2000;
// Wide enough for the application's split view.
constexpr int windowWidth = 1280;
constexpr int windowHeight = 900;

const QByteArray qtDocument = R"(
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

Window {
    visible: true

    ListView {
        id: list
        objectName: "worklogList"
        width: parent.width * 0.4
        height: parent.height
        currentIndex: -1
        model: ListModel {
            Component.onCompleted: {
                for (let i = 0; i < 100; ++i)
                    append({ title: "Issue number " + i, description: "WORK-" + i + " at 09:00" })
            }
        }
        delegate: ItemDelegate {
            required property int index
            required property string title
            required property string description
            width: ListView.view.width
            highlighted: ListView.isCurrentItem
            contentItem: Column {
                Text { text: title; font.pixelSize: 16 }
                Text { text: description; font.pixelSize: 13; color: "#555" }
            }
            onClicked: {
                stack.pop(null)
                stack.push(editor, { title: title, comment: description })
                list.currentIndex = index
            }
        }
    }

    StackView {
        id: stack
        x: list.width
        width: parent.width - x
        height: parent.height
        initialItem: Item {}
    }

    Component {
        id: editor

        Page {
            property string comment

            ColumnLayout {
                x: 20
                y: 20
                width: parent.width - 40

                Label { text: "Date Started:" }
                TextField { Layout.fillWidth: true; text: "14.12.2026" }
                Label { text: "Time Started:" }
                TextField { Layout.fillWidth: true; text: "09:00" }
                Label { text: "Time Spent:" }
                TextField { Layout.fillWidth: true; text: "1h 30m" }
                Label { text: "Comment:" }
                TextField { Layout.fillWidth: true; text: comment }

                Flow {
                    Layout.fillWidth: true
                    spacing: 10
                    Button { text: "Save" }
                    Button { text: "Discard" }
                    Button { text: "Start Timer" }
                    Button { text: "Add Worklog" }
                    Button { text: "Delete Worklog" }
                }
            }
        }
    }
}
)";

QQuickItem* findList(QQuickItem* item)
{
    if (item->objectName() == QLatin1String("worklogList") && item->isVisible() && item->property("count").toInt() > 0)
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findList(child))
            return found;
    }
    return nullptr;
}

// When the first frame whose scene was taken after arm() reached the screen. The
// scene is taken while the GUI thread waits, so never halfway through a click. The
// render thread reports into a state that the connections share: it may be inside a
// handler while this object goes, so the handlers never reach the object itself.
class FirstFrame
{
public:
    explicit FirstFrame(QQuickWindow* window)
        : m_state(std::make_shared<State>())
    {
        m_state->clock.start();
        const std::shared_ptr<State> state = m_state;
        m_synchronizing = QObject::connect(window, &QQuickWindow::afterSynchronizing, window, [state] {
            if (state->armed)
                state->synchronized = true;
        }, Qt::DirectConnection);
        m_swapping = QObject::connect(window, &QQuickWindow::frameSwapped, window, [state] {
            if (state->synchronized && state->shownMs < 0)
                state->shownMs = state->now();
        }, Qt::DirectConnection);
    }

    ~FirstFrame()
    {
        QObject::disconnect(m_synchronizing);
        QObject::disconnect(m_swapping);
    }

    FirstFrame(const FirstFrame&) = delete;
    FirstFrame& operator=(const FirstFrame&) = delete;

    double now() const { return m_state->now(); }

    void arm()
    {
        m_state->synchronized = false;
        m_state->shownMs = -1;
        m_state->armed = true;
    }

    double shownMs() const { return m_state->shownMs; }

private:
    struct State
    {
        double now() const { return clock.nsecsElapsed() / 1e6; }

        QElapsedTimer clock;
        std::atomic<bool> armed {false};
        std::atomic<bool> synchronized {false};
        std::atomic<double> shownMs {-1};
    };

    std::shared_ptr<State> m_state;
    QMetaObject::Connection m_synchronizing;
    QMetaObject::Connection m_swapping;
};

void sendMouse(QQuickWindow* window, QEvent::Type type, const QPointF& point)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, point, point, window->mapToGlobal(point), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

void settle(int ms)
{
    bench::waitUntil([] { return false; }, ms);
}

// Clicks rows of the worklog list, one more than `rounds`; prints "opened" and the
// milliseconds from each counted click to its first frame, or returns 1.
int clickRows(QQuickWindow* window, int rounds, const std::function<bool()>& ready)
{
    QQuickItem* list = nullptr;
    if (!bench::waitUntil([&] { return ready() && (list = findList(window->contentItem())); }, 120000)) {
        std::fprintf(stderr, "the worklog list did not show rows\n");
        return 1;
    }
    settle(1000);
    FirstFrame frame(window);
    QByteArray line("opened");
    for (int round = 0; round <= rounds; ++round) {
        const int index = 1 + round % 2;
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        if (!row)
            return 1;
        const QPointF point = row->mapToScene(QPointF(row->width() * 0.25, row->height() / 2));
        sendMouse(window, QEvent::MouseMove, point);
        settle(300);
        const double clickedMs = frame.now();
        sendMouse(window, QEvent::MouseButtonPress, point);
        sendMouse(window, QEvent::MouseButtonRelease, point);
        frame.arm();
        if (!bench::waitUntil([&] { return frame.shownMs() >= 0; }, 10000)
            || list->property("currentIndex").toInt() != index) {
            std::fprintf(stderr, "the click on row %d opened nothing\n", index);
            return 1;
        }
        if (round > 0)
            line += ' ' + QByteArray::number(frame.shownMs() - clickedMs, 'f', 2);
        // The page's transition and what follows the opening end.
        settle(800);
    }
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
    return 0;
}

// The application as its entry point starts it, or the bare window.
int childMain(int argc, char* argv[])
{
    const bool isApplication = qstrcmp(argv[2], "app") == 0;
    const int rounds = QByteArray(argv[3]).toInt();
    if (isApplication)
        bench::prepareQtAsTheApplication();
    QApplication application(argc, argv);
    DaxumApplication daxum;
    QQmlApplicationEngine engine;
    if (isApplication) {
        bench::initializeAsTheApplication(daxum, engine);
        engine.load(QUrl(daxum.mainQmlFileName()));
    } else {
        engine.loadData(qtDocument);
    }
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    window->resize(windowWidth, windowHeight);
    QObject* dataModel = window->property("dataModel").value<QObject*>();
    if (isApplication) {
        // Without the first-use hint, which would stand in front of the list.
        QObject* settings = window->property("settings").value<QObject*>();
        QVariant written;
        QMetaObject::invokeMethod(settings, "setValue", Q_RETURN_ARG(QVariant, written),
                                  Q_ARG(QVariant, QStringLiteral("firstWorklogEdit")), Q_ARG(QVariant, true));
        if (!dataModel)
            return 1;
    }
    return clickRows(window, rounds, [&] {
        return !dataModel
            || (dataModel->property("initialDataLoaded").toBool() && !dataModel->property("loading").toBool()
                && !dataModel->property("reloadingWorklogs").toBool());
    });
}

// Milliseconds from each counted click to its first frame; empty on failure.
std::vector<double> runChild(const QString& kind, int rounds)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childSwitch), kind, QString::number(rounds)});
    const QList<QByteArray> fields = bench::firstLineOf(process, 300000);
    process.waitForFinished();
    std::vector<double> values;
    if (fields.value(0) == "opened") {
        for (qsizetype i = 1; i < fields.size(); ++i)
            values.push_back(fields.at(i).toDouble());
    }
    if (values.empty())
        std::fprintf(stderr, "the %s window opened no editor\n", qPrintable(kind));
    return values;
}

int benchMain(int argc, char* argv[])
{
    bench::WexaSession session(argc, argv);
    const int rounds = std::max(1, argc > 1 ? QByteArray(argv[1]).toInt() : 7);
    const std::vector<int> sizes = bench::cacheSizes(argc, argv, 2);
    if (!session.start())
        return 1;
    for (const int cached : sizes) {
        if (!bench::prepareCache(session.jira, session.harness, cached, cachedIssues).valid())
            return 1;
        const std::vector<double> qt = runChild(QStringLiteral("qt"), rounds);
        const std::vector<double> app = runChild(QStringLiteral("app"), rounds);
        if (qt.empty() || app.empty())
            return 1;
        const double value = bench::median(app), baseline = bench::median(qt);
        bench::printRow(QStringLiteral("open a worklog, click to first frame of the editor, %L1 cached (median of %2)")
                            .arg(cached).arg(rounds),
                        QStringLiteral("%1 ms").arg(value, 0, 'f', 1),
                        QStringLiteral("%1 ms (StackView push)").arg(baseline, 0, 'f', 1),
                        QStringLiteral("x%1").arg(value / baseline, 0, 'f', 2));
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && qstrcmp(argv[1], childSwitch) == 0)
        return childMain(argc, argv);
    return benchMain(argc, argv);
}
