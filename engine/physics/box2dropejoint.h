#pragma once

#include "engine/physics/box2danchoredjoint.h"

// Limits the distance of two anchor points to `maxLength` and lets it shrink:
// a distance joint with only a maximum and no spring.
class Box2DRopeJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(float maxLength READ maxLength WRITE setMaxLength NOTIFY maxLengthChanged)

public:
    explicit Box2DRopeJoint(QObject* parent = nullptr);

    float maxLength() const { return m_maxLength; }
    void setMaxLength(float length);

    QPointF getReactionForce(float inv_dt) const override;

signals:
    void maxLengthChanged();

protected:
    b2Joint* createJoint() override;

private:
    float checkedLength() const;

    float m_maxLength = 0;
};
