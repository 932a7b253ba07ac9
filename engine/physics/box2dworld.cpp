/*
 * Wraps a library physics world as a Qt Quick item that a scheduler steps, converting between QML
 * pixels (y down, clockwise degrees) and library metres (y up, counter-clockwise radians). Each
 * step first pushes moved item transforms into the library and prepares joints. It then installs
 * or removes the contact listener, runs the library step, writes body results back to their
 * targets, and emits the contacts that the listener recorded. Contacts and body visits are handled
 * from swapped-out buffers, because signal handlers may step the world again or delete fixtures
 * and bodies. Static pointers track a process-wide default world, with a never-destroyed empty
 * world as the fallback.
 */
#include "engine/physics/box2dworld.h"

#include "engine/physics/box2dbody.h"
#include "engine/physics/box2dfixture.h"
#include "engine/physics/box2djoint.h"
#include "engine/physics/box2dprofile.h"
#include "engine/physics/box2draycast.h"
#include "engine/physics/contactlistener.h"
#include "engine/mipsoscheduler.h"

#include <QMetaMethod>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float Pi = 3.1415927f;

Box2DWorld* s_defaultWorld = nullptr;
Box2DWorld* s_emptyWorld = nullptr;

Box2DBody* bodyObject(b2Body* body)
{
    // The library body's user data holds the Box2DBody object as an integer-sized pointer.
    return reinterpret_cast<Box2DBody*>(body->GetUserData().pointer);
}

} // namespace

// Library gravity (0, -10) points down in y-up metres, so gravity() reports it to QML as (0, 10).
Box2DWorld::Box2DWorld(QQuickItem* parent, bool running, bool emptyWorld)
    : QQuickItem(parent)
    , m_world(b2Vec2(0.0f, -10.0f))
    , m_running(running)
    , m_isEmptyWorld(emptyWorld)
    , m_profile(new Box2DProfile(this))
{
    m_world.SetDestructionListener(this);
    // The first real world becomes the default, and it also replaces the empty fallback; later
    // worlds leave the default alone.
    if (!emptyWorld && (!s_defaultWorld || s_defaultWorld == s_emptyWorld))
        s_defaultWorld = this;
    // The empty world is never built by QML, so it completes itself here; that completion returns
    // before looking for a scheduler.
    if (emptyWorld)
        componentComplete();
}

Box2DWorld::~Box2DWorld()
{
    // Objects are told to drop their library pointers before the member b2World is destroyed after
    // this body, so they never touch freed library bodies or joints.
    for (b2Body* body = m_world.GetBodyList(); body; body = body->GetNext())
        bodyObject(body)->forgetPhysicsBody();
    for (b2Joint* joint = m_world.GetJointList(); joint; joint = joint->GetNext()) {
        if (auto* object = reinterpret_cast<Box2DJoint*>(joint->GetUserData().pointer))
            object->forgetPhysicsJoint();
    }
    removeContactListener();
    if (s_defaultWorld == this)
        s_defaultWorld = s_emptyWorld;
    if (m_scheduler)
        m_scheduler->unschedule(this);
    m_world.SetDestructionListener(nullptr);
}

Box2DWorld* Box2DWorld::emptyWorld()
{
    // Kept until the process ends: bodies and debug views may point at it.
    if (!s_emptyWorld)
        s_emptyWorld = new Box2DWorld(nullptr, false, true);
    return s_emptyWorld;
}

Box2DWorld* Box2DWorld::defaultWorld()
{
    if (!s_defaultWorld)
        s_defaultWorld = emptyWorld();
    return s_defaultWorld;
}

void Box2DWorld::setDefaultWorld(Box2DWorld* world)
{
    // Null means no world: the empty world is used, so defaultWorld() never returns null.
    s_defaultWorld = world ? world : emptyWorld();
}

void Box2DWorld::componentComplete()
{
    // The empty world skips the item's completion entirely, as it has no QML context.
    if (!m_isEmptyWorld)
        QQuickItem::componentComplete();
    if (m_isEmptyWorld)
        return;
    findScheduler();
    // A world created with running false is not scheduled here; setRunning(true) schedules it
    // later.
    if (m_running && m_scheduler)
        m_scheduler->schedule(this, m_timeStep);
}

void Box2DWorld::findScheduler()
{
    QQmlContext* context = qmlContext(this);
    if (!context)
        return;
    // The scheduler is found as a root context property of the QML engine that created this item,
    // so a world outside QML gets none and only steps when step() is called.
    const QVariant published = context->engine()->rootContext()->contextProperty(QStringLiteral("mipsoScheduler"));
    m_scheduler = qobject_cast<MipsoScheduler*>(published.value<QObject*>());
    if (!m_scheduler)
        qWarning("Box2DWorld: WARNING: Mipso Scheduler was not found in Context Property!");
}

void Box2DWorld::installContactListener()
{
    if (m_contactListener)
        return;
    // When the listener arrives while chain pairs already touch, they are counted first; otherwise
    // their later ends would drop the count below zero and never be reported.
    m_contactListener = std::make_unique<ContactListener>(this);
    m_contactListener->countTouchingChains(m_world.GetContactList());
    m_world.SetContactListener(m_contactListener.get());
}

void Box2DWorld::removeContactListener()
{
    m_world.SetContactListener(nullptr);
    m_contactListener.reset();
}

void Box2DWorld::updateContactListener()
{
    // The listener is needed only if contact events are on and something listens: preSolve,
    // postSolve, or a fixture's begin or end signal.
    const bool needed = m_enableContactEvents
        && (m_hasPreSolveReceivers || m_hasPostSolveReceivers || anyFixtureHearsBeginOrEnd());
    if (needed)
        installContactListener();
    else
        removeContactListener();
}

bool Box2DWorld::anyFixtureHearsBeginOrEnd()
{
    const quint64 generation = Box2DFixture::beginEndGeneration();
    // The scan result is cached per generation of the fixtures' receivers, so the world's fixtures
    // are walked again only after some fixture's begin/end receivers have changed.
    if (generation == m_beginEndGeneration)
        return m_fixturesHearBeginOrEnd;
    m_beginEndGeneration = generation;
    m_fixturesHearBeginOrEnd = false;
    // The outer loop stops at the first body with a listening fixture; the inner break leaves that
    // body's fixture list.
    for (b2Body* body = m_world.GetBodyList(); body && !m_fixturesHearBeginOrEnd; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (Box2DFixture::of(fixture)->hasBeginEndReceivers()) {
                m_fixturesHearBeginOrEnd = true;
                break;
            }
        }
    }
    return m_fixturesHearBeginOrEnd;
}

bool Box2DWorld::canChange(const char* caller) const
{
    // The library world is locked only during its own Step, that is, inside contact callbacks.
    if (!m_world.IsLocked())
        return true;
    qWarning("%s: the world is stepping; bodies, fixtures and joints cannot change now", caller);
    return false;
}

b2Vec2 Box2DWorld::toMeters(const QPointF& point) const
{
    // The y scale is negative to flip from y-down pixels to y-up metres: at 32 pixels per metre,
    // (64, 32) becomes (2, -1).
    const float scaleX = 1.0f / m_pixelsPerMeter;
    const float scaleY = -1.0f / m_pixelsPerMeter;
    return b2Vec2(float(point.x() * scaleX), float(point.y() * scaleY));
}

QPointF Box2DWorld::toPixels(const b2Vec2& vector) const
{
    return QPointF(vector.x * m_pixelsPerMeter, -vector.y * m_pixelsPerMeter);
}

float Box2DWorld::toRadians(float degrees)
{
    // The sign turns clockwise screen degrees into counter-clockwise radians: 90 becomes -π/2, and
    // toDegrees(-π/2) gives back 90.
    return degrees * -Pi / 180.0f;
}

float Box2DWorld::toDegrees(float radians)
{
    return radians * -180.0f / Pi;
}

void Box2DWorld::scheduledUpdate(double dt)
{
    step(float(dt));
}

void Box2DWorld::step(float dt)
{
    // A step called from a contact handler would run inside the library's own step, so it is
    // refused.
    if (!canChange("World.step"))
        return;
    // The flag is cleared first and set again if any dirty body is inactive, so that body is
    // retried on every step until it is active.
    if (std::exchange(m_transformsDirty, false)) {
        for (b2Body* body = m_world.GetBodyList(); body; body = body->GetNext()) {
            Box2DBody* object = bodyObject(body);
            if (!object->isTransformDirty())
                continue;
            // An inactive body is read once it is active again.
            if (object->isActive())
                object->updateTransform();
            else
                m_transformsDirty = true;
        }
    }
    for (b2Joint* joint = m_world.GetJointList(); joint; joint = joint->GetNext())
        reinterpret_cast<Box2DJoint*>(joint->GetUserData().pointer)->beforeStep();
    static const QMetaMethod preSolveSignal = QMetaMethod::fromSignal(&Box2DWorld::preSolve);
    static const QMetaMethod postSolveSignal = QMetaMethod::fromSignal(&Box2DWorld::postSolve);
    // Receivers are checked once per step, and the listener reads these flags in every PreSolve
    // and PostSolve instead of asking Qt each time.
    m_hasPreSolveReceivers = isSignalConnected(preSolveSignal);
    m_hasPostSolveReceivers = isSignalConnected(postSolveSignal);
    updateContactListener();
    m_world.Step(dt, m_velocityIterations, m_positionIterations);

    // Synchronisation and recorded-contact emission are timed separately in milliseconds for the
    // profile; touching-contact signals and stepped are not timed.
    m_timer.start();
    synchronizeBodies();
    m_profile->setSynchronize(m_timer.nsecsElapsed() / 1e6f);
    m_timer.restart();
    if (m_enableContactEvents)
        emitRecordedContacts();
    m_profile->setEmitSignals(m_timer.nsecsElapsed() / 1e6f);
    emitTouchingContacts();
    emit stepped();
}

void Box2DWorld::synchronizeBodies()
{
    // Taken out of the member while the handlers of the bodies' signals run: they
    // may step the world again. The library body, just stepped, answers type and
    // activity (the body object keeps them equal) without a visit to the object.
    std::vector<Box2DBody*> moving;
    // The member buffer is swapped out so that a nested step fills its own list; swapping it back
    // at the end keeps the capacity.
    moving.swap(m_moving);
    for (b2Body* body = m_world.GetBodyList(); body; body = body->GetNext()) {
        // Only non-static, enabled bodies are listed; their objects are later checked again, as
        // handlers of earlier bodies may change them.
        if (body->GetType() != b2_staticBody && body->IsEnabled())
            moving.push_back(bodyObject(body));
    }
    // Each body's memory and its target's lie apart: most of a visit is waiting for
    // them, unless they are loaded ahead, a stage further for each pointer followed.
    constexpr size_t Ahead = 4;
    const size_t count = moving.size();
    // Four stages, 4 apart: at i = 0, body 16 loads itself, body 12 its target, body 8 the
    // target's private data and body 4 its blocks. Each stage follows a pointer that an earlier
    // stage already loaded.
    const auto prefetch = [&moving, count](size_t index, void (Box2DBody::*stage)() const) {
        if (index < count && moving[index])
            (moving[index]->*stage)();
    };
    for (size_t i = 0; i < count; ++i) {
        prefetch(i + 4 * Ahead, &Box2DBody::prefetchSelf);
        prefetch(i + 3 * Ahead, &Box2DBody::prefetchTarget);
        prefetch(i + 2 * Ahead, &Box2DBody::prefetchTargetPrivate);
        prefetch(i + Ahead, &Box2DBody::prefetchTargetBlocks);
        Box2DBody* object = moving[i];
        if (!object || !object->target())
            continue;
        // A handler of the body's signals may destroy bodies or change this one.
        const quint64 destroyed = m_destroyedBodies;
        const b2Body* body = object->body();
        if (body && body->GetType() != b2_staticBody && body->IsEnabled())
            object->synchronize();
        if (m_destroyedBodies != destroyed)
            dropDestroyedBodies(moving, i + 1);
    }
    moving.clear();
    m_moving.swap(moving);
}

void Box2DWorld::dropDestroyedBodies(std::vector<Box2DBody*>& bodies, size_t from)
{
    std::vector<Box2DBody*> alive;
    // The live body objects are sorted once so that each remaining entry is found by binary search
    // instead of a list walk.
    for (b2Body* body = m_world.GetBodyList(); body; body = body->GetNext())
        alive.push_back(bodyObject(body));
    std::sort(alive.begin(), alive.end());
    for (size_t i = from; i < bodies.size(); ++i) {
        if (bodies[i] && !std::binary_search(alive.begin(), alive.end(), bodies[i]))
            bodies[i] = nullptr;
    }
}

void Box2DWorld::emitRecordedContacts()
{
    if (!m_contactListener || m_contactListener->contacts().isEmpty())
        return;
    // Emitted from a snapshot, since handlers may step the world again; the
    // buffer keeps its capacity from step to step.
    std::vector<PendingContact> pending;
    // The member buffer is swapped out and back so that a nested step writes to its own buffer,
    // and the capacity survives between steps.
    pending.swap(m_pendingContacts);
    for (const RecordedContact& recorded : m_contactListener->contacts())
        pending.push_back({ recorded.type, recorded.fixtureA, recorded.fixtureB, recorded.normal });
    for (const PendingContact& signal : pending) {
        if (signal.type == RecordedContact::Begin) {
            // Each emit is guarded again because the QPointers are nulled if the previous handler
            // deleted either fixture.
            if (signal.fixtureA && signal.fixtureB)
                emit signal.fixtureA->beginContact(signal.fixtureB, QPointF(signal.normal.x, -signal.normal.y));
            if (signal.fixtureA && signal.fixtureB)
                emit signal.fixtureB->beginContact(signal.fixtureA, QPointF(-signal.normal.x, signal.normal.y));
        } else if (signal.type == RecordedContact::End) {
            if (signal.fixtureA && signal.fixtureB)
                emit signal.fixtureA->endContact(signal.fixtureB);
            if (signal.fixtureA && signal.fixtureB)
                emit signal.fixtureB->endContact(signal.fixtureA);
        }
    }
    pending.clear();
    m_pendingContacts.swap(pending);
    // The handlers may have switched contact events off.
    if (m_contactListener)
        m_contactListener->clearContacts();
}

void Box2DWorld::emitTouchingContacts()
{
    // Only pairs with a receiver of the signal are snapshot: most games listen to
    // few fixtures, and a step of a large world has thousands of touching pairs.
    if (!Box2DFixture::anyContactChangedReceivers())
        return;
    std::vector<FixturePair> touching;
    touching.swap(m_touchingContacts);
    for (b2Contact* contact = m_world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching())
            continue;
        Box2DFixture* fixtureA = Box2DFixture::of(contact->GetFixtureA());
        Box2DFixture* fixtureB = Box2DFixture::of(contact->GetFixtureB());
        // A pair is kept if either side listens, and then both sides get the signal.
        if (fixtureA->hasContactChangedReceivers() || fixtureB->hasContactChangedReceivers())
            touching.emplace_back(fixtureA, fixtureB);
    }
    for (const FixturePair& pair : touching) {
        if (pair.first && pair.second)
            emit pair.first->contactChanged(pair.second);
        if (pair.first && pair.second)
            emit pair.second->contactChanged(pair.first);
    }
    touching.clear();
    m_touchingContacts.swap(touching);
}

void Box2DWorld::SayGoodbye(b2Joint* joint)
{
    if (auto* object = reinterpret_cast<Box2DJoint*>(joint->GetUserData().pointer)) {
        // The user data is cleared before the object is deleted, so the library joint no longer
        // leads to it.
        joint->GetUserData().pointer = 0;
        object->forgetPhysicsJoint();
        delete object;
    }
}

void Box2DWorld::SayGoodbye(b2Fixture* fixture)
{
    // Recorded events of a fixture the library is destroying are dropped, so emitRecordedContacts
    // never hands out its object.
    if (m_enableContactEvents && m_contactListener)
        m_contactListener->removeContactsOf(Box2DFixture::of(fixture));
}

void Box2DWorld::forgetFixture(Box2DFixture* fixture)
{
    if (m_contactListener)
        m_contactListener->removeContactsOf(fixture);
}

void Box2DWorld::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
    if (!m_scheduler)
        return;
    // Pausing keeps the scheduler's entry; a world never scheduled, for example one created with
    // running false, is scheduled now rather than unpaused.
    if (!running)
        m_scheduler->setPauseState(this, true);
    else if (!m_scheduler->isScheduled(this))
        m_scheduler->schedule(this, m_timeStep);
    else
        m_scheduler->setPauseState(this, false);
}

void Box2DWorld::setTimeStep(float timeStep)
{
    if (m_timeStep == timeStep)
        return;
    m_timeStep = timeStep;
    emit timeStepChanged();
    if (m_scheduler)
        m_scheduler->setUpdateRate(this, m_timeStep);
}

void Box2DWorld::setVelocityIterations(int iterations)
{
    if (m_velocityIterations == iterations)
        return;
    // Only the upper bound is enforced here; a rejected value leaves the old value and emits
    // nothing.
    if (iterations > MaximumIterations) {
        qWarning("World: velocityIterations must be at most %d", MaximumIterations);
        return;
    }
    m_velocityIterations = iterations;
    emit velocityIterationsChanged();
}

void Box2DWorld::setPositionIterations(int iterations)
{
    if (m_positionIterations == iterations)
        return;
    if (iterations > MaximumIterations) {
        qWarning("World: positionIterations must be at most %d", MaximumIterations);
        return;
    }
    m_positionIterations = iterations;
    emit positionIterationsChanged();
}

QPointF Box2DWorld::gravity() const
{
    const b2Vec2 gravity = m_world.GetGravity();
    return QPointF(gravity.x, -gravity.y);
}

void Box2DWorld::setGravity(const QPointF& gravity)
{
    const b2Vec2 converted(float(gravity.x()), float(-gravity.y()));
    const b2Vec2 current = m_world.GetGravity();
    // The input is compared after conversion to library floats, so a value equal to the current
    // gravity in floats emits no change.
    if (converted.x == current.x && converted.y == current.y)
        return;
    m_world.SetGravity(converted);
    emit gravityChanged();
}

bool Box2DWorld::autoClearForces() const
{
    return m_world.GetAutoClearForces();
}

void Box2DWorld::setAutoClearForces(bool autoClear)
{
    if (autoClearForces() == autoClear)
        return;
    m_world.SetAutoClearForces(autoClear);
    emit autoClearForcesChanged();
}

void Box2DWorld::setPixelsPerMeter(float pixelsPerMeter)
{
    // Written as !(x > 0) so that NaN is rejected along with zero and negatives.
    if (!(pixelsPerMeter > 0.0f) || !std::isfinite(pixelsPerMeter)) {
        qWarning("World: pixelsPerMeter must be > 0.0f");
        return;
    }
    // The accepted range is 1e-5 to 1e5 pixels per metre.
    if (pixelsPerMeter < 1.0f / MaximumMeters || pixelsPerMeter > MaximumMeters) {
        qWarning("World: pixelsPerMeter must be between %g and %g", double(1.0f / MaximumMeters), double(MaximumMeters));
        return;
    }
    if (m_pixelsPerMeter == pixelsPerMeter)
        return;
    m_pixelsPerMeter = pixelsPerMeter;
    emit pixelsPerMeterChanged();
}

void Box2DWorld::setEnableContactEvents(bool enabled)
{
    if (m_enableContactEvents == enabled)
        return;
    m_enableContactEvents = enabled;
    // Installed again by the next step when something hears contacts.
    if (!enabled)
        removeContactListener();
    emit enableContactEventsChanged();
}

void Box2DWorld::clearForces()
{
    m_world.ClearForces();
}

Box2DBody* Box2DWorld::bodyAt(const QPointF& point)
{
    const b2Vec2 meters = toMeters(point);
    // The first enabled body, in the library's list order, with a fixture containing the point
    // wins; disabled bodies are never hit.
    for (b2Body* body = m_world.GetBodyList(); body; body = body->GetNext()) {
        if (!body->IsEnabled())
            continue;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (fixture->TestPoint(meters))
                return bodyObject(body);
        }
    }
    return nullptr;
}

void Box2DWorld::rayCast(Box2DRayCast* rayCast, const QPointF& point1, const QPointF& point2)
{
    // A null ray cast is ignored; both ends are converted to metres before the cast.
    if (rayCast)
        rayCast->cast(*this, toMeters(point1), toMeters(point2));
}
