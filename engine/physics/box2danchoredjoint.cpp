/*
 * Holds a joint's two local anchors in pixels and resolves them to Box2D meters through the world.
 * A given anchor is converted. An absent A falls back to A's centre, and an absent B falls back
 * either to B's centre or to anchor A seen from B, as chosen at construction.
 */
#include "engine/physics/box2danchoredjoint.h"

#include "engine/physics/box2dworld.h"

Box2DAnchoredJoint::Box2DAnchoredJoint(JointType type, AnchorBDefault anchorBDefault, QObject* parent)
    : Box2DJoint(type, parent)
    , m_anchorBDefault(anchorBDefault)
{
}

void Box2DAnchoredJoint::setLocalAnchorA(const QPointF& anchor)
{
    // Marked as given before the equality check, so writing the default (0, 0) still counts as
    // given.
    m_localAnchorAGiven = true;
    if (m_localAnchorA == anchor)
        return;
    m_localAnchorA = anchor;
    emit localAnchorAChanged();
}

void Box2DAnchoredJoint::setLocalAnchorB(const QPointF& anchor)
{
    m_localAnchorBGiven = true;
    if (m_localAnchorB == anchor)
        return;
    m_localAnchorB = anchor;
    emit localAnchorBChanged();
}

b2Vec2 Box2DAnchoredJoint::anchorA() const
{
    return m_localAnchorAGiven ? world()->toMeters(m_localAnchorA) : centreOfA();
}

b2Vec2 Box2DAnchoredJoint::anchorB(const b2Vec2& anchorA) const
{
    if (m_localAnchorBGiven)
        return world()->toMeters(m_localAnchorB);
    return m_anchorBDefault == CentreOfB ? centreOfB() : seenFromB(anchorA);
}

float Box2DAnchoredJoint::givenOrRelativeAngle(bool given, float degrees) const
{
    return given ? Box2DWorld::toRadians(degrees) : relativeAngle();
}
