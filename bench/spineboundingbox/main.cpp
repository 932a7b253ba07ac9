// The bounding box of a converted skeleton with 50 and 200 images, as its root
// recomputes it on every 16 ms tick while boundingBoxEnabled is true: time per
// computation by the SDK's native walk, against the same walk written in
// JavaScript in the document. Prints each measure, its ratio and its share of a tick.
#include "benchsupport.h"
#include "runtime/daxumapplication.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRectF>

#include <memory>

namespace {

constexpr int WarmUpRounds = 10;
constexpr int MeasuredRounds = 300;
constexpr double TickMs = 16;

// A skeleton of `count` slots in a grid, each showing one turned image.
QByteArray skeletonDocument(int count)
{
    return R"(import QtQuick
import Daxum 4.0
import Daxum.impl 4.0
SpineSkeleton {
    id: skeleton
    function nativeBox() { return SkeletonBounds.of(skeleton) }
    function scriptBox() {
        let x1 = 1000, y1 = 1000, x2 = -1000, y2 = -1000
        const visited = new Set()
        function walk(item) {
            let rect = null
            if (typeof item.meshRect === "function")
                rect = item.meshRect()
            else if (item.rot !== undefined && item.scale !== undefined && item.trans !== undefined)
                rect = Qt.rect(item.x, item.y, item.width, item.height)
            if (rect && Math.abs(rect.width) < 1e6 && Math.abs(rect.height) < 1e6) {
                const mapped = item.mapToItem(skeleton, rect.x, rect.y, rect.width, rect.height)
                x1 = Math.min(x1, mapped.x)
                y1 = Math.min(y1, mapped.y)
                x2 = Math.max(x2, mapped.x + mapped.width)
                y2 = Math.max(y2, mapped.y + mapped.height)
            }
            visited.add(item)
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                if (!visited.has(children[i]))
                    walk(children[i])
            }
        }
        walk(skeleton)
        return Qt.rect(x1, y1, x2 - x1, y2 - y1)
    }
    Repeater {
        model: )" + QByteArray::number(count) + R"(
        Slot {
            id: slot
            setupAttachment: attachment
            Attachment {
                id: attachment
                setupParent: slot
                SpineImage {
                    width: 32
                    height: 24
                    trans.x: (index % 20) * 30
                    trans.y: Math.floor(index / 20) * 30
                    rot.angle: index * 7
                }
            }
        }
    }
}
)";
}

// Milliseconds per call of the document's function `name`, and the box it gave.
double timePerBox(QQuickItem* skeleton, const char* name, QRectF* box)
{
    QVariant result;
    for (int i = 0; i < WarmUpRounds; ++i)
        QMetaObject::invokeMethod(skeleton, name, Q_RETURN_ARG(QVariant, result));
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < MeasuredRounds; ++i)
        QMetaObject::invokeMethod(skeleton, name, Q_RETURN_ARG(QVariant, result));
    *box = result.toRectF();
    return clock.nsecsElapsed() / 1e6 / MeasuredRounds;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::silenceDebugLines();
    QGuiApplication application(argc, argv);
    DaxumApplication daxum;
    QQmlEngine engine;
    daxum.initialize(&engine);

    for (int count : { 50, 200 }) {
        QQmlComponent component(&engine);
        component.setData(skeletonDocument(count), QUrl());
        std::unique_ptr<QQuickItem> skeleton(qobject_cast<QQuickItem*>(component.create()));
        if (!skeleton) {
            qWarning() << component.errors();
            return 1;
        }
        QRectF nativeBox;
        QRectF scriptBox;
        const double native = timePerBox(skeleton.get(), "nativeBox", &nativeBox);
        const double script = timePerBox(skeleton.get(), "scriptBox", &scriptBox);
        bench::printRatioRow(QStringLiteral("skeleton bounding box, %1 images, ms per tick").arg(count), native, script,
            4, 0, QStringLiteral("%1% of a tick%2").arg(100 * native / TickMs, 0, 'f', 2)
                      .arg(nativeBox == scriptBox ? QString() : QStringLiteral(" (boxes differ)")));
    }
    return 0;
}
