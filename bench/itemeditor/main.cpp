// The item editor against plain Qt Quick, in the same run: opening the editor on an
// entity with 50 number properties until loaded(), against creating a Repeater of 50
// Sliders; and one slider move that the editor's bindings carry to 200 entities,
// against writing the value to 200 items directly. Opening is measured in CPU time of
// the GUI thread, waiting asleep, so the editor's 50 ms deferral (idle) is not counted; the slider
// move in wall time. Prints the medians of 5 rounds and their ratios (aims: 3x at most
// for opening, 2x for the move).
#include "benchsupport.h"
#include "runtime/daxumapplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QTimer>

#include <ctime>
#include <vector>

namespace {

constexpr int kProperties = 50;
constexpr int kEntities = 200;

QByteArray document()
{
    QByteArray declarations;
    QByteArray metaData;
    for (int i = 0; i < kProperties; ++i) {
        declarations += QByteArray("property real p") + QByteArray::number(i) + ": 1\n";
        metaData += QByteArray(i ? ", " : "") + "\"p" + QByteArray::number(i) + "\": { \"max\": 2000 }";
    }
    return R"(
import QtQuick
import QtQuick.Controls
import Daxum

Item {
    id: root
    width: 400
    height: 600
    property QtObject settings: QtObject { property var style: gameStyle }
    property Utils utils: Utils {}
    property var editor: null
    property var entities: []
    property var plain: null
    property int loadedCount: 0

    GameStyle { id: gameStyle }

    Component {
        id: editorComponent
        ItemEditor {
            height: 600
            onLoaded: root.loadedCount++
        }
    }

    Component {
        id: entityComponent
        Item {
            property var editor
            )" + declarations + R"(
            EditableComponent {
                targetEditor: parent.editor
                editableType: "bench"
                properties: ({ )" + metaData + R"( })
            }
        }
    }

    Component {
        id: slidersComponent
        Column {
            Repeater {
                model: 50
                Slider { width: 150; to: 2000 }
            }
        }
    }

    function openEditor(entityCount) {
        editor = editorComponent.createObject(root, { visible: false })
        for (let i = 0; i < entityCount; ++i)
            entities.push(entityComponent.createObject(root, { editor: editor }))
        editor.visible = true
    }

    function closeEditor() {
        for (const entity of entities)
            entity.destroy()
        entities = []
        editor.destroy()
        editor = null
    }

    function createSliders() {
        plain = slidersComponent.createObject(root)
    }

    function destroySliders() {
        plain.destroy()
    }

    function sliderOf(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.propName === name && child.slider)
                return child.slider
            const found = sliderOf(child, name)
            if (found)
                return found
        }
        return null
    }

    function moveSlider(value) {
        sliderOf(editor, "p0").value = value
    }

    function writeDirectly(value) {
        for (const entity of entities)
            entity.p1 = value
    }

    function firstEntityValue(name) {
        return entities[entities.length - 1][name]
    }
}
)";
}

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void call(QObject* root, const char* name, const QVariant& argument = {})
{
    if (argument.isValid())
        QMetaObject::invokeMethod(root, name, Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(root, name);
}

// Sleeps in the event loop until loaded() raised the count above `before`: a polling
// wait would add its own CPU time over the editor's idle deferral.
bool waitForLoaded(QObject* root, int before)
{
    const auto loaded = [&] { return root->property("loadedCount").toInt() > before; };
    if (loaded())
        return true;
    QEventLoop loop;
    QObject::connect(root, SIGNAL(loadedCountChanged()), &loop, SLOT(quit()));
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return loaded();
}

// Opens the editor on `entityCount` entities; the CPU milliseconds until loaded(), or -1.
double openEditor(QObject* root, int entityCount)
{
    const int before = root->property("loadedCount").toInt();
    const double start = threadCpuMs();
    call(root, "openEditor", entityCount);
    if (!waitForLoaded(root, before))
        return -1;
    return threadCpuMs() - start;
}

double lastValue(QObject* root, const char* name)
{
    QVariant result;
    QMetaObject::invokeMethod(root, "firstEntityValue", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, name));
    return result.toDouble();
}

// Wall milliseconds until the last entity holds `value` in `name` after `action`.
double timedWrite(QObject* root, const char* action, const char* name, double value)
{
    QElapsedTimer clock;
    clock.start();
    call(root, action, value);
    // The editor writes once control is back in the event loop: spin it without pausing.
    for (int turn = 0; lastValue(root, name) != value; ++turn) {
        if (turn == 1000)
            return -1;
        QCoreApplication::processEvents();
    }
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::silenceDebugLines();
    QApplication application(argc, argv);
    DaxumApplication daxum;
    QQmlApplicationEngine engine;
    daxum.initialize(&engine);
    engine.loadData(document());
    QObject* root = engine.rootObjects().value(0);
    if (!root)
        return 1;

    const int rounds = 5;
    std::vector<double> opened, sliders, moved, written;
    // The first round warms the caches.
    for (int round = 0; round <= rounds; ++round) {
        const double openMs = openEditor(root, 1);
        call(root, "closeEditor");
        bench::settle();
        const double start = threadCpuMs();
        call(root, "createSliders");
        const double slidersMs = threadCpuMs() - start;
        call(root, "destroySliders");
        bench::settle();

        if (openEditor(root, kEntities) < 0)
            return 1;
        bench::settle();
        const double moveMs = timedWrite(root, "moveSlider", "p0", 100 + round);
        const double writeMs = timedWrite(root, "writeDirectly", "p1", 100 + round);
        call(root, "closeEditor");
        bench::settle();
        if (openMs < 0 || moveMs < 0 || writeMs < 0)
            return 1;
        if (round == 0)
            continue;
        opened.push_back(openMs);
        sliders.push_back(slidersMs);
        moved.push_back(moveMs);
        written.push_back(writeMs);
    }
    bench::printRatioRow(QStringLiteral("item editor opened on %1 number properties until loaded(), CPU ms").arg(kProperties),
               bench::median(opened), bench::median(sliders), 2, 3);
    bench::printRatioRow(QStringLiteral("one item editor slider move bound to %1 entities, ms").arg(kEntities),
               bench::median(moved), bench::median(written), 2, 2);
    return 0;
}
