/*
 * Checks how Box2DBody ties a QML item to a body in the Box2D library. Each test builds a scene
 * from QML text through PhysicsScene, finds bodies and items by objectName, steps the world and
 * compares item geometry with the library body. Positions and velocities pass between pixels and
 * meters at 32 px per meter by default, and the library's y axis points opposite to the item's.
 * torqueAndVelocityConvert checks the conversion against a body made directly in the library.
 * Other tests cover mass defaults, which moves mark the transform dirty, how fixtures join a body
 * and how invalid values are refused.
 */
#include "physicsscene.h"

#include "engine/physics/box2dbox.h"

#include <QSignalSpy>

class TestBox2DBody : public QObject
{
    Q_OBJECT

private slots:
    void bodyDeclaredBeforeWorldJoinsIt();
    void staticByDefault();
    void masslessDynamicBodyWeighsOneKilogram_data();
    void masslessDynamicBodyWeighsOneKilogram();
    void massFromDensityIsKept();
    void rotatedItemPlacesBodyAtItsCorner();
    void bodyInTheItemHoldingItsWorldLiesAtItsOrigin_data();
    void bodyInTheItemHoldingItsWorldLiesAtItsOrigin();
    void foreignMovesMarkDirtySimulationDoesNot_data();
    void foreignMovesMarkDirtySimulationDoesNot();
    void inactiveBodyTakesItsMovedItemWhenActiveAgain();
    void destroyedTargetLeavesBodyWithoutTarget();
    void forceActsInTheBodyFrame();
    void stepSignalsReachReceiversConnectedLater();
    void torqueAndVelocityConvert();
    void fixturesAddedLaterCollideOnlyThroughAddFixture();
    void pixelsPerMeterRebuildsFixtures();
    void invalidValuesWarnAndKeepOld();
};

void TestBox2DBody::bodyDeclaredBeforeWorldJoinsIt()
{
    PhysicsScene scene(R"(
Item {
    Item { Body { objectName: "body"; Box { width: 10; height: 10 } } }
    World { objectName: "world" }
})");
    // The Body comes earlier in the document than the World and is not inside it, yet it must
    // still find that world. The body count of 1 shows that its library body is made only once.
    auto* body = scene.find<Box2DBody>("body");
    QCOMPARE(body->world(), scene.find<Box2DWorld>("world"));
    QVERIFY(body->body());
    QCOMPARE(scene.find<Box2DWorld>("world")->world().GetBodyCount(), 1);
}

void TestBox2DBody::staticByDefault()
{
    PhysicsScene scene(R"(
World { Item { objectName: "item"; Body { objectName: "body"; Box { width: 10; height: 10; density: 1 } } } })");
    scene.step(10);
    auto* body = scene.find<Box2DBody>("body");
    QCOMPARE(body->bodyType(), Box2DBody::Static);
    // Ten steps leave the item at y 0: a static body is not moved even when its fixture has a
    // density.
    QCOMPARE(scene.find<QQuickItem>("item")->y(), 0.0);
    // A static body still reports itself awake, and setAwake(false) takes effect.
    QVERIFY(body->isAwake());
    body->setAwake(false);
    QVERIFY(!body->isAwake());
}

void TestBox2DBody::masslessDynamicBodyWeighsOneKilogram_data()
{
    QTest::addColumn<QByteArray>("body");
    // change names the call made after the scene is built; an empty value means no call.
    QTest::addColumn<QByteArray>("change");

    QTest::newRow("box without density") << QByteArray("bodyType: Body.Dynamic; Box { width: 20; height: 20 }") << QByteArray();
    QTest::newRow("box without size") << QByteArray("bodyType: Body.Dynamic; Box {}") << QByteArray();
    QTest::newRow("circle without radius") << QByteArray("bodyType: Body.Dynamic; Circle {}") << QByteArray();
    // A body with no fixture at all is covered too.
    QTest::newRow("no fixtures") << QByteArray("bodyType: Body.Dynamic") << QByteArray();
    QTest::newRow("made dynamic") << QByteArray("Box { width: 20; height: 20 }") << QByteArray("bodyType");
    QTest::newRow("fixed rotation") << QByteArray("bodyType: Body.Dynamic; Box { width: 20; height: 20 }")
                                    << QByteArray("fixedRotation");
    QTest::newRow("shape rebuilt") << QByteArray("bodyType: Body.Dynamic; Box { width: 20; height: 20 }")
                                   << QByteArray("width");
    QTest::newRow("mass reset") << QByteArray("bodyType: Body.Dynamic; Box { width: 20; height: 20 }")
                                << QByteArray("resetMassData");
    QTest::newRow("density set to 0") << QByteArray("bodyType: Body.Dynamic; Box { width: 20; height: 20; density: 1 }")
                                      << QByteArray("density");
}

// Dynamic bodies whose fixtures give no mass weigh 1 kg without rotational
// inertia, also after each change that makes the library compute their mass anew.
void TestBox2DBody::masslessDynamicBodyWeighsOneKilogram()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, change);
    PhysicsScene scene("World { gravity: Qt.point(0, 9.81); Item { objectName: \"item\"; width: 20; height: 20\n"
                       "Body { objectName: \"body\"; " + body + " } } }");
    auto* object = scene.find<Box2DBody>("body");
    auto* fixture = object->findChild<Box2DFixture*>();
    // Each branch runs on the live body after its fixtures exist. density first zeroes the only
    // fixture's density, so resetMassData finds no mass and Box2D falls back to 1 kg.
    if (change == "bodyType") {
        object->setBodyType(Box2DBody::Dynamic);
    } else if (change == "fixedRotation") {
        object->setFixedRotation(true);
    } else if (change == "width") {
        fixture->setProperty("width", 30);
    } else if (change == "resetMassData") {
        object->resetMassData();
    } else if (change == "density") {
        fixture->setDensity(0);
        object->resetMassData();
    }
    // Exact float comparisons hold because Box2D sets the mass to exactly 1 and leaves the inertia
    // at 0 when no fixture gives mass.
    QCOMPARE(object->getMass(), 1.0f);
    QCOMPARE(object->getInertia(), 0.0f);
    QCOMPARE(object->getLocalCenter(), QPointF(0, 0));
    // One second of fall under 9.81 m/s^2: about 4.9 m, 157 px.
    scene.step(60);
    const qreal fallen = scene.find<QQuickItem>("item")->y();
    // Box2D updates velocity before position, so 60 steps fall 9.81·(1+2+…+60)/3600 ≈ 4.99 m,
    // about 159.6 px at 32 px per meter. The ±3 px bound covers both figures.
    QVERIFY2(qAbs(fallen - 159) < 3, qPrintable(QString::number(fallen)));
}

void TestBox2DBody::massFromDensityIsKept()
{
    PhysicsScene scene(R"(
World { Item { Body { objectName: "body"; bodyType: Body.Dynamic; Box { width: 32; height: 32; density: 2 } } } })");
    auto* body = scene.find<Box2DBody>("body");
    // 2048 is density 2 times the box's 32·32 px area. torqueAndVelocityConvert uses the same
    // scaling, with a library density of 1024 for density 1.
    QCOMPARE(body->getMass(), 2048.0f);
    QVERIFY(body->getInertia() > 0);
}

void TestBox2DBody::rotatedItemPlacesBodyAtItsCorner()
{
    PhysicsScene scene(R"(
World {
    gravity: Qt.point(0, 0)
    Item { objectName: "item"; width: 100; height: 50; rotation: 90
        Body { objectName: "body"; bodyType: Body.Dynamic; Box { width: 100; height: 50; density: 1 } } }
})");
    auto* body = scene.find<Box2DBody>("body");
    auto* item = scene.find<QQuickItem>("item");
    // The 100×50 item turns 90° about its centre (50, 25). Its top-left corner, at (−50, −25) from
    // the centre, turns to (25, −50), which puts the body origin at (75, −25).
    const QPointF corner = scene.world()->toPixels(body->body()->GetPosition());
    QVERIFY2(qAbs(corner.x() - 75) < 1e-3 && qAbs(corner.y() + 25) < 1e-3, qPrintable(QString("%1 %2").arg(corner.x()).arg(corner.y())));
    scene.step(3);
    // Without gravity the steps write back the same pose, so the item neither drifts nor loses its
    // rotation.
    QCOMPARE(item->position(), QPointF(0, 0));
    QCOMPARE(item->rotation(), 90.0);
}

void TestBox2DBody::bodyInTheItemHoldingItsWorldLiesAtItsOrigin_data()
{
    QTest::addColumn<QByteArray>("bodyType");

    QTest::newRow("static") << QByteArray("Body.Static");
    QTest::newRow("dynamic") << QByteArray("Body.Dynamic");
}

// A body declared directly in the item that holds its world (a scene placed in a
// window with a letterbox offset) is in the world's own frame: its origin is that
// item's origin, wherever the item itself lies, and the simulation moves no item.
void TestBox2DBody::bodyInTheItemHoldingItsWorldLiesAtItsOrigin()
{
    QFETCH(QByteArray, bodyType);
    PhysicsScene scene("Item {\n"
                       "    Item { objectName: \"holder\"; x: 30; y: 5; width: 480; height: 320\n"
                       "        World { gravity: Qt.point(0, 9.81) }\n"
                       "        Body { objectName: \"body\"; bodyType: " + bodyType + "\n"
                       "            Box { x: 10; y: 20; width: 40; height: 10; density: 1 } } } }");
    auto* body = scene.find<Box2DBody>("body");
    auto* holder = scene.find<QQuickItem>("holder");
    QVERIFY(body->body());
    // The Box's (10, 20) offsets the fixture, not the body, so the body sits at the holder's
    // origin and not at the holder's (30, 5).
    QCOMPARE(scene.world()->toPixels(body->body()->GetPosition()), QPointF(0, 0));
    // Moving the holder to (60, 0) doesn't move the body, and the steps don't write a position
    // back into the holder.
    holder->setPosition(QPointF(60, 0));
    scene.step(3);
    QCOMPARE(holder->position(), QPointF(60, 0));
    QCOMPARE(scene.world()->toPixels(body->body()->GetPosition()).x(), 0.0);
}

// The item moved by the game moves its body, whether it is the body's target or,
// without one, its parent.
void TestBox2DBody::foreignMovesMarkDirtySimulationDoesNot_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("target") << QByteArray("target: spinner; ");
    QTest::newRow("parent item") << QByteArray();
}

void TestBox2DBody::foreignMovesMarkDirtySimulationDoesNot()
{
    QFETCH(QByteArray, target);
    // The scene sets no gravity, yet the item falls, so the world's default gravity pulls
    // downward. The angular velocity of 90 turns the item.
    PhysicsScene scene(R"(
World {
    Item { id: spinner; objectName: "item"; width: 20; height: 20; transformOrigin: Item.Center
        Body { objectName: "body"; )" + target + R"(bodyType: Body.Dynamic; angularVelocity: 90
            Box { width: 20; height: 20; density: 1 } } }
})");
    auto* body = scene.find<Box2DBody>("body");
    auto* item = scene.find<QQuickItem>("item");
    scene.step(5);
    QVERIFY(item->y() > 0);
    QVERIFY(item->rotation() != 0);
    // Moves made by the simulation itself leave the transform clean.
    QVERIFY(!body->isTransformDirty());

    // A move from outside marks the transform dirty. The next step takes the new x into the body
    // and clears the flag, and x stays within 1 px of 200.
    item->setX(200);
    QVERIFY(body->isTransformDirty());
    scene.step(1);
    QVERIFY(!body->isTransformDirty());
    QVERIFY(qAbs(item->x() - 200) < 1);
}

void TestBox2DBody::inactiveBodyTakesItsMovedItemWhenActiveAgain()
{
    PhysicsScene scene(R"(
World {
    gravity: Qt.point(0, 0)
    Item { id: parked; objectName: "item"; width: 20; height: 20
        Body { objectName: "body"; target: parked; bodyType: Body.Dynamic; active: false
            Box { width: 20; height: 20; density: 1 } } }
})");
    auto* body = scene.find<Box2DBody>("body");
    auto* item = scene.find<QQuickItem>("item");
    // The item is moved while its body is inactive. After reactivation, one step brings the body
    // to the item's (200, 0) exactly, because nothing else moves it.
    item->setX(200);
    scene.step(2);
    body->setActive(true);
    scene.step(1);
    QCOMPARE(scene.world()->toPixels(body->body()->GetPosition()), QPointF(200, 0));
}

// A target item deleted before its body: the body keeps no pointer to it and
// goes on stepping without writing anything.
void TestBox2DBody::destroyedTargetLeavesBodyWithoutTarget()
{
    PhysicsScene scene(R"(
World {
    Item { objectName: "item"; width: 20; height: 20 }
    Body { objectName: "body"; bodyType: Body.Dynamic; Box { width: 20; height: 20; density: 1 } }
})");
    auto* body = scene.find<Box2DBody>("body");
    auto* item = scene.find<QQuickItem>("item");
    // The target is set from C++ on a body that is not inside the item.
    body->setTarget(item);
    scene.step(2);
    QVERIFY(item->y() > 0);
    delete item;
    // Deleting the item clears the target, so the body keeps no dangling pointer.
    QCOMPARE(body->target(), nullptr);
    scene.step(2);
    // The library's y axis points opposite to the item's, so a body falling on screen shows a
    // negative y.
    QVERIFY(body->body()->GetPosition().y < 0);
}

void TestBox2DBody::forceActsInTheBodyFrame()
{
    PhysicsScene scene(R"(
World {
    gravity: Qt.point(0, 0)
    Item { id: pushed; objectName: "item"; rotation: 90
        Body { objectName: "body"; target: pushed; bodyType: Body.Dynamic; fixedRotation: true; force: Qt.point(100000, 0)
            Circle { radius: 10; density: 1 } } }
})");
    // With the item turned 90° and its rotation fixed, the force along the body's x axis pushes
    // the item along the screen's y axis and leaves x at 0.
    auto* item = scene.find<QQuickItem>("item");
    scene.step(30);
    QVERIFY2(item->y() > 1, qPrintable(QString::number(item->y())));
    QVERIFY2(qAbs(item->x()) < 1e-3, qPrintable(QString::number(item->x())));
}

// The body asks once whether anything listens to the signals of its steps; a
// receiver connected after that still gets them from the next step on.
void TestBox2DBody::stepSignalsReachReceiversConnectedLater()
{
    PhysicsScene scene(R"(
World { Item { Body { objectName: "body"; bodyType: Body.Dynamic; Box { width: 20; height: 20; density: 1 } } } })");
    auto* body = scene.find<Box2DBody>("body");
    // The spies connect only after two steps have already run.
    scene.step(2);
    QSignalSpy moved(body, &Box2DBody::positionChanged);
    QSignalSpy velocity(body, &Box2DBody::linearVelocityChanged);
    scene.step(1);
    // Each later step emits each of the two signals exactly once.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(velocity.count(), 1);
    scene.step(1);
    QCOMPARE(moved.count(), 2);
    QCOMPARE(velocity.count(), 2);
}

void TestBox2DBody::torqueAndVelocityConvert()
{
    PhysicsScene scene(R"(
World {
    gravity: Qt.point(0, 0)
    Item { Body { objectName: "body"; bodyType: Body.Dynamic; Box { width: 32; height: 32; density: 1 } } }
})");
    auto* body = scene.find<Box2DBody>("body");
    b2World& library = scene.world()->world();
    // The same body made directly in the library, given a torque of -1.
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    b2Body* reference = library.CreateBody(&definition);
    b2PolygonShape square;
    // 32 px at 32 px per meter is 1 m, so the half extents are 0.5. The centre (0.5, −0.5) is the
    // item's (16, 16) px with y flipped.
    square.SetAsBox(0.5f, 0.5f, b2Vec2(0.5f, -0.5f), 0);
    b2FixtureDef fixture;
    fixture.shape = &square;
    fixture.density = 1024.0f;
    // Mask bits of 0 keep the reference from colliding with the tested body, which it overlaps.
    fixture.filter.maskBits = 0;
    reference->CreateFixture(&fixture);
    reference->GetUserData().pointer = reinterpret_cast<uintptr_t>(body);

    // A torque of 1024 on the Box2DBody must act as −1 on the library body: the sign flips with
    // the y axis, and both bodies end the step with equal angular velocity.
    body->applyTorque(1024);
    reference->ApplyTorque(-1.0f, true);
    library.Step(1.0f / 60, 8, 3);
    QVERIFY(body->body()->GetAngularVelocity() < 0);
    QCOMPARE(body->body()->GetAngularVelocity(), reference->GetAngularVelocity());
    // Removed before the rest of the test, which leaves the world with only the QML body.
    library.DestroyBody(reference);

    QSignalSpy changed(body, &Box2DBody::linearVelocityChanged);
    body->setLinearVelocity(QPointF(64, 0));
    // 64 px/s arrives as 2 m/s at 32 px per meter and reads back unchanged in pixels.
    QCOMPARE(body->body()->GetLinearVelocity().x, 2.0f);
    QCOMPARE(body->linearVelocity(), QPointF(64, 0));
    body->setLinearVelocity(QPointF(64, 0));
    // Setting the same velocity again emits no second change signal.
    QCOMPARE(changed.count(), 1);
}

void TestBox2DBody::fixturesAddedLaterCollideOnlyThroughAddFixture()
{
    PhysicsScene scene(R"(
World { Item { Body { objectName: "body" } } })");
    auto* body = scene.find<Box2DBody>("body");
    QVERIFY(body->body());
    // A fixture appended through the list property gets no library fixture, as the empty fixture
    // list shows.
    auto* appended = new Box2DBox(body);
    QQmlListProperty<Box2DFixture> list = body->fixtures();
    list.append(&list, appended);
    QCOMPARE(body->body()->GetFixtureList(), nullptr);

    auto* added = new Box2DBox(body);
    added->setWidth(10);
    added->setHeight(10);
    // addFixture creates the library fixture. The list then holds both boxes, and the library's
    // fixture list starts with the added one.
    body->addFixture(added);
    QCOMPARE(list.count(&list), 2);
    QVERIFY(body->body()->GetFixtureList());
    QCOMPARE(Box2DFixture::of(body->body()->GetFixtureList()), added);
}

void TestBox2DBody::pixelsPerMeterRebuildsFixtures()
{
    PhysicsScene scene(R"(
World { Item { x: 64; Body { objectName: "body"; Box { objectName: "box"; width: 64; height: 64; density: 1 } } } })");
    auto* body = scene.find<Box2DBody>("body");
    auto* box = scene.find<Box2DFixture>("box");
    // At 64 px per meter the 64 px box is 1 m wide, so its centroid lies 0.5 m from the body
    // origin, and the item's x of 64 px puts the body at 1 m. After the change the fixture's
    // density reads 0.25.
    scene.world()->setPixelsPerMeter(64);
    const auto* shape = static_cast<const b2PolygonShape*>(body->body()->GetFixtureList()->GetShape());
    QCOMPARE(shape->m_centroid.x, 0.5f);
    QCOMPARE(body->body()->GetPosition().x, 1.0f);
    QCOMPARE(box->density(), 0.25f);
}

void TestBox2DBody::invalidValuesWarnAndKeepOld()
{
    PhysicsScene scene(R"(
World { Item { Body { objectName: "body"; bodyType: Body.Dynamic; Box { width: 10; height: 10; density: 1 } } } })");
    auto* body = scene.find<Box2DBody>("body");
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    // Each invalid value warns with this exact text, and the damping keeps its previous 0.
    QTest::ignoreMessage(QtWarningMsg, "Body: linearDamping must be finite and >= 0");
    body->setLinearDamping(-1);
    QCOMPARE(body->linearDamping(), 0.0f);
    QTest::ignoreMessage(QtWarningMsg, "Body: linearVelocity must be finite");
    body->setLinearVelocity(QPointF(nan, 0));
    QTest::ignoreMessage(QtWarningMsg, "Body: force must be finite");
    body->setForce(QPointF(0, nan));
    QTest::ignoreMessage(QtWarningMsg, "Body: applyTorque needs a finite value");
    body->applyTorque(nan);
    scene.step(2);
    // After two steps the position is still finite, so none of the NaN values reached the library.
    QVERIFY(body->body()->GetPosition().IsValid());
}

QTEST_MAIN(TestBox2DBody)
#include "tst_box2dbody.moc"
