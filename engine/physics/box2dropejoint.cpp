/*
 * Implements the rope joint on the library's distance joint. length and maxLength are kept equal
 * and minLength sits at the linear slop, so the anchors can come together but never get farther
 * apart than maxLength. The maximum is stored in pixels and converted each time it is used.
 */
#include "engine/physics/box2dropejoint.h"

Box2DRopeJoint::Box2DRopeJoint(QObject* parent)
    : Box2DAnchoredJoint(RopeJoint, CentreOfB, parent)
{
}

float Box2DRopeJoint::checkedLength() const
{
    const float length = m_maxLength / pixelsPerMeter();
    if (length < b2_linearSlop)
        qWarning("RopeJoint: maxLength too small");
    return length;
}

void Box2DRopeJoint::setMaxLength(float length)
{
    if (m_maxLength == length || !accept("maxLength", length))
        return;
    m_maxLength = length;
    if (joint()) {
        auto* rope = static_cast<b2DistanceJoint*>(joint());
        rope->SetMaxLength(checkedLength());
        // Reads the maximum back from the joint, so the length matches the value the library kept.
        rope->SetLength(rope->GetMaxLength());
    }
    emit maxLengthChanged();
}

b2Joint* Box2DRopeJoint::createJoint()
{
    b2DistanceJointDef def;
    def.localAnchorA = anchorA();
    def.localAnchorB = anchorB(def.localAnchorA);
    def.maxLength = checkedLength();
    def.length = def.maxLength;
    def.minLength = b2_linearSlop;
    def.stiffness = 0.0f;
    def.damping = 0.0f;
    return Box2DJoint::createJoint(def);
}

QPointF Box2DRopeJoint::getReactionForce(float inv_dt) const
{
    if (!joint())
        return QPointF();
    const b2Vec2 force = joint()->GetReactionForce(inv_dt);
    // y is negated because screen y points down.
    return QPointF(force.x, -force.y);
}
