#pragma once

#include "engine/physics/box2danchoredjoint.h"

// Top-down friction: slows the relative motion of two bodies up to a maximum
// force and torque.
class Box2DFrictionJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(float maxForce READ maxForce WRITE setMaxForce NOTIFY maxForceChanged)
    Q_PROPERTY(float maxTorque READ maxTorque WRITE setMaxTorque NOTIFY maxTorqueChanged)

public:
    explicit Box2DFrictionJoint(QObject* parent = nullptr);

    float maxForce() const { return m_maxForce; }
    void setMaxForce(float force);
    float maxTorque() const { return m_maxTorque; }
    void setMaxTorque(float torque);

signals:
    void maxForceChanged();
    void maxTorqueChanged();

protected:
    b2Joint* createJoint() override;

private:
    float m_maxForce = 0;
    float m_maxTorque = 0;
};
