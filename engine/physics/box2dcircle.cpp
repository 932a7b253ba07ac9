#include "box2dcircle.h"

#include "box2dworld.h"

#include <cmath>

Box2DCircle::Box2DCircle(QObject* parent)
    : Box2DFixture(parent)
{
}

void Box2DCircle::setX(qreal x)
{
    if (m_x == x)
        return;
    m_x = x;
    shapeChanged();
    emit xChanged();
}

void Box2DCircle::setY(qreal y)
{
    if (m_y == y)
        return;
    m_y = y;
    shapeChanged();
    emit yChanged();
}

void Box2DCircle::setRadius(float radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    shapeChanged();
    emit radiusChanged();
}

std::vector<std::unique_ptr<b2Shape>> Box2DCircle::createShapes(const Box2DWorld& world)
{
    if (!std::isfinite(m_x) || !std::isfinite(m_y) || !(m_radius >= 0.0f) || !std::isfinite(m_radius)) {
        qWarning("Circle: x and y must be finite and radius finite and >= 0");
        return {};
    }
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = m_radius / world.pixelsPerMeter();
    shape->m_p = world.toMeters(QPointF(m_x + m_radius, m_y + m_radius));
    std::vector<std::unique_ptr<b2Shape>> shapes;
    shapes.push_back(std::move(shape));
    return shapes;
}
