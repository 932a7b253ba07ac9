/*
 * Implements the library's debug-draw callbacks by building Qt scene-graph nodes in pixel
 * coordinates, converted through the world's scale and y flip. Each shape becomes its own geometry
 * node with a flat-colour material, appended under the root node or under a given parent. Outlines
 * are drawn as pairs of line points and filled shapes as triangle lists. The caller supplies the
 * root and owns the node tree that these calls fill.
 */
#include "engine/physics/debugdraw.h"

#include "engine/physics/box2dworld.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>

#include <cmath>

namespace {

// 32 wedges of π/16 radians each close the full circle that drawDisc builds.
constexpr int CircleSegments = 32;

QSGGeometry* newGeometry(int pointCount, unsigned int mode)
{
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), pointCount);
    geometry->setDrawingMode(mode);
    geometry->setLineWidth(1);
    return geometry;
}

} // namespace

DebugDraw::DebugDraw(QSGNode* root, Box2DWorld& world)
    : m_root(root)
    , m_world(world)
{
}

QColor DebugDraw::toColor(const b2Color& color)
{
    // Library channels run from 0 to 1 and are truncated to 0–255: 0.5 becomes 127.
    return QColor(int(color.r * 255), int(color.g * 255), int(color.b * 255), int(color.a * 255));
}

QSGNode* DebugDraw::createNode(QSGGeometry* geometry, const QColor& color, QSGNode* parent)
{
    auto* material = new QSGFlatColorMaterial;
    material->setColor(color);
    auto* node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setMaterial(material);
    // The node owns its geometry and material, so they are freed along with the node.
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    (parent ? parent : m_root)->appendChildNode(node);
    return node;
}

void DebugDraw::drawLine(const QPointF& from, const QPointF& to, const QColor& color, QSGNode* parent)
{
    QSGGeometry* geometry = newGeometry(2, QSGGeometry::DrawLines);
    QSGGeometry::Point2D* points = geometry->vertexDataAsPoint2D();
    points[0].set(float(from.x()), float(from.y()));
    points[1].set(float(to.x()), float(to.y()));
    createNode(geometry, color, parent);
}

void DebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color)
{
    // Each edge has its own two points, edge i running from vertex i-1 to vertex i: a triangle
    // gives (v2, v0), (v0, v1), (v1, v2).
    QSGGeometry* geometry = newGeometry(2 * vertexCount, QSGGeometry::DrawLines);
    QSGGeometry::Point2D* points = geometry->vertexDataAsPoint2D();
    for (int32 i = 0; i < vertexCount; ++i) {
        const QPointF from = m_world.toPixels(vertices[i == 0 ? vertexCount - 1 : i - 1]);
        const QPointF to = m_world.toPixels(vertices[i]);
        points[2 * i].set(float(from.x()), float(from.y()));
        points[2 * i + 1].set(float(to.x()), float(to.y()));
    }
    createNode(geometry, toColor(color));
}

void DebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color)
{
    // The polygon is filled as a fan from vertex 0: five vertices give three triangles of nine
    // points, and fewer than three vertices draw nothing.
    const int32 triangles = vertexCount - 2;
    if (triangles < 1)
        return;
    QSGGeometry* geometry = newGeometry(3 * triangles, QSGGeometry::DrawTriangles);
    QSGGeometry::Point2D* points = geometry->vertexDataAsPoint2D();
    const QPointF first = m_world.toPixels(vertices[0]);
    for (int32 i = 0; i < triangles; ++i) {
        const QPointF second = m_world.toPixels(vertices[i + 1]);
        const QPointF third = m_world.toPixels(vertices[i + 2]);
        points[3 * i].set(float(first.x()), float(first.y()));
        points[3 * i + 1].set(float(second.x()), float(second.y()));
        points[3 * i + 2].set(float(third.x()), float(third.y()));
    }
    createNode(geometry, toColor(color));
}

QSGNode* DebugDraw::drawDisc(const b2Vec2& center, float radius, const b2Color& color)
{
    const QPointF centre = m_world.toPixels(center);
    // The radius is scaled by pixels per metre only, since the y flip does not change a length.
    const double r = radius * m_world.pixelsPerMeter();
    const auto rim = [&](int k) {
        const double angle = k * M_PI / 16;
        return QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    };
    // Each wedge is the centre plus two neighbouring rim points, with wedge 0 closing back to rim
    // point 31.
    QSGGeometry* geometry = newGeometry(3 * CircleSegments, QSGGeometry::DrawTriangles);
    QSGGeometry::Point2D* points = geometry->vertexDataAsPoint2D();
    for (int k = 0; k < CircleSegments; ++k) {
        const QPointF current = rim(k);
        const QPointF previous = rim(k == 0 ? CircleSegments - 1 : k - 1);
        points[3 * k].set(float(centre.x()), float(centre.y()));
        points[3 * k + 1].set(float(current.x()), float(current.y()));
        points[3 * k + 2].set(float(previous.x()), float(previous.y()));
    }
    return createNode(geometry, toColor(color));
}

void DebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color)
{
    // The outline callback also draws a filled disc.
    drawDisc(center, radius, color);
}

void DebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color)
{
    QSGNode* disc = drawDisc(center, radius, color);
    // The axis line is appended as the disc's child rather than to the root, so it stays with the
    // disc node.
    drawLine(m_world.toPixels(center), m_world.toPixels(center + radius * axis), QColor(200, 64, 0), disc);
}

void DebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color)
{
    drawLine(m_world.toPixels(p1), m_world.toPixels(p2), toColor(color));
}

void DebugDraw::DrawTransform(const b2Transform& xf)
{
    const QPointF position = m_world.toPixels(xf.p);
    // The axis length is in metres: it scales the rotation's unit axes before conversion to
    // pixels.
    const float scale = float(m_axisScale);
    drawLine(position, m_world.toPixels(xf.p + scale * xf.q.GetXAxis()), Qt::blue);
    drawLine(position, m_world.toPixels(xf.p + scale * xf.q.GetYAxis()), Qt::yellow);
}

void DebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color)
{
    // A small square of `size` pixels: two triangles.
    const QPointF centre = m_world.toPixels(p);
    // The size is applied in pixels after conversion, so the square's size does not change with
    // the world's scale.
    const float half = size / 2;
    const float left = float(centre.x()) - half;
    const float right = float(centre.x()) + half;
    const float top = float(centre.y()) - half;
    const float bottom = float(centre.y()) + half;
    QSGGeometry* geometry = newGeometry(6, QSGGeometry::DrawTriangles);
    QSGGeometry::Point2D* points = geometry->vertexDataAsPoint2D();
    points[0].set(left, top);
    points[1].set(right, top);
    points[2].set(right, bottom);
    points[3].set(left, top);
    points[4].set(right, bottom);
    points[5].set(left, bottom);
    createNode(geometry, toColor(color));
}
