/*
 * Checks how fixtures turn their pixel-based QML properties into library shapes: box centres and
 * minimum sizes, circle defaults and placement, density scaling, category changes and chain
 * collisions. Each test builds a PhysicsScene from inline QML, finds fixtures by objectName and
 * reads the library shapes behind them through physicsFixtures(). The invalid-shape rows expect a
 * warning and a body left with no fixture, then step once so the world runs with that body in it.
 */
#include "physicsscene.h"

#include <QSignalSpy>

namespace {

// Reads the first library fixture's shape as a polygon, so it suits only Box or Polygon fixtures
// and needs physicsFixtures() to be non-empty, since front() on an empty list is undefined.
const b2PolygonShape* polygonOf(const Box2DFixture* fixture)
{
    return static_cast<const b2PolygonShape*>(fixture->physicsFixtures().front()->GetShape());
}

} // namespace

class TestBox2DFixture : public QObject
{
    Q_OBJECT

private slots:
    void boxCentreAndMinimumExtent();
    void circleDefaultsAndCentre();
    void invalidShapesWarn_data();
    void invalidShapesWarn();
    void densityIsPerSquarePixel();
    void newCategoriesEndContacts();
    void openChainStopsBallsOnBothSides();
};

void TestBox2DFixture::boxCentreAndMinimumExtent()
{
    PhysicsScene scene(R"(
World { Item { Body {
    Box { objectName: "box"; x: 10; y: 20; width: 40; height: 20 }
    Box { objectName: "thin"; width: 0.1; height: 64 } } } })");
    const b2PolygonShape* box = polygonOf(scene.find<Box2DFixture>("box"));
    // Box centres convert at 32 px per meter with y flipped: x 10 + 40 / 2 = 30 px gives 0.9375 m,
    // and y 20 + 20 / 2 = 30 px gives -0.9375 m.
    QCOMPARE(box->m_centroid.x, 0.9375f);
    QCOMPARE(box->m_centroid.y, -0.9375f);
    const b2PolygonShape* thin = polygonOf(scene.find<Box2DFixture>("thin"));
    // A width of 0.1 px, about 0.003 m, comes out with its first two vertices exactly 2 *
    // b2_linearSlop apart.
    QCOMPARE(thin->m_vertices[1].x - thin->m_vertices[0].x, 2 * b2_linearSlop);
}

void TestBox2DFixture::circleDefaultsAndCentre()
{
    PhysicsScene scene(R"(
World { Item { Body {
    Circle { objectName: "plain" }
    Circle { objectName: "placed"; x: 10; y: 10; radius: 20 } } } })");
    const b2Shape* plain = scene.find<Box2DFixture>("plain")->physicsFixtures().front()->GetShape();
    // A Circle with no radius still gets a library radius of 1, which is in meters, so 32 px at
    // the default scale.
    QCOMPARE(plain->m_radius, 1.0f);
    const auto* placed = static_cast<const b2CircleShape*>(scene.find<Box2DFixture>("placed")->physicsFixtures().front()->GetShape());
    // The centre is the item offset plus the radius, 10 + 20 = 30 on both axes, converted back to
    // pixels for the comparison.
    QCOMPARE(scene.world()->toPixels(placed->m_p), QPointF(30, 30));
}

// Each row pairs a shape snippet with the exact warning it must raise: polygons with too few or
// too many vertices, vertices too close together or collinear, a looped chain of two points, and
// edges that are not two distinct points.
void TestBox2DFixture::invalidShapesWarn_data()
{
    QTest::addColumn<QByteArray>("shape");
    QTest::addColumn<QString>("warning");
    QTest::newRow("polygon of 2") << QByteArray("Polygon { vertices: [Qt.point(0, 0), Qt.point(10, 0)] }")
                                  << "Polygon: Invalid number of vertices: 2";
    QTest::newRow("polygon of 9") << QByteArray("Polygon { vertices: [Qt.point(0,0), Qt.point(10,0), Qt.point(20,5), "
                                                "Qt.point(25,10), Qt.point(25,20), Qt.point(20,25), Qt.point(10,30), "
                                                "Qt.point(0,30), Qt.point(-5,15)] }")
                                  << "Polygon: Invalid number of vertices: 9";
    QTest::newRow("polygon close") << QByteArray("Polygon { vertices: [Qt.point(0, 0), Qt.point(0.05, 0), Qt.point(10, 10)] }")
                                   << "Polygon: vertices are too close together";
    QTest::newRow("polygon collinear") << QByteArray("Polygon { vertices: [Qt.point(0, 0), Qt.point(10, 0), Qt.point(20, 0)] }")
                                       << "Polygon: vertices enclose no area";
    QTest::newRow("chain loop of 2") << QByteArray("Chain { loop: true; vertices: [Qt.point(0, 0), Qt.point(10, 0)] }")
                                     << "Chain: Invalid number of vertices: 2";
    QTest::newRow("edge of 3") << QByteArray("Edge { vertices: [Qt.point(0, 0), Qt.point(10, 0), Qt.point(20, 5)] }")
                               << "Edge: Invalid number of vertices: 3";
    QTest::newRow("edge close") << QByteArray("Edge { vertices: [Qt.point(0, 0), Qt.point(0, 0.1)] }")
                                << "Edge: vertices are too close together";
}

void TestBox2DFixture::invalidShapesWarn()
{
    QFETCH(QByteArray, shape);
    QFETCH(QString, warning);
    // ignoreMessage also makes the test fail if the warning never appears, so each row proves its
    // warning is raised.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    PhysicsScene scene("World { Item { Body { objectName: \"body\"; bodyType: Body.Dynamic; " + shape + " } } }");
    auto* body = scene.find<Box2DBody>("body");
    QVERIFY(body->body());
    // The body is still created, but the rejected shape adds no library fixture to it.
    QCOMPARE(body->body()->GetFixtureList(), nullptr);
    // The world must still step with the fixture-less dynamic body in it.
    scene.step(1);
}

void TestBox2DFixture::densityIsPerSquarePixel()
{
    PhysicsScene scene(R"(
World { Item { Body { Box { objectName: "box"; width: 10; height: 10; density: 1 } } } })");
    auto* box = scene.find<Box2DFixture>("box");
    // density() reports the value as set in QML, per square pixel, while the library fixture holds
    // it per square meter: 1 * 32 * 32 = 1024.
    QCOMPARE(box->density(), 1.0f);
    QCOMPARE(box->physicsFixtures().front()->GetDensity(), 1024.0f);
    QTest::ignoreMessage(QtWarningMsg, "Fixture: density must be finite and >= 0");
    // A negative density is refused with a warning and the previous value of 1 is kept.
    box->setDensity(-1);
    QCOMPARE(box->density(), 1.0f);
}

void TestBox2DFixture::newCategoriesEndContacts()
{
    // The crate's bottom edge at 80 + 20 = 100 lies on the ground's top, so they touch at once;
    // the ground collides only with Category1, and the single begin shows the crate's default
    // categories match it.
    PhysicsScene scene(R"(
World {
    Item { y: 100; Body { Box { objectName: "ground"; width: 200; height: 20; collidesWith: Box.Category1 } } }
    Item { x: 50; y: 80; Body { bodyType: Body.Dynamic; Box { objectName: "crate"; width: 20; height: 20; density: 1 } } }
})");
    auto* crate = scene.find<Box2DFixture>("crate");
    QSignalSpy begin(crate, &Box2DFixture::beginContact);
    QSignalSpy end(crate, &Box2DFixture::endContact);
    scene.step(2);
    QCOMPARE(begin.count(), 1);
    // In Category2 and Category3 the crate is outside everything the ground collides with, so the
    // next step must end the contact.
    crate->setCategories(Box2DFixture::Category2 | Box2DFixture::Category3);
    scene.step(1);
    QCOMPARE(end.count(), 1);
}

void TestBox2DFixture::openChainStopsBallsOnBothSides()
{
    // An open chain along y 200 with a ball of radius 10 above it and one below, the lower one
    // pulled upward by gravityScale -1.
    PhysicsScene scene(R"(
World {
    Item { y: 200; Body { Chain { objectName: "chain"; vertices: [Qt.point(0, 0), Qt.point(150, 0), Qt.point(300, 0)] } } }
    Item { objectName: "above"; x: 100; y: 150
        Body { bodyType: Body.Dynamic; Circle { radius: 10; density: 1 } } }
    Item { objectName: "below"; x: 200; y: 230
        Body { bodyType: Body.Dynamic; gravityScale: -1; Circle { radius: 10; density: 1 } } }
})");
    auto* chain = scene.find<Box2DFixture>("chain");
    QSignalSpy begin(chain, &Box2DFixture::beginContact);
    scene.step(120);
    const qreal above = scene.find<QQuickItem>("above")->y();
    const qreal below = scene.find<QQuickItem>("below")->y();
    // A circle's box starts at its item's origin, so resting on the chain puts the upper item at
    // 200 - 20 = 180 and the lower one, touching from beneath, at 200.
    QVERIFY2(qAbs(above - 180) < 2, qPrintable(QString::number(above)));
    QVERIFY2(qAbs(below - 200) < 2, qPrintable(QString::number(below)));
    // One begin per ball shows that both sides of the open chain collide.
    QCOMPARE(begin.count(), 2);
}

QTEST_MAIN(TestBox2DFixture)
#include "tst_box2dfixture.moc"
