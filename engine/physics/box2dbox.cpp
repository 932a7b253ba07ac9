/*
 * Builds a rotated rectangle for the physics library from pixel properties. Each setter passes its
 * member to setShapeValue and emits its own signal only when that call returns true. shapeIn
 * converts the size and corner to metres with the given world's scale and returns null when any
 * value falls outside the library's bounds. invalidShapeWarning gives the text that describes that
 * failure.
 */
#include "engine/physics/box2dbox.h"

#include "engine/physics/box2dworld.h"

Box2DBox::Box2DBox(QObject* parent)
    : Box2DSingleShapeFixture(parent)
{
}

void Box2DBox::setX(qreal x)
{
    if (setShapeValue(m_x, x))
        emit xChanged();
}

void Box2DBox::setY(qreal y)
{
    if (setShapeValue(m_y, y))
        emit yChanged();
}

void Box2DBox::setWidth(qreal width)
{
    if (setShapeValue(m_width, width))
        emit widthChanged();
}

void Box2DBox::setHeight(qreal height)
{
    if (setShapeValue(m_height, height))
        emit heightChanged();
}

void Box2DBox::setRotation(qreal rotation)
{
    if (setShapeValue(m_rotation, rotation))
        emit rotationChanged();
}

std::unique_ptr<b2Shape> Box2DBox::shapeIn(const Box2DWorld& world) const
{
    // The library's linear slop is the smallest half extent it accepts.
    const auto halfExtent = [&world](qreal size) {
        // Halves the pixel size, then divides by the scale: a width of 64 at 32 pixels per metre
        // gives a half extent of 1 metre. A zero or negative size falls back to b2_linearSlop, so
        // the result is a minimal box, not a degenerate one.
        const float extent = float(size / 2 / world.pixelsPerMeter());
        return extent > b2_linearSlop ? extent : b2_linearSlop;
    };
    const float halfWidth = halfExtent(m_width);
    const float halfHeight = halfExtent(m_height);
    // The library wants the centre, so the top-left corner is moved by half the size: x 10 with
    // width 20 gives a centre x of 20 pixels before conversion.
    const b2Vec2 centre = world.toMeters(QPointF(m_x + m_width / 2, m_y + m_height / 2));
    const float angle = Box2DWorld::toRadians(float(m_rotation));
    // Any failed check returns null instead of a shape, so no polygon is built from non-finite or
    // oversized values.
    if (!Box2DWorld::isWithinBounds(halfWidth) || !Box2DWorld::isWithinBounds(halfHeight)
        || !Box2DWorld::isWithinBounds(centre) || !std::isfinite(angle))
        return nullptr;
    auto shape = std::make_unique<b2PolygonShape>();
    shape->SetAsBox(halfWidth, halfHeight, centre, angle);
    return shape;
}

const char* Box2DBox::invalidShapeWarning() const
{
    return "Box: x, y, width, height and rotation must be finite and within the library's bounds";
}
