/*
 * Exposes a library distance joint with a length in pixels and a rigid or spring mode. setLength
 * stores the pixel value and, when the joint is live, sends the metre value on and reapplies the
 * mode. applySpringMode sets the length limits, and beforeStep pushes the stiffness and damping
 * that springStiffness computes. createJoint uses the given length, or else the anchors' current
 * distance.
 */
#include "engine/physics/box2ddistancejoint.h"

Box2DDistanceJoint::Box2DDistanceJoint(QObject* parent)
    : Box2DAnchoredJoint(DistanceJoint, CentreOfB, parent)
{
}

void Box2DDistanceJoint::setLength(float length)
{
    // Skips both equal values and values that accept refuses.
    if (m_length == length || !accept("length", length, true))
        return;
    m_length = length;
    m_lengthGiven = true;
    if (joint()) {
        // 64 pixels at 32 pixels per metre is a length of 2 metres.
        distanceJoint()->SetLength(length / pixelsPerMeter());
        // A rigid joint's limits equal the old length, so they must follow the new one.
        applySpringMode();
    }
    emit lengthChanged();
}

void Box2DDistanceJoint::applySpringMode()
{
    if (!joint())
        return;
    b2DistanceJoint* distance = distanceJoint();
    if (m_frequencyHz > 0.0f) {
        // A spring may stretch freely; only stiffness and damping pull it back.
        distance->SetMinLength(0.0f);
        distance->SetMaxLength(b2_maxFloat);
    } else {
        // Setting the minimum and maximum to the length keeps the joint rigid.
        distance->SetMinLength(distance->GetLength());
        distance->SetMaxLength(distance->GetLength());
    }
    beforeStep();
}

void Box2DDistanceJoint::beforeStep()
{
    if (!joint())
        return;
    // Both stay 0 unless springStiffness sets them, which leaves the joint without spring forces.
    float stiffness = 0;
    float damping = 0;
    springStiffness(LinearSpring, stiffness, damping);
    distanceJoint()->SetStiffness(stiffness);
    distanceJoint()->SetDamping(damping);
}

b2Joint* Box2DDistanceJoint::createJoint()
{
    b2DistanceJointDef def;
    def.localAnchorA = anchorA();
    def.localAnchorB = anchorB(def.localAnchorA);
    // Without an explicit length, the joint keeps the anchors at the distance they have when it is
    // created.
    def.length = m_lengthGiven
        ? m_length / pixelsPerMeter()
        : b2Distance(physicsBodyA()->GetWorldPoint(def.localAnchorA), physicsBodyB()->GetWorldPoint(def.localAnchorB));
    const bool spring = m_frequencyHz > 0.0f;
    // These are the same limits that applySpringMode sets on a live joint.
    def.minLength = spring ? 0.0f : def.length;
    def.maxLength = spring ? b2_maxFloat : def.length;
    return Box2DJoint::createJoint(def);
}
