/*
 * Implements the pulley joint. Setters only store a value and signal, and none of them touches a
 * live joint, so new values take effect the next time createJoint runs. createJoint converts
 * pixels to metres, measures any length left unset, and refuses zero lengths or a zero ratio with
 * a warning.
 */
#include "engine/physics/box2dpulleyjoint.h"

#include "engine/physics/box2dworld.h"

#include <cmath>

Box2DPulleyJoint::Box2DPulleyJoint(QObject* parent)
    : Box2DAnchoredJoint(PulleyJoint, CentreOfB, parent)
{
}

void Box2DPulleyJoint::setGroundAnchorA(const QPointF& anchor)
{
    if (m_groundAnchorA == anchor)
        return;
    m_groundAnchorA = anchor;
    emit groundAnchorAChanged();
}

void Box2DPulleyJoint::setGroundAnchorB(const QPointF& anchor)
{
    if (m_groundAnchorB == anchor)
        return;
    m_groundAnchorB = anchor;
    emit groundAnchorBChanged();
}

void Box2DPulleyJoint::setLengthA(float length)
{
    // The flag is set before the equality check, so setting the default 0 explicitly still counts
    // as a given length.
    m_lengthAGiven = true;
    if (m_lengthA == length || !accept("lengthA", length))
        return;
    m_lengthA = length;
    emit lengthAChanged();
}

void Box2DPulleyJoint::setLengthB(float length)
{
    m_lengthBGiven = true;
    if (m_lengthB == length || !accept("lengthB", length))
        return;
    m_lengthB = length;
    emit lengthBChanged();
}

void Box2DPulleyJoint::setRatio(float ratio)
{
    if (m_ratio == ratio || !accept("ratio", ratio))
        return;
    m_ratio = ratio;
    emit ratioChanged();
}

b2Joint* Box2DPulleyJoint::createJoint()
{
    const float ppm = pixelsPerMeter();
    b2PulleyJointDef def;
    def.localAnchorA = anchorA();
    def.localAnchorB = anchorB(def.localAnchorA);
    def.groundAnchorA = world()->toMeters(m_groundAnchorA);
    def.groundAnchorB = world()->toMeters(m_groundAnchorB);
    // An unset length is the current distance from bodyA's anchor, in world coordinates, to its
    // ground anchor. A set length is in pixels, so at 32 pixels per metre a length of 64 becomes
    // 2.
    def.lengthA = m_lengthAGiven
        ? m_lengthA / ppm : b2Distance(physicsBodyA()->GetWorldPoint(def.localAnchorA), def.groundAnchorA);
    def.lengthB = m_lengthBGiven
        ? m_lengthB / ppm : b2Distance(physicsBodyB()->GetWorldPoint(def.localAnchorB), def.groundAnchorB);
    // Also catches a measured side that is zero because an anchor lies on its ground anchor; in
    // that case null is returned and no joint is made.
    if (std::fabs(def.lengthA) <= 0.00001f || std::fabs(def.lengthB) <= 0.00001f) {
        qWarning("PulleyJoint: the joint length cannot be zero");
        return nullptr;
    }
    if (m_ratio == 0.0f) {
        qWarning("PulleyJoint: ratio cannot be zero");
        return nullptr;
    }
    def.ratio = m_ratio;
    return Box2DJoint::createJoint(def);
}

float Box2DPulleyJoint::getCurrentLengthA() const
{
    // Converts the live length back to pixels. Without a joint it returns the stored lengthA,
    // which is 0 if it was never set.
    return joint() ? static_cast<b2PulleyJoint*>(joint())->GetCurrentLengthA() * pixelsPerMeter() : m_lengthA;
}

float Box2DPulleyJoint::getCurrentLengthB() const
{
    return joint() ? static_cast<b2PulleyJoint*>(joint())->GetCurrentLengthB() * pixelsPerMeter() : m_lengthB;
}
