/*
 * Checks how a Box2DRayCast receives hits from Box2DWorld::rayCast and how its maxFraction limits
 * and ends the cast. Every test casts along y 50 through the three walls of Walls and reads
 * fixtureReported, whose arguments are the fixture, the point, the normal and the fraction, in
 * that order. Writing maxFraction from a handler clips the rest of the cast the same way a value
 * set beforehand does.
 */
#include "physicsscene.h"

#include "engine/physics/box2draycast.h"

#include <QSignalSpy>

namespace {

// Three walls across the ray from (0, 50) to (400, 50), at x = 100, 200 and 300.
const QByteArray Walls = R"(
World {
    Item { x: 100; Body { Box { objectName: "near"; width: 10; height: 100 } } }
    Item { x: 200; Body { Box { objectName: "middle"; width: 10; height: 100 } } }
    Item { x: 300; Body { Box { objectName: "far"; width: 10; height: 100 } } }
})";

} // namespace

class TestBox2DRayCast : public QObject
{
    Q_OBJECT

private slots:
    void maxFractionLimitsTheSegment();
    void writingTheFractionEndsWithTheNearest();
    void zeroStopsAfterTheFirstReport();
    void reportsPointAndNormalInPixels();
    void emptySegmentReportsNothing();
};

void TestBox2DRayCast::maxFractionLimitsTheSegment()
{
    PhysicsScene scene(Walls);
    Box2DRayCast ray;
    // The near wall starts at x 100, fraction 100 / 400 = 0.25; the middle one, at 0.5, lies
    // beyond 0.45.
    ray.setMaxFraction(0.45f);
    QSignalSpy reported(&ray, &Box2DRayCast::fixtureReported);
    scene.world()->rayCast(&ray, QPointF(0, 50), QPointF(400, 50));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).value<QObject*>(), scene.find<QObject>("near"));
    QVERIFY(qAbs(reported.at(0).at(3).toDouble() - 0.25) < 1e-4);

    // A maxFraction of 0 lets no hit through.
    ray.setMaxFraction(0);
    reported.clear();
    scene.world()->rayCast(&ray, QPointF(0, 50), QPointF(400, 50));
    QCOMPARE(reported.count(), 0);
}

void TestBox2DRayCast::writingTheFractionEndsWithTheNearest()
{
    PhysicsScene scene(Walls);
    Box2DRayCast ray;
    QList<QObject*> order;
    // Hits may arrive in any order; each one clips the segment to its own fraction, so the last
    // one reported must be the nearest wall.
    connect(&ray, &Box2DRayCast::fixtureReported, &ray, [&](Box2DFixture* fixture, QPointF, QPointF, double fraction) {
        order.append(fixture);
        ray.setMaxFraction(float(fraction));
    });
    ray.setMaxFraction(0.9f);
    scene.world()->rayCast(&ray, QPointF(0, 50), QPointF(400, 50));
    QVERIFY(!order.isEmpty());
    QCOMPARE(order.last(), scene.find<QObject>("near"));
}

void TestBox2DRayCast::zeroStopsAfterTheFirstReport()
{
    PhysicsScene scene(Walls);
    Box2DRayCast ray;
    int reports = 0;
    // Setting 0 from the first handler call ends the cast there.
    connect(&ray, &Box2DRayCast::fixtureReported, &ray, [&] {
        ++reports;
        ray.setMaxFraction(0);
    });
    scene.world()->rayCast(&ray, QPointF(0, 50), QPointF(400, 50));
    QCOMPARE(reports, 1);
}

void TestBox2DRayCast::reportsPointAndNormalInPixels()
{
    PhysicsScene scene(Walls);
    Box2DRayCast ray;
    QSignalSpy reported(&ray, &Box2DRayCast::fixtureReported);
    connect(&ray, &Box2DRayCast::fixtureReported, &ray, [&](Box2DFixture*, QPointF, QPointF, double fraction) {
        ray.setMaxFraction(float(fraction));
    });
    // The segment ends at x 150, so only the near wall lies on it.
    scene.world()->rayCast(&ray, QPointF(0, 50), QPointF(150, 50));
    QCOMPARE(reported.count(), 1);
    const QPointF point = reported.at(0).at(1).toPointF();
    QVERIFY(qAbs(point.x() - 100) < 0.01 && qAbs(point.y() - 50) < 0.01);
    // The normal is scaled like a point, so the wall's unit normal (-1, 0) comes out 32 px long.
    QCOMPARE(reported.at(0).at(2).toPointF(), QPointF(-32, 0));
}

void TestBox2DRayCast::emptySegmentReportsNothing()
{
    PhysicsScene scene(Walls);
    Box2DRayCast ray;
    QSignalSpy reported(&ray, &Box2DRayCast::fixtureReported);
    // A segment of zero length reports nothing, even inside a wall.
    scene.world()->rayCast(&ray, QPointF(105, 50), QPointF(105, 50));
    QCOMPARE(reported.count(), 0);
    // A null ray must be accepted, with no one to report to.
    scene.world()->rayCast(nullptr, QPointF(0, 50), QPointF(400, 50));
}

QTEST_MAIN(TestBox2DRayCast)
#include "tst_box2draycast.moc"
