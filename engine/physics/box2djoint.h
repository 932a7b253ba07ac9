#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlParserStatus>

#include <box2d/box2d.h>

class Box2DBody;
class Box2DWorld;

// The common part of the joints: waits until both bodies have library bodies and
// the joint is complete, then has the subclass build the library joint, and
// builds it again whenever a body changes. Values are in pixels and degrees.
class Box2DJoint : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/physics/box2dbody.h")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(JointType jointType READ jointType CONSTANT)
    Q_PROPERTY(bool collideConnected READ collideConnected WRITE setCollideConnected NOTIFY collideConnectedChanged)
    Q_PROPERTY(Box2DBody* bodyA READ bodyA WRITE setBodyA NOTIFY bodyAChanged)
    Q_PROPERTY(Box2DBody* bodyB READ bodyB WRITE setBodyB NOTIFY bodyBChanged)

public:
    enum JointType {
        UnknownJoint, RevoluteJoint, PrismaticJoint, DistanceJoint, PulleyJoint, MouseJoint,
        GearJoint, WheelJoint, WeldJoint, FrictionJoint, RopeJoint, MotorJoint
    };
    Q_ENUM(JointType)

    Box2DJoint(JointType type, QObject* parent);
    ~Box2DJoint() override;

    void classBegin() override {}
    void componentComplete() override;

    JointType jointType() const { return m_jointType; }
    bool collideConnected() const { return m_collideConnected; }
    void setCollideConnected(bool collideConnected);
    Box2DBody* bodyA() const;
    void setBodyA(Box2DBody* body);
    Box2DBody* bodyB() const;
    void setBodyB(Box2DBody* body);

    void initialize();
    b2Joint* joint() const { return m_joint; }
    Box2DWorld* world() const;
    // The library destroyed the joint with its world or a body: keep no handle.
    void forgetPhysicsJoint();
    // Destroys the physics joints of the gear joints that couple `joint`; the
    // objects stay. Gear joints attached to `dyingBody` are left to the library,
    // which destroys them with that body.
    static void destroyGearsCoupling(b2World& world, b2Joint* joint, const b2Body* dyingBody = nullptr);
    // Springs follow the bodies' current masses: called before every step.
    virtual void beforeStep() {}

    // The spring of the joints that have one (distance, weld, wheel, mouse).
    float frequencyHz() const { return m_frequencyHz; }
    void setFrequencyHz(float frequency);
    float dampingRatio() const { return m_dampingRatio; }
    void setDampingRatio(float ratio);

    Q_INVOKABLE virtual QPointF getReactionForce(float inv_dt) const;
    Q_INVOKABLE float getReactionTorque(float inv_dt) const;

signals:
    void collideConnectedChanged();
    void bodyAChanged();
    void bodyBChanged();
    void created();
    void frequencyHzChanged();
    void dampingRatioChanged();

private slots:
    void bodyACreated();
    void bodyBCreated();

protected:
    virtual b2Joint* createJoint() = 0;
    // Fills the common part of `def` and has the world build the joint.
    b2Joint* createJoint(b2JointDef& def);
    float pixelsPerMeter() const;
    b2Body* physicsBodyA() const;
    b2Body* physicsBodyB() const;
    b2Vec2 centreOfA() const;
    b2Vec2 centreOfB() const;
    // The point of bodyB that coincides with bodyA's local point when built.
    b2Vec2 seenFromB(const b2Vec2& localPointOfA) const;
    float relativeAngle() const;
    // A value for a call the library checks: finite (and not negative) or a
    // warning "<type>: Invalid <name>: <value>".
    bool accept(const char* name, double value, bool notNegative = false) const;
    enum SpringKind { LinearSpring, AngularSpring };
    // The library's stiffness and damping for `frequencyHz` and `dampingRatio` at
    // the bodies' current masses; 0 and 0 without a frequency.
    void springStiffness(SpringKind kind, float& stiffness, float& damping) const;
    // A spring setting changed; by default it reaches a live joint at once.
    virtual void springChanged() { beforeStep(); }

    float m_frequencyHz = 0;
    float m_dampingRatio = 0;

private:
    void destroyPhysicsJoint();
    void setBody(QPointer<Box2DBody>& member, Box2DBody* body, void (Box2DJoint::*createdSlot)());

    JointType m_jointType;
    bool m_collideConnected = false;
    bool m_complete = false;
    bool m_initializePending = false;
    QPointer<Box2DBody> m_bodyA;
    QPointer<Box2DBody> m_bodyB;
    QPointer<Box2DWorld> m_world;
    b2Joint* m_joint = nullptr;
};
