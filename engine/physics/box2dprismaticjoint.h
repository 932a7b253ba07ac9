/*
 * Declares a joint whose bodyB moves along one axis fixed in bodyA, with every setting exposed to
 * QML as a property that has its own change signal. Each setting is kept in a member, so it can be
 * set before the library joint exists. createJoint builds the joint from those members.
 * limitsValid decides whether the stored range may be passed on at all, and prismaticJoint gives
 * typed access to the live joint.
 */
#pragma once

#include "engine/physics/box2danchoredjoint.h"

// BodyB slides along an axis of bodyA, with an optional translation range and motor.
class Box2DPrismaticJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(QPointF localAxisA READ localAxisA WRITE setLocalAxisA NOTIFY localAxisAChanged)
    Q_PROPERTY(float referenceAngle READ referenceAngle WRITE setReferenceAngle NOTIFY referenceAngleChanged)
    Q_PROPERTY(bool enableLimit READ enableLimit WRITE setEnableLimit NOTIFY enableLimitChanged)
    Q_PROPERTY(float lowerTranslation READ lowerTranslation WRITE setLowerTranslation NOTIFY lowerTranslationChanged)
    Q_PROPERTY(float upperTranslation READ upperTranslation WRITE setUpperTranslation NOTIFY upperTranslationChanged)
    Q_PROPERTY(bool enableMotor READ enableMotor WRITE setEnableMotor NOTIFY enableMotorChanged)
    Q_PROPERTY(float maxMotorForce READ maxMotorForce WRITE setMaxMotorForce NOTIFY maxMotorForceChanged)
    Q_PROPERTY(float motorSpeed READ motorSpeed WRITE setMotorSpeed NOTIFY motorSpeedChanged)

public:
    explicit Box2DPrismaticJoint(QObject* parent = nullptr);

    QPointF localAxisA() const { return m_localAxisA; }
    void setLocalAxisA(const QPointF& axis);
    float referenceAngle() const { return m_referenceAngle; }
    void setReferenceAngle(float angle);
    bool enableLimit() const { return m_enableLimit; }
    void setEnableLimit(bool enable);
    float lowerTranslation() const { return m_lowerTranslation; }
    void setLowerTranslation(float translation);
    float upperTranslation() const { return m_upperTranslation; }
    void setUpperTranslation(float translation);
    bool enableMotor() const { return m_enableMotor; }
    void setEnableMotor(bool enable);
    float maxMotorForce() const { return m_maxMotorForce; }
    void setMaxMotorForce(float force);
    float motorSpeed() const { return m_motorSpeed; }
    void setMotorSpeed(float speed);

    Q_INVOKABLE float getJointTranslation() const;
    Q_INVOKABLE float getJointSpeed() const;

signals:
    void localAxisAChanged();
    void referenceAngleChanged();
    void enableLimitChanged();
    void lowerTranslationChanged();
    void upperTranslationChanged();
    void enableMotorChanged();
    void maxMotorForceChanged();
    void motorSpeedChanged();

protected:
    b2Joint* createJoint() override;

private:
    // Casts the base pointer to the prismatic type. It is only meaningful for a joint built by
    // this class, and it is null whenever joint() is null.
    b2PrismaticJoint* prismaticJoint() const { return static_cast<b2PrismaticJoint*>(joint()); }
    // A range whose lower end lies above its upper end is no limit.
    bool limitsValid() const;
    void applyLimits();

    // Defaults to the x axis, in bodyA's local frame.
    QPointF m_localAxisA { 1, 0 };
    float m_referenceAngle = 0;
    // Tells an explicit referenceAngle apart from the default, which the value alone cannot do
    // because 0 is both the default and a valid angle.
    bool m_referenceAngleGiven = false;
    bool m_enableLimit = false;
    // Both translations start at 0, which is not a reversed range.
    float m_lowerTranslation = 0;
    float m_upperTranslation = 0;
    bool m_enableMotor = false;
    float m_maxMotorForce = 0;
    float m_motorSpeed = 0;
};
