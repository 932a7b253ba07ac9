/*
 * Declares the revolute joint, with its limit and motor as QML properties in degrees. Every
 * setting lives in a member, so it can be set before the joint exists, and createJoint reads them
 * all. revoluteJoint gives typed access to the live joint once it exists.
 */
#pragma once

#include "engine/physics/box2danchoredjoint.h"

// Two bodies turning about a shared point, with an optional angle range and motor.
class Box2DRevoluteJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(float referenceAngle READ referenceAngle WRITE setReferenceAngle NOTIFY referenceAngleChanged)
    Q_PROPERTY(bool enableLimit READ enableLimit WRITE setEnableLimit NOTIFY enableLimitChanged)
    Q_PROPERTY(float lowerAngle READ lowerAngle WRITE setLowerAngle NOTIFY lowerAngleChanged)
    Q_PROPERTY(float upperAngle READ upperAngle WRITE setUpperAngle NOTIFY upperAngleChanged)
    Q_PROPERTY(bool enableMotor READ enableMotor WRITE setEnableMotor NOTIFY enableMotorChanged)
    Q_PROPERTY(float motorSpeed READ motorSpeed WRITE setMotorSpeed NOTIFY motorSpeedChanged)
    Q_PROPERTY(float maxMotorTorque READ maxMotorTorque WRITE setMaxMotorTorque NOTIFY maxMotorTorqueChanged)

public:
    explicit Box2DRevoluteJoint(QObject* parent = nullptr);

    float referenceAngle() const { return m_referenceAngle; }
    void setReferenceAngle(float angle);
    bool enableLimit() const { return m_enableLimit; }
    void setEnableLimit(bool enable);
    float lowerAngle() const { return m_lowerAngle; }
    void setLowerAngle(float angle);
    float upperAngle() const { return m_upperAngle; }
    void setUpperAngle(float angle);
    bool enableMotor() const { return m_enableMotor; }
    void setEnableMotor(bool enable);
    float motorSpeed() const { return m_motorSpeed; }
    void setMotorSpeed(float speed);
    float maxMotorTorque() const { return m_maxMotorTorque; }
    void setMaxMotorTorque(float torque);

    Q_INVOKABLE float getJointAngle() const;
    Q_INVOKABLE float getJointSpeed() const;

signals:
    void referenceAngleChanged();
    void enableLimitChanged();
    void lowerAngleChanged();
    void upperAngleChanged();
    void enableMotorChanged();
    void motorSpeedChanged();
    void maxMotorTorqueChanged();

protected:
    b2Joint* createJoint() override;

private:
    // Null when there is no joint, which is why every caller checks joint() first.
    b2RevoluteJoint* revoluteJoint() const { return static_cast<b2RevoluteJoint*>(joint()); }
    // Screen angles turn the other way: [lower, upper] degrees is the library's
    // [-upper, -lower] radians. A reversed range is no limit.
    bool limitsValid() const;
    // Sends the stored range and enable flag to a live joint; it does nothing when there is no
    // joint.
    void applyLimits();

    float m_referenceAngle = 0;
    // Tells an explicit referenceAngle apart from the default, because 0 is a valid angle too.
    bool m_referenceAngleGiven = false;
    bool m_enableLimit = false;
    // Angles are in degrees; both at 0 form an accepted, empty range.
    float m_lowerAngle = 0;
    float m_upperAngle = 0;
    bool m_enableMotor = false;
    float m_motorSpeed = 0;
    // Stored in pixel units and divided by pixels per metre squared before it reaches the library.
    float m_maxMotorTorque = 0;
};
