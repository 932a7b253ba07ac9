// Create/remove cycles of a complex entity (several sprites, timers) through the
// entity manager, pooled and plain, against Qt.createComponent + createObject and
// destroy() of the same document, in the same run; and removeAllEntities() of 1,000
// entities against destroying them directly. Deferred deletions are part of every
// cycle. Prints each measure (median of 5 rounds) and its ratio to the baseline.
#include "benchsupport.h"
#include "runtime/daxumapplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

namespace {

// Written to a temporary file, so both createComponent and the entity manager load the same
// document from the same URL. The rectangles, image, text and two timers give each instance
// several objects to build.
const char* const kEntity = R"(
import QtQuick
import Daxum

EntityBase {
    entityType: "complex"
    poolingEnabled: true
    width: 40
    height: 40

    Rectangle { anchors.fill: parent; color: "#468bb7"; radius: 4 }
    Rectangle { x: 4; y: 4; width: 12; height: 12; color: "white"; rotation: 45 }
    Rectangle { x: 24; y: 4; width: 12; height: 12; color: "white"; rotation: 45 }
    Image { anchors.fill: parent; fillMode: Image.PreserveAspectFit }
    Text { anchors.centerIn: parent; text: "E" }
    Timer { interval: 1000; running: visible; repeat: true }
    Timer { interval: 250; repeat: true }
}
)";

// plainObjects keeps the baseline's objects so destroyPlain can reach them. The manager's entities
// go under container, the same parent the plain objects use.
const char* const kDocument = R"(
import QtQuick
import Daxum

Item {
    id: root
    property url entityUrl
    property var plainObjects: []

    Item { id: container }

    EntityManager {
        id: entityManager
        entityContainer: container
    }

    function createPlain(count) {
        const component = Qt.createComponent(entityUrl)
        for (let i = 0; i < count; i++)
            plainObjects.push(component.createObject(container, { x: i }))
    }

    function destroyPlain() {
        for (const object of plainObjects)
            object.destroy()
        plainObjects = []
    }

    function createThroughManager(count) {
        for (let i = 0; i < count; i++)
            entityManager.createEntityFromUrlWithProperties(entityUrl, { x: i })
    }

    function removeAll() {
        entityManager.removeAllEntities()
    }

    function setPooling(enabled) {
        entityManager.poolingEnabled = enabled
    }
}
)";

// Milliseconds of one call of each named function, deferred deletions included.
double timed(QObject* root, const std::vector<std::pair<const char*, QVariant>>& calls)
{
    QElapsedTimer clock;
    clock.start();
    for (const auto& call : calls) {
        // An invalid QVariant marks a call with no argument. Counts travel as QVariant because the
        // QML functions take untyped parameters.
        if (call.second.isValid())
            QMetaObject::invokeMethod(root, call.first, Q_ARG(QVariant, call.second));
        else
            QMetaObject::invokeMethod(root, call.first);
    }
    // Deferred deletions from destroy() and removeAll are run here, inside the measured span,
    // rather than on a later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double result = clock.nsecsElapsed() / 1e6;
    // Called after the clock is read, so whatever it processes is charged neither to this call nor
    // to the next.
    bench::settle();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    // Always offscreen, overriding any platform the caller set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::silenceDebugLines();
    QApplication application(argc, argv);
    QTemporaryDir folder;
    QFile entityFile(folder.filePath(QStringLiteral("ComplexEntity.qml")));
    // Exits with 1 if the temporary folder is not valid or the entity file cannot be opened for
    // writing.
    if (!folder.isValid() || !entityFile.open(QIODevice::WriteOnly))
        return 1;
    entityFile.write(kEntity);
    entityFile.close();

    DaxumApplication daxum;
    QQmlApplicationEngine engine;
    daxum.initialize(&engine);
    // Initial properties apply to the next load, so entityUrl is already set when the document's
    // functions first run.
    engine.setInitialProperties({ { QStringLiteral("entityUrl"), QUrl::fromLocalFile(entityFile.fileName()) } });
    engine.loadData(kDocument);
    QObject* root = engine.rootObjects().value(0);
    if (!root)
        return 1;

    const int rounds = 5;
    // Each count gets its own warm-up round, so 1,000 is not timed on caches warmed only by 100.
    for (int count : { 100, 1000 }) {
        const QVariant n(count);
        std::vector<double> plain, created, reused;
        // The first round of each warms the caches and fills the pool.
        for (int round = 0; round <= rounds; ++round) {
            const double plainMs = timed(root, { { "createPlain", n }, { "destroyPlain", {} } });
            // With pooling off, each entity is created and removed anew.
            QMetaObject::invokeMethod(root, "setPooling", Q_ARG(QVariant, false));
            const double createdMs = timed(root, { { "createThroughManager", n }, { "removeAll", {} } });
            QMetaObject::invokeMethod(root, "setPooling", Q_ARG(QVariant, true));
            // An untimed pooled pass; the timed pass right after it measures reuse of what this
            // one left in the pool.
            timed(root, { { "createThroughManager", n }, { "removeAll", {} } });
            const double reusedMs = timed(root, { { "createThroughManager", n }, { "removeAll", {} } });
            // Each round ends with pooling off, the state the next round starts in.
            QMetaObject::invokeMethod(root, "setPooling", Q_ARG(QVariant, false));
            bench::settle();
            if (round == 0)
                continue;
            plain.push_back(plainMs);
            created.push_back(createdMs);
            reused.push_back(reusedMs);
        }
        const double plainMs = bench::median(plain);
        const double createdMs = bench::median(created);
        const double reusedMs = bench::median(reused);
        // Compares the unpooled manager with the Qt baseline. The next row compares pooled reuse
        // with the unpooled manager instead.
        bench::printRatioRow(QStringLiteral("%1 complex entities created and removed, ms").arg(count), createdMs,
                             plainMs, 1);
        bench::printRatioRow(QStringLiteral("%1 complex entities reused from the pool and pooled, ms").arg(count),
                             reusedMs, createdMs, 1, 0, QStringLiteral("baseline: created and removed"));
    }

    // Removing 1,000 entities through the manager, compared with destroy() on 1,000 plain objects.
    // Creating them is not timed.
    std::vector<double> removeAll, destroyDirectly;
    for (int round = 0; round <= rounds; ++round) {
        // Pooling is still off from the end of the last round above.
        QMetaObject::invokeMethod(root, "createThroughManager", Q_ARG(QVariant, 1000));
        bench::settle();
        const double managerMs = timed(root, { { "removeAll", {} } });
        QMetaObject::invokeMethod(root, "createPlain", Q_ARG(QVariant, 1000));
        bench::settle();
        const double directMs = timed(root, { { "destroyPlain", {} } });
        // As before, round 0 only warms up and is not recorded.
        if (round == 0)
            continue;
        removeAll.push_back(managerMs);
        destroyDirectly.push_back(directMs);
    }
    const double managerMs = bench::median(removeAll);
    const double directMs = bench::median(destroyDirectly);
    // The manager's median against direct destruction, each over the 5 counted rounds.
    bench::printRatioRow(QStringLiteral("removeAllEntities() of 1000 entities, ms"), managerMs, directMs, 1);
    return 0;
}
