/*
 * Implements the wheel joint. The motor setters update a live joint at once in library units,
 * while the axis only applies when createJoint runs. beforeStep refreshes the suspension spring on
 * every step from the linear spring settings.
 */
#include "engine/physics/box2dwheeljoint.h"

#include "engine/physics/box2dworld.h"

Box2DWheelJoint::Box2DWheelJoint(QObject* parent)
    : Box2DAnchoredJoint(WheelJoint, OnAnchorA, parent)
{
    // Spring defaults for a wheel, stored in members that come from the base class: 2 for
    // frequencyHz and 0.7 for dampingRatio.
    m_frequencyHz = 2;
    m_dampingRatio = 0.7f;
}

void Box2DWheelJoint::setLocalAxisA(const QPointF& axis)
{
    // The flag is set before the equality check. If the axis was never set, createJoint leaves the
    // library's default axis in place.
    m_localAxisAGiven = true;
    if (m_localAxisA == axis || !accept("localAxisA", axis.x() + axis.y()))
        return;
    m_localAxisA = axis;
    emit localAxisAChanged();
}

void Box2DWheelJoint::setEnableMotor(bool enable)
{
    if (m_enableMotor == enable)
        return;
    m_enableMotor = enable;
    if (joint())
        wheelJoint()->EnableMotor(enable);
    emit enableMotorChanged();
}

void Box2DWheelJoint::setMaxMotorTorque(float torque)
{
    if (m_maxMotorTorque == torque || !accept("maxMotorTorque", torque))
        return;
    m_maxMotorTorque = torque;
    if (joint()) {
        const float ppm = pixelsPerMeter();
        wheelJoint()->SetMaxMotorTorque(torque / (ppm * ppm));
    }
    emit maxMotorTorqueChanged();
}

void Box2DWheelJoint::setMotorSpeed(float speed)
{
    if (m_motorSpeed == speed || !accept("motorSpeed", speed))
        return;
    m_motorSpeed = speed;
    if (joint())
        wheelJoint()->SetMotorSpeed(Box2DWorld::toRadians(speed));
    emit motorSpeedChanged();
}

void Box2DWheelJoint::beforeStep()
{
    if (!joint())
        return;
    float stiffness = 0;
    float damping = 0;
    springStiffness(LinearSpring, stiffness, damping);
    wheelJoint()->SetStiffness(stiffness);
    wheelJoint()->SetDamping(damping);
}

b2Joint* Box2DWheelJoint::createJoint()
{
    const float ppm = pixelsPerMeter();
    b2WheelJointDef def;
    def.localAnchorA = anchorA();
    def.localAnchorB = anchorB(def.localAnchorA);
    if (m_localAxisAGiven) {
        // y is negated for screen coordinates and the axis is normalised, so (3, 4) becomes (0.6,
        // -0.8). An axis shorter than b2_epsilon is left as it is rather than divided by its
        // length.
        def.localAxisA = b2Vec2(float(m_localAxisA.x()), float(-m_localAxisA.y()));
        if (def.localAxisA.Length() >= b2_epsilon)
            def.localAxisA.Normalize();
    }
    def.enableMotor = m_enableMotor;
    // Uses the same units as the setters: torque divided by pixels per metre squared, speed in
    // radians.
    def.maxMotorTorque = m_maxMotorTorque / (ppm * ppm);
    def.motorSpeed = Box2DWorld::toRadians(m_motorSpeed);
    return Box2DJoint::createJoint(def);
}

float Box2DWheelJoint::getJointTranslation() const
{
    return joint() ? wheelJoint()->GetJointTranslation() * pixelsPerMeter() : 0.0f;
}

float Box2DWheelJoint::getJointSpeed() const
{
    return joint() ? wheelJoint()->GetJointAngularSpeed() * pixelsPerMeter() : 0.0f;
}
