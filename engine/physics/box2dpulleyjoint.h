/*
 * Declares the pulley joint as QML properties: two ground anchors, the two rope lengths and the
 * ratio, each with its own change signal. The Given flags tell an explicit length apart from one
 * that is measured when the joint is built.
 */
#pragma once

#include "engine/physics/box2danchoredjoint.h"

// Two bodies hanging from two fixed ground points on one rope:
// lengthA + ratio × lengthB stays constant.
class Box2DPulleyJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(QPointF groundAnchorA READ groundAnchorA WRITE setGroundAnchorA NOTIFY groundAnchorAChanged)
    Q_PROPERTY(QPointF groundAnchorB READ groundAnchorB WRITE setGroundAnchorB NOTIFY groundAnchorBChanged)
    Q_PROPERTY(float lengthA READ lengthA WRITE setLengthA NOTIFY lengthAChanged)
    Q_PROPERTY(float lengthB READ lengthB WRITE setLengthB NOTIFY lengthBChanged)
    Q_PROPERTY(float ratio READ ratio WRITE setRatio NOTIFY ratioChanged)

public:
    explicit Box2DPulleyJoint(QObject* parent = nullptr);

    QPointF groundAnchorA() const { return m_groundAnchorA; }
    void setGroundAnchorA(const QPointF& anchor);
    QPointF groundAnchorB() const { return m_groundAnchorB; }
    void setGroundAnchorB(const QPointF& anchor);
    float lengthA() const { return m_lengthA; }
    void setLengthA(float length);
    float lengthB() const { return m_lengthB; }
    void setLengthB(float length);
    float ratio() const { return m_ratio; }
    void setRatio(float ratio);

    Q_INVOKABLE float getCurrentLengthA() const;
    Q_INVOKABLE float getCurrentLengthB() const;

signals:
    void groundAnchorAChanged();
    void groundAnchorBChanged();
    void lengthAChanged();
    void lengthBChanged();
    void ratioChanged();

protected:
    b2Joint* createJoint() override;

private:
    // These are fixed points in world coordinates and are not attached to either body.
    QPointF m_groundAnchorA;
    QPointF m_groundAnchorB;
    float m_lengthA = 0;
    float m_lengthB = 0;
    // Records whether each length was set; an unset length is measured by createJoint.
    bool m_lengthAGiven = false;
    bool m_lengthBGiven = false;
    // Defaults to 1, so both sides share the rope evenly; a ratio of 0 is refused at creation.
    float m_ratio = 1;
};
