/*
 * Gives the mouse joint a default spring of 5 Hz with damping 0.7. When bodyB changes while bodyA
 * is unset, it creates a helper body owned by this object once, moves it into bodyB's world and
 * sets it as bodyA, which starts the usual build. Spring stiffness and damping are computed from
 * the bodies' masses at build time and again in beforeStep.
 */
#include "engine/physics/box2dmousejoint.h"

#include "engine/physics/box2dbody.h"
#include "engine/physics/box2dworld.h"

Box2DMouseJoint::Box2DMouseJoint(QObject* parent)
    : Box2DJoint(MouseJoint, parent)
{
    m_frequencyHz = 5;
    m_dampingRatio = 0.7f;
    connect(this, &Box2DJoint::bodyBChanged, this, &Box2DMouseJoint::jointBodyBChanged);
}

Box2DMouseJoint::~Box2DMouseJoint()
{
    // The world may be deleting this joint while it destroys bodyB; the helper
    // body cannot be destroyed inside that, so it goes once control returns.
    if (m_helperBody) {
        m_helperBody->setParent(nullptr);
        m_helperBody->deleteLater();
    }
}

void Box2DMouseJoint::jointBodyBChanged()
{
    // A bodyA set from outside is kept as it is.
    if (bodyA() || !bodyB())
        return;
    if (!m_helperBody) {
        m_helperBody = new Box2DBody(this);
        // It is not created by QML, so nothing else calls componentComplete on it.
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

void Box2DMouseJoint::beforeStep()
{
    if (!joint())
        return;
    float stiffness = 0;
    float damping = 0;
    springStiffness(LinearSpring, stiffness, damping);
    mouseJoint()->SetStiffness(stiffness);
    mouseJoint()->SetDamping(damping);
}

b2Joint* Box2DMouseJoint::createJoint()
{
    b2MouseJointDef def;
    def.target = world()->toMeters(m_target);
    // Force is divided by pixels per meter, as in setMaxForce.
    def.maxForce = m_maxForce / pixelsPerMeter();
    springStiffness(LinearSpring, def.stiffness, def.damping);
    return Box2DJoint::createJoint(def);
}
