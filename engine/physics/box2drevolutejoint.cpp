/*
 * Implements the revolute joint. Every setter stores its value. The limit and motor setters also
 * push the value to a live joint in the library's units, so those changes act at once, while
 * referenceAngle only takes effect in createJoint. Angles are in degrees here and in radians in
 * the library. applyLimits and createJoint both use limitsValid to drop a reversed range.
 */
#include "engine/physics/box2drevolutejoint.h"

#include "engine/physics/box2dworld.h"

Box2DRevoluteJoint::Box2DRevoluteJoint(QObject* parent)
    : Box2DAnchoredJoint(RevoluteJoint, OnAnchorA, parent)
{
}

void Box2DRevoluteJoint::setReferenceAngle(float angle)
{
    // The flag is set before the equality check, so an explicit 0 counts as given; createJoint
    // hands the flag to givenOrRelativeAngle.
    m_referenceAngleGiven = true;
    if (m_referenceAngle == angle || !accept("referenceAngle", angle))
        return;
    m_referenceAngle = angle;
    emit referenceAngleChanged();
}

bool Box2DRevoluteJoint::limitsValid() const
{
    if (m_lowerAngle <= m_upperAngle)
        return true;
    qWarning("RevoluteJoint: lowerAngle is greater than upperAngle, the angle is not limited");
    return false;
}

void Box2DRevoluteJoint::applyLimits()
{
    if (!joint())
        return;
    const bool valid = limitsValid();
    // Bounds swap roles, following the header's note on screen angles: upperAngle goes to the
    // library's lower bound. A reversed range leaves the live bounds unchanged, and the next line
    // switches the limit off.
    if (valid)
        revoluteJoint()->SetLimits(Box2DWorld::toRadians(m_upperAngle), Box2DWorld::toRadians(m_lowerAngle));
    revoluteJoint()->EnableLimit(m_enableLimit && valid);
}

void Box2DRevoluteJoint::setEnableLimit(bool enable)
{
    if (m_enableLimit == enable)
        return;
    m_enableLimit = enable;
    applyLimits();
    emit enableLimitChanged();
}

void Box2DRevoluteJoint::setLowerAngle(float angle)
{
    if (m_lowerAngle == angle || !accept("lowerAngle", angle))
        return;
    m_lowerAngle = angle;
    applyLimits();
    emit lowerAngleChanged();
}

void Box2DRevoluteJoint::setUpperAngle(float angle)
{
    if (m_upperAngle == angle || !accept("upperAngle", angle))
        return;
    m_upperAngle = angle;
    applyLimits();
    emit upperAngleChanged();
}

void Box2DRevoluteJoint::setEnableMotor(bool enable)
{
    if (m_enableMotor == enable)
        return;
    m_enableMotor = enable;
    if (joint())
        revoluteJoint()->EnableMotor(enable);
    emit enableMotorChanged();
}

void Box2DRevoluteJoint::setMotorSpeed(float speed)
{
    if (m_motorSpeed == speed || !accept("motorSpeed", speed))
        return;
    m_motorSpeed = speed;
    if (joint())
        revoluteJoint()->SetMotorSpeed(Box2DWorld::toRadians(speed));
    emit motorSpeedChanged();
}

void Box2DRevoluteJoint::setMaxMotorTorque(float torque)
{
    if (m_maxMotorTorque == torque || !accept("maxMotorTorque", torque))
        return;
    m_maxMotorTorque = torque;
    if (joint()) {
        const float ppm = pixelsPerMeter();
        // The torque is divided by pixels per metre squared, so at 32 pixels per metre a torque of
        // 1024 becomes 1.
        revoluteJoint()->SetMaxMotorTorque(torque / (ppm * ppm));
    }
    emit maxMotorTorqueChanged();
}

b2Joint* Box2DRevoluteJoint::createJoint()
{
    const float ppm = pixelsPerMeter();
    b2RevoluteJointDef def;
    def.localAnchorA = anchorA();
    def.localAnchorB = anchorB(def.localAnchorA);
    def.referenceAngle = givenOrRelativeAngle(m_referenceAngleGiven, m_referenceAngle);
    // The warning only appears when the limit is enabled; otherwise a reversed range is dropped
    // silently and both bounds become 0.
    const bool valid = m_enableLimit ? limitsValid() : m_lowerAngle <= m_upperAngle;
    def.enableLimit = m_enableLimit && valid;
    def.lowerAngle = valid ? Box2DWorld::toRadians(m_upperAngle) : 0.0f;
    def.upperAngle = valid ? Box2DWorld::toRadians(m_lowerAngle) : 0.0f;
    def.enableMotor = m_enableMotor;
    def.motorSpeed = Box2DWorld::toRadians(m_motorSpeed);
    // The same scaling as in setMaxMotorTorque, so a live change and a fresh build agree.
    def.maxMotorTorque = m_maxMotorTorque / (ppm * ppm);
    return Box2DJoint::createJoint(def);
}

float Box2DRevoluteJoint::getJointAngle() const
{
    // Converts the angle back to degrees, or returns 0 without a joint.
    return joint() ? Box2DWorld::toDegrees(revoluteJoint()->GetJointAngle()) : 0.0f;
}

float Box2DRevoluteJoint::getJointSpeed() const
{
    return joint() ? revoluteJoint()->GetJointSpeed() : 0.0f;
}
