#pragma once

#include "engine/physics/box2djoint.h"

// A joint with an anchor point on each body, in pixels of the body's frame. An
// anchor never set is derived when the joint is built: A's is bodyA's centre of
// mass; B's is bodyB's centre or the point of bodyB that lies on A's anchor.
class Box2DAnchoredJoint : public Box2DJoint
{
    Q_OBJECT
    Q_PROPERTY(QPointF localAnchorA READ localAnchorA WRITE setLocalAnchorA NOTIFY localAnchorAChanged)
    Q_PROPERTY(QPointF localAnchorB READ localAnchorB WRITE setLocalAnchorB NOTIFY localAnchorBChanged)

public:
    enum AnchorBDefault { CentreOfB, OnAnchorA };

    Box2DAnchoredJoint(JointType type, AnchorBDefault anchorBDefault, QObject* parent);

    QPointF localAnchorA() const { return m_localAnchorA; }
    void setLocalAnchorA(const QPointF& anchor);
    QPointF localAnchorB() const { return m_localAnchorB; }
    void setLocalAnchorB(const QPointF& anchor);

signals:
    void localAnchorAChanged();
    void localAnchorBChanged();

protected:
    // The anchors in metres as they are when the joint is built.
    b2Vec2 anchorA() const;
    b2Vec2 anchorB(const b2Vec2& anchorA) const;
    // The given reference angle in radians, or the bodies' relative angle.
    float givenOrRelativeAngle(bool given, float degrees) const;

private:
    AnchorBDefault m_anchorBDefault;
    QPointF m_localAnchorA;
    QPointF m_localAnchorB;
    bool m_localAnchorAGiven = false;
    bool m_localAnchorBGiven = false;
};
