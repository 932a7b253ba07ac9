/*
 * Creates MovementAnimation from a QML component and moves it forward by calling
 * MipsoScheduler::scheduleUpdates directly, so every pass length is known. Properties are set
 * between beginCreate and completeCreate, so the animation decides at completion whether to
 * schedule itself, as it would with QML bindings. The tests cover moving a number or point
 * property by a velocity, acceleration up to a maximum velocity, clamping and wrapping at limits,
 * a cap on change per update, start and stop signals, warnings for missing set-up, and change
 * signals.
 */
#include "engine/mipsoscheduler.h"
#include "engine/movementanimation.h"
#include "engine/zmstepdriver.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// An engine that publishes a scheduler as the application does, and an animation
// created in it: `configure` runs before completion, as QML bindings would.
struct Fixture
{
    // With publishScheduler false the context property is left unset, so the animation finds no
    // scheduler, while the fixture's own scheduler still exists for the assertions.
    explicit Fixture(const std::function<void(MovementAnimation*)>& configure, bool publishScheduler = true)
    {
        if (publishScheduler)
            engine.rootContext()->setContextProperty(QStringLiteral("mipsoScheduler"), &scheduler);
        QQmlComponent component(&engine);
        component.setData("import MovementTest\nMovementAnimation {}", QUrl());
        // beginCreate returns the object before completion, so the setters in configure act on an
        // animation that is not yet complete; the fixture owns it through the unique_ptr.
        animation.reset(qobject_cast<MovementAnimation*>(component.beginCreate(engine.rootContext())));
        configure(animation.get());
        component.completeCreate();
    }

    void passes(int count, double dt)
    {
        for (int i = 0; i < count; ++i)
            scheduler.scheduleUpdates(dt);
    }

    // Members are destroyed in reverse order, so the animation goes first while the scheduler and
    // target it refers to still exist.
    QQmlEngine engine;
    MipsoScheduler scheduler { nullptr };
    QQuickItem target;
    std::unique_ptr<MovementAnimation> animation;
};

} // namespace

class TestMovementAnimation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneTickMovesByBothPasses();
    void valueLimits_data();
    void valueLimits();
    void changePerUpdateIsLimited_data();
    void changePerUpdateIsLimited();
    void accelerationStopsAtMaxVelocity();
    void pointPropertyWritesXBeforeY();
    void pointOnAPlainProperty();
    void runningFromTheStartSchedulesWithoutStarted();
    void missingSetUpWarnsAndNothingMoves_data();
    void missingSetUpWarnsAndNothingMoves();
    void otherNumberPropertiesAreReadByName();
    void destroyedTargetEndsTheMovement();
    void changeSignalsOnlyOnChange();
};

void TestMovementAnimation::initTestCase()
{
    // Runs before any test slot, so every Fixture can import MovementTest.
    qmlRegisterType<MovementAnimation>("MovementTest", 1, 0, "MovementAnimation");
}

void TestMovementAnimation::oneTickMovesByBothPasses()
{
    Fixture fixture([&](MovementAnimation* animation) {
        animation->setTarget(&fixture.target);
        animation->setProperty(QStringLiteral("x"));
        animation->setVelocity(100);
        animation->setRunning(true);
    });
    ZMStepDriver* driver = new ZMStepDriver(&fixture.scheduler);
    driver->scheduleUpdates(16);
    // The expected value reads the 16 as milliseconds and counts two scheduler passes of 0.016 s
    // at velocity 100, 1.6 each, 3.2 in all.
    QCOMPARE(fixture.target.x(), 100 * 0.016 + 100 * 0.016);
}

void TestMovementAnimation::valueLimits_data()
{
    QTest::addColumn<qreal>("start");
    QTest::addColumn<qreal>("velocity");
    QTest::addColumn<QVariant>("minimum");
    QTest::addColumn<QVariant>("maximum");
    QTest::addColumn<bool>("wrapping");
    QTest::addColumn<QList<qreal>>("values");
    QTest::addColumn<int>("reached");

    // Passes of 0.1 s: the velocity moves by a tenth of itself per pass.
    QTest::newRow("stops at the minimum, reached on every update")
        << qreal(-470) << qreal(-200) << QVariant(-500) << QVariant(0) << false
        << QList<qreal> { -490, -500, -500, -500 } << 3;
    // -490 then -510 crosses the minimum and lands exactly on the maximum 0. The overshoot of 10
    // is not carried, and later passes move on from 0.
    QTest::newRow("wraps to the maximum")
        << qreal(-470) << qreal(-200) << QVariant(-500) << QVariant(0) << true
        << QList<qreal> { -490, 0, -20, -40 } << 1;
    // With no minimum there is nothing to wrap to, so 10 past the maximum is held at 0, and the
    // limit counts as reached on both the second and third pass.
    QTest::newRow("wrapping with only a maximum stays at it")
        << qreal(-30) << qreal(200) << QVariant() << QVariant(0) << true
        << QList<qreal> { -10, 0, 0 } << 2;
    // Held at 0 from the second pass on, and each of those updates signals limitReached again.
    QTest::newRow("stops at the maximum")
        << qreal(-30) << qreal(200) << QVariant(-500) << QVariant(0) << false
        << QList<qreal> { -10, 0, 0 } << 2;
    // -10 plus 20 is 10 above the maximum, so the value jumps to -500, and the next pass adds 20
    // to give -480.
    QTest::newRow("wraps to the minimum")
        << qreal(-30) << qreal(200) << QVariant(-500) << QVariant(0) << true
        << QList<qreal> { -10, -500, -480 } << 1;
}

void TestMovementAnimation::valueLimits()
{
    QFETCH(qreal, start);
    QFETCH(qreal, velocity);
    QFETCH(QVariant, minimum);
    QFETCH(QVariant, maximum);
    QFETCH(bool, wrapping);
    QFETCH(QList<qreal>, values);
    QFETCH(int, reached);

    Fixture fixture([&](MovementAnimation* animation) {
        fixture.target.setX(start);
        animation->setTarget(&fixture.target);
        animation->setProperty(QStringLiteral("x"));
        animation->setVelocity(velocity);
        animation->setMinPropertyValue(minimum);
        animation->setMaxPropertyValue(maximum);
        animation->setWrapping(wrapping);
        animation->setRunning(true);
    });
    QSignalSpy limitReached(fixture.animation.get(), &MovementAnimation::limitReached);
    QList<qreal> seen;
    for (int i = 0; i < values.size(); ++i) {
        fixture.passes(1, 0.1);
        // Rounding to three decimals absorbs floating-point error from the repeated additions.
        seen.append(qRound(fixture.target.x() * 1000) / 1000.0);
    }
    QCOMPARE(seen, values);
    QCOMPARE(limitReached.count(), reached);
    // Reaching or wrapping at a limit leaves the animation running.
    QVERIFY(fixture.animation->running());
}

void TestMovementAnimation::changePerUpdateIsLimited_data()
{
    QTest::addColumn<qreal>("velocity");
    QTest::addColumn<qreal>("expected");

    // With a cap of 1 per update, 100 per pass is cut to 1, so three passes give 3. At velocity 5
    // a pass moves only 0.5, under the cap, giving 1.5.
    QTest::newRow("forwards") << qreal(1000) << qreal(3);
    QTest::newRow("backwards") << qreal(-1000) << qreal(-3);
    QTest::newRow("below the limit") << qreal(5) << qreal(1.5);
}

void TestMovementAnimation::changePerUpdateIsLimited()
{
    QFETCH(qreal, velocity);
    QFETCH(qreal, expected);

    Fixture fixture([&](MovementAnimation* animation) {
        animation->setTarget(&fixture.target);
        animation->setProperty(QStringLiteral("x"));
        animation->setVelocity(velocity);
        animation->setMaxPropertyValueDifference(1);
        animation->setRunning(true);
    });
    fixture.passes(3, 0.1);
    QCOMPARE(fixture.target.x(), expected);
}

void TestMovementAnimation::accelerationStopsAtMaxVelocity()
{
    Fixture fixture([&](MovementAnimation* animation) {
        animation->setTarget(&fixture.target);
        animation->setProperty(QStringLiteral("x"));
        animation->setVelocity(0);
        animation->setAcceleration(10);
        animation->setMaxVelocity(50);
        animation->setRunning(true);
    });
    // The spy is created after completion, so the initial setVelocity(0) is not counted.
    QSignalSpy velocityChanged(fixture.animation.get(), &MovementAnimation::velocityChanged);
    fixture.passes(1, 0.1);
    // Acceleration 10 over a 0.1 s pass adds 1 to the velocity.
    QCOMPARE(fixture.animation->velocity().toReal(), 1.0);
    fixture.passes(59, 0.1);
    // Sixty passes would reach 60, but the velocity stops at 50, and velocityChanged fires only
    // for the 50 increases, not for the passes where the cap holds it.
    QCOMPARE(fixture.animation->velocity().toReal(), 50.0);
    QCOMPARE(velocityChanged.count(), 50);
}

void TestMovementAnimation::pointPropertyWritesXBeforeY()
{
    Fixture fixture([&](MovementAnimation* animation) {
        fixture.target.setPosition(QPointF(1, 2));
        animation->setTarget(&fixture.target);
        animation->setProperty(QStringLiteral("pos"));
        animation->setVelocity(QPointF(10, -20));
        animation->setRunning(true);
    });
    QStringList writes;
    connect(&fixture.target, &QQuickItem::xChanged, this, [&] { writes.append(QStringLiteral("x")); });
    connect(&fixture.target, &QQuickItem::yChanged, this, [&] { writes.append(QStringLiteral("y")); });
    fixture.passes(1, 0.1);
    // Velocity (10, -20) over 0.1 s moves (1, 2) by (1, -2) to (2, 0), with exactly one x change
    // followed by one y change.
    QCOMPARE(writes, (QStringList { QStringLiteral("x"), QStringLiteral("y") }));
    QCOMPARE(fixture.target.position(), QPointF(2, 0));
}

void TestMovementAnimation::pointOnAPlainProperty()
{
    QObject holder;
    // A dynamic property on a plain QObject, with no item x or y behind it.
    holder.QObject::setProperty("spot", QPointF(0, 0));
    Fixture fixture([&](MovementAnimation* animation) {
        animation->setTarget(&holder);
        animation->setProperty(QStringLiteral("spot"));
        animation->setVelocity(QPointF(10, 10));
        animation->setMaxPropertyValue(QPointF(100, 1.5));
        animation->setRunning(true);
    });
    QSignalSpy limitReached(fixture.animation.get(), &MovementAnimation::limitReached);
    fixture.passes(2, 0.1);
    // Limits apply per component. After two passes x is 2, well under 100, while y would be 2 and
    // is held at 1.5, which signals limitReached once.
    QCOMPARE(holder.property("spot").toPointF(), QPointF(2, 1.5));
    QCOMPARE(limitReached.count(), 1);
}

void TestMovementAnimation::runningFromTheStartSchedulesWithoutStarted()
{
    std::unique_ptr<QSignalSpy> started;
    std::unique_ptr<QSignalSpy> stopped;
    Fixture fixture([&](MovementAnimation* animation) {
        // The spies are made inside configure so they would catch any signal emitted during
        // completion.
        started = std::make_unique<QSignalSpy>(animation, &MovementAnimation::started);
        stopped = std::make_unique<QSignalSpy>(animation, &MovementAnimation::stopped);
        animation->setTarget(&fixture.target);
        animation->setProperty(QStringLiteral("x"));
        animation->setRunning(true);
    });
    QVERIFY(fixture.scheduler.isScheduled(fixture.animation.get()));
    // Being running at completion schedules the animation without emitting started.
    QCOMPARE(started->count(), 0);

    QList<QByteArray> order;
    connect(fixture.animation.get(), &MovementAnimation::started, this, [&] { order.append("started"); });
    connect(fixture.animation.get(), &MovementAnimation::stopped, this, [&] { order.append("stopped"); });
    // stop unschedules and start schedules again, each emitting its own signal, in that order.
    fixture.animation->stop();
    QVERIFY(!fixture.scheduler.isScheduled(fixture.animation.get()));
    fixture.animation->start();
    QVERIFY(fixture.scheduler.isScheduled(fixture.animation.get()));
    QCOMPARE(order, (QList<QByteArray> { "stopped", "started" }));

    // Destroying the animation removes it from the scheduler, which leaves the scheduler inactive.
    fixture.animation.reset();
    QVERIFY(!fixture.scheduler.isActive());
}

void TestMovementAnimation::missingSetUpWarnsAndNothingMoves_data()
{
    QTest::addColumn<bool>("withTarget");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("withScheduler");
    QTest::addColumn<QStringList>("warnings");

    const QString nothingToDo = QStringLiteral("WARNING: MovementAnimation: no property or target defined, nothing to do");
    QTest::newRow("no target") << false << QStringLiteral("x") << true << QStringList { nothingToDo };
    QTest::newRow("no property") << true << QString() << true << QStringList { nothingToDo };
    // Without the published scheduler, both messages must appear.
    QTest::newRow("no scheduler") << true << QStringLiteral("x") << false
        << QStringList { QStringLiteral("MovementAnimation: WARNING: Mipso Scheduler was not found in Context Property!"),
                         QStringLiteral("WARNING: No scheduler found! MovementAnimation will not work correctly!") };
}

void TestMovementAnimation::missingSetUpWarnsAndNothingMoves()
{
    QFETCH(bool, withTarget);
    QFETCH(QString, property);
    QFETCH(bool, withScheduler);
    QFETCH(QStringList, warnings);

    // The warnings are registered before the fixture is built because they are printed while the
    // animation is being created.
    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
    Fixture fixture([&](MovementAnimation* animation) {
        if (withTarget)
            animation->setTarget(&fixture.target);
        animation->setProperty(property);
        animation->setVelocity(100);
        animation->setRunning(true);
    }, withScheduler);
    // In every row the animation never registers with the fixture's scheduler, and a pass leaves x
    // at 0.
    QVERIFY(!fixture.scheduler.isActive());
    fixture.passes(1, 0.1);
    QCOMPARE(fixture.target.x(), 0.0);
}

void TestMovementAnimation::otherNumberPropertiesAreReadByName()
{
    Fixture fixture([&](MovementAnimation* animation) {
        animation->setTarget(&fixture.target);
        animation->setProperty(QStringLiteral("z"));
        animation->setVelocity(10);
        animation->setRunning(true);
    });
    // Moving z prints this warning on every pass, so it is expected once before each pass.
    QTest::ignoreMessage(QtWarningMsg, "WARNING: MovementAnimation: reading this property value is slow!");
    fixture.passes(1, 0.1);
    fixture.target.setZ(5);
    QTest::ignoreMessage(QtWarningMsg, "WARNING: MovementAnimation: reading this property value is slow!");
    fixture.passes(1, 0.1);
    // z is set to 5 between passes and the second pass gives 6, so the value is read from the
    // target on each pass rather than kept from the last write.
    QCOMPARE(fixture.target.z(), 6.0);
}

void TestMovementAnimation::destroyedTargetEndsTheMovement()
{
    auto* target = new QQuickItem;
    Fixture fixture([&](MovementAnimation* animation) {
        animation->setTarget(target);
        animation->setProperty(QStringLiteral("x"));
        animation->setVelocity(10);
        animation->setRunning(true);
    });
    fixture.passes(1, 0.1);
    QCOMPARE(target->x(), 1.0);
    delete target;
    fixture.passes(1, 0.1);
    // By the time the next pass has run, target() reports nullptr for the deleted item.
    QCOMPARE(fixture.animation->target(), nullptr);
}

void TestMovementAnimation::changeSignalsOnlyOnChange()
{
    // An empty configure leaves neither a target nor a property, so creation prints the
    // nothing-to-do warning.
    QTest::ignoreMessage(QtWarningMsg, "WARNING: MovementAnimation: no property or target defined, nothing to do");
    Fixture fixture([](MovementAnimation*) {});
    MovementAnimation* animation = fixture.animation.get();
    QSignalSpy targetChanged(animation, &MovementAnimation::targetChanged);
    QSignalSpy propertyChanged(animation, &MovementAnimation::propertyChanged);
    QSignalSpy velocityChanged(animation, &MovementAnimation::velocityChanged);
    // Each setter is called twice with the same value, and only the first call emits.
    for (int i = 0; i < 2; ++i) {
        animation->setTarget(&fixture.target);
        animation->setProperty(QStringLiteral("y"));
        animation->setVelocity(3);
    }
    QCOMPARE(targetChanged.count(), 1);
    QCOMPARE(propertyChanged.count(), 1);
    QCOMPARE(velocityChanged.count(), 1);
    // An invalid QVariant is accepted and stored as the velocity.
    animation->setVelocity(QVariant());
    QVERIFY(!animation->velocity().isValid());
}

QTEST_MAIN(TestMovementAnimation)
#include "tst_movementanimation.moc"
