/*
 * Checks Box2D debug drawing in two ways. DebugDraw's primitive calls should build scene-graph
 * geometry nodes under a given root. Box2DDebugDraw should choose what to draw from its flags and
 * ask for a repaint after world steps. Results are read back by walking the node tree depth first,
 * so every index assertion depends on the order in which nodes are created and nested.
 */
#include "physicsscene.h"

#include "engine/physics/box2ddebugdraw.h"
#include "engine/physics/debugdraw.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <private/qquickitem_p.h>

namespace {

// Parents come before their own children and siblings keep their order, so indexes follow creation
// and nesting; the root itself is never included.
QList<QSGGeometryNode*> geometryNodes(QSGNode* root)
{
    QList<QSGGeometryNode*> nodes;
    for (QSGNode* child = root->firstChild(); child; child = child->nextSibling()) {
        if (child->type() == QSGNode::GeometryNodeType)
            nodes.append(static_cast<QSGGeometryNode*>(child));
        nodes.append(geometryNodes(child));
    }
    return nodes;
}

QColor colorOf(const QSGGeometryNode* node)
{
    // Assumes a flat-colour material; any other material makes this cast invalid.
    return static_cast<const QSGFlatColorMaterial*>(node->material())->color();
}

qreal lengthOf(const QSGGeometryNode* line)
{
    const QSGGeometry::Point2D* points = line->geometry()->vertexDataAsPoint2D();
    // Only the first two vertices are measured, which suits the two-point line nodes checked here.
    return QLineF(points[0].x, points[0].y, points[1].x, points[1].y).length();
}

// The debug view's paint step, without a window.
class PaintedDebugDraw : public Box2DDebugDraw
{
public:
    // With no previous node and no update data, each call builds a fresh tree that the caller owns
    // and must delete.
    QSGNode* paint() { return updatePaintNode(nullptr, nullptr); }
};

} // namespace

class TestDebugDraw : public QObject
{
    Q_OBJECT

private slots:
    void solidCircleIsADiscWithRadiusLine();
    void outlineAndTransformPrimitives();
    void flagsChooseWhatIsDrawn();
    void repaintsAfterStepsOnlyWhenShown();
};

void TestDebugDraw::solidCircleIsADiscWithRadiusLine()
{
    PhysicsScene scene("World {}");
    QSGNode root;
    DebugDraw painter(&root, *scene.world());
    painter.DrawSolidCircle(b2Vec2(1, -1), 0.5f, b2Vec2(1, 0), b2Color(0.5f, 0.9f, 0.5f));
    const QList<QSGGeometryNode*> nodes = geometryNodes(&root);
    QCOMPARE(nodes.size(), 2);
    // 96 triangle vertices means a disc of 32 triangles.
    QCOMPARE(nodes.at(0)->geometry()->vertexCount(), 96);
    QCOMPARE(nodes.at(0)->geometry()->drawingMode(), uint(QSGGeometry::DrawTriangles));
    // Channels of 0.5 and 0.9 scale to 127.5 and 229.5, which are expected here as 127 and 229.
    QCOMPARE(colorOf(nodes.at(0)), QColor(127, 229, 127));
    // The radius line sits under the disc node, not beside it.
    QCOMPARE(nodes.at(1)->parent(), nodes.at(0));
    QCOMPARE(colorOf(nodes.at(1)), QColor(200, 64, 0));
    // A radius of 0.5 world units is expected to span 16 scene units, a scale of 32 per unit.
    QCOMPARE(lengthOf(nodes.at(1)), 16.0);
}

void TestDebugDraw::outlineAndTransformPrimitives()
{
    PhysicsScene scene("World {}");
    QSGNode root;
    DebugDraw painter(&root, *scene.world());
    const b2Vec2 square[] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } };
    painter.DrawPolygon(square, 4, b2Color(1, 1, 1));
    painter.DrawSolidPolygon(square, 4, b2Color(1, 1, 1));
    painter.DrawTransform(b2Transform(b2Vec2(0, 0), b2Rot(0)));
    const QList<QSGGeometryNode*> nodes = geometryNodes(&root);
    QCOMPARE(nodes.size(), 4);
    // Eight vertices means two per edge of the outline; six means two triangles for the filled
    // square.
    QCOMPARE(nodes.at(0)->geometry()->vertexCount(), 8);
    QCOMPARE(nodes.at(1)->geometry()->vertexCount(), 6);
    // The transform is expected as two axis lines of equal length, told apart only by colour.
    QCOMPARE(lengthOf(nodes.at(2)), 16.0);
    QCOMPARE(colorOf(nodes.at(2)), QColor(Qt::blue));
    QCOMPARE(lengthOf(nodes.at(3)), 16.0);
    QCOMPARE(colorOf(nodes.at(3)), QColor(Qt::yellow));
}

void TestDebugDraw::flagsChooseWhatIsDrawn()
{
    PhysicsScene scene(R"(
World {
    Item { Body { id: a; Box { width: 20; height: 20 } } }
    Item { x: 50; Body { id: b; bodyType: Body.Dynamic; Circle { radius: 16; density: 1 } } }
    DistanceJoint { bodyA: a; bodyB: b }
})");
    PaintedDebugDraw view;
    view.setWorld(scene.world());
    view.setFlags(Box2DDebugDraw::Shape);
    std::unique_ptr<QSGNode> shapes(view.paint());
    // The box as one polygon, the circle as a disc with its radius line.
    QCOMPARE(geometryNodes(shapes.get()).size(), 3);
    view.setFlags(Box2DDebugDraw::Everything);
    std::unique_ptr<QSGNode> everything(view.paint());
    // Only "more than the shapes alone" is fixed, not the exact extras.
    QVERIFY(geometryNodes(everything.get()).size() > 3);
    view.setWorld(nullptr);
    // Without a world no node is returned.
    QCOMPARE(view.paint(), nullptr);
}

void TestDebugDraw::repaintsAfterStepsOnlyWhenShown()
{
    PhysicsScene scene("World {}");
    const auto repaintPending = [](QQuickItem* item) {
        // The Content bit in the item's private dirty flags means a paint-node update was
        // requested.
        return (QQuickItemPrivate::get(item)->dirtyAttributes & QQuickItemPrivate::Content) != 0;
    };
    Box2DDebugDraw shown;
    Box2DDebugDraw transparent;
    Box2DDebugDraw hidden;
    transparent.setOpacity(0);
    hidden.setVisible(false);
    for (Box2DDebugDraw* view : { &shown, &transparent, &hidden })
        view->setWorld(scene.world());
    // Attaching the world alone must not leave a repaint pending.
    QVERIFY(!repaintPending(&shown));
    scene.step(1);
    QVERIFY(repaintPending(&shown));
    // Zero opacity and an invisible item count as not shown, so a step leaves them untouched.
    QVERIFY(!repaintPending(&transparent));
    QVERIFY(!repaintPending(&hidden));
}

QTEST_MAIN(TestDebugDraw)
#include "tst_debugdraw.moc"
