/*
 * Declares a b2Draw whose overridden callbacks receive the physics library's debug primitives and
 * turn them into scene-graph nodes under the root it is given. It keeps the world it draws by
 * reference next to that root, and the helpers declared here are private to this class.
 */
#pragma once

#include <QColor>
#include <QPointF>

#include <box2d/box2d.h>

class Box2DWorld;
class QSGGeometry;
class QSGNode;

// Paints the library's debug view of a world into a scene-graph tree, one
// flat-coloured geometry node per primitive, in the world's pixel coordinates.
class DebugDraw : public b2Draw
{
public:
    // The world is held by reference, so it has to outlive this object.
    DebugDraw(QSGNode* root, Box2DWorld& world);

    void setAxisScale(double scale) { m_axisScale = scale; }

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

    QSGNode* createNode(QSGGeometry* geometry, const QColor& color, QSGNode* parent = nullptr);

private:
    QSGNode* drawDisc(const b2Vec2& center, float radius, const b2Color& color);
    void drawLine(const QPointF& from, const QPointF& to, const QColor& color, QSGNode* parent = nullptr);
    // Static, so it uses no per-instance state; it only turns the library's colour into a QColor.
    static QColor toColor(const b2Color& color);

    QSGNode* m_root;
    Box2DWorld& m_world;
    // Starts at 0.5 until setAxisScale changes it.
    double m_axisScale = 0.5;
};
