/*
 * Declares the box fixture: five pixel properties (corner, size and rotation in degrees), each
 * with a notify signal. It also declares the two hooks that its single-shape base class calls to
 * build the polygon and to name what was invalid. All members start at 0, so a fresh box is
 * clamped to the smallest half extent the library accepts.
 */
#pragma once

#include "engine/physics/box2dsingleshapefixture.h"

// A rectangle: (x, y) is its top-left corner before it turns about its centre.
class Box2DBox : public Box2DSingleShapeFixture
{
    Q_OBJECT
    Q_PROPERTY(qreal x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(qreal y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(qreal rotation READ rotation WRITE setRotation NOTIFY rotationChanged)

public:
    explicit Box2DBox(QObject* parent = nullptr);

    qreal x() const { return m_x; }
    void setX(qreal x);
    qreal y() const { return m_y; }
    void setY(qreal y);
    qreal width() const { return m_width; }
    void setWidth(qreal width);
    qreal height() const { return m_height; }
    void setHeight(qreal height);
    qreal rotation() const { return m_rotation; }
    void setRotation(qreal rotation);

signals:
    void xChanged();
    void yChanged();
    void widthChanged();
    void heightChanged();
    void rotationChanged();

protected:
    // Returns null when a value is out of bounds; it reads only the members and the world's scale.
    std::unique_ptr<b2Shape> shapeIn(const Box2DWorld& world) const override;
    const char* invalidShapeWarning() const override;

private:
    qreal m_x = 0;
    qreal m_y = 0;
    qreal m_width = 0;
    qreal m_height = 0;
    // Degrees; shapeIn converts this with Box2DWorld::toRadians, and the box turns about its
    // centre.
    qreal m_rotation = 0;
};
