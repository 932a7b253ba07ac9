/*
 * Couples a library rigid body with a Qt Quick item, its target. m_bodyDef holds every setting and
 * the last transform read or written, and setters also apply to the live body when there is one,
 * so the body that createBody makes from it, on completion or in a new world, starts with them.
 * synchronize copies the body's angle and position back to the item and reports velocity changes.
 * The item's own moves come back through the change listener, mark the transform dirty, and
 * updateTransform pushes them into the library. Pixels and degrees are converted to metres and
 * radians through the world.
 */
#include "engine/physics/box2dbody.h"

#include "engine/physics/box2dfixture.h"
#include "engine/physics/box2djoint.h"
#include "engine/physics/box2dworld.h"

#include <QMetaMethod>
#include <QVector2D>
#include <private/qquickitem_p.h>

#include <cmath>
#include <utility>

Box2DBody::Box2DBody(QObject* parent)
    : QObject(parent)
{
    // Stores a back pointer in the library body's user data, so code holding a b2Body can reach
    // this wrapper.
    m_bodyDef.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Not complete yet, so this only records the world; createBody leaves creation pending until
    // componentComplete.
    setWorld(Box2DWorld::defaultWorld());
}

namespace {

// Issues one prefetch per 64-byte step from the start address; for a size of 100 it prefetches
// offsets 0 and 64.
void prefetchBytes(const void* data, size_t size)
{
    constexpr size_t CacheLine = 64;
    const char* bytes = static_cast<const char*>(data);
    for (size_t offset = 0; offset < size; offset += CacheLine)
        __builtin_prefetch(bytes + offset);
}

// Position and size changes, rotation, and the item's destruction, which clears m_target.
constexpr QQuickItemPrivate::ChangeTypes kTargetChanges =
    QQuickItemPrivate::Geometry | QQuickItemPrivate::Rotation | QQuickItemPrivate::Destroyed;

} // namespace

Box2DBody::~Box2DBody()
{
    // The listener is removed first so the item cannot call back into this object while it is
    // being destroyed.
    if (m_target)
        QQuickItemPrivate::get(m_target)->removeItemChangeListener(this, kTargetChanges);
    destroyBody();
    // Each fixture is told the body is gone, after the library body and its fixtures were
    // destroyed.
    for (Box2DFixture* fixture : std::as_const(m_fixtures))
        fixture->detachFromBody();
}

void Box2DBody::componentComplete()
{
    // A body still on the empty world is moved to the default one before creation.
    if (m_world == Box2DWorld::emptyWorld())
        setWorld(Box2DWorld::defaultWorld());
    m_complete = true;
    // Runs the creation that createBody put off while the component was incomplete.
    if (m_createPending)
        createBody();
}

// True only when every value is finite; the first non-finite value prints the warning once and
// returns false. An empty list is valid.
bool Box2DBody::isValid(const char* warning, std::initializer_list<double> values)
{
    for (double value : values) {
        if (!std::isfinite(value)) {
            qWarning("%s", warning);
            return false;
        }
    }
    return true;
}

bool Box2DBody::canApply(const char* caller, std::initializer_list<double> values) const
{
    // The && order means the warning is printed only when a live body and world exist.
    return m_body && m_world && isValid(caller, values);
}

QPointF Box2DBody::originOffset() const
{
    // Unrotated, the item turns about no point: the offset is zero.
    if (!m_target || m_bodyDef.angle == 0.0f || m_target->transformOrigin() == QQuickItem::TopLeft)
        return QPointF();
    // The item turns about its transform origin while the body turns about its position, so the
    // body sits at the item's position plus this offset.
    return originOffset(std::sin(m_bodyDef.angle), std::cos(m_bodyDef.angle));
}

QPointF Box2DBody::originOffset(float sine, float cosine) const
{
    // A top-left origin is the point (0, 0), so the formula would give zero anyway.
    if (!m_target || m_target->transformOrigin() == QQuickItem::TopLeft)
        return QPointF();
    const QPointF origin = m_target->transformOriginPoint();
    // Example: origin (50, 50) with sine 1 and cosine 0 gives x = 50 - 0 - 50 = 0 and y = 50 + 50
    // - 0 = 100, an offset of (0, 100).
    return QPointF(origin.x() - origin.x() * cosine - origin.y() * sine,
                   origin.y() + origin.x() * sine - origin.y() * cosine);
}

void Box2DBody::readTargetTransform()
{
    m_bodyDef.angle = Box2DWorld::toRadians(float(m_target->rotation()));
    // The angle is set first because originOffset() reads m_bodyDef.angle.
    m_bodyDef.position = m_world->toMeters(m_target->position() + originOffset());
}

void Box2DBody::createBody()
{
    if (!m_world)
        return;
    // Before completion the target and properties may still change, so creation waits for
    // componentComplete.
    if (!m_complete) {
        m_createPending = true;
        return;
    }
    // The parent item becomes the target, unless it holds the world: its position is
    // in its own parent's frame (a scene's letterbox offset in the window), while the
    // body lies in the world's frame, whose origin is that item's origin.
    if (!m_target) {
        auto* item = qobject_cast<QQuickItem*>(parent());
        if (item && item != m_world->parentItem()) {
            m_target = item;
            QQuickItemPrivate::get(item)->addItemChangeListener(this, kTargetChanges);
        }
    }
    // The body starts where the target item is, in the world's frame.
    if (m_target)
        readTargetTransform();
    // A non-finite transform creates no body; m_createPending is left as it was.
    if (!m_bodyDef.position.IsValid() || !std::isfinite(m_bodyDef.angle)) {
        qWarning("Body: the target's position and rotation must be finite");
        return;
    }
    if (!m_world->canChange("Body"))
        return;
    // The library copies the definition, so m_bodyDef stays the record of settings for a later
    // recreation.
    m_body = m_world->world().CreateBody(&m_bodyDef);
    m_transformDirty = false;
    m_createPending = false;
    // Fixtures can only be attached once the library body exists.
    for (Box2DFixture* fixture : std::as_const(m_fixtures))
        fixture->initialize(this);
    // Runs after the fixtures, whose densities decide whether the body has mass.
    giveMasslessBodyUnitMass();
    emit bodyCreated();
}

void Box2DBody::destroyBody()
{
    if (!m_body || !m_world || !m_world->canChange("Body"))
        return;
    // The library says goodbye to the attached joints, whose objects the world
    // deletes, but not to gear joints elsewhere that couple them.
    b2World& world = m_world->world();
    // The joint list must be walked before DestroyBody, which frees the edges along with the
    // joints.
    for (b2JointEdge* edge = m_body->GetJointList(); edge; edge = edge->next)
        Box2DJoint::destroyGearsCoupling(world, edge->joint, m_body);
    world.DestroyBody(m_body);
    m_world->noteBodyDestroyed();
    // DestroyBody also freed the library fixtures, so the fixtures drop their handles to them.
    forgetPhysicsBody();
}

void Box2DBody::giveMasslessBodyUnitMass()
{
    // A locked world is stepping, and the library does not accept mass changes then.
    if (!m_body || m_body->GetType() != b2_dynamicBody || m_body->GetMass() > 0.0f || m_body->GetWorld()->IsLocked())
        return;
    // Mass 1 with its centre at the body origin and zero rotational inertia.
    const b2MassData unitMass { 1.0f, b2Vec2_zero, 0.0f };
    m_body->SetMassData(&unitMass);
}

// Calls nothing in the library: the body is only forgotten, not destroyed.
void Box2DBody::forgetPhysicsBody()
{
    m_body = nullptr;
    for (Box2DFixture* fixture : std::as_const(m_fixtures))
        fixture->forgetPhysicsFixture();
}

void Box2DBody::setWorld(Box2DWorld* world)
{
    if (m_world == world)
        return;
    // The pixels-per-metre connection follows the body from the old world to the new.
    if (m_world)
        disconnect(m_world, &Box2DWorld::pixelsPerMeterChanged, this, &Box2DBody::onWorldPixelsPerMeterChanged);
    if (world)
        connect(world, &Box2DWorld::pixelsPerMeterChanged, this, &Box2DBody::onWorldPixelsPerMeterChanged);
    // The body is destroyed in the old world before the pointer changes, since destroyBody works
    // on m_world.
    destroyBody();
    m_world = world;
    // Creates in the new world, or defers until completion; a null world creates nothing.
    createBody();
    emit worldChanged();
}

void Box2DBody::setTarget(QQuickItem* target)
{
    if (m_target == target)
        return;
    if (m_target)
        QQuickItemPrivate::get(m_target)->removeItemChangeListener(this, kTargetChanges);
    m_target = target;
    if (target) {
        // The body is not moved at once; the new item's transform is read before the next step.
        setTransformDirty();
        QQuickItemPrivate::get(target)->addItemChangeListener(this, kTargetChanges);
    }
    emit targetChanged();
}

void Box2DBody::itemGeometryChanged(QQuickItem*, QQuickGeometryChange change, const QRectF&)
{
    // Only position matters here; a size change alone does not mark the body.
    if (change.positionChange())
        markTransformDirty();
}

void Box2DBody::itemRotationChanged(QQuickItem*)
{
    markTransformDirty();
}

void Box2DBody::itemDestroyed(QQuickItem*)
{
    // The plain pointer is cleared so no later step reads a freed item.
    m_target = nullptr;
}

void Box2DBody::markTransformDirty()
{
    // Moves made by synchronize itself are skipped, as is a body already marked.
    if (m_transformDirty || m_synchronizing || !m_world || !m_target)
        return;
    const float ppm = m_world->pixelsPerMeter();
    const QVector2D itemPosition(m_target->position() + originOffset());
    // The library's y axis points up, so y is negated: at 32 pixels per metre a body at y = 2 m is
    // at y = -64 px.
    const QVector2D bodyPosition(ppm * m_bodyDef.position.x, -ppm * m_bodyDef.position.y);
    // Marks only when the item differs from the last transform, so writing back the body's own
    // position causes no update.
    if (!qFuzzyCompare(itemPosition, bodyPosition)
        || !qFuzzyCompare(m_target->rotation(), double(Box2DWorld::toDegrees(m_bodyDef.angle))))
        setTransformDirty();
}

void Box2DBody::setTransformDirty()
{
    m_transformDirty = true;
    // The world is told, so it can push dirty bodies in before stepping.
    if (m_world)
        m_world->noteTransformDirty();
}

void Box2DBody::updateTransform()
{
    if (!m_body || !m_world || !m_target || !m_world->canChange("Body"))
        return;
    readTargetTransform();
    if (!m_bodyDef.position.IsValid() || !std::isfinite(m_bodyDef.angle)) {
        qWarning("Body: the target's position and rotation must be finite");
        return;
    }
    m_body->SetTransform(m_bodyDef.position, m_bodyDef.angle);
    // Cleared only after SetTransform, so a refused or non-finite change stays dirty and is tried
    // again.
    m_transformDirty = false;
}

void Box2DBody::prefetchSelf() const
{
    // Loads the whole object, fields read by synchronize included.
    prefetchBytes(this, sizeof(*this));
}

void Box2DBody::prefetchTarget() const
{
    if (m_target)
        prefetchBytes(m_target, sizeof(QQuickItem));
}

void Box2DBody::prefetchTargetPrivate() const
{
    if (m_target)
        prefetchBytes(QQuickItemPrivate::get(m_target), sizeof(QQuickItemPrivate));
}

void Box2DBody::prefetchTargetBlocks() const
{
    if (!m_target)
        return;
    // Needs the item pointer that prefetchTarget loaded.
    const QQuickItemPrivate* item = QQuickItemPrivate::get(m_target);
    // Read without allocating: an item without extra data has none to load.
    if (const auto* extra = item->extra.operator->())
        prefetchBytes(extra, sizeof(*extra));
    // The change listeners' entries are read for each notification, and the list's
    // header, which lies just before them, counted up.
    if (const auto* listeners = item->changeListeners.constData()) {
        const char* entries = reinterpret_cast<const char*>(listeners);
        __builtin_prefetch(entries - sizeof(QArrayData));
        prefetchBytes(entries, item->changeListeners.size() * sizeof(*listeners));
    }
    // Data for QML attached to the item, touched when change signals are emitted.
    if (item->declarativeData)
        __builtin_prefetch(item->declarativeData);
    if (const auto* connections = item->connections.loadRelaxed())
        __builtin_prefetch(connections);
}

void Box2DBody::synchronize()
{
    if (!m_body || !m_world || !m_target)
        return;
    // In this mode the item drives the body: its transform is pushed into the library and nothing
    // is read back.
    if (m_collisionTestingOnlyMode) {
        updateTransform();
        return;
    }
    // A body that slept through the step and the one before has neither moved nor
    // changed its velocities since it was last written to its target.
    const bool awake = m_body->IsAwake();
    // Keeps this step's state for the next call's test.
    const bool awakeBefore = std::exchange(m_awakeWhenSynchronized, awake);
    // A pending force or torque still has to be applied, and applying it wakes the body.
    if (!awake && !awakeBefore && m_force.isNull() && m_torque == 0.0f)
        return;
    const float ppm = m_world->pixelsPerMeter();
    const bool dynamic = m_body->GetType() == b2_dynamicBody;
    if (dynamic && !m_force.isNull())
        m_body->ApplyForceToCenter(b2Mul(m_body->GetTransform().q, m_world->toMeters(m_force)), true);
    if (dynamic && m_torque != 0.0f)
        m_body->ApplyTorque(-m_torque / (ppm * ppm), true);

    // The receiver check is repeated only after connectNotify or disconnectNotify clears known,
    // not on every step.
    if (!m_synchronizeReceivers.known) {
        static const QMetaMethod position = QMetaMethod::fromSignal(&Box2DBody::positionChanged);
        static const QMetaMethod linearVelocity = QMetaMethod::fromSignal(&Box2DBody::linearVelocityChanged);
        static const QMetaMethod angularVelocity = QMetaMethod::fromSignal(&Box2DBody::angularVelocityChanged);
        m_synchronizeReceivers = { true, isSignalConnected(position), isSignalConnected(linearVelocity),
                                   isSignalConnected(angularVelocity) };
    }
    QQuickItem* target = m_target;
    // Set while writing the target, so the listener callbacks these writes trigger do not mark the
    // body dirty.
    m_synchronizing = true;
    const float angle = m_body->GetAngle();
    if (!qFuzzyCompare(m_bodyDef.angle, angle)) {
        m_bodyDef.angle = angle;
        target->setRotation(Box2DWorld::toDegrees(angle));
    }
    const b2Vec2 position = m_body->GetPosition();
    if (!qFuzzyCompare(m_bodyDef.position.x, position.x) || !qFuzzyCompare(m_bodyDef.position.y, position.y)) {
        m_bodyDef.position = position;
        // The library's rotation of the body spares computing sine and cosine again.
        const b2Rot& rotation = m_body->GetTransform().q;
        // The item's top-left is the body position in pixels less the offset of its transform
        // origin.
        target->setPosition(m_world->toPixels(position) - originOffset(rotation.s, rotation.c));
        // Cleared before the signal, so moves made by its handlers count as foreign and get pushed
        // into the library.
        m_synchronizing = false;
        if (m_synchronizeReceivers.position)
            emit positionChanged();
    }
    m_synchronizing = false;

    const b2Vec2 velocity = m_body->GetLinearVelocity();
    // Compared with the last reported velocity, not the definition, so the signal fires once per
    // change.
    if (!qFuzzyCompare(velocity.x, m_reportedLinearVelocity.x) || !qFuzzyCompare(velocity.y, m_reportedLinearVelocity.y)) {
        m_reportedLinearVelocity = velocity;
        if (m_synchronizeReceivers.linearVelocity)
            emit linearVelocityChanged();
    }
    const float angularVelocity = m_body->GetAngularVelocity();
    if (angularVelocity != m_reportedAngularVelocity) {
        m_reportedAngularVelocity = angularVelocity;
        if (m_synchronizeReceivers.angularVelocity)
            emit angularVelocityChanged();
    }
}

void Box2DBody::connectNotify(const QMetaMethod&)
{
    // Any connection change makes the cached receiver flags stale.
    m_synchronizeReceivers.known = false;
}

void Box2DBody::disconnectNotify(const QMetaMethod&)
{
    m_synchronizeReceivers.known = false;
}

void Box2DBody::onWorldPixelsPerMeterChanged()
{
    if (!m_body)
        return;
    // Fixture shapes are in metres, so they are rebuilt at the new scale.
    for (Box2DFixture* fixture : std::as_const(m_fixtures))
        fixture->recreateFixture();
    setTransformDirty();
    // The body is placed again from the item, which keeps its pixel position; if that fails the
    // dirty mark stays for the world.
    if (m_target)
        updateTransform();
}

void Box2DBody::setLinearDamping(float damping)
{
    if (m_bodyDef.linearDamping == damping)
        return;
    // The negated comparison also rejects NaN, which fails every comparison; isfinite rejects
    // infinity.
    if (!(damping >= 0.0f) || !std::isfinite(damping)) {
        qWarning("Body: linearDamping must be finite and >= 0");
        return;
    }
    m_bodyDef.linearDamping = damping;
    if (m_body)
        m_body->SetLinearDamping(damping);
    emit linearDampingChanged();
}

void Box2DBody::setAngularDamping(float damping)
{
    if (m_bodyDef.angularDamping == damping)
        return;
    if (!(damping >= 0.0f) || !std::isfinite(damping)) {
        qWarning("Body: angularDamping must be finite and >= 0");
        return;
    }
    m_bodyDef.angularDamping = damping;
    if (m_body)
        m_body->SetAngularDamping(damping);
    emit angularDampingChanged();
}

void Box2DBody::setBodyType(BodyType type)
{
    if (bodyType() == type)
        return;
    // With a live body, a world that refuses changes leaves the type unchanged.
    if (m_body && !m_world->canChange("Body"))
        return;
    m_bodyDef.type = b2BodyType(type);
    if (m_body)
        m_body->SetType(m_bodyDef.type);
    // A body that becomes dynamic may have no mass from its fixtures.
    giveMasslessBodyUnitMass();
    emit bodyTypeChanged();
}

void Box2DBody::setBullet(bool bullet)
{
    if (m_bodyDef.bullet == bullet)
        return;
    m_bodyDef.bullet = bullet;
    if (m_body)
        m_body->SetBullet(bullet);
    emit bulletChanged();
}

void Box2DBody::setSleepingAllowed(bool allowed)
{
    if (m_bodyDef.allowSleep == allowed)
        return;
    m_bodyDef.allowSleep = allowed;
    if (m_body)
        m_body->SetSleepingAllowed(allowed);
    emit sleepingAllowedChanged();
}

void Box2DBody::setFixedRotation(bool fixed)
{
    if (m_bodyDef.fixedRotation == fixed)
        return;
    m_bodyDef.fixedRotation = fixed;
    if (m_body)
        m_body->SetFixedRotation(fixed);
    // The library recomputes mass data when this flag changes, which can leave a dynamic body
    // massless.
    giveMasslessBodyUnitMass();
    emit fixedRotationChanged();
}

void Box2DBody::setActive(bool active)
{
    // No change signal is emitted, and setting the same value again still reaches the library.
    if (m_body && !m_world->canChange("Body"))
        return;
    m_bodyDef.enabled = active;
    if (m_body)
        m_body->SetEnabled(active);
}

bool Box2DBody::isAwake() const
{
    // The library keeps static bodies asleep; they read the flag they were given.
    if (m_body && m_body->GetType() != b2_staticBody)
        return m_body->IsAwake();
    return m_bodyDef.awake;
}

void Box2DBody::setAwake(bool awake)
{
    m_bodyDef.awake = awake;
    if (m_body)
        m_body->SetAwake(awake);
}

QPointF Box2DBody::linearVelocity() const
{
    // Without a world there is no scale, so zero is returned.
    if (!m_world)
        return QPointF();
    return m_world->toPixels(m_body ? m_body->GetLinearVelocity() : m_bodyDef.linearVelocity);
}

void Box2DBody::setLinearVelocity(const QPointF& velocity)
{
    if (!m_world || linearVelocity() == velocity)
        return;
    if (!isValid("Body: linearVelocity must be finite", { velocity.x(), velocity.y() }))
        return;
    m_bodyDef.linearVelocity = m_world->toMeters(velocity);
    // A static body is not given velocity; the value stays in the definition.
    if (m_body && m_body->GetType() != b2_staticBody)
        m_body->SetLinearVelocity(m_bodyDef.linearVelocity);
    emit linearVelocityChanged();
}

float Box2DBody::angularVelocity() const
{
    // Read from the live body when there is one, else the definition, in degrees.
    return Box2DWorld::toDegrees(m_body ? m_body->GetAngularVelocity() : m_bodyDef.angularVelocity);
}

void Box2DBody::setAngularVelocity(float velocity)
{
    if (angularVelocity() == velocity)
        return;
    if (!isValid("Body: angularVelocity must be finite", { velocity }))
        return;
    m_bodyDef.angularVelocity = Box2DWorld::toRadians(velocity);
    if (m_body && m_body->GetType() != b2_staticBody)
        m_body->SetAngularVelocity(m_bodyDef.angularVelocity);
    emit angularVelocityChanged();
}

void Box2DBody::setGravityScale(float scale)
{
    if (m_bodyDef.gravityScale == scale)
        return;
    m_bodyDef.gravityScale = scale;
    if (m_body)
        m_body->SetGravityScale(scale);
    emit gravityScaleChanged();
}

void Box2DBody::setForce(const QPointF& force)
{
    if (m_force == force)
        return;
    if (!isValid("Body: force must be finite", { force.x(), force.y() }))
        return;
    // Only stored: synchronize applies it on each call while the body is live and dynamic.
    m_force = force;
    emit forceChanged();
}

void Box2DBody::setTorque(float torque)
{
    if (m_torque == torque)
        return;
    if (!isValid("Body: torque must be finite", { torque }))
        return;
    m_torque = torque;
    emit torqueChanged();
}

void Box2DBody::setCollisionTestingOnlyMode(bool enabled)
{
    if (m_collisionTestingOnlyMode == enabled)
        return;
    m_collisionTestingOnlyMode = enabled;
    emit collisionTestingOnlyModeChanged();
}

QQmlListProperty<Box2DFixture> Box2DBody::fixtures()
{
    // No clear function is given, so QML can append but not clear the list.
    return QQmlListProperty<Box2DFixture>(this, nullptr, &Box2DBody::appendFixture,
                                          &Box2DBody::fixtureCount, &Box2DBody::fixtureAt, nullptr);
}

void Box2DBody::appendFixture(QQmlListProperty<Box2DFixture>* list, Box2DFixture* fixture)
{
    auto* body = static_cast<Box2DBody*>(list->object);
    if (!fixture)
        return;
    body->m_fixtures.append(fixture);
    // The connection removes the fixture once destroyed, so the list keeps no dangling pointer.
    connect(fixture, &QObject::destroyed, body, [body, fixture] { body->m_fixtures.removeAll(fixture); });
}

qsizetype Box2DBody::fixtureCount(QQmlListProperty<Box2DFixture>* list)
{
    return static_cast<Box2DBody*>(list->object)->m_fixtures.size();
}

Box2DFixture* Box2DBody::fixtureAt(QQmlListProperty<Box2DFixture>* list, qsizetype index)
{
    // value() returns null for an index out of range.
    return static_cast<Box2DBody*>(list->object)->m_fixtures.value(index);
}

void Box2DBody::addFixture(Box2DFixture* fixture)
{
    if (!fixture)
        return;
    QQmlListProperty<Box2DFixture> list = fixtures();
    appendFixture(&list, fixture);
    // A QML append only lists the fixture; this call also attaches it to a live body.
    if (m_body)
        fixture->initialize(this);
}

void Box2DBody::applyForce(const QPointF& force, const QPointF& point)
{
    if (canApply("Body: applyForce needs finite values", { force.x(), force.y(), point.x(), point.y() }))
        m_body->ApplyForce(m_world->toMeters(force), m_world->toMeters(point), true);
}

void Box2DBody::applyForceToCenter(const QPointF& force)
{
    if (canApply("Body: applyForceToCenter needs finite values", { force.x(), force.y() }))
        m_body->ApplyForceToCenter(m_world->toMeters(force), true);
}

void Box2DBody::applyTorque(double torque)
{
    if (!canApply("Body: applyTorque needs a finite value", { torque }))
        return;
    const float ppm = m_world->pixelsPerMeter();
    m_body->ApplyTorque(float(-torque / (ppm * ppm)), true);
}

void Box2DBody::applyLinearImpulse(const QPointF& impulse, const QPointF& point)
{
    if (canApply("Body: applyLinearImpulse needs finite values", { impulse.x(), impulse.y(), point.x(), point.y() }))
        m_body->ApplyLinearImpulse(m_world->toMeters(impulse), m_world->toMeters(point), true);
}

void Box2DBody::applyAngularImpulse(double impulse)
{
    if (!canApply("Body: applyAngularImpulse needs a finite value", { impulse }))
        return;
    const float ppm = m_world->pixelsPerMeter();
    // Converted like torque: divided by pixels per metre squared and negated.
    m_body->ApplyAngularImpulse(float(-impulse / (ppm * ppm)), true);
}

QPointF Box2DBody::getWorldCenter() const
{
    return m_body && m_world ? m_world->toPixels(m_body->GetWorldCenter()) : QPointF();
}

QPointF Box2DBody::getLocalCenter() const
{
    return m_body && m_world ? m_world->toPixels(m_body->GetLocalCenter()) : QPointF();
}

float Box2DBody::getMass() const
{
    return m_body ? m_body->GetMass() : 0.0f;
}

void Box2DBody::resetMassData()
{
    if (!m_body)
        return;
    m_body->ResetMassData();
    // Resetting from fixtures can leave a dynamic body massless again.
    giveMasslessBodyUnitMass();
}

float Box2DBody::getInertia() const
{
    return m_body ? m_body->GetInertia() : 0.0f;
}

QPointF Box2DBody::toWorldPoint(const QPointF& localPoint) const
{
    return m_body && m_world ? m_world->toPixels(m_body->GetWorldPoint(m_world->toMeters(localPoint))) : QPointF();
}

QPointF Box2DBody::toWorldVector(const QPointF& localVector) const
{
    return m_body && m_world ? m_world->toPixels(m_body->GetWorldVector(m_world->toMeters(localVector))) : QPointF();
}

QPointF Box2DBody::toLocalPoint(const QPointF& worldPoint) const
{
    // Converted to metres for the library and back to pixels; without a body the result is zero.
    return m_body && m_world ? m_world->toPixels(m_body->GetLocalPoint(m_world->toMeters(worldPoint))) : QPointF();
}

QPointF Box2DBody::toLocalVector(const QPointF& worldVector) const
{
    return m_body && m_world ? m_world->toPixels(m_body->GetLocalVector(m_world->toMeters(worldVector))) : QPointF();
}

QPointF Box2DBody::getLinearVelocityFromWorldPoint(const QPointF& point) const
{
    return m_body && m_world
        ? m_world->toPixels(m_body->GetLinearVelocityFromWorldPoint(m_world->toMeters(point))) : QPointF();
}

QPointF Box2DBody::getLinearVelocityFromLocalPoint(const QPointF& point) const
{
    return m_body && m_world
        ? m_world->toPixels(m_body->GetLinearVelocityFromLocalPoint(m_world->toMeters(point))) : QPointF();
}
