#include "box2dmousejoint.h"

#include "box2dbody.h"
#include "box2dworld.h"

Box2DMouseJoint::Box2DMouseJoint(QObject* parent)
    : Box2DJoint(MouseJoint, parent)
{
    connect(this, &Box2DJoint::bodyBChanged, this, &Box2DMouseJoint::jointBodyBChanged);
}

void Box2DMouseJoint::jointBodyBChanged()
{
    if (bodyA() || !bodyB())
        return;
    if (!m_helperBody) {
        m_helperBody = new Box2DBody(this);
        m_helperBody->componentComplete();
    }
    m_helperBody->setWorld(bodyB()->world());
    setBodyA(m_helperBody);
}

void Box2DMouseJoint::setTarget(const QPointF& target)
{
    if (m_target == target || !accept("target", target.x() + target.y()))
        return;
    m_target = target;
    if (joint())
        mouseJoint()->SetTarget(world()->toMeters(target));
    emit targetChanged();
}

void Box2DMouseJoint::setMaxForce(float force)
{
    if (m_maxForce == force || !accept("maxForce", force, true))
        return;
    m_maxForce = force;
    if (joint())
        mouseJoint()->SetMaxForce(force / pixelsPerMeter());
    emit maxForceChanged();
}

void Box2DMouseJoint::setFrequencyHz(float frequency)
{
    if (m_frequencyHz == frequency || !accept("frequencyHz", frequency, true))
        return;
    m_frequencyHz = frequency;
    beforeStep();
    emit frequencyHzChanged();
}

void Box2DMouseJoint::setDampingRatio(float ratio)
{
    if (m_dampingRatio == ratio || !accept("dampingRatio", ratio, true))
        return;
    m_dampingRatio = ratio;
    beforeStep();
    emit dampingRatioChanged();
}

void Box2DMouseJoint::beforeStep()
{
    if (!joint())
        return;
    float stiffness = 0;
    float damping = 0;
    b2LinearStiffness(stiffness, damping, m_frequencyHz, m_dampingRatio, physicsBodyA(), physicsBodyB());
    mouseJoint()->SetStiffness(stiffness);
    mouseJoint()->SetDamping(damping);
}

b2Joint* Box2DMouseJoint::createJoint()
{
    b2MouseJointDef def;
    def.target = world()->toMeters(m_target);
    def.maxForce = m_maxForce / pixelsPerMeter();
    b2LinearStiffness(def.stiffness, def.damping, m_frequencyHz, m_dampingRatio, physicsBodyA(), physicsBodyB());
    return Box2DJoint::createJoint(def);
}
