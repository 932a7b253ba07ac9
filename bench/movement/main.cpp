// 10, 100 and 1,000 items moved along x, once by MovementAnimations of the game
// loop and once by plain NumberAnimations; then 500 items walking a square without
// end, once with PathMovement and once with Qt's PathAnimation: time per frame
// while a manual animation driver advances all by 16 ms per frame, so that waiting
// for the next frame does not count. Prints each measure and its ratio to the
// plain animations (PathMovements aim at 1.5x at most).
#include "benchsupport.h"
#include "runtime/daxumapplication.h"
#include "engine/mipsoscheduler.h"
#include "engine/movementanimation.h"
#include "engine/zmstepdriver.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace {

constexpr int Frames = 600;

// Advances every animation of the application by exactly one frame per call.
class ManualDriver : public QAnimationDriver
{
public:
    void step()
    {
        m_elapsed += 16;
        advance();
    }

    qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
};

QByteArray document(int count, bool movement)
{
    const QByteArray mover = movement
        ? "MovementAnimation { target: parent; property: \"x\"; velocity: 100; running: true }"
        : "NumberAnimation on x { from: 0; to: 1000000; duration: 10000000; running: true }";
    return "import QtQuick\nimport BenchMovement\nItem {\nRepeater {\nmodel: " + QByteArray::number(count)
        + "\nItem { " + mover + " }\n}\n}";
}

// Milliseconds per frame over 600 frames after 10 to warm up; the first item's
// x shows that the items moved.
double timePerFrame(ManualDriver& driver, int count, bool movement, qreal* moved)
{
    QQmlEngine engine;
    MipsoScheduler scheduler(nullptr);
    auto* stepDriver = new ZMStepDriver(&scheduler);
    engine.rootContext()->setContextProperty(QStringLiteral("mipsoScheduler"), &scheduler);
    QQmlComponent component(&engine);
    component.setData(document(count, movement), QUrl());
    std::unique_ptr<QObject> root(component.create());
    stepDriver->start();
    // Animations join the timer over the next turns of the event loop.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    for (int i = 0; i < 10; ++i)
        driver.step();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Frames; ++i)
        driver.step();
    const double result = clock.nsecsElapsed() / 1e6 / Frames;
    *moved = qobject_cast<QQuickItem*>(root.get())->childItems().constFirst()->x();
    return result;
}

constexpr int Walkers = 500;

QByteArray pathDocument(bool pathMovement)
{
    const QByteArray walker = pathMovement
        ? "PathMovement { loops: Animation.Infinite; velocity: 200\n"
          "  waypoints: [Qt.point(0, 0), Qt.point(100, 0), Qt.point(100, 100), Qt.point(0, 100)] }"
        : "PathAnimation { target: walker; running: true; loops: Animation.Infinite; duration: 2000\n"
          "  orientation: PathAnimation.RightFirst\n"
          "  path: Path { PathLine { x: 100; y: 0 } PathLine { x: 100; y: 100 } PathLine { x: 0; y: 100 }\n"
          "    PathLine { x: 0; y: 0 } } }";
    return "import QtQuick\nimport Daxum 4.0\nItem {\nRepeater {\nmodel: " + QByteArray::number(Walkers)
        + "\nItem { id: walker; width: 4; height: 4\n" + walker + " }\n}\n}";
}

// Milliseconds per frame over 600 frames after 10 to warm up, of walkers made in an
// engine prepared by the SDK; the first walker's distance from the start shows that
// they moved.
double walkTimePerFrame(ManualDriver& driver, QQmlEngine& engine, bool pathMovement, qreal* moved)
{
    QQmlComponent component(&engine);
    component.setData(pathDocument(pathMovement), QUrl());
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        qWarning() << component.errors();
        return 0;
    }
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    for (int i = 0; i < 10; ++i)
        driver.step();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Frames; ++i) {
        driver.step();
        // Animations started by a finished segment join over the event loop.
        QCoreApplication::processEvents();
    }
    const double result = clock.nsecsElapsed() / 1e6 / Frames;
    const QQuickItem* first = qobject_cast<QQuickItem*>(root.get())->childItems().constFirst();
    *moved = first->x() + first->y();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    qmlRegisterType<MovementAnimation>("BenchMovement", 1, 0, "MovementAnimation");
    ManualDriver driver;
    driver.install();

    for (int count : { 10, 100, 1000 }) {
        qreal movedByGameLoop = 0;
        qreal movedPlainly = 0;
        const double movement = timePerFrame(driver, count, true, &movedByGameLoop);
        const double plain = timePerFrame(driver, count, false, &movedPlainly);
        bench::printRatioRow(QStringLiteral("%1 MovementAnimations on x, ms per frame").arg(count), movement, plain, 4, 0,
            QStringLiteral("moved %1 / %2 px").arg(movedByGameLoop, 0, 'f', 0).arg(movedPlainly, 0, 'f', 0));
    }

    bench::silenceDebugLines();
    DaxumApplication daxum;
    QQmlEngine engine;
    daxum.initialize(&engine);
    qreal walkedByPathMovement = 0;
    qreal walkedByPathAnimation = 0;
    const double pathMovement = walkTimePerFrame(driver, engine, true, &walkedByPathMovement);
    const double pathAnimation = walkTimePerFrame(driver, engine, false, &walkedByPathAnimation);
    bench::printRatioRow(QStringLiteral("%1 PathMovements on a square vs PathAnimation, ms per frame").arg(Walkers),
        pathMovement, pathAnimation, 4, 1.5, QStringLiteral("first walker at x + y = %1 / %2")
            .arg(walkedByPathMovement, 0, 'f', 0).arg(walkedByPathAnimation, 0, 'f', 0));
    return 0;
}
