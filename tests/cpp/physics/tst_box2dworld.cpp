/*
 * Tests a Box2DWorld's units, its default-world and scheduling rules, and how contact signals
 * travel from the library to fixtures, the world and QML handlers. Most tests load StackedBoxes
 * and step it while spying on beginContact, endContact and contactChanged; the world installs a
 * library contact listener only while a receiver of the begin, end or solve signals exists.
 * Further tests delete bodies and fixtures from handlers during a step, drive the world through a
 * ZMStepDriver at several tick rates, and set out-of-range values that must be refused without
 * harming the next steps.
 */
#include "physicsscene.h"

#include "engine/physics/box2dcontact.h"
#include "engine/physics/box2dprofile.h"
#include "engine/zmstepdriver.h"

#include <QSignalSpy>

namespace {

// Two dynamic boxes resting on each other on a static ground, in one world.
const QByteArray StackedBoxes = R"(
World {
    objectName: "world"
    property alias upperBox: upperBox
    property alias lowerBox: lowerBox
    Item {
        id: groundItem; y: 200; width: 300; height: 20
        Body { objectName: "ground"; target: groundItem; Box { objectName: "groundBox"; width: 300; height: 20 } }
    }
    Item {
        id: lowerItem; x: 100; y: 160; width: 40; height: 40
        Body { objectName: "lowerBody"; target: lowerItem; bodyType: Body.Dynamic
            Box { id: lowerBox; objectName: "lowerBox"; width: 40; height: 40; density: 1 } }
    }
    Item {
        id: upperItem; x: 100; y: 120; width: 40; height: 40
        Body { objectName: "upperBody"; target: upperItem; bodyType: Body.Dynamic
            Box { id: upperBox; objectName: "upperBox"; width: 40; height: 40; density: 1 } }
    }
}
)";

// Returns the normal of the first recorded begin whose other fixture is other; (99, 99), which no
// unit normal equals, means none was found.
QPointF beginNormal(const QSignalSpy& spy, QObject* other)
{
    for (const QList<QVariant>& arguments : spy) {
        if (arguments.at(0).value<QObject*>() == other)
            return arguments.at(1).toPointF();
    }
    return QPointF(99, 99);
}

} // namespace

class TestBox2DWorld : public QObject
{
    Q_OBJECT

private slots:
    void conversionsFollowPixelsPerMeter();
    void pixelsPerMeterRefusesZeroAndNaN_data();
    void pixelsPerMeterRefusesZeroAndNaN();
    void firstWorldIsDefaultUntilDestroyed();
    void withoutSchedulerStepsOnlyByHand();
    void runningRegistersThenPauses();
    void stackedBoxesReportNormalsAndChanges();
    void contactEventsOffKeepContactChanged();
    void qmlHandlersReceiveContactChangedAndSolves();
    void qmlHandlersOnOneFixtureReceiveBeginAndEnd_data();
    void qmlHandlersOnOneFixtureReceiveBeginAndEnd();
    void contactListenerOnlyWhileSomethingHears_data();
    void contactListenerOnlyWhileSomethingHears();
    void contactListenerGoesWithTheLastReceiver();
    void lateHandlerHearsTheEndOfATouchingPair_data();
    void lateHandlerHearsTheEndOfATouchingPair();
    void bodyAtFindsLastCreated();
    void changesFromPreSolveAreRefused();
    void destroyedBodyGetsNoPendingSignals();
    void handlerDeletingFixtureAtOnce();
    void handlerDeletingBodyWhileBodiesAreWritten();
    void profileTimingsAfterStep();
    void fallIsTheSameAtAnyTickRate_data();
    void fallIsTheSameAtAnyTickRate();
    void hugeValuesAreRefused_data();
    void hugeValuesAreRefused();
};

void TestBox2DWorld::conversionsFollowPixelsPerMeter()
{
    PhysicsScene scene("World {}");
    Box2DWorld* world = scene.world();
    // Pixels divide by the default 32 px per meter and y changes sign, so (64, 32) px is (2, -1)
    // m.
    const b2Vec2 meters = world->toMeters(QPointF(64, 32));
    QCOMPARE(meters.x, 2.0f);
    QCOMPARE(meters.y, -1.0f);
    QCOMPARE(world->toPixels(b2Vec2(2, -1)), QPointF(64, 32));
    // Angles change sign too: 180 screen degrees is -pi radians.
    QCOMPARE(Box2DWorld::toRadians(180), -3.1415927f);
    QCOMPARE(Box2DWorld::toDegrees(-3.1415927f), 180.0f);
    QCOMPARE(world->gravity(), QPointF(0, 10));
    // The default gravity (0, 10) points down the screen, which the library holds as -10.
    QCOMPARE(world->world().GetGravity().y, -10.0f);
}

void TestBox2DWorld::pixelsPerMeterRefusesZeroAndNaN_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("zero") << 0.0f;
    QTest::newRow("negative") << -5.0f;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN();
}

void TestBox2DWorld::pixelsPerMeterRefusesZeroAndNaN()
{
    QFETCH(float, value);
    PhysicsScene scene("World {}");
    QSignalSpy changed(scene.world(), &Box2DWorld::pixelsPerMeterChanged);
    QTest::ignoreMessage(QtWarningMsg, "World: pixelsPerMeter must be > 0.0f");
    scene.world()->setPixelsPerMeter(value);
    // Each row is refused with the same warning, keeps the default 32 and emits no change.
    QCOMPARE(scene.world()->pixelsPerMeter(), 32.0f);
    QCOMPARE(changed.count(), 0);
}

void TestBox2DWorld::firstWorldIsDefaultUntilDestroyed()
{
    Box2DWorld* empty = Box2DWorld::emptyWorld();
    QCOMPARE(Box2DWorld::defaultWorld(), empty);
    {
        PhysicsScene first("World {}");
        PhysicsScene second("World {}");
        QCOMPARE(Box2DWorld::defaultWorld(), first.world());
        QVERIFY(Box2DWorld::defaultWorld() != second.world());
        // Destroying the first world doesn't pass the default to the second; it falls back to the
        // empty world.
        first.root.reset();
        QCOMPARE(Box2DWorld::defaultWorld(), empty);
    }
    QCOMPARE(Box2DWorld::defaultWorld(), empty);
}

void TestBox2DWorld::withoutSchedulerStepsOnlyByHand()
{
    QTest::ignoreMessage(QtWarningMsg, "Box2DWorld: WARNING: Mipso Scheduler was not found in Context Property!");
    // With false the world finds no scheduler in its context and warns that it is missing.
    PhysicsScene scene(R"(
World {
    Item { objectName: "ball"; Body { bodyType: Body.Dynamic; Circle { radius: 8; density: 1 } } }
})", false);
    auto* ball = scene.find<QQuickItem>("ball");
    // The scheduler runs, but this world is not registered with it, so the ball stays at 0.
    scene.scheduler.scheduleUpdates(0.1);
    QCOMPARE(ball->y(), 0.0);
    scene.world()->step(0.1f);
    // One step of 0.1 s under 10 m/s²: 1 m/s, moved 0.1 m = 3.2 px.
    QVERIFY2(qAbs(ball->y() - 3.2) < 0.01, qPrintable(QString::number(ball->y())));
}

void TestBox2DWorld::runningRegistersThenPauses()
{
    PhysicsScene scene(R"(
World {
    running: false
    Item { objectName: "ball"; Body { bodyType: Body.Dynamic; Circle { radius: 8; density: 1 } } }
})");
    Box2DWorld* world = scene.world();
    auto* ball = scene.find<QQuickItem>("ball");
    // A world that starts with running false is not registered with the scheduler.
    QVERIFY(!scene.scheduler.isScheduled(world));
    world->setRunning(true);
    QVERIFY(scene.scheduler.isScheduled(world));
    // Once registered, 0.05 s of scheduler updates step the world and move the ball.
    scene.scheduler.scheduleUpdates(0.05);
    const qreal moved = ball->y();
    QVERIFY(moved > 0);
    world->setRunning(false);
    // Pausing keeps the registration, but the following updates leave the ball where it was.
    QVERIFY(scene.scheduler.isScheduled(world));
    scene.scheduler.scheduleUpdates(0.05);
    QCOMPARE(ball->y(), moved);
}

void TestBox2DWorld::stackedBoxesReportNormalsAndChanges()
{
    PhysicsScene scene(StackedBoxes);
    auto* upper = scene.find<Box2DFixture>("upperBox");
    auto* lower = scene.find<Box2DFixture>("lowerBox");
    QSignalSpy upperBegin(upper, &Box2DFixture::beginContact);
    QSignalSpy lowerBegin(lower, &Box2DFixture::beginContact);
    QSignalSpy upperChanged(upper, &Box2DFixture::contactChanged);
    QSignalSpy upperEnd(upper, &Box2DFixture::endContact);
    QSignalSpy lowerEnd(lower, &Box2DFixture::endContact);

    scene.step(1);
    // From the upper box the normal points down the screen toward the lower one; from the lower
    // box it points up toward the upper one.
    QCOMPARE(beginNormal(upperBegin, lower), QPointF(0, 1));
    QCOMPARE(beginNormal(lowerBegin, upper), QPointF(0, -1));
    const int changedAfterFirst = upperChanged.count();
    scene.step(3);
    // contactChanged fires once per step while the pair touches: three more after three steps.
    QCOMPARE(upperChanged.count(), changedAfterFirst + 3);
    QCOMPARE(upperEnd.count(), 0);

    // Lift the upper box away: both ends arrive with the next step.
    auto* upperItem = scene.find<Box2DBody>("upperBody")->target();
    // At y 0 the upper box spans 0 to 40, 120 px above the lower box's top at 160.
    upperItem->setY(0);
    scene.step(1);
    QCOMPARE(upperEnd.count(), 1);
    QCOMPARE(upperEnd.at(0).at(0).value<QObject*>(), lower);
    QVERIFY(lowerEnd.count() == 1);
}

void TestBox2DWorld::contactEventsOffKeepContactChanged()
{
    PhysicsScene scene(StackedBoxes);
    scene.world()->setEnableContactEvents(false);
    // With contact events off there is no listener: begins stop, yet contactChanged still comes
    // each step.
    QVERIFY(!scene.world()->hasContactListener());
    auto* upper = scene.find<Box2DFixture>("upperBox");
    QSignalSpy begin(upper, &Box2DFixture::beginContact);
    QSignalSpy changed(upper, &Box2DFixture::contactChanged);
    scene.step(2);
    QCOMPARE(begin.count(), 0);
    QVERIFY(changed.count() >= 2);
}

// The world asks fixtures and itself whether anything listens before it hands
// out these signals; QML handlers count as listeners, also when added later.
void TestBox2DWorld::qmlHandlersReceiveContactChangedAndSolves()
{
    PhysicsScene scene(StackedBoxes);
    QQmlComponent component(&scene.engine);
    component.setData("import QtQml\nQtObject {\n"
                      "property int changes; property int solves\n"
                      "property Connections box: Connections { target: world.upperBox; function onContactChanged() { ++changes } }\n"
                      "property Connections solver: Connections { target: world; function onPostSolve() { ++solves } }\n}",
                      QUrl());
    // The handlers connect only after two steps, so the world has to notice listeners added late.
    scene.step(2);
    QQmlContext context(&scene.engine);
    context.setContextProperty(QStringLiteral("world"), scene.world());
    std::unique_ptr<QObject> handlers(component.create(&context));
    QVERIFY2(handlers, qPrintable(component.errorString()));
    scene.step(3);
    // One contactChanged per step, three in three steps.
    QCOMPARE(handlers->property("changes").toInt(), 3);
    QVERIFY(handlers->property("solves").toInt() >= 3);
    // Destroying the handlers before another step checks that nothing still points at them.
    handlers.reset();
    scene.step(1);
}

// Contacts are recorded only for pairs with a listener of beginContact or
// endContact on either side; a QML handler on one side is such a listener.
void TestBox2DWorld::qmlHandlersOnOneFixtureReceiveBeginAndEnd_data()
{
    QTest::addColumn<QString>("listening");
    QTest::addColumn<QString>("other");
    QTest::newRow("upper") << "upperBox" << "lowerBox";
    QTest::newRow("lower") << "lowerBox" << "upperBox";
}

void TestBox2DWorld::qmlHandlersOnOneFixtureReceiveBeginAndEnd()
{
    QFETCH(QString, listening);
    QFETCH(QString, other);
    PhysicsScene scene(StackedBoxes);
    QQmlComponent component(&scene.engine);
    component.setData("import QtQml\nQtObject {\n"
                      "property var begun: []; property var ended: []\n"
                      "property Connections box: Connections { target: world." + listening.toUtf8() + "\n"
                      "function onBeginContact(other) { begun.push(other.objectName) }\n"
                      "function onEndContact(other) { ended.push(other.objectName) } }\n}",
                      QUrl());
    QQmlContext context(&scene.engine);
    context.setContextProperty(QStringLiteral("world"), scene.world());
    std::unique_ptr<QObject> handlers(component.create(&context));
    QVERIFY2(handlers, qPrintable(component.errorString()));
    scene.step(1);
    // Whichever box carries the handler, it hears its begin with the other box, whose own side has
    // no listener.
    QVERIFY(handlers->property("begun").toStringList().contains(other));
    scene.find<Box2DBody>("upperBody")->target()->setY(0);
    scene.step(1);
    // After the lift exactly one end arrives, and it names the other box.
    QCOMPARE(handlers->property("ended").toStringList(), QStringList { other });
}

// The library does work for every contact while a listener is installed, so the
// world installs one only while a handler needs it.
void TestBox2DWorld::contactListenerOnlyWhileSomethingHears_data()
{
    QTest::addColumn<QByteArray>("handler");
    QTest::addColumn<bool>("installs");
    QTest::newRow("beginContact") << QByteArray("target: world.upperBox; function onBeginContact() {}") << true;
    QTest::newRow("endContact") << QByteArray("target: world.lowerBox; function onEndContact() {}") << true;
    QTest::newRow("preSolve") << QByteArray("target: world; function onPreSolve() {}") << true;
    QTest::newRow("postSolve") << QByteArray("target: world; function onPostSolve() {}") << true;
    QTest::newRow("contactChanged") << QByteArray("target: world.upperBox; function onContactChanged() {}") << false;
}

void TestBox2DWorld::contactListenerOnlyWhileSomethingHears()
{
    QFETCH(QByteArray, handler);
    QFETCH(bool, installs);
    PhysicsScene scene(StackedBoxes);
    // With no handler yet, the first step runs without a listener.
    scene.step(1);
    QVERIFY(!scene.world()->hasContactListener());
    QQmlComponent component(&scene.engine);
    component.setData("import QtQml\nConnections { " + handler + " }", QUrl());
    QQmlContext context(&scene.engine);
    context.setContextProperty(QStringLiteral("world"), scene.world());
    std::unique_ptr<QObject> connections(component.create(&context));
    QVERIFY2(connections, qPrintable(component.errorString()));
    scene.step(1);
    // beginContact, endContact, preSolve and postSolve handlers install the listener; a
    // contactChanged handler alone doesn't, since that signal arrives without one.
    QCOMPARE(scene.world()->hasContactListener(), installs);
}

// Qt keeps answering that a signal once handled in QML is connected, so only a
// receiver in C++ shows that the listener goes with the last one.
void TestBox2DWorld::contactListenerGoesWithTheLastReceiver()
{
    PhysicsScene scene(StackedBoxes);
    auto* upper = scene.find<Box2DFixture>("upperBox");
    const QMetaObject::Connection begin = connect(upper, &Box2DFixture::beginContact, this, [] {});
    const QMetaObject::Connection solve = connect(scene.world(), &Box2DWorld::postSolve, this, [] {});
    scene.step(1);
    QVERIFY(scene.world()->hasContactListener());
    disconnect(begin);
    scene.step(1);
    // The postSolve receiver still needs the listener after the begin receiver has gone.
    QVERIFY(scene.world()->hasContactListener());
    disconnect(solve);
    scene.step(1);
    QVERIFY(!scene.world()->hasContactListener());
}

// A handler connected while its fixture already touches another gets no begin for
// that pair but its end; a chain's pair ends with its last touching contact.
void TestBox2DWorld::lateHandlerHearsTheEndOfATouchingPair_data()
{
    QTest::addColumn<QByteArray>("scene");
    QTest::addColumn<QString>("listening");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("lifted");
    QTest::newRow("box on box") << StackedBoxes << "lowerBox" << "upperBox" << "upperBody";
    // The ball spans 178 to 198, 2 px above the chain, so within the ten settling steps it comes
    // to rest on it.
    QTest::newRow("ball on chain") << QByteArray(R"(
World {
    Item { y: 200; Body { Chain { objectName: "chain"; vertices: [Qt.point(0, 0), Qt.point(150, 0), Qt.point(300, 0)] } } }
    Item { x: 100; y: 178
        Body { objectName: "ballBody"; bodyType: Body.Dynamic; Circle { objectName: "ball"; radius: 10; density: 1 } } }
})") << "chain" << "ball" << "ballBody";
}

void TestBox2DWorld::lateHandlerHearsTheEndOfATouchingPair()
{
    QFETCH(QByteArray, scene);
    QFETCH(QString, listening);
    QFETCH(QString, other);
    QFETCH(QString, lifted);
    PhysicsScene physics(scene);
    // Settled, still awake: the contacts of sleeping bodies are not updated.
    physics.step(10);
    auto* fixture = physics.find<Box2DFixture>(listening.toLatin1());
    QSignalSpy begin(fixture, &Box2DFixture::beginContact);
    QSignalSpy end(fixture, &Box2DFixture::endContact);
    // Spies added once the pair already touches see no begin during further steps.
    physics.step(2);
    QCOMPARE(begin.count(), 0);
    // Lifting one body ends the pair within one step, and the late listener receives that end.
    physics.find<Box2DBody>(lifted.toLatin1())->target()->setY(0);
    physics.step(1);
    QCOMPARE(end.count(), 1);
    QCOMPARE(end.at(0).at(0).value<QObject*>()->objectName(), other);
}

void TestBox2DWorld::bodyAtFindsLastCreated()
{
    PhysicsScene scene(R"(
World { Item { width: 50; height: 50; Body { Box { width: 50; height: 50 } } } })");
    QQmlComponent component(&scene.engine);
    component.setData("import QtQuick\nimport Mipso 2.0\n"
                      "Item { width: 50; height: 50; Body { Box { width: 50; height: 50; sensor: true } } }", QUrl());
    std::unique_ptr<QObject> later(component.create());
    // Both bodies cover (25, 25); the sensor body created later is the one returned, so sensors
    // count.
    QCOMPARE(scene.world()->bodyAt(QPointF(25, 25)), later->findChild<Box2DBody*>());
    // A point outside both bodies gives null.
    QCOMPARE(scene.world()->bodyAt(QPointF(80, 80)), nullptr);
}

void TestBox2DWorld::changesFromPreSolveAreRefused()
{
    PhysicsScene scene(StackedBoxes);
    Box2DWorld* world = scene.world();
    int refused = 0;
    connect(world, &Box2DWorld::preSolve, world, [&] {
        // Only the first preSolve call tries a change; later calls just count.
        if (refused++)
            return;
        QQmlComponent component(&scene.engine);
        component.setData("import QtQuick\nimport Mipso 2.0\nItem { Body { Box { width: 5; height: 5 } } }", QUrl());
        // Creating a body while the world steps is refused with this warning; the refused object
        // is deleted straight away.
        QTest::ignoreMessage(QtWarningMsg, "Body: the world is stepping; bodies, fixtures and joints cannot change now");
        delete component.create();
    });
    scene.step(2);
    QVERIFY(refused > 0);
    // Once the step is over the library world is unlocked again.
    QVERIFY(!world->world().IsLocked());
}

void TestBox2DWorld::destroyedBodyGetsNoPendingSignals()
{
    PhysicsScene scene(StackedBoxes);
    scene.step(1);
    auto* lower = scene.find<Box2DFixture>("lowerBox");
    QSignalSpy lowerEnd(lower, &Box2DFixture::endContact);
    // Destroying the upper body records the end of its contact outside a step;
    // it must not be emitted to the lower box afterwards.
    delete scene.find<Box2DBody>("upperBody");
    scene.step(1);
    QCOMPARE(lowerEnd.count(), 0);
}

void TestBox2DWorld::handlerDeletingFixtureAtOnce()
{
    PhysicsScene scene(StackedBoxes);
    auto* upper = scene.find<Box2DFixture>("upperBox");
    QPointer<Box2DFixture> lower = scene.find<Box2DFixture>("lowerBox");
    QSignalSpy upperBegin(upper, &Box2DFixture::beginContact);
    // The lower box has begun touching the ground and the upper box in the
    // same step; whichever comes later must not reach it any more.
    connect(upper, &Box2DFixture::beginContact, upper, [lower] { delete lower.data(); });
    scene.step(1);
    QVERIFY(!lower);
    // The upper box touches only the lower one, so it gets exactly one begin even though its
    // partner is deleted from that handler.
    QCOMPARE(upperBegin.count(), 1);
    // The world must keep stepping with the lower box gone.
    scene.step(2);
}

// Two falling boxes; the first written to its item deletes the other's body at
// once from its handler: the step must not write the deleted body's item.
void TestBox2DWorld::handlerDeletingBodyWhileBodiesAreWritten()
{
    PhysicsScene scene(R"(
World {
    Item { objectName: "itemA"; width: 20; height: 20
        Body { objectName: "bodyA"; bodyType: Body.Dynamic; Box { width: 20; height: 20; density: 1 } } }
    Item { objectName: "itemB"; x: 100; width: 20; height: 20
        Body { objectName: "bodyB"; bodyType: Body.Dynamic; Box { width: 20; height: 20; density: 1 } } }
})");
    QPointer<Box2DBody> bodyA = scene.find<Box2DBody>("bodyA");
    QPointer<Box2DBody> bodyB = scene.find<Box2DBody>("bodyB");
    auto* itemA = scene.find<QQuickItem>("itemA");
    auto* itemB = scene.find<QQuickItem>("itemB");
    scene.step(2);
    QPointF deletedAt;
    QQuickItem* deletedItem = nullptr;
    // Deletes the other body only once, recording its item's position first.
    const auto deleteOther = [&](Box2DBody* other, QQuickItem* otherItem) {
        // other comes from a QPointer, null once that body has been deleted.
        if (!other || deletedItem)
            return;
        deletedItem = otherItem;
        deletedAt = otherItem->position();
        delete other;
    };
    connect(bodyA, &Box2DBody::positionChanged, itemA, [&] { deleteOther(bodyB, itemB); });
    connect(bodyB, &Box2DBody::positionChanged, itemB, [&] { deleteOther(bodyA, itemA); });
    scene.step(1);
    QVERIFY(deletedItem);
    // The deleted body's item keeps the position it had when deleted, both during this step and
    // the next one.
    QCOMPARE(deletedItem->position(), deletedAt);
    // Only the deleting body is left, since this world has no ground.
    QCOMPARE(scene.world()->world().GetBodyCount(), 1);
    scene.step(1);
    QCOMPARE(deletedItem->position(), deletedAt);
}

void TestBox2DWorld::profileTimingsAfterStep()
{
    PhysicsScene scene(StackedBoxes);
    QSignalSpy stepped(scene.world(), &Box2DWorld::stepped);
    scene.step(1);
    QCOMPARE(stepped.count(), 1);
    Box2DProfile* profile = scene.world()->profile();
    // Each timing taken from the last step is non-negative.
    QVERIFY(profile->synchronize() >= 0);
    QVERIFY(profile->emitSignals() >= 0);
    QVERIFY(profile->step() >= 0);
}

void TestBox2DWorld::fallIsTheSameAtAnyTickRate_data()
{
    QTest::addColumn<int>("ticksPerSecond");
    QTest::newRow("30 Hz") << 30;
    QTest::newRow("60 Hz") << 60;
    QTest::newRow("144 Hz") << 144;
    QTest::newRow("unthrottled, 400 Hz") << 400;
}

// One second of wall time, ticked by a driven clock: the ball falls as far at any
// tick rate as at 60 Hz, where each tick steps the world twice by about 1/60 s.
void TestBox2DWorld::fallIsTheSameAtAnyTickRate()
{
    QFETCH(int, ticksPerSecond);
    PhysicsScene scene(R"(
World {
    gravity: Qt.point(0, 9.81)
    Item { objectName: "ball"; Body { bodyType: Body.Dynamic; Circle { radius: 8; density: 1 } } }
})");
    // The driver feeds the scheduler; each scheduleUpdates call passes the milliseconds since the
    // previous tick.
    ZMStepDriver driver(&scene.scheduler);
    int milliseconds = 0;
    for (int tick = 1; tick <= ticksPerSecond; ++tick) {
        // Rounding each tick's time, not each interval, keeps the sum at exactly 1000 ms: at 144
        // Hz the first ticks land at 7, 14 and 21 ms.
        const int now = qRound(tick * 1000.0 / ticksPerSecond);
        driver.scheduleUpdates(now - milliseconds);
        milliseconds = now;
    }
    // Two seconds of game time under 9.81 m/s^2 in steps of 1/60 s: 19.8 m, 633 px;
    // longer or shorter steps change the integration by less than 1 %.
    const qreal fallen = scene.find<QQuickItem>("ball")->y();
    // With velocity updated before position, n steps of dt fall g dt² n(n + 1) / 2: 120 steps of
    // 1/60 s give 9.81 × 7260 / 3600 ≈ 19.78 m, 633 px at 32 px per meter, and 1.5 % allows about
    // 9.5 px.
    QVERIFY2(qAbs(fallen - 633) < 633 * 0.015, qPrintable(QString::number(fallen)));
}

void TestBox2DWorld::hugeValuesAreRefused_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("warning");

    // One warning shared by all box rows and one by all circle rows.
    const QString box = "Box: x, y, width, height and rotation must be finite and within the library's bounds";
    const QString circle = "Circle: x, y and radius must be finite and within the library's bounds, radius >= 0";
    QTest::newRow("box width") << QByteArray("box") << QByteArray("width") << QVariant(1e300) << box;
    QTest::newRow("box x") << QByteArray("box") << QByteArray("x") << QVariant(1e300) << box;
    // 1e7 px is finite, yet at 32 px per meter it is 312.5 km, past the 100 km bound in the row
    // name.
    QTest::newRow("box height beyond 100 km") << QByteArray("box") << QByteArray("height") << QVariant(1e7) << box;
    QTest::newRow("box rotation") << QByteArray("box") << QByteArray("rotation") << QVariant(1e300) << box;
    QTest::newRow("circle x") << QByteArray("circle") << QByteArray("x") << QVariant(1e39) << circle;
    QTest::newRow("circle radius") << QByteArray("circle") << QByteArray("radius") << QVariant(1e38) << circle;
    QTest::newRow("tiny pixelsPerMeter") << QByteArray("world") << QByteArray("pixelsPerMeter") << QVariant(1e-30)
                                         << "World: pixelsPerMeter must be between 1e-05 and 100000";
    QTest::newRow("huge pixelsPerMeter") << QByteArray("world") << QByteArray("pixelsPerMeter") << QVariant(1e30)
                                         << "World: pixelsPerMeter must be between 1e-05 and 100000";
    QTest::newRow("velocityIterations") << QByteArray("world") << QByteArray("velocityIterations")
                                        << QVariant(2000000000) << "World: velocityIterations must be at most 1000";
    QTest::newRow("positionIterations") << QByteArray("world") << QByteArray("positionIterations")
                                        << QVariant(2000000000) << "World: positionIterations must be at most 1000";
}

// Values that are finite but out of the library's range are refused with a warning
// and the old value kept, so that the next steps neither abort nor hang.
void TestBox2DWorld::hugeValuesAreRefused()
{
    QFETCH(QByteArray, object);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QString, warning);
    PhysicsScene scene(R"(
World {
    objectName: "world"
    Item { y: 100; Body { Box { width: 300; height: 20 } } }
    Item { x: 20; y: 60
        Body { bodyType: Body.Dynamic
            Box { objectName: "box"; width: 20; height: 20; density: 1 }
            Circle { objectName: "circle"; x: 20; radius: 10; density: 1 } } }
})");
    // Fixtures are found by objectName; the world is taken directly.
    QObject* target = object == "world" ? scene.world() : scene.find(object.constData());
    QVERIFY(target);
    const QVariant old = target->property(property.constData());
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // setProperty returns true because the property exists, even though the value is refused and
    // the old one stays.
    QVERIFY(target->setProperty(property.constData(), value));
    QCOMPARE(target->property(property.constData()), old);
    scene.step(30);
    // After 30 steps the dynamic body's position must still be finite, which IsValid checks.
    QVERIFY(scene.find<Box2DFixture>("box")->physicsFixtures().front()->GetBody()->GetPosition().IsValid());
}

QTEST_MAIN(TestBox2DWorld)
#include "tst_box2dworld.moc"
