/*
 * Exercises joints built from QML between bodies of a world: when they are created, how angles,
 * lengths and limits map to screen units, which values are refused, and what is torn down when a
 * body, joint or world goes away. twoBodies wraps one joint snippet in a world holding a static
 * anchor and a dynamic box; gearedWheels builds two axles coupled by a gear beside a second, idle
 * world. Joints may be declared before their bodies or world, and the first test shows a joint is
 * built only once every body it names is complete.
 */
#include "physicsscene.h"

#include "engine/physics/box2dgearjoint.h"
#include "engine/physics/box2dmousejoint.h"
#include "engine/physics/box2drevolutejoint.h"

#include <QSignalSpy>

namespace {

// A static anchor body at (100, 100) and a dynamic 20 × 20 box at (200, 100),
// joined by the joint given, in a world whose gravity is given.
QByteArray twoBodies(const QByteArray& joint, const QByteArray& gravity = "Qt.point(0, 10)")
{
    return R"(
World {
    gravity: )" + gravity + R"(
    Item { id: anchorItem; x: 100; y: 100; width: 20; height: 20
        Body { id: anchorBody; objectName: "anchor"; target: anchorItem; Box { width: 20; height: 20 } } }
    Item { id: boxItem; objectName: "box"; x: 200; y: 100; width: 20; height: 20
        Body { id: boxBody; objectName: "boxBody"; target: boxItem; bodyType: Body.Dynamic
            Box { width: 20; height: 20; density: 1 } } }
    )" + joint + R"(
})";
}

// Two wheels on axles, each axle on a ground of its own, coupled by a gear;
// a second, idle world "other". `axle1Bodies` names the bodies of the first axle.
QByteArray gearedWheels(const QByteArray& axle1Bodies = "bodyA: ground1; bodyB: wheel1")
{
    return R"(
Item {
    World { objectName: "world"; gravity: Qt.point(0, 0)
        Item { x: 0; y: 0; width: 20; height: 20
            Body { id: ground1; objectName: "ground1"; Box { width: 20; height: 20 } } }
        Item { x: 100; y: 0; width: 20; height: 20
            Body { id: ground2; objectName: "ground2"; Box { width: 20; height: 20 } } }
        Item { x: 0; y: 40; width: 20; height: 20
            Body { id: wheel1; objectName: "wheel1"; bodyType: Body.Dynamic
                Circle { radius: 10; density: 1 } } }
        Item { x: 100; y: 40; width: 20; height: 20
            Body { id: wheel2; objectName: "wheel2"; bodyType: Body.Dynamic
                Circle { radius: 10; density: 1 } } }
        RevoluteJoint { id: axle1; objectName: "axle1"; )" + axle1Bodies + R"( }
        RevoluteJoint { id: axle2; objectName: "axle2"; bodyA: ground2; bodyB: wheel2 }
        GearJoint { objectName: "gear"; bodyA: wheel1; bodyB: wheel2; joint1: axle1; joint2: axle2; ratio: 2 }
    }
    World { id: other; objectName: "other"; gravity: Qt.point(0, 0)
        Item { x: 0; y: 0; width: 20; height: 20
            Body { id: otherGround; objectName: "otherGround"; world: other; Box { width: 20; height: 20 } } }
        Item { x: 0; y: 40; width: 20; height: 20
            Body { id: otherWheel; world: other; bodyType: Body.Dynamic; Circle { radius: 10; density: 1 } } }
    }
})";
}

// Distance between two items' positions, their top-left corners, in pixels; for items of equal
// size it equals the distance between their centres.
qreal distance(const QQuickItem* a, const QQuickItem* b)
{
    return QLineF(a->position(), b->position()).length();
}

} // namespace

class TestBox2DJoints : public QObject
{
    Q_OBJECT

private slots:
    void revoluteWaitsForBothBodies();
    void revoluteAngleInScreenDegrees();
    void revoluteLimitsKeepTheBodyInside();
    void sameBodyTwiceIsRefused();
    void distanceWithoutLengthStaysRigid();
    void distanceSpringOfOneHertz();
    void ropeHoldsMaxLengthAndAllowsSlack();
    void pulleyOfZeroLengthIsNotBuilt();
    void invalidValuesWarn();
    void mouseJointDragsBodyB();
    void destroyingABodyDeletesItsJoints();
    void gearGoesBeforeTheJointsItCouples_data();
    void gearGoesBeforeTheJointsItCouples();
    void gearRefusesJointsOfAnotherWorld();
};

void TestBox2DJoints::revoluteWaitsForBothBodies()
{
    // The joint and both bodies come before the World in the source, yet the joint is still built
    // and exactly one library joint exists.
    PhysicsScene scene(R"(
Item {
    property alias joint: joint
    RevoluteJoint { id: joint; objectName: "joint"; bodyA: first; bodyB: second }
    Item { Body { id: first; Box { width: 10; height: 10 } } }
    Item { x: 50; Body { id: second; bodyType: Body.Dynamic; Box { width: 10; height: 10; density: 1 } } }
    World { }
})");
    auto* joint = scene.find<Box2DRevoluteJoint>("joint");
    QVERIFY(joint->joint());
    QCOMPARE(joint->world()->world().GetJointCount(), 1);

    QSignalSpy created(joint, &Box2DJoint::created);
    QQmlComponent component(&scene.engine);
    component.setData("import QtQuick\nimport Mipso 2.0\nItem { Body { Box { width: 10; height: 10 } } }", QUrl());
    std::unique_ptr<QObject> third(component.beginCreate(scene.engine.rootContext()));
    // third is only begun, so its body is not complete yet and pointing bodyA at it must not build
    // the joint.
    joint->setBodyA(third->findChild<Box2DBody*>());
    QCOMPARE(created.count(), 0);
    // Completing the component finishes the body, and the joint is built again, emitting created
    // once.
    component.completeCreate();
    QCOMPARE(created.count(), 1);
}

void TestBox2DJoints::revoluteAngleInScreenDegrees()
{
    // b's item is turned 90 degrees on screen with referenceAngle 0, so the joint angle reads 90
    // in screen degrees rather than in library radians of the opposite sense.
    PhysicsScene scene(R"(
World {
    Item { Body { id: a; Box { width: 20; height: 20 } } }
    Item { x: 100; rotation: 90; Body { id: b; bodyType: Body.Dynamic; Box { width: 20; height: 20; density: 1 } } }
    RevoluteJoint { objectName: "joint"; bodyA: a; bodyB: b; referenceAngle: 0 }
})");
    auto* joint = scene.find<Box2DRevoluteJoint>("joint");
    QVERIFY(joint->joint());
    QVERIFY2(qAbs(joint->getJointAngle() - 90) < 0.01, qPrintable(QString::number(joint->getJointAngle())));
}

void TestBox2DJoints::revoluteLimitsKeepTheBodyInside()
{
    // Both local anchors land on (110, 110): the anchor's centre, and 200 - 90 = 110, 100 + 10 =
    // 110 from the box's origin, so the box hangs as a horizontal arm right of the pivot.
    PhysicsScene scene(twoBodies(R"(RevoluteJoint { objectName: "joint"; bodyA: anchorBody; bodyB: boxBody
        localAnchorA: Qt.point(10, 10); localAnchorB: Qt.point(-90, 10)
        enableLimit: true; lowerAngle: -45; upperAngle: 45 })"));
    auto* joint = scene.find<Box2DRevoluteJoint>("joint");
    scene.step(120);
    // Gravity turns the arm clockwise on screen until the upper limit holds it.
    QVERIFY2(qAbs(joint->getJointAngle() - 45) < 3, qPrintable(QString::number(joint->getJointAngle())));

    // A lower bound above the upper one is warned about and the limit is dropped, so the arm
    // swings on past 45 degrees.
    QTest::ignoreMessage(QtWarningMsg, "RevoluteJoint: lowerAngle is greater than upperAngle, the angle is not limited");
    joint->setLowerAngle(60);
    scene.step(30);
    QVERIFY(joint->getJointAngle() > 46);
}

void TestBox2DJoints::sameBodyTwiceIsRefused()
{
    QTest::ignoreMessage(QtWarningMsg, "Joint: bodyA and bodyB cannot be the same body");
    // A weld from the box to itself is refused before any library joint is made.
    PhysicsScene scene(twoBodies("WeldJoint { objectName: \"joint\"; bodyA: boxBody; bodyB: boxBody }"));
    QCOMPARE(scene.find<Box2DJoint>("joint")->joint(), nullptr);
}

void TestBox2DJoints::distanceWithoutLengthStaysRigid()
{
    PhysicsScene scene(twoBodies("DistanceJoint { objectName: \"joint\"; bodyA: anchorBody; bodyB: boxBody; length: 1 }"));
    const b2Joint* joint = scene.find<Box2DJoint>("joint")->joint();
    // Anchor distance in meters; multiplying by 32 gives pixels.
    const auto anchorDistance = [joint] { return b2Distance(joint->GetAnchorA(), joint->GetAnchorB()); };
    // Anchor A is the static body's origin (100, 100), anchor B the box's centre (210, 110).
    QVERIFY(qAbs(anchorDistance() * 32 - std::hypot(110.0, 10.0)) < 0.01);
    auto* box = scene.find<QQuickItem>("box");
    scene.step(30);
    // After 30 steps the box has swung below its start, yet the anchors stay within 0.5 px of
    // their starting 110.45 px.
    QVERIFY(box->y() > 120);
    QVERIFY2(qAbs(anchorDistance() * 32 - std::hypot(110.0, 10.0)) < 0.5, qPrintable(QString::number(anchorDistance() * 32)));
}

void TestBox2DJoints::distanceSpringOfOneHertz()
{
    // With no gravity the only force on the box comes from the 1 Hz spring.
    PhysicsScene scene(twoBodies("DistanceJoint { bodyA: anchorBody; bodyB: boxBody; frequencyHz: 1; length: 100 }",
                                 "Qt.point(0, 0)"));
    auto* box = scene.find<QQuickItem>("box");
    // Moving the item moves the body and starts the swing 50 px right of x 200.
    box->setX(250);
    // The box swings about x = 200; time two successive passes from right to left.
    const float dt = 1.0f / 240;
    QList<double> crossings;
    qreal previous = box->x();
    // Steps of 1/240 s for at most 4 s, 960 steps, stopping once a second crossing is found.
    for (int i = 1; i <= 240 * 4 && crossings.size() < 2; ++i) {
        scene.world()->step(dt);
        // A crossing counts only when x passes from at or right of 200 to left of it, so
        // successive crossings lie one full period apart; i * dt is the time after the crossing
        // step.
        if (previous >= 200 && box->x() < 200)
            crossings.append(i * dt);
        previous = box->x();
    }
    QCOMPARE(crossings.size(), 2);
    const double period = crossings.at(1) - crossings.at(0);
    // The allowed error of 0.05 s is twelve steps of 1/240 s.
    QVERIFY2(qAbs(period - 1.0) <= 0.05, qPrintable(QString::number(period)));
}

void TestBox2DJoints::ropeHoldsMaxLengthAndAllowsSlack()
{
    // Both local anchors are the items' centres, which start 100 px apart across, and the rope
    // allows 150.
    PhysicsScene scene(twoBodies(R"(RopeJoint { objectName: "rope"; bodyA: anchorBody; bodyB: boxBody
        localAnchorA: Qt.point(10, 10); localAnchorB: Qt.point(10, 10); maxLength: 150 })"));
    QCOMPARE(scene.find<Box2DJoint>("rope")->jointType(), Box2DJoint::RopeJoint);
    auto* box = scene.find<QQuickItem>("box");
    auto* anchorItem = scene.find<Box2DBody>("anchor")->target();
    scene.step(30);
    // Slack: the box falls freely at first (100 px apart, rope 150).
    QVERIFY(distance(anchorItem, box) > 100.5);
    scene.step(240);
    // Once taut, the rope keeps the centres, and so the items, within 150 px plus 2 px of give.
    QVERIFY2(distance(anchorItem, box) < 152, qPrintable(QString::number(distance(anchorItem, box))));
}

void TestBox2DJoints::pulleyOfZeroLengthIsNotBuilt()
{
    QTest::ignoreMessage(QtWarningMsg, "PulleyJoint: the joint length cannot be zero");
    // These ground anchors give the pulley a zero length, so it is refused before a library joint
    // is made.
    PhysicsScene scene(twoBodies(R"(PulleyJoint { objectName: "pulley"; bodyA: anchorBody; bodyB: boxBody
        groundAnchorA: Qt.point(100, 100); groundAnchorB: Qt.point(210, 50) })"));
    QCOMPARE(scene.find<Box2DJoint>("pulley")->joint(), nullptr);
}

void TestBox2DJoints::invalidValuesWarn()
{
    // All four warnings must appear; each refused value leaves the property at its old value or
    // the joint unbuilt, as checked below.
    QTest::ignoreMessage(QtWarningMsg, "FrictionJoint: Invalid maxForce: -1");
    // A weld is not a joint type a gear can couple, so joint1 stays unset.
    QTest::ignoreMessage(QtWarningMsg, "GearJoint.joint1: Invalid joint type");
    QTest::ignoreMessage(QtWarningMsg, "PulleyJoint: ratio cannot be zero");
    QTest::ignoreMessage(QtWarningMsg, "MotorJoint: Invalid correctionFactor: 2, it must lie between 0 and 1");
    PhysicsScene scene(twoBodies(R"(
    FrictionJoint { objectName: "friction"; maxForce: -1 }
    WeldJoint { id: weld; bodyA: anchorBody; bodyB: boxBody }
    GearJoint { objectName: "gear"; joint1: weld }
    PulleyJoint { objectName: "pulley"; bodyA: anchorBody; bodyB: boxBody; ratio: 0
        groundAnchorA: Qt.point(110, 0); groundAnchorB: Qt.point(210, 0) }
    MotorJoint { objectName: "motor"; correctionFactor: 2 })"));
    // maxForce keeps 0 and correctionFactor keeps 0.3, their values before the refused writes.
    QCOMPARE(scene.find<QObject>("friction")->property("maxForce").toFloat(), 0.0f);
    QCOMPARE(scene.find<Box2DGearJoint>("gear")->joint1(), nullptr);
    QCOMPARE(scene.find<Box2DJoint>("pulley")->joint(), nullptr);
    QCOMPARE(scene.find<QObject>("motor")->property("correctionFactor").toFloat(), 0.3f);
    // The world must still step with these joints in it.
    scene.step(2);
}

void TestBox2DJoints::mouseJointDragsBodyB()
{
    // No bodyA is given; the mouse joint supplies its own.
    PhysicsScene scene(twoBodies(R"(MouseJoint { objectName: "mouse"; bodyB: boxBody; maxForce: 100000
        target: Qt.point(210, 110) })", "Qt.point(0, 0)"));
    auto* mouse = scene.find<Box2DMouseJoint>("mouse");
    // That bodyA is a static body in the same world as bodyB.
    QVERIFY(mouse->bodyA());
    QCOMPARE(mouse->bodyA()->bodyType(), Box2DBody::Static);
    QCOMPARE(mouse->bodyA()->world(), scene.world());
    QVERIFY(mouse->joint());
    auto* box = scene.find<QQuickItem>("box");
    for (int i = 0; i < 120; ++i) {
        // The target moves 1 px right each step, reaching 329 after 120 steps, and the box is
        // dragged past 280.
        mouse->setTarget(QPointF(210 + i, 110));
        scene.step(1);
    }
    QVERIFY2(box->x() > 280, qPrintable(QString::number(box->x())));
}

void TestBox2DJoints::destroyingABodyDeletesItsJoints()
{
    PhysicsScene scene(twoBodies(R"(WeldJoint { objectName: "weld"; bodyA: anchorBody; bodyB: boxBody }
        MouseJoint { objectName: "mouse"; bodyB: boxBody })"));
    // A QPointer becomes null when its object is deleted, which is how the test sees the joints
    // and the helper body go.
    QPointer<QObject> weld = scene.find<QObject>("weld");
    QPointer<Box2DMouseJoint> mouse = scene.find<Box2DMouseJoint>("mouse");
    QPointer<Box2DBody> helper = mouse->bodyA();
    QVERIFY(weld && mouse && mouse->joint());
    // Deleting the box's body deletes both joint objects at once, together with their library
    // joints.
    delete scene.find<Box2DBody>("boxBody");
    QVERIFY(!weld);
    QVERIFY(!mouse);
    QCOMPARE(scene.world()->world().GetJointCount(), 0);
    // The mouse joint's static helper body goes only when deferred deletes run; after that the
    // anchor is the only body left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!helper);
    QCOMPARE(scene.world()->world().GetBodyCount(), 1);
    scene.step(1);
}

void TestBox2DJoints::gearGoesBeforeTheJointsItCouples_data()
{
    // Each row names a body, what happens to it, and whether the axle1 and gear objects survive.
    QTest::addColumn<QByteArray>("bodyName");
    QTest::addColumn<QByteArray>("change");
    QTest::addColumn<bool>("axle1Kept");
    QTest::addColumn<bool>("gearKept");

    // The wheels are the bodies the library attaches the gear to: it goes with them.
    QTest::newRow("first ground deleted") << QByteArray("ground1") << QByteArray("delete") << false << true;
    // Deleting ground2 takes axle2 with it and keeps axle1, yet the gear still loses its library
    // joint.
    QTest::newRow("second ground deleted") << QByteArray("ground2") << QByteArray("delete") << true << true;
    // Moving ground1 to the other world deletes axle1 just as deleting ground1 does.
    QTest::newRow("first ground moved") << QByteArray("ground1") << QByteArray("move") << false << true;
    // Clearing bodyA keeps the axle1 object but removes its library joint and the gear's.
    QTest::newRow("first axle cleared") << QByteArray("ground1") << QByteArray("clear") << true << true;
    // Deleting a wheel deletes the gear object too, since the gear is attached to the wheels.
    QTest::newRow("first wheel deleted") << QByteArray("wheel1") << QByteArray("delete") << false << false;
    QTest::newRow("second wheel deleted") << QByteArray("wheel2") << QByteArray("delete") << true << false;
}

void TestBox2DJoints::gearGoesBeforeTheJointsItCouples()
{
    QFETCH(QByteArray, bodyName);
    QFETCH(QByteArray, change);
    QFETCH(bool, axle1Kept);
    QFETCH(bool, gearKept);
    PhysicsScene scene(gearedWheels());
    auto* world = scene.find<Box2DWorld>("world");
    QPointer<Box2DRevoluteJoint> axle1 = scene.find<Box2DRevoluteJoint>("axle1");
    QPointer<Box2DGearJoint> gear = scene.find<Box2DGearJoint>("gear");
    QVERIFY(gear && gear->joint());
    QCOMPARE(world->world().GetJointCount(), 3);
    scene.step(2);

    auto* body = scene.find<Box2DBody>(bodyName);
    if (change == "delete")
        delete body;
    else if (change == "move")
        body->setWorld(scene.find<Box2DWorld>("other"));
    else
        axle1->setBodyA(nullptr);

    // A QPointer is false once its object has been deleted.
    QCOMPARE(bool(axle1), axle1Kept);
    QCOMPARE(bool(gear), gearKept);
    if (gear) {
        // A surviving gear keeps neither a library joint nor a world, so it points at no joint
        // that is gone.
        QCOMPARE(gear->joint(), nullptr);
        QCOMPARE(gear->world(), nullptr);
    }
    // Only the second axle, or the first one that was not touched, is left.
    QCOMPARE(world->world().GetJointCount(), 1);
    // Every joint left is a revolute one, the untouched axle.
    for (b2Joint* joint = world->world().GetJointList(); joint; joint = joint->GetNext())
        QCOMPARE(joint->GetType(), e_revoluteJoint);
    scene.step(10);
    // Deleting a gear that has no library joint must leave the remaining axle in place; when the
    // gear is already gone this deletes null.
    delete gear;
    QCOMPARE(world->world().GetJointCount(), 1);
}

void TestBox2DJoints::gearRefusesJointsOfAnotherWorld()
{
    QTest::ignoreMessage(QtWarningMsg, "GearJoint: joint1 and joint2 must be in the world of bodyA and bodyB");
    // axle1 joins bodies of the other world, while the gear and its wheels stay in the first.
    PhysicsScene scene(gearedWheels("bodyA: otherGround; bodyB: otherWheel"));
    auto* world = scene.find<Box2DWorld>("world");
    auto* other = scene.find<Box2DWorld>("other");
    QVERIFY(scene.find<Box2DJoint>("axle1")->joint());
    // axle1 itself is built, in the other world.
    QCOMPARE(scene.find<Box2DJoint>("axle1")->world(), other);
    auto* gear = scene.find<Box2DGearJoint>("gear");
    // The gear is refused, leaving axle2 as the first world's only joint.
    QCOMPARE(gear->joint(), nullptr);
    QCOMPARE(world->world().GetJointCount(), 1);
    // Tearing the other world down leaves nothing behind that points into it.
    delete other;
    scene.step(10);
    // Deleting the unbuilt gear changes nothing in the first world.
    delete gear;
    QCOMPARE(world->world().GetJointCount(), 1);
}

QTEST_MAIN(TestBox2DJoints)
#include "tst_box2djoints.moc"
