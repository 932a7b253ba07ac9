/*
 * Declares the wheel joint, with the axis, motor and suspension spring as QML properties. Axis and
 * motor settings live in members, so they can be set before the joint exists. The spring settings
 * come from the base class and are applied in beforeStep.
 */
#pragma once

#include "engine/physics/box2danchoredjoint.h"

// A wheel on a suspension: bodyB turns freely and springs along an axis of bodyA.
class Box2DWheelJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(QPointF localAxisA READ localAxisA WRITE setLocalAxisA NOTIFY localAxisAChanged)
    Q_PROPERTY(bool enableMotor READ enableMotor WRITE setEnableMotor NOTIFY enableMotorChanged)
    Q_PROPERTY(float maxMotorTorque READ maxMotorTorque WRITE setMaxMotorTorque NOTIFY maxMotorTorqueChanged)
    Q_PROPERTY(float motorSpeed READ motorSpeed WRITE setMotorSpeed NOTIFY motorSpeedChanged)
    Q_PROPERTY(float frequencyHz READ frequencyHz WRITE setFrequencyHz NOTIFY frequencyHzChanged)
    Q_PROPERTY(float dampingRatio READ dampingRatio WRITE setDampingRatio NOTIFY dampingRatioChanged)

public:
    explicit Box2DWheelJoint(QObject* parent = nullptr);

    QPointF localAxisA() const { return m_localAxisA; }
    void setLocalAxisA(const QPointF& axis);
    bool enableMotor() const { return m_enableMotor; }
    void setEnableMotor(bool enable);
    float maxMotorTorque() const { return m_maxMotorTorque; }
    void setMaxMotorTorque(float torque);
    float motorSpeed() const { return m_motorSpeed; }
    void setMotorSpeed(float speed);

    void beforeStep() override;

    Q_INVOKABLE float getJointTranslation() const;
    Q_INVOKABLE float getJointSpeed() const;

signals:
    void localAxisAChanged();
    void enableMotorChanged();
    void maxMotorTorqueChanged();
    void motorSpeedChanged();

protected:
    b2Joint* createJoint() override;

private:
    // Null when there is no joint, which is why every caller checks joint() first.
    b2WheelJoint* wheelJoint() const { return static_cast<b2WheelJoint*>(joint()); }

    // Starts as (0, 0) and is only used once m_localAxisAGiven is set.
    QPointF m_localAxisA;
    bool m_localAxisAGiven = false;
    bool m_enableMotor = false;
    float m_maxMotorTorque = 0;
    float m_motorSpeed = 0;
};
