/*
 * Exposes a library friction joint whose maximum force and torque are given in pixel units. The
 * setters store the pixel value and, when the joint is live, send it on converted to the library's
 * metre units. createJoint applies the same conversion to both limits when it builds the joint.
 */
#include "engine/physics/box2dfrictionjoint.h"

Box2DFrictionJoint::Box2DFrictionJoint(QObject* parent)
    : Box2DAnchoredJoint(FrictionJoint, OnAnchorA, parent)
{
}

void Box2DFrictionJoint::setMaxForce(float force)
{
    // Skips equal values and values that accept refuses.
    if (m_maxForce == force || !accept("maxForce", force, true))
        return;
    m_maxForce = force;
    if (joint())
        static_cast<b2FrictionJoint*>(joint())->SetMaxForce(force / pixelsPerMeter());
    emit maxForceChanged();
}

void Box2DFrictionJoint::setMaxTorque(float torque)
{
    if (m_maxTorque == torque || !accept("maxTorque", torque, true))
        return;
    m_maxTorque = torque;
    if (joint()) {
        const float ppm = pixelsPerMeter();
        // Torque is force times length, so it scales with the square: 1024 at 32 pixels per metre
        // gives 1.
        static_cast<b2FrictionJoint*>(joint())->SetMaxTorque(torque / (ppm * ppm));
    }
    emit maxTorqueChanged();
}

b2Joint* Box2DFrictionJoint::createJoint()
{
    const float ppm = pixelsPerMeter();
    b2FrictionJointDef def;
    def.localAnchorA = anchorA();
    def.localAnchorB = anchorB(def.localAnchorA);
    // The same conversions as the setters, so a limit set before creation matches one set
    // afterwards.
    def.maxForce = m_maxForce / ppm;
    def.maxTorque = m_maxTorque / (ppm * ppm);
    return Box2DJoint::createJoint(def);
}
