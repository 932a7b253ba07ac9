#pragma once

#include "engine/ischedulable.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

class Box2DBody;
class Box2DContact;
class Box2DFixture;
class Box2DProfile;
class Box2DRayCast;
class ContactListener;
class MipsoScheduler;

// A physics world as a Qt Quick item: owns the library world, is stepped by the
// game loop, keeps its items and bodies in step and reports contacts to the
// fixtures. Pixels, y down and clockwise degrees in QML; metres, y up and
// counter-clockwise radians in the library, converted with the rules below.
class Box2DWorld : public QQuickItem, public b2DestructionListener, public ISchedulable
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/physics/box2dbody.h")
    Q_MOC_INCLUDE("engine/physics/box2dcontact.h")
    Q_MOC_INCLUDE("engine/physics/box2dprofile.h")
    Q_MOC_INCLUDE("engine/physics/box2draycast.h")
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(float timeStep READ timeStep WRITE setTimeStep NOTIFY timeStepChanged)
    Q_PROPERTY(int velocityIterations READ velocityIterations WRITE setVelocityIterations NOTIFY velocityIterationsChanged)
    Q_PROPERTY(int positionIterations READ positionIterations WRITE setPositionIterations NOTIFY positionIterationsChanged)
    Q_PROPERTY(QPointF gravity READ gravity WRITE setGravity NOTIFY gravityChanged)
    Q_PROPERTY(bool autoClearForces READ autoClearForces WRITE setAutoClearForces NOTIFY autoClearForcesChanged)
    Q_PROPERTY(Box2DProfile* profile READ profile NOTIFY stepped)
    Q_PROPERTY(float pixelsPerMeter READ pixelsPerMeter WRITE setPixelsPerMeter NOTIFY pixelsPerMeterChanged)
    Q_PROPERTY(bool enableContactEvents READ enableContactEvents WRITE setEnableContactEvents NOTIFY enableContactEventsChanged)

public:
    explicit Box2DWorld(QQuickItem* parent = nullptr, bool running = true, bool emptyWorld = false);
    ~Box2DWorld() override;

    static Box2DWorld* defaultWorld();
    static Box2DWorld* emptyWorld();
    static void setDefaultWorld(Box2DWorld* world);

    void componentComplete() override;
    void scheduledUpdate(double dt) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    bool isRunning() const { return m_running; }
    void setRunning(bool running);
    float timeStep() const { return m_timeStep; }
    void setTimeStep(float timeStep);
    int velocityIterations() const { return m_velocityIterations; }
    void setVelocityIterations(int iterations);
    int positionIterations() const { return m_positionIterations; }
    void setPositionIterations(int iterations);
    QPointF gravity() const;
    void setGravity(const QPointF& gravity);
    bool autoClearForces() const;
    void setAutoClearForces(bool autoClear);
    Box2DProfile* profile() const { return m_profile; }
    float pixelsPerMeter() const { return m_pixelsPerMeter; }
    void setPixelsPerMeter(float pixelsPerMeter);
    bool enableContactEvents() const { return m_enableContactEvents; }
    void setEnableContactEvents(bool enabled);

    b2World& world() { return m_world; }
    const b2World& world() const { return m_world; }
    bool hasContactListener() const { return m_contactListener != nullptr; }
    // Whether preSolve and postSolve have receivers, asked once per step: the
    // library calls back for every touching contact.
    bool hasPreSolveReceivers() const { return m_hasPreSolveReceivers; }
    bool hasPostSolveReceivers() const { return m_hasPostSolveReceivers; }
    // A body's target moved by other means than the simulation: the step reads the
    // targets of such bodies before it runs.
    void noteTransformDirty() { m_transformsDirty = true; }
    // A library body was destroyed: one the step has yet to write may be gone.
    void noteBodyDestroyed() { ++m_destroyedBodies; }
    // A fixture object is going away: its recorded contacts are dropped.
    void forgetFixture(Box2DFixture* fixture);

    // The library refuses changes while it steps (contact callbacks run then):
    // false with a warning instead of an abort.
    bool canChange(const char* caller) const;

    // The largest coordinate or length in metres handed to the library, and the
    // most solver iterations per step: far beyond any game's scene, and small
    // enough that the library's areas and inertias stay finite in single precision
    // and a step ends. A scale is accepted between 1 / MaximumMeters and
    // MaximumMeters pixels per metre.
    static constexpr float MaximumMeters = 1e5f;
    static constexpr int MaximumIterations = 1000;
    static bool isWithinBounds(float meters) { return std::isfinite(meters) && std::abs(meters) <= MaximumMeters; }
    static bool isWithinBounds(const b2Vec2& meters) { return isWithinBounds(meters.x) && isWithinBounds(meters.y); }

    b2Vec2 toMeters(const QPointF& point) const;
    QPointF toPixels(const b2Vec2& vector) const;
    float toMeters(double length) const { return float(length / m_pixelsPerMeter); }
    static float toRadians(float degrees);
    static float toDegrees(float radians);

    Q_INVOKABLE void step(float dt);
    Q_INVOKABLE void clearForces();
    Q_INVOKABLE void rayCast(Box2DRayCast* rayCast, const QPointF& point1, const QPointF& point2);
    Q_INVOKABLE Box2DBody* bodyAt(const QPointF& point);

signals:
    void preSolve(Box2DContact* contact);
    void postSolve(Box2DContact* contact);
    void stepped();
    void runningChanged();
    void timeStepChanged();
    void velocityIterationsChanged();
    void positionIterationsChanged();
    void gravityChanged();
    void autoClearForcesChanged();
    void pixelsPerMeterChanged();
    void enableContactEventsChanged();

private:
    friend class ContactListener;
    void installContactListener();
    void removeContactListener();
    void updateContactListener();
    bool anyFixtureHearsBeginOrEnd();
    void findScheduler();
    void synchronizeBodies();
    // Nulls the bodies from `from` on whose library body is gone.
    void dropDestroyedBodies(std::vector<Box2DBody*>& bodies, size_t from);
    void emitRecordedContacts();
    void emitTouchingContacts();

    // A contact pair to emit; a handler may delete either fixture at once.
    struct PendingContact
    {
        int type;
        QPointer<Box2DFixture> fixtureA;
        QPointer<Box2DFixture> fixtureB;
        b2Vec2 normal;
    };
    using FixturePair = std::pair<QPointer<Box2DFixture>, QPointer<Box2DFixture>>;

    b2World m_world;
    float m_timeStep = 1.0f / 60.0f;
    int m_velocityIterations = 8;
    int m_positionIterations = 3;
    bool m_running;
    bool m_hasPreSolveReceivers = false;
    bool m_hasPostSolveReceivers = false;
    bool m_enableContactEvents = true;
    bool m_transformsDirty = false;
    bool m_isEmptyWorld;
    float m_pixelsPerMeter = 32.0f;
    Box2DProfile* m_profile;
    // Installed in the library world only while something hears contacts: the library
    // calls it for every touching contact and reports every contact's impulses.
    std::unique_ptr<ContactListener> m_contactListener;
    // Whether a fixture of this world heard beginContact or endContact when asked at
    // that generation of the fixtures' receivers.
    quint64 m_beginEndGeneration = ~quint64(0);
    bool m_fixturesHearBeginOrEnd = false;
    MipsoScheduler* m_scheduler = nullptr;
    QElapsedTimer m_timer;
    std::vector<PendingContact> m_pendingContacts;
    std::vector<FixturePair> m_touchingContacts;
    // The bodies the step writes to their targets, listed to read ahead of the
    // visit; the buffer keeps its capacity from step to step.
    std::vector<Box2DBody*> m_moving;
    quint64 m_destroyedBodies = 0;
};
