/*
 * Builds a library circle from a bounding square's corner and radius in pixels. Each setter emits
 * its signal only when setShapeValue reports a change. shapeIn scales the radius and centre by the
 * world's pixels per metre, and returns null when they are out of bounds.
 */
#include "engine/physics/box2dcircle.h"

#include "engine/physics/box2dworld.h"

Box2DCircle::Box2DCircle(QObject* parent)
    : Box2DSingleShapeFixture(parent)
{
}

void Box2DCircle::setX(qreal x)
{
    if (setShapeValue(m_x, x))
        emit xChanged();
}

void Box2DCircle::setY(qreal y)
{
    if (setShapeValue(m_y, y))
        emit yChanged();
}

void Box2DCircle::setRadius(float radius)
{
    if (setShapeValue(m_radius, radius))
        emit radiusChanged();
}

std::unique_ptr<b2Shape> Box2DCircle::shapeIn(const Box2DWorld& world) const
{
    // Radius 32 at 32 pixels per metre gives 1 metre.
    const float radius = m_radius / world.pixelsPerMeter();
    // The corner moves by the radius to reach the centre: x 0 with radius 32 gives a centre x of
    // 32 pixels before conversion.
    const b2Vec2 centre = world.toMeters(QPointF(m_x + m_radius, m_y + m_radius));
    // The negated comparison also rejects a NaN radius, which a plain `radius < 0` would let
    // through.
    if (!(radius >= 0.0f) || !Box2DWorld::isWithinBounds(radius) || !Box2DWorld::isWithinBounds(centre))
        return nullptr;
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = radius;
    shape->m_p = centre;
    return shape;
}

const char* Box2DCircle::invalidShapeWarning() const
{
    return "Circle: x, y and radius must be finite and within the library's bounds, radius >= 0";
}
