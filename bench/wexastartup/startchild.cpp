/*
 * Holds the two benchmark window documents, a plain 100-row list and the same list fed by a
 * DataModel, and run(), which times how long one of them takes to show rows. run() hooks the
 * engine's objectCreated before calling load, then watches the created window. If the window
 * exposes a data model with a worklog list, a 2 ms poll records when that list first has rows.
 * Every swapped frame searches the item tree for a shown list, and the frame after the first hit
 * prints the report and exits the event loop.
 */
#include "startchild.h"

#include "benchsupport.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace startchild {

namespace {

// Appended to both documents, so the two differ only in the model and the objects around the list;
// each row's width follows the list view.
const char* const listDelegate = R"(
        delegate: Column {
            required property int index
            required property string title
            required property string description
            width: ListView.view.width
            padding: 8
            Text { text: title; font.pixelSize: 16 }
            Text { text: description; font.pixelSize: 13; color: "#555" }
        }
)";

} // namespace

// The raw part stops inside the ListView; the delegate and the closing braces of ListView and
// Window are appended after it.
const QByteArray qtDocument = QByteArray(R"(
import QtQuick

Window {
    width: 480
    height: 854
    visible: true

    ListView {
        objectName: "worklogList"
        anchors.fill: parent
        model: ListModel {
            Component.onCompleted: {
                for (let i = 0; i < 100; ++i)
                    append({ title: "Issue number " + i, description: "<b>WORK-" + i + "</b> at 09:00" })
            }
        }
)") + listDelegate + "    }\n}\n";


// The window's dataModel property is what run() reads to find the worklog list. Without it
// "filled" stays -1 and the list is found by its object name only.
const QByteArray dataDocument = QByteArray(R"(
import QtQuick
import "logic"

Window {
    width: 480
    height: 854
    visible: true

    readonly property DataModel dataModel: wexaModel

    Logic {
        id: startLogic
        appSettings: null
        model: wexaModel
    }

    DataModel {
        id: wexaModel
        dispatcher: startLogic
    }

    ListView {
        objectName: "worklogList"
        anchors.fill: parent
        model: wexaModel.worklogs
)") + listDelegate + "    }\n}\n";

double monotonicMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // For example, 2 s and 500000 ns give 2000.5 ms.
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

namespace {

// The visible list view of the worklogs that shows rows: in the bench documents the
// one named "worklogList", in the application any list whose model is the data
// model's worklog list or a proxy of it.
QQuickItem* shownWorklogList(QQuickItem* item, QObject* worklogs)
{
    // A hidden item prunes its whole subtree, so no list below it is ever returned.
    if (!item->isVisible())
        return nullptr;
    QObject* model = item->property("model").value<QObject*>();
    // A proxy is recognised only one level deep, through its sourceModel property. A matching
    // object name is enough even when no worklog list is known.
    const bool showsWorklogs = item->objectName() == QLatin1String("worklogList")
        || (worklogs && model && (model == worklogs || model->property("sourceModel").value<QObject*>() == worklogs));
    // A matching view with no rows yet is not returned, but its children are still searched.
    if (showsWorklogs && item->inherits("QQuickItemView") && item->property("count").toInt() > 0)
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = shownWorklogList(child, worklogs))
            return found;
    }
    return nullptr;
}

} // namespace

int run(QQmlApplicationEngine& engine, double launchMs, const std::function<void()>& load)
{
    // Printed as -1.0 when there is no worklog list or it never got rows before the list showed.
    double filledMs = -1;
    bool listShown = false;
    // Kept outside the handler so that it can be cut after the event loop ends.
    QMetaObject::Connection frames;
    // Both this timer and the locals are captured by reference, so the handlers are valid only
    // while run() is on the stack.
    QTimer poll;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [&](QObject* object, const QUrl&) {
        auto* window = qobject_cast<QQuickWindow*>(object);
        // A root that is not a window, or no root at all, ends the loop with exit code 1.
        if (!window) {
            QCoreApplication::exit(1);
            return;
        }
        QObject* dataModel = window->property("dataModel").value<QObject*>();
        QObject* worklogs = dataModel ? dataModel->property("worklogs").value<QObject*>() : nullptr;
        if (worklogs) {
            // The poll stops at the first observation of rows, so filledMs is precise only to the
            // 2 ms interval plus event-loop delay.
            QObject::connect(&poll, &QTimer::timeout, &engine, [&, worklogs] {
                if (worklogs->property("count").toInt() > 0) {
                    filledMs = monotonicMs() - launchMs;
                    poll.stop();
                }
            });
            poll.start(2);
        }
        // Checked after each frame: the frame after the one in which the rows first
        // appear is the one that surely shows them.
        frames = QObject::connect(window, &QQuickWindow::frameSwapped, &engine, [&, window, worklogs] {
            if (listShown) {
                std::printf("shown %.1f filled %.1f %ld\n", monotonicMs() - launchMs, filledMs, bench::peakResidentKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
                return;
            }
            listShown = shownWorklogList(window->contentItem(), worklogs) != nullptr;
            // Asks for another frame, so frameSwapped keeps coming even when nothing in the scene
            // changes.
            window->update();
        });
    });
    // Called only after the connection exists, so the objectCreated signal of a synchronous load
    // is not missed.
    load();
    const int result = QCoreApplication::exec();
    // Frames of a window the engine's teardown takes down are not looked at: neither
    // new ones nor those already posted.
    QObject::disconnect(frames);
    QCoreApplication::removePostedEvents(&engine, QEvent::MetaCall);
    return result;
}

} // namespace startchild
