#pragma once

#include "engine/physics/box2djoint.h"

// Drags bodyB towards a target point with a soft spring. BodyA is a static
// helper body of its own in bodyB's world unless one is set.
class Box2DMouseJoint : public Box2DJoint
{
    Q_OBJECT
    Q_PROPERTY(QPointF target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(float maxForce READ maxForce WRITE setMaxForce NOTIFY maxForceChanged)
    Q_PROPERTY(float frequencyHz READ frequencyHz WRITE setFrequencyHz NOTIFY frequencyHzChanged)
    Q_PROPERTY(float dampingRatio READ dampingRatio WRITE setDampingRatio NOTIFY dampingRatioChanged)

public:
    explicit Box2DMouseJoint(QObject* parent = nullptr);
    ~Box2DMouseJoint() override;

    QPointF target() const { return m_target; }
    void setTarget(const QPointF& target);
    float maxForce() const { return m_maxForce; }
    void setMaxForce(float force);

    void beforeStep() override;

signals:
    void targetChanged();
    void maxForceChanged();

protected:
    b2Joint* createJoint() override;

private slots:
    void jointBodyBChanged();

private:
    b2MouseJoint* mouseJoint() const { return static_cast<b2MouseJoint*>(joint()); }

    QPointF m_target;
    float m_maxForce = 0;
    Box2DBody* m_helperBody = nullptr;
};
