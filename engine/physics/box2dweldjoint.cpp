/*
 * Implements the weld joint. The anchors and reference angle are fixed at creation. The spring's
 * stiffness and damping are recomputed in beforeStep from the angular spring settings, so they
 * follow changes without a rebuild.
 */
#include "engine/physics/box2dweldjoint.h"

Box2DWeldJoint::Box2DWeldJoint(QObject* parent)
    : Box2DAnchoredJoint(WeldJoint, OnAnchorA, parent)
{
}

void Box2DWeldJoint::setReferenceAngle(float angle)
{
    // The flag is set before the equality check, so an explicit 0 counts as given.
    m_referenceAngleGiven = true;
    if (m_referenceAngle == angle || !accept("referenceAngle", angle))
        return;
    m_referenceAngle = angle;
    emit referenceAngleChanged();
}

void Box2DWeldJoint::beforeStep()
{
    if (!joint())
        return;
    float stiffness = 0;
    float damping = 0;
    springStiffness(AngularSpring, stiffness, damping);
    auto* weld = static_cast<b2WeldJoint*>(joint());
    weld->SetStiffness(stiffness);
    weld->SetDamping(damping);
}

b2Joint* Box2DWeldJoint::createJoint()
{
    b2WeldJointDef def;
    def.localAnchorA = anchorA();
    def.localAnchorB = anchorB(def.localAnchorA);
    def.referenceAngle = givenOrRelativeAngle(m_referenceAngleGiven, m_referenceAngle);
    return Box2DJoint::createJoint(def);
}
