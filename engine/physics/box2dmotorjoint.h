/*
 * Declares the motor joint's QML properties with their change signals, an accessor that casts the
 * base handle to the library motor joint, and the stored values that createJoint converts. Each
 * offset has a flag telling whether QML set it; while the flag is false, the offset is measured
 * from the bodies at build time.
 */
#pragma once

#include "engine/physics/box2djoint.h"

// Drives bodyB towards an offset from bodyA with a limited force and torque.
class Box2DMotorJoint : public Box2DJoint
{
    Q_OBJECT
    Q_PROPERTY(QPointF linearOffset READ linearOffset WRITE setLinearOffset NOTIFY linearOffsetChanged)
    Q_PROPERTY(float angularOffset READ angularOffset WRITE setAngularOffset NOTIFY angularOffsetChanged)
    Q_PROPERTY(float maxForce READ maxForce WRITE setMaxForce NOTIFY maxForceChanged)
    Q_PROPERTY(float maxTorque READ maxTorque WRITE setMaxTorque NOTIFY maxTorqueChanged)
    Q_PROPERTY(float correctionFactor READ correctionFactor WRITE setCorrectionFactor NOTIFY correctionFactorChanged)

public:
    explicit Box2DMotorJoint(QObject* parent = nullptr);

    QPointF linearOffset() const { return m_linearOffset; }
    void setLinearOffset(const QPointF& offset);
    float angularOffset() const { return m_angularOffset; }
    void setAngularOffset(float offset);
    float maxForce() const { return m_maxForce; }
    void setMaxForce(float force);
    float maxTorque() const { return m_maxTorque; }
    void setMaxTorque(float torque);
    float correctionFactor() const { return m_correctionFactor; }
    void setCorrectionFactor(float factor);

signals:
    void linearOffsetChanged();
    void angularOffsetChanged();
    void maxForceChanged();
    void maxTorqueChanged();
    void correctionFactorChanged();

protected:
    b2Joint* createJoint() override;

private:
    // Valid only while joint() is non-null; every caller checks that first.
    b2MotorJoint* motorJoint() const { return static_cast<b2MotorJoint*>(joint()); }

    QPointF m_linearOffset;
    // Set on every write of linearOffset, even one equal to the stored value, so from then on that
    // value replaces the offset measured from the bodies.
    bool m_linearOffsetGiven = false;
    float m_angularOffset = 0;
    bool m_angularOffsetGiven = false;
    float m_maxForce = 1;
    float m_maxTorque = 1;
    // Must stay within 0 to 1; setCorrectionFactor refuses any other value.
    float m_correctionFactor = 0.3f;
};
