#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QQuickItem>

#include <box2d/box2d.h>
#include <private/qquickitemchangelistener_p.h>

class Box2DFixture;
class Box2DWorld;

// One rigid body of a world, coupled with a Qt Quick item (its target): the
// simulation writes the item after each step, and foreign moves of the item are
// pushed into the library before the next one.
class Box2DBody : public QObject, public QQmlParserStatus, public QQuickItemChangeListener
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/physics/box2dworld.h")
    Q_MOC_INCLUDE("engine/physics/box2dfixture.h")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Box2DWorld* world READ world WRITE setWorld NOTIFY worldChanged)
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(float linearDamping READ linearDamping WRITE setLinearDamping NOTIFY linearDampingChanged)
    Q_PROPERTY(float angularDamping READ angularDamping WRITE setAngularDamping NOTIFY angularDampingChanged)
    Q_PROPERTY(BodyType bodyType READ bodyType WRITE setBodyType NOTIFY bodyTypeChanged)
    Q_PROPERTY(bool bullet READ isBullet WRITE setBullet NOTIFY bulletChanged)
    Q_PROPERTY(bool sleepingAllowed READ sleepingAllowed WRITE setSleepingAllowed NOTIFY sleepingAllowedChanged)
    Q_PROPERTY(bool fixedRotation READ fixedRotation WRITE setFixedRotation NOTIFY fixedRotationChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive)
    Q_PROPERTY(bool awake READ isAwake WRITE setAwake)
    Q_PROPERTY(QPointF linearVelocity READ linearVelocity WRITE setLinearVelocity NOTIFY linearVelocityChanged)
    Q_PROPERTY(float angularVelocity READ angularVelocity WRITE setAngularVelocity NOTIFY angularVelocityChanged)
    Q_PROPERTY(QQmlListProperty<Box2DFixture> fixtures READ fixtures)
    Q_PROPERTY(float gravityScale READ gravityScale WRITE setGravityScale NOTIFY gravityScaleChanged)
    Q_PROPERTY(QPointF force READ force WRITE setForce NOTIFY forceChanged)
    Q_PROPERTY(float torque READ torque WRITE setTorque NOTIFY torqueChanged)
    Q_PROPERTY(bool collisionTestingOnlyMode READ collisionTestingOnlyMode WRITE setCollisionTestingOnlyMode NOTIFY collisionTestingOnlyModeChanged)
    Q_CLASSINFO("DefaultProperty", "fixtures")

public:
    enum BodyType {
        Static = b2_staticBody,
        Kinematic = b2_kinematicBody,
        Dynamic = b2_dynamicBody
    };
    Q_ENUM(BodyType)

    explicit Box2DBody(QObject* parent = nullptr);
    ~Box2DBody() override;

    void classBegin() override {}
    void componentComplete() override;

    Box2DWorld* world() const { return m_world; }
    void setWorld(Box2DWorld* world);
    QQuickItem* target() const { return m_target; }
    void setTarget(QQuickItem* target);
    float linearDamping() const { return m_bodyDef.linearDamping; }
    void setLinearDamping(float damping);
    float angularDamping() const { return m_bodyDef.angularDamping; }
    void setAngularDamping(float damping);
    BodyType bodyType() const { return BodyType(m_bodyDef.type); }
    void setBodyType(BodyType type);
    bool isBullet() const { return m_bodyDef.bullet; }
    void setBullet(bool bullet);
    bool sleepingAllowed() const { return m_bodyDef.allowSleep; }
    void setSleepingAllowed(bool allowed);
    bool fixedRotation() const { return m_bodyDef.fixedRotation; }
    void setFixedRotation(bool fixed);
    bool isActive() const { return m_bodyDef.enabled; }
    void setActive(bool active);
    bool isAwake() const;
    void setAwake(bool awake);
    QPointF linearVelocity() const;
    void setLinearVelocity(const QPointF& velocity);
    float angularVelocity() const;
    void setAngularVelocity(float velocity);
    QQmlListProperty<Box2DFixture> fixtures();
    float gravityScale() const { return m_bodyDef.gravityScale; }
    void setGravityScale(float scale);
    QPointF force() const { return m_force; }
    void setForce(const QPointF& force);
    float torque() const { return m_torque; }
    void setTorque(float torque);
    bool collisionTestingOnlyMode() const { return m_collisionTestingOnlyMode; }
    void setCollisionTestingOnlyMode(bool enabled);

    b2Body* body() const { return m_body; }
    bool isTransformDirty() const { return m_transformDirty; }
    void updateTransform();
    void synchronize();
    // The step writes every moving body to its target; a body visited soon loads
    // what that reads ahead, in stages that each follow a pointer the one before
    // brought in: the body itself, its target item, the item's private data, the
    // blocks that data points to (extra data with rotation and transform origin, the
    // change listeners told of each move, the QML data and connections asked on
    // each change signal).
    void prefetchSelf() const;
    void prefetchTarget() const;
    void prefetchTargetPrivate() const;
    void prefetchTargetBlocks() const;
    // A dynamic body whose fixtures give it no mass weighs 1 kg, without rotational
    // inertia, so that it falls and can be pushed (the library leaves it massless).
    // Called whenever its fixtures, their density or the body's type change.
    void giveMasslessBodyUnitMass();
    // The world is going away with the library body: keep no handle to it.
    void forgetPhysicsBody();

    Q_INVOKABLE void applyForce(const QPointF& force, const QPointF& point);
    Q_INVOKABLE void applyForceToCenter(const QPointF& force);
    Q_INVOKABLE void applyTorque(double torque);
    Q_INVOKABLE void applyLinearImpulse(const QPointF& impulse, const QPointF& point);
    Q_INVOKABLE void applyAngularImpulse(double impulse);
    Q_INVOKABLE QPointF getWorldCenter() const;
    Q_INVOKABLE QPointF getLocalCenter() const;
    Q_INVOKABLE float getMass() const;
    Q_INVOKABLE void resetMassData();
    Q_INVOKABLE float getInertia() const;
    Q_INVOKABLE QPointF toWorldPoint(const QPointF& localPoint) const;
    Q_INVOKABLE QPointF toWorldVector(const QPointF& localVector) const;
    Q_INVOKABLE QPointF toLocalPoint(const QPointF& worldPoint) const;
    Q_INVOKABLE QPointF toLocalVector(const QPointF& worldVector) const;
    Q_INVOKABLE QPointF getLinearVelocityFromWorldPoint(const QPointF& point) const;
    Q_INVOKABLE QPointF getLinearVelocityFromLocalPoint(const QPointF& point) const;
    Q_INVOKABLE void addFixture(Box2DFixture* fixture);

signals:
    void worldChanged();
    void targetChanged();
    void linearDampingChanged();
    void angularDampingChanged();
    void bodyTypeChanged();
    void bulletChanged();
    void sleepingAllowedChanged();
    void fixedRotationChanged();
    void linearVelocityChanged();
    void angularVelocityChanged();
    void gravityScaleChanged();
    void forceChanged();
    void torqueChanged();
    void collisionTestingOnlyModeChanged();
    void bodyCreated();
    void positionChanged();

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;
    // The target moved or turned: told directly by the item, as it is told each step.
    void itemGeometryChanged(QQuickItem* item, QQuickGeometryChange change, const QRectF& oldGeometry) override;
    void itemRotationChanged(QQuickItem* item) override;
    void itemDestroyed(QQuickItem* item) override;

private slots:
    void markTransformDirty();
    void onWorldPixelsPerMeterChanged();

private:
    void createBody();
    void destroyBody();
    bool canApply(const char* caller, std::initializer_list<double> values) const;
    static bool isValid(const char* warning, std::initializer_list<double> values);
    QPointF originOffset() const;
    // The same for the rotation of the given sine and cosine.
    QPointF originOffset(float sine, float cosine) const;
    // Marks the transform to be read from the target before the next step.
    void setTransformDirty();
    void readTargetTransform();

    static void appendFixture(QQmlListProperty<Box2DFixture>* list, Box2DFixture* fixture);
    static qsizetype fixtureCount(QQmlListProperty<Box2DFixture>* list);
    static Box2DFixture* fixtureAt(QQmlListProperty<Box2DFixture>* list, qsizetype index);

    QPointer<Box2DWorld> m_world;
    // A plain pointer, cleared when the item tells it goes away: the step reads it
    // for every body, and a guarded pointer costs a visit to its own block.
    QQuickItem* m_target = nullptr;
    b2Body* m_body = nullptr;
    b2BodyDef m_bodyDef;
    bool m_complete = false;
    bool m_transformDirty = false;
    bool m_createPending = false;
    // The simulation is writing the target: those moves are not foreign.
    bool m_synchronizing = false;
    QList<Box2DFixture*> m_fixtures;
    float m_torque = 0;
    QPointF m_force;
    bool m_collisionTestingOnlyMode = false;
    bool m_awakeWhenSynchronized = true;
    // Whether the signals that synchronize() may emit on every step have
    // receivers, asked once after each change of the connections.
    struct SynchronizeReceivers
    {
        bool known = false;
        bool position = false;
        bool linearVelocity = false;
        bool angularVelocity = false;
    } m_synchronizeReceivers;
    b2Vec2 m_reportedLinearVelocity { 0, 0 };
    float m_reportedAngularVelocity = 0;
};
