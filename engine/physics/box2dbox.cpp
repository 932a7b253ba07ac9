#include "box2dbox.h"

#include "box2dworld.h"

#include <cmath>

Box2DBox::Box2DBox(QObject* parent)
    : Box2DFixture(parent)
{
}

void Box2DBox::setValue(qreal& member, qreal value, void (Box2DBox::*changed)())
{
    if (member == value)
        return;
    member = value;
    shapeChanged();
    emit(this->*changed)();
}

void Box2DBox::setX(qreal x) { setValue(m_x, x, &Box2DBox::xChanged); }
void Box2DBox::setY(qreal y) { setValue(m_y, y, &Box2DBox::yChanged); }
void Box2DBox::setWidth(qreal width) { setValue(m_width, width, &Box2DBox::widthChanged); }
void Box2DBox::setHeight(qreal height) { setValue(m_height, height, &Box2DBox::heightChanged); }
void Box2DBox::setRotation(qreal rotation) { setValue(m_rotation, rotation, &Box2DBox::rotationChanged); }

std::vector<std::unique_ptr<b2Shape>> Box2DBox::createShapes(const Box2DWorld& world)
{
    if (!std::isfinite(m_x) || !std::isfinite(m_y) || !std::isfinite(m_width) || !std::isfinite(m_height)
        || !std::isfinite(m_rotation)) {
        qWarning("Box: x, y, width, height and rotation must be finite");
        return {};
    }
    // The library's linear slop is the smallest half extent it accepts.
    const auto halfExtent = [&world](qreal size) {
        const float extent = float(size / 2 / world.pixelsPerMeter());
        return extent > b2_linearSlop ? extent : b2_linearSlop;
    };
    auto shape = std::make_unique<b2PolygonShape>();
    shape->SetAsBox(halfExtent(m_width), halfExtent(m_height),
                    world.toMeters(QPointF(m_x + m_width / 2, m_y + m_height / 2)),
                    Box2DWorld::toRadians(float(m_rotation)));
    std::vector<std::unique_ptr<b2Shape>> shapes;
    shapes.push_back(std::move(shape));
    return shapes;
}
