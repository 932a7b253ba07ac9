/*
 * Declares the circle fixture: a corner position and a radius in pixels, each with a notify
 * signal. It also declares the shape and warning hooks of its single-shape base. The radius is a
 * float while the corner is qreal.
 */
#pragma once

#include "engine/physics/box2dsingleshapefixture.h"

// A circle: (x, y) is the top-left corner of its bounding square.
class Box2DCircle : public Box2DSingleShapeFixture
{
    Q_OBJECT
    Q_PROPERTY(qreal x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(qreal y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(float radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit Box2DCircle(QObject* parent = nullptr);

    qreal x() const { return m_x; }
    void setX(qreal x);
    qreal y() const { return m_y; }
    void setY(qreal y);
    float radius() const { return m_radius; }
    // Goes through setShapeValue like the position setters; shapeIn rejects negative values, not
    // this setter.
    void setRadius(float radius);

signals:
    void xChanged();
    void yChanged();
    void radiusChanged();

protected:
    std::unique_ptr<b2Shape> shapeIn(const Box2DWorld& world) const override;
    const char* invalidShapeWarning() const override;

private:
    qreal m_x = 0;
    qreal m_y = 0;
    // A default circle is 64 pixels across with its bounding square at the origin.
    float m_radius = 32;
};
