/*
 * Holds what every joint shares: the two bodies, collideConnected, the spring settings and the
 * handle to the library joint. initialize is the one path to a library joint. It waits for
 * componentComplete, drops any existing joint, checks that both bodies have library bodies in one
 * world and are different bodies, then calls the subclass's createJoint, which fills its
 * definition and ends in createJoint(def). Body setters either call initialize at once or wait for
 * the body's bodyCreated signal, whose slot disconnects before initializing.
 */
#include "engine/physics/box2djoint.h"

#include "engine/physics/box2dbody.h"
#include "engine/physics/box2dworld.h"

#include <cmath>

Box2DJoint::Box2DJoint(JointType type, QObject* parent)
    : QObject(parent)
    , m_jointType(type)
    , m_collideConnected(type == PulleyJoint)
{
}

Box2DJoint::~Box2DJoint()
{
    destroyPhysicsJoint();
}

Box2DBody* Box2DJoint::bodyA() const
{
    return m_bodyA;
}

Box2DBody* Box2DJoint::bodyB() const
{
    return m_bodyB;
}

Box2DWorld* Box2DJoint::world() const
{
    return m_world;
}

void Box2DJoint::componentComplete()
{
    m_complete = true;
    // Setters run during QML construction only set the pending flag, so the joint is built once,
    // here.
    if (m_initializePending)
        initialize();
}

void Box2DJoint::initialize()
{
    if (!m_complete) {
        m_initializePending = true;
        return;
    }
    m_initializePending = false;
    // Every call rebuilds: the old library joint goes even when the new one cannot be built.
    destroyPhysicsJoint();
    if (!m_bodyA || !m_bodyB || !m_bodyA->body() || !m_bodyB->body())
        return;
    if (m_bodyA->world() != m_bodyB->world()) {
        qWarning("Joint: bodyA and bodyB are not from the same world");
        return;
    }
    if (m_bodyA == m_bodyB) {
        qWarning("Joint: bodyA and bodyB cannot be the same body");
        return;
    }
    // Recorded before createJoint so subclasses can use world() and pixelsPerMeter to convert
    // units.
    m_world = m_bodyA->world();
    m_joint = createJoint();
    if (m_joint)
        emit created();
}

b2Joint* Box2DJoint::createJoint(b2JointDef& def)
{
    // Stores this object in the library joint's user data; destroyGearsCoupling reads it back to
    // reach a gear joint's object.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    def.bodyA = physicsBodyA();
    def.bodyB = physicsBodyB();
    def.collideConnected = m_collideConnected;
    // While the world refuses changes, no joint is built and null is returned, so initialize emits
    // no created signal.
    if (!m_world->canChange("Joint"))
        return nullptr;
    return m_world->world().CreateJoint(&def);
}

void Box2DJoint::destroyPhysicsJoint()
{
    // With no joint, no world, or a world that refuses changes right now, nothing is destroyed and
    // the handle stays.
    if (!m_joint || !m_world || !m_world->canChange("Joint"))
        return;
    b2World& world = m_world->world();
    destroyGearsCoupling(world, m_joint);
    world.DestroyJoint(m_joint);
    forgetPhysicsJoint();
}

void Box2DJoint::destroyGearsCoupling(b2World& world, b2Joint* joint, const b2Body* dyingBody)
{
    // A gear joint cannot outlive the joints it couples: it keeps pointers to them
    // and to their bodies.
    for (b2Joint* other = world.GetJointList(); other;) {
        b2Joint* next = other->GetNext();
        if (other->GetType() == e_gearJoint) {
            auto* gear = static_cast<b2GearJoint*>(other);
            const bool couples = gear->GetJoint1() == joint || gear->GetJoint2() == joint;
            // A gear attached to the dying body goes with it, before the older
            // joints it couples, and its object is deleted then.
            const bool goesWithBody = other->GetBodyA() == dyingBody || other->GetBodyB() == dyingBody;
            auto* object = reinterpret_cast<Box2DJoint*>(other->GetUserData().pointer);
            if (couples && !goesWithBody && object) {
                object->destroyPhysicsJoint();
                // The joint list has changed, so the walk restarts from its head rather than
                // follow a pointer taken before the change.
                next = world.GetJointList();
            }
        }
        other = next;
    }
}

void Box2DJoint::forgetPhysicsJoint()
{
    m_joint = nullptr;
    m_world = nullptr;
}

void Box2DJoint::setCollideConnected(bool collideConnected)
{
    if (m_collideConnected == collideConnected)
        return;
    m_collideConnected = collideConnected;
    emit collideConnectedChanged();
}

void Box2DJoint::setBody(QPointer<Box2DBody>& member, Box2DBody* body, void (Box2DJoint::*createdSlot)())
{
    if (member)
        disconnect(member, &Box2DBody::bodyCreated, this, createdSlot);
    member = body;
    if (body && !body->body())
        connect(body, &Box2DBody::bodyCreated, this, createdSlot);
    else
        initialize();
}

void Box2DJoint::setBodyA(Box2DBody* body)
{
    if (m_bodyA == body)
        return;
    setBody(m_bodyA, body, &Box2DJoint::bodyACreated);
    emit bodyAChanged();
}

void Box2DJoint::setBodyB(Box2DBody* body)
{
    if (m_bodyB == body)
        return;
    setBody(m_bodyB, body, &Box2DJoint::bodyBCreated);
    emit bodyBChanged();
}

void Box2DJoint::bodyACreated()
{
    disconnect(m_bodyA, &Box2DBody::bodyCreated, this, &Box2DJoint::bodyACreated);
    initialize();
}

void Box2DJoint::bodyBCreated()
{
    disconnect(m_bodyB, &Box2DBody::bodyCreated, this, &Box2DJoint::bodyBCreated);
    initialize();
}

float Box2DJoint::pixelsPerMeter() const
{
    // Before the joint is built there is no world, so the default world's scale is used.
    return m_world ? m_world->pixelsPerMeter() : Box2DWorld::defaultWorld()->pixelsPerMeter();
}

b2Body* Box2DJoint::physicsBodyA() const
{
    return m_bodyA ? m_bodyA->body() : nullptr;
}

b2Body* Box2DJoint::physicsBodyB() const
{
    return m_bodyB ? m_bodyB->body() : nullptr;
}

b2Vec2 Box2DJoint::centreOfA() const
{
    return physicsBodyA()->GetLocalCenter();
}

b2Vec2 Box2DJoint::centreOfB() const
{
    return physicsBodyB()->GetLocalCenter();
}

b2Vec2 Box2DJoint::seenFromB(const b2Vec2& localPointOfA) const
{
    return physicsBodyB()->GetLocalPoint(physicsBodyA()->GetWorldPoint(localPointOfA));
}

float Box2DJoint::relativeAngle() const
{
    return physicsBodyB()->GetAngle() - physicsBodyA()->GetAngle();
}

bool Box2DJoint::accept(const char* name, double value, bool notNegative) const
{
    if (std::isfinite(value) && (!notNegative || value >= 0))
        return true;
    // Skips the "Box2D" prefix of the class name: for Box2DMotorJoint the warning begins
    // "MotorJoint:".
    const char* type = metaObject()->className() + sizeof("Box2D") - 1;
    qWarning("%s: Invalid %s: %g", type, name, value);
    return false;
}

void Box2DJoint::setFrequencyHz(float frequency)
{
    if (m_frequencyHz == frequency || !accept("frequencyHz", frequency, true))
        return;
    m_frequencyHz = frequency;
    // Lets a live joint pick up the new value before the change signal goes out.
    springChanged();
    emit frequencyHzChanged();
}

void Box2DJoint::setDampingRatio(float ratio)
{
    if (m_dampingRatio == ratio || !accept("dampingRatio", ratio, true))
        return;
    m_dampingRatio = ratio;
    springChanged();
    emit dampingRatioChanged();
}

void Box2DJoint::springStiffness(SpringKind kind, float& stiffness, float& damping) const
{
    stiffness = 0;
    damping = 0;
    // The negated test also treats a NaN frequency as no spring, leaving 0 and 0.
    if (!(m_frequencyHz > 0.0f))
        return;
    if (kind == LinearSpring)
        b2LinearStiffness(stiffness, damping, m_frequencyHz, m_dampingRatio, physicsBodyA(), physicsBodyB());
    else
        b2AngularStiffness(stiffness, damping, m_frequencyHz, m_dampingRatio, physicsBodyA(), physicsBodyB());
}

QPointF Box2DJoint::getReactionForce(float inv_dt) const
{
    return m_joint ? m_world->toPixels(m_joint->GetReactionForce(inv_dt)) : QPointF();
}

float Box2DJoint::getReactionTorque(float inv_dt) const
{
    const float ppm = pixelsPerMeter();
    // Torque carries two length units, hence pixels per meter squared, and is negated: 0.5 at 32
    // pixels per meter gives -512.
    return m_joint ? m_joint->GetReactionTorque(inv_dt) * -(ppm * ppm) : 0.0f;
}
