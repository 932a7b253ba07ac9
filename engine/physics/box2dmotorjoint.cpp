/*
 * Converts motor joint settings from pixels and degrees into the library's units, both at build
 * time and when a live joint's setting changes. Force is divided by pixels per meter, and torque
 * by its square. Offsets that QML never set are measured from the bodies' poses at build time, so
 * the joint holds bodyB where it already is.
 */
#include "engine/physics/box2dmotorjoint.h"

#include "engine/physics/box2dworld.h"

Box2DMotorJoint::Box2DMotorJoint(QObject* parent)
    : Box2DJoint(MotorJoint, parent)
{
}

void Box2DMotorJoint::setLinearOffset(const QPointF& offset)
{
    m_linearOffsetGiven = true;
    // Checks the coordinates through their sum, which is not finite if either one is NaN or
    // infinite.
    if (m_linearOffset == offset || !accept("linearOffset", offset.x() + offset.y()))
        return;
    m_linearOffset = offset;
    if (joint())
        motorJoint()->SetLinearOffset(world()->toMeters(offset));
    emit linearOffsetChanged();
}

void Box2DMotorJoint::setAngularOffset(float offset)
{
    m_angularOffsetGiven = true;
    if (m_angularOffset == offset || !accept("angularOffset", offset))
        return;
    m_angularOffset = offset;
    if (joint())
        motorJoint()->SetAngularOffset(Box2DWorld::toRadians(offset));
    emit angularOffsetChanged();
}

void Box2DMotorJoint::setMaxForce(float force)
{
    if (m_maxForce == force || !accept("maxForce", force, true))
        return;
    m_maxForce = force;
    if (joint())
        motorJoint()->SetMaxForce(force / pixelsPerMeter());
    emit maxForceChanged();
}

void Box2DMotorJoint::setMaxTorque(float torque)
{
    if (m_maxTorque == torque || !accept("maxTorque", torque, true))
        return;
    m_maxTorque = torque;
    if (joint()) {
        const float ppm = pixelsPerMeter();
        motorJoint()->SetMaxTorque(torque / (ppm * ppm));
    }
    emit maxTorqueChanged();
}

void Box2DMotorJoint::setCorrectionFactor(float factor)
{
    if (m_correctionFactor == factor)
        return;
    // Written as a negated range test so that NaN is refused too.
    if (!(factor >= 0.0f && factor <= 1.0f)) {
        qWarning("MotorJoint: Invalid correctionFactor: %g, it must lie between 0 and 1", double(factor));
        return;
    }
    m_correctionFactor = factor;
    if (joint())
        motorJoint()->SetCorrectionFactor(factor);
    emit correctionFactorChanged();
}

b2Joint* Box2DMotorJoint::createJoint()
{
    const float ppm = pixelsPerMeter();
    b2MotorJointDef def;
    // BodyB's origin seen in bodyA's frame: bodyA unrotated at the origin and bodyB at (2, 1) m
    // give (2, 1).
    def.linearOffset = m_linearOffsetGiven
        ? world()->toMeters(m_linearOffset) : physicsBodyA()->GetLocalPoint(physicsBodyB()->GetPosition());
    def.angularOffset = m_angularOffsetGiven ? Box2DWorld::toRadians(m_angularOffset) : relativeAngle();
    def.maxForce = m_maxForce / ppm;
    // Example: maxTorque 1024 at 32 pixels per meter gives 1.
    def.maxTorque = m_maxTorque / (ppm * ppm);
    def.correctionFactor = m_correctionFactor;
    return Box2DJoint::createJoint(def);
}
