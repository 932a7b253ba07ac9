/*
 * Holds a gear joint's two coupled joints and its ratio, and builds the library gear joint only
 * once both coupled joints have library joints of their own. Setting a coupled joint checks its
 * type, then either waits for that joint's created signal or calls initialize at once. Each
 * created slot disconnects itself before initializing, so a later rebuild of that joint does not
 * trigger it again. A new ratio goes straight to a live joint.
 */
#include "engine/physics/box2dgearjoint.h"

#include <cmath>

Box2DGearJoint::Box2DGearJoint(QObject* parent)
    : Box2DJoint(GearJoint, parent)
{
}

void Box2DGearJoint::setCoupledJoint(QPointer<Box2DJoint>& member, Box2DJoint* joint, const char* name,
                                     void (Box2DGearJoint::*createdSlot)())
{
    // Drops the wait on the previous joint, so its created signal no longer rebuilds this one.
    if (member)
        disconnect(member, &Box2DJoint::created, this, createdSlot);
    if (joint && joint->jointType() != RevoluteJoint && joint->jointType() != PrismaticJoint) {
        qWarning("GearJoint.%s: Invalid joint type", name);
        joint = nullptr;
    }
    member = joint;
    // A null joint, or one whose library joint already exists, goes straight to initialize; for
    // null, createJoint returns null, so the old gear joint is torn down and none is built.
    if (joint && !joint->joint())
        connect(joint, &Box2DJoint::created, this, createdSlot);
    else
        initialize();
}

void Box2DGearJoint::setJoint1(Box2DJoint* joint)
{
    if (m_joint1 == joint)
        return;
    setCoupledJoint(m_joint1, joint, "joint1", &Box2DGearJoint::joint1Created);
    emit joint1Changed();
}

void Box2DGearJoint::setJoint2(Box2DJoint* joint)
{
    if (m_joint2 == joint)
        return;
    setCoupledJoint(m_joint2, joint, "joint2", &Box2DGearJoint::joint2Created);
    emit joint2Changed();
}

void Box2DGearJoint::joint1Created()
{
    disconnect(m_joint1, &Box2DJoint::created, this, &Box2DGearJoint::joint1Created);
    initialize();
}

void Box2DGearJoint::joint2Created()
{
    disconnect(m_joint2, &Box2DJoint::created, this, &Box2DGearJoint::joint2Created);
    initialize();
}

void Box2DGearJoint::setRatio(float ratio)
{
    if (!std::isfinite(ratio)) {
        qWarning("GearJoint: Invalid ratio: %g", double(ratio));
        return;
    }
    if (m_ratio == ratio)
        return;
    m_ratio = ratio;
    if (joint())
        static_cast<b2GearJoint*>(joint())->SetRatio(ratio);
    emit ratioChanged();
}

b2Joint* Box2DGearJoint::createJoint()
{
    // Either coupled joint may still be waiting for its bodies; its created slot retries then.
    if (!m_joint1 || !m_joint2 || !m_joint1->joint() || !m_joint2->joint())
        return nullptr;
    // The library links a gear joint into the bodies of the joints it couples.
    if (m_joint1->world() != world() || m_joint2->world() != world()) {
        qWarning("GearJoint: joint1 and joint2 must be in the world of bodyA and bodyB");
        return nullptr;
    }
    // setRatio refuses non-finite values but accepts zero, so zero is stopped here and no joint is
    // built.
    if (m_ratio == 0.0f) {
        qWarning("GearJoint: ratio cannot be zero");
        return nullptr;
    }
    b2GearJointDef def;
    def.joint1 = m_joint1->joint();
    def.joint2 = m_joint2->joint();
    def.ratio = m_ratio;
    return Box2DJoint::createJoint(def);
}
