/*
 * Converts a prismatic joint's settings for the library: translations and force are divided by
 * pixels per meter, the motor speed goes through toRadians, and the axis has its y flipped and is
 * normalized. All three limit setters go through applyLimits. On a live joint, it passes the
 * limits only when lower is not above upper, and otherwise turns the limit off. The axis and the
 * reference angle take effect only when the joint is built again.
 */
#include "engine/physics/box2dprismaticjoint.h"

#include "engine/physics/box2dworld.h"

Box2DPrismaticJoint::Box2DPrismaticJoint(QObject* parent)
    : Box2DAnchoredJoint(PrismaticJoint, OnAnchorA, parent)
{
}

void Box2DPrismaticJoint::setLocalAxisA(const QPointF& axis)
{
    // Checks the coordinates through their sum, which is not finite if either one is not.
    if (m_localAxisA == axis || !accept("localAxisA", axis.x() + axis.y()))
        return;
    m_localAxisA = axis;
    emit localAxisAChanged();
}

void Box2DPrismaticJoint::setReferenceAngle(float angle)
{
    // Marked as given even when the value equals the current one.
    m_referenceAngleGiven = true;
    if (m_referenceAngle == angle || !accept("referenceAngle", angle))
        return;
    m_referenceAngle = angle;
    emit referenceAngleChanged();
}

bool Box2DPrismaticJoint::limitsValid() const
{
    if (m_lowerTranslation <= m_upperTranslation)
        return true;
    qWarning("PrismaticJoint: lowerTranslation is greater than upperTranslation, the translation is not limited");
    return false;
}

void Box2DPrismaticJoint::applyLimits()
{
    if (!joint())
        return;
    const bool valid = limitsValid();
    const float ppm = pixelsPerMeter();
    // With lower above upper, SetLimits is skipped and the limit is turned off: lower 64 with
    // upper 32 gives EnableLimit(false).
    if (valid)
        prismaticJoint()->SetLimits(m_lowerTranslation / ppm, m_upperTranslation / ppm);
    prismaticJoint()->EnableLimit(m_enableLimit && valid);
}

void Box2DPrismaticJoint::setEnableLimit(bool enable)
{
    if (m_enableLimit == enable)
        return;
    m_enableLimit = enable;
    applyLimits();
    emit enableLimitChanged();
}

void Box2DPrismaticJoint::setLowerTranslation(float translation)
{
    if (m_lowerTranslation == translation || !accept("lowerTranslation", translation))
        return;
    m_lowerTranslation = translation;
    applyLimits();
    emit lowerTranslationChanged();
}

void Box2DPrismaticJoint::setUpperTranslation(float translation)
{
    if (m_upperTranslation == translation || !accept("upperTranslation", translation))
        return;
    m_upperTranslation = translation;
    applyLimits();
    emit upperTranslationChanged();
}

void Box2DPrismaticJoint::setEnableMotor(bool enable)
{
    if (m_enableMotor == enable)
        return;
    m_enableMotor = enable;
    if (joint())
        prismaticJoint()->EnableMotor(enable);
    emit enableMotorChanged();
}

void Box2DPrismaticJoint::setMaxMotorForce(float force)
{
    if (m_maxMotorForce == force || !accept("maxMotorForce", force))
        return;
    m_maxMotorForce = force;
    if (joint())
        prismaticJoint()->SetMaxMotorForce(force / pixelsPerMeter());
    emit maxMotorForceChanged();
}

void Box2DPrismaticJoint::setMotorSpeed(float speed)
{
    if (m_motorSpeed == speed || !accept("motorSpeed", speed))
        return;
    m_motorSpeed = speed;
    if (joint())
        prismaticJoint()->SetMotorSpeed(Box2DWorld::toRadians(speed));
    emit motorSpeedChanged();
}

b2Joint* Box2DPrismaticJoint::createJoint()
{
    const float ppm = pixelsPerMeter();
    b2PrismaticJointDef def;
    def.localAnchorA = anchorA();
    def.localAnchorB = anchorB(def.localAnchorA);
    // The y axis is flipped for the library, so (0, 1) becomes (0, -1); Normalize then brings the
    // length to 1, turning (3, 4) into (0.6, -0.8).
    def.localAxisA = b2Vec2(float(m_localAxisA.x()), float(-m_localAxisA.y()));
    def.localAxisA.Normalize();
    def.referenceAngle = givenOrRelativeAngle(m_referenceAngleGiven, m_referenceAngle);
    // With the limit off, no warning is printed, but bounds with lower above upper still become 0
    // and 0.
    const bool valid = m_enableLimit ? limitsValid() : m_lowerTranslation <= m_upperTranslation;
    def.enableLimit = m_enableLimit && valid;
    def.lowerTranslation = valid ? m_lowerTranslation / ppm : 0.0f;
    def.upperTranslation = valid ? m_upperTranslation / ppm : 0.0f;
    def.enableMotor = m_enableMotor;
    def.maxMotorForce = m_maxMotorForce / ppm;
    def.motorSpeed = Box2DWorld::toRadians(m_motorSpeed);
    return Box2DJoint::createJoint(def);
}

float Box2DPrismaticJoint::getJointTranslation() const
{
    // Converts meters back to pixels; 0 before the joint exists.
    return joint() ? prismaticJoint()->GetJointTranslation() * pixelsPerMeter() : 0.0f;
}

float Box2DPrismaticJoint::getJointSpeed() const
{
    return joint() ? prismaticJoint()->GetJointSpeed() * pixelsPerMeter() : 0.0f;
}
