/*
 * Tests SteerToPointBehavior as a QML child of an item that it uses as its owning entity. From
 * that entity's position and rotation and a target point, item or object, it computes the
 * distance, the absolute rotation difference and x and y axis outputs of -1, 0 or 1. Each case
 * builds a Fixture, sets a target, calls update() and reads the outputs. Further cases cover the
 * targetReached signal, the rotation threshold, the 16 ms timer that follows enabled, the reset
 * when a target object is destroyed, and the idle state without an owner.
 */
#include "engine/aioperations.h"
#include "engine/steertopointbehavior.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>

#include <memory>

namespace {

// An entity at the origin facing +x with a steering helper as its child, created
// by QML so that completion finds the parent as the owning entity.
struct Fixture
{
    Fixture()
    {
        QQmlComponent component(&engine);
        // MoveToPointHelper is the name initTestCase registers for SteerToPointBehavior, so that
        // registration has to run before any Fixture is built.
        component.setData("import QtQuick\nimport SteerTest\nItem { MoveToPointHelper {} }", QUrl());
        entity.reset(qobject_cast<QQuickItem*>(component.create()));
        helper = entity->findChild<SteerToPointBehavior*>();
    }

    QTimer* timer() const { return helper->findChild<QTimer*>(); }

    // Declared before entity, so the entity is destroyed first, while its engine still exists.
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> entity;
    SteerToPointBehavior* helper = nullptr;
};

} // namespace

class TestSteerToPointBehavior : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void steering_data();
    void steering();
    void backwardOffKeepsTheForwardOutput();
    void targetReachedOnceForATarget();
    void rotationThresholdIsExclusive();
    void onTheTargetBothOutputsAreZero();
    void disablingStopsTheTimer();
    void destroyedTargetResets();
    void withoutOwnerItWarnsAndStaysIdle();
    void plainComputations();
};

void TestSteerToPointBehavior::initTestCase()
{
    qmlRegisterType<SteerToPointBehavior>("SteerTest", 1, 0, "MoveToPointHelper");
}

void TestSteerToPointBehavior::steering_data()
{
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<bool>("allowForward");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("difference");
    QTest::addColumn<double>("yAxis");
    QTest::addColumn<double>("xAxis");

    // Positive y means forward. With y pointing down on screen, positive x turns clockwise, as the
    // (0, 100) row shows.
    QTest::newRow("straight ahead") << QPointF(100, 0) << true << 100.0 << 0.0 << 1.0 << 0.0;
    // A 90 degree difference already steers backwards, giving y -1.
    QTest::newRow("below turns clockwise, backwards") << QPointF(0, 100) << true << 100.0 << 90.0 << -1.0 << 1.0;
    QTest::newRow("above turns counter-clockwise") << QPointF(0, -100) << true << 100.0 << 90.0 << -1.0 << -1.0;
    QTest::newRow("straight behind") << QPointF(-100, 0) << true << 100.0 << 180.0 << -1.0 << -1.0;
    // With forward steering off, the y output is 0, and a zero difference needs no turn, so x is 0
    // as well.
    QTest::newRow("ahead, forward not allowed") << QPointF(100, 0) << false << 100.0 << 0.0 << 0.0 << 0.0;
    // The distance is √(100² + 100²) ≈ 141.421 at 45 degrees, so the entity steers forward while
    // turning clockwise.
    QTest::newRow("ahead to the right") << QPointF(100, 100) << true << 141.421 << 45.0 << 1.0 << 1.0;
}

void TestSteerToPointBehavior::steering()
{
    QFETCH(QPointF, target);
    QFETCH(bool, allowForward);
    QFETCH(double, distance);
    QFETCH(double, difference);
    QFETCH(double, yAxis);
    QFETCH(double, xAxis);

    Fixture fixture;
    fixture.helper->setProperty("allowSteerForward", allowForward);
    fixture.helper->setTargetPoint(target);
    fixture.helper->update();
    // Rounding to three decimals lets the float distance match table values such as 141.421.
    QCOMPARE(qRound(fixture.helper->distanceToTarget() * 1000) / 1000.0, distance);
    QCOMPARE(qRound(fixture.helper->absoluteRotationDifference() * 1000) / 1000.0, difference);
    QCOMPARE(fixture.helper->outputYAxis(), yAxis);
    QCOMPARE(fixture.helper->outputXAxis(), xAxis);
}

void TestSteerToPointBehavior::backwardOffKeepsTheForwardOutput()
{
    Fixture fixture;
    fixture.helper->setTargetPoint(QPointF(100, 0));
    fixture.helper->update();
    QCOMPARE(fixture.helper->outputYAxis(), 1.0);

    fixture.helper->setProperty("allowSteerBackward", false);
    fixture.helper->setTargetPoint(QPointF(-100, 0));
    fixture.helper->update();
    // With backward steering off, a target behind leaves y at its previous forward value.
    QCOMPARE(fixture.helper->outputYAxis(), 1.0);

    fixture.helper->setProperty("stopForwardMovementAtDifferentDirections", true);
    fixture.helper->update();
    // Only this flag stops forward motion when the target lies in another direction.
    QCOMPARE(fixture.helper->outputYAxis(), 0.0);
}

void TestSteerToPointBehavior::targetReachedOnceForATarget()
{
    Fixture fixture;
    QQuickItem target;
    target.setPosition(QPointF(100, 0));
    fixture.helper->setTargetObject(&target);
    QSignalSpy reached(fixture.helper, &SteerToPointBehavior::targetReached);

    fixture.helper->update();
    QCOMPARE(fixture.helper->outputYAxis(), 1.0);
    // A distance of 19.9 counts as reached under the default distance threshold, so targetReached
    // is emitted and y drops to 0.
    target.setX(19.9);
    fixture.helper->update();
    QCOMPARE(reached.count(), 1);
    QCOMPARE(fixture.helper->outputYAxis(), 0.0);

    target.setX(-100);
    fixture.helper->update();
    QCOMPARE(fixture.helper->outputYAxis(), -1.0);
    target.setX(-10);
    fixture.helper->update();
    // The same target object coming near again emits nothing more and keeps steering backwards.
    QCOMPARE(reached.count(), 1);
    QCOMPARE(fixture.helper->outputYAxis(), -1.0);

    // A new point is a new target.
    fixture.helper->setTargetObject(nullptr);
    fixture.helper->setTargetItem(nullptr);
    // After both object and item are cleared, a point about 7.07 away counts as a new target and
    // is reached at once.
    fixture.helper->setTargetPoint(QPointF(5, 5));
    fixture.helper->update();
    QCOMPARE(reached.count(), 2);
}

void TestSteerToPointBehavior::rotationThresholdIsExclusive()
{
    Fixture fixture;
    fixture.entity->setRotation(5);
    fixture.helper->setTargetPoint(QPointF(100, 0));
    fixture.helper->update();
    const float difference = fixture.helper->absoluteRotationDifference();
    QVERIFY(qAbs(difference - 5.0f) < 0.001f);
    // Rotated 5 degrees past a target straight ahead, the entity turns counter-clockwise.
    QCOMPARE(fixture.helper->outputXAxis(), -1.0);

    fixture.helper->setRotationThreshold(difference);
    // A threshold equal to the difference stops turning, so x turns only when the difference is
    // strictly greater.
    fixture.helper->update();
    QCOMPARE(fixture.helper->outputXAxis(), 0.0);
}

void TestSteerToPointBehavior::onTheTargetBothOutputsAreZero()
{
    Fixture fixture;
    fixture.helper->setProperty("distanceToTargetThreshold", 0.0);
    fixture.helper->setTargetPoint(QPointF(100, 0));
    fixture.helper->update();
    QCOMPARE(fixture.helper->outputYAxis(), 1.0);
    fixture.entity->setRotation(30);
    fixture.entity->setX(100);
    fixture.helper->update();
    QCOMPARE(fixture.helper->distanceToTarget(), 0.0);
    QCOMPARE(fixture.helper->outputYAxis(), 0.0);
    QCOMPARE(fixture.helper->outputXAxis(), 0.0);
    // Even at zero distance from the target, the difference must still be a number.
    QVERIFY(!qIsNaN(fixture.helper->absoluteRotationDifference()));
}

void TestSteerToPointBehavior::disablingStopsTheTimer()
{
    Fixture fixture;
    QVERIFY(fixture.timer()->isActive());
    // The timer is already running after completion, with a 16 ms interval.
    QCOMPARE(fixture.timer()->interval(), 16);
    fixture.helper->setTargetPoint(QPointF(100, 0));
    fixture.helper->setEnabled(false);
    QVERIFY(!fixture.timer()->isActive());
    fixture.helper->update();
    // While disabled, update() leaves y at 0 even with a target ahead.
    QCOMPARE(fixture.helper->outputYAxis(), 0.0);
    fixture.helper->setEnabled(true);
    QVERIFY(fixture.timer()->isActive());
}

void TestSteerToPointBehavior::destroyedTargetResets()
{
    Fixture fixture;
    // Created with new so the test can delete it in the middle of the case.
    auto* target = new QQuickItem;
    target->setPosition(QPointF(0, 100));
    fixture.helper->setTargetObject(target);
    fixture.helper->update();
    QCOMPARE(fixture.helper->outputXAxis(), 1.0);
    QSignalSpy targetItemChanged(fixture.helper, &SteerToPointBehavior::targetItemChanged);
    delete target;
    // Deleting the target emits targetItemChanged once, clears targetObject and zeroes both
    // outputs.
    QCOMPARE(targetItemChanged.count(), 1);
    QCOMPARE(fixture.helper->targetObject(), nullptr);
    QCOMPARE(fixture.helper->outputXAxis(), 0.0);
    QCOMPARE(fixture.helper->outputYAxis(), 0.0);
    fixture.helper->update();
    QCOMPARE(fixture.helper->outputYAxis(), 0.0);
}

void TestSteerToPointBehavior::withoutOwnerItWarnsAndStaysIdle()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The helper is the root here, with no parent item to take as its owner.
    component.setData("import SteerTest\nMoveToPointHelper {}", QUrl());
    QTest::ignoreMessage(QtWarningMsg, "WARNING: SteerToPointBehavior: no owningEntity was set, but an owner is "
                                       "required for retrieving the position! Thus it will not be activated!");
    std::unique_ptr<QObject> object(component.create());
    auto* helper = qobject_cast<SteerToPointBehavior*>(object.get());
    // Without an owner, the timer never starts and update() gives no output.
    QVERIFY(!helper->findChild<QTimer*>()->isActive());
    helper->setTargetPoint(QPointF(100, 0));
    helper->update();
    QCOMPARE(helper->outputYAxis(), 0.0);
}

void TestSteerToPointBehavior::plainComputations()
{
    QCOMPARE(AIOperations::getPythagoras(3, 4), 5.0f);
    // getSquare gives the sum of squares, 3² + 4² = 25, without the root that turns it into
    // getPythagoras's 5.
    QCOMPARE(AIOperations::getSquare(3, 4), 25.0f);
}

QTEST_MAIN(TestSteerToPointBehavior)
#include "tst_steertopointbehavior.moc"
