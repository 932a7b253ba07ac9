/*
 * Keeps a body's material, collision filter and library fixtures, and tracks who listens to its
 * contact signals. initialize converts the subclass's shapes into library fixtures on the body.
 * recreateFixture and destroyPhysicsFixtures rebuild them and release them, and only when the
 * world allows changes. Setters store values in the fixture definition and copy them to live
 * fixtures. connectNotify and disconnectNotify clear a per-object receiver cache and update two
 * file-wide values, a connection count and a generation, that worlds read to skip needless contact
 * work.
 */
#include "engine/physics/box2dfixture.h"

#include "engine/physics/box2dbody.h"
#include "engine/physics/box2dworld.h"

#include <QMetaMethod>

#include <cmath>

namespace {

const QMetaMethod& contactChangedSignal()
{
    // Built once and reused, so comparisons in connectNotify cost no lookup.
    static const QMetaMethod signal = QMetaMethod::fromSignal(&Box2DFixture::contactChanged);
    return signal;
}

// Connections made minus those removed explicitly; connections that go with a
// destroyed receiver stay counted, which only costs a visit of the contacts.
int s_contactChangedConnections = 0;

// See beginEndGeneration().
quint64 s_beginEndGeneration = 0;

const QMetaMethod& beginContactSignal()
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&Box2DFixture::beginContact);
    return signal;
}

const QMetaMethod& endContactSignal()
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&Box2DFixture::endContact);
    return signal;
}

void noteBeginEndChange()
{
    // Any change, of receivers or of library fixtures, makes worlds ask their fixtures again.
    ++s_beginEndGeneration;
}

} // namespace

Box2DFixture::Box2DFixture(QObject* parent)
    : QObject(parent)
{
    // The library fixtures copy this user data, so of() maps each one back to this object.
    m_fixtureDef.userData.pointer = reinterpret_cast<uintptr_t>(this);
}

Box2DFixture::~Box2DFixture()
{
    // A fixture that goes before its body takes its library fixtures along, so
    // that no contact of the world names it any more.
    destroyPhysicsFixtures();
    // The world drops its own records of this fixture.
    if (Box2DWorld* owner = world())
        owner->forgetFixture(this);
}

Box2DWorld* Box2DFixture::world() const
{
    // A fixture without a body has no world.
    return m_body ? m_body->world() : nullptr;
}

const Box2DWorld& Box2DFixture::scaleWorld() const
{
    const Box2DWorld* owner = world();
    // Lets the density and joints convert units before the fixture is attached.
    return owner ? *owner : *Box2DWorld::defaultWorld();
}

float Box2DFixture::pixelsPerMeter() const
{
    return scaleWorld().pixelsPerMeter();
}

void Box2DFixture::initialize(Box2DBody* body)
{
    // The body is recorded even on an early return, so later shape changes and
    // destroyPhysicsFixtures can find it.
    m_body = body;
    Box2DWorld* owner = world();
    if (!body->body() || !owner || !owner->canChange("Fixture"))
        return;
    const std::vector<std::unique_ptr<b2Shape>> shapes = createShapes(*owner);
    for (const std::unique_ptr<b2Shape>& shape : shapes) {
        // The definition borrows the shape only for this call; the library copies the shape into
        // its fixture.
        m_fixtureDef.shape = shape.get();
        m_fixtures.push_back(body->body()->CreateFixture(&m_fixtureDef));
    }
    // The shapes are freed when `shapes` goes out of scope, so the definition must not keep
    // pointing at them.
    m_fixtureDef.shape = nullptr;
    body->giveMasslessBodyUnitMass();
    // New library fixtures may form pairs that worlds have not yet asked about.
    noteBeginEndChange();
}

void Box2DFixture::recreateFixture()
{
    if (!m_body || !m_body->body() || !world()->canChange("Fixture"))
        return;
    // Destroying first keeps the old and new fixtures from coexisting on the body.
    destroyPhysicsFixtures();
    initialize(m_body);
}

void Box2DFixture::destroyPhysicsFixtures()
{
    // If the world refuses the change, the handles are kept, so a later call can still destroy
    // them.
    if (m_fixtures.empty() || !m_body || !m_body->body() || !world()->canChange("Fixture"))
        return;
    for (b2Fixture* fixture : m_fixtures)
        m_body->body()->DestroyFixture(fixture);
    m_fixtures.clear();
    m_body->giveMasslessBodyUnitMass();
    noteBeginEndChange();
}

void Box2DFixture::forgetPhysicsFixture()
{
    // Only clears the handles, without DestroyFixture, because the library objects are already
    // gone.
    m_fixtures.clear();
}

void Box2DFixture::shapeChanged()
{
    // A fixture without a live body has nothing to rebuild; initialize uses the new parameters
    // later.
    if (m_body && m_body->body())
        recreateFixture();
}

bool Box2DFixture::hasContactChangedReceivers() const
{
    // The first query after a connection change asks Qt; later ones read the cached flags.
    refreshReceivers();
    return m_hasContactChangedReceivers;
}

bool Box2DFixture::hasBeginEndReceivers() const
{
    refreshReceivers();
    return m_hasBeginEndReceivers;
}

void Box2DFixture::refreshReceivers() const
{
    if (m_receiversKnown)
        return;
    // isSignalConnected also counts QML handlers, so a script handler counts as a receiver.
    m_hasContactChangedReceivers = isSignalConnected(contactChangedSignal());
    m_hasBeginEndReceivers = isSignalConnected(beginContactSignal()) || isSignalConnected(endContactSignal());
    m_receiversKnown = true;
}

bool Box2DFixture::anyContactChangedReceivers()
{
    return s_contactChangedConnections > 0;
}

quint64 Box2DFixture::beginEndGeneration()
{
    return s_beginEndGeneration;
}

void Box2DFixture::connectNotify(const QMetaMethod& signal)
{
    // Any change in connections makes the cached flags stale, whichever signal it concerns.
    m_receiversKnown = false;
    if (signal == contactChangedSignal())
        ++s_contactChangedConnections;
    else if (signal == beginContactSignal() || signal == endContactSignal())
        noteBeginEndChange();
}

void Box2DFixture::disconnectNotify(const QMetaMethod& signal)
{
    m_receiversKnown = false;
    if (signal == contactChangedSignal())
        --s_contactChangedConnections;
    else if (signal == beginContactSignal() || signal == endContactSignal())
        noteBeginEndChange();
}

// The library stores density per square metre: a stored 1024 at 32 pixels per metre reads back as
// 1.
float Box2DFixture::density() const
{
    const float ppm = pixelsPerMeter();
    return m_fixtureDef.density / (ppm * ppm);
}

void Box2DFixture::setDensity(float density)
{
    // The negated comparison also rejects NaN, and the second check rejects infinity.
    if (!(density >= 0.0f) || !std::isfinite(density)) {
        qWarning("Fixture: density must be finite and >= 0");
        return;
    }
    const float ppm = pixelsPerMeter();
    // Density 1 at 32 pixels per metre is stored as 1024.
    const float stored = density * ppm * ppm;
    // Compared in stored units, so a value that converts to the current one changes nothing.
    if (m_fixtureDef.density == stored)
        return;
    m_fixtureDef.density = stored;
    for (b2Fixture* fixture : m_fixtures)
        fixture->SetDensity(stored);
    // Called after each density change, as after each change of the fixtures.
    if (m_body)
        m_body->giveMasslessBodyUnitMass();
    emit densityChanged();
}

void Box2DFixture::setFriction(float friction)
{
    if (m_fixtureDef.friction == friction)
        return;
    m_fixtureDef.friction = friction;
    for (b2Fixture* fixture : m_fixtures)
        fixture->SetFriction(friction);
    emit frictionChanged();
}

void Box2DFixture::setRestitution(float restitution)
{
    if (m_fixtureDef.restitution == restitution)
        return;
    m_fixtureDef.restitution = restitution;
    for (b2Fixture* fixture : m_fixtures)
        fixture->SetRestitution(restitution);
    emit restitutionChanged();
}

void Box2DFixture::setSensor(bool sensor)
{
    if (m_fixtureDef.isSensor == sensor)
        return;
    m_fixtureDef.isSensor = sensor;
    for (b2Fixture* fixture : m_fixtures)
        fixture->SetSensor(sensor);
    emit sensorChanged();
}

// The whole filter is copied, so each setter below changes one field and pushes all three.
void Box2DFixture::applyFilter()
{
    for (b2Fixture* fixture : m_fixtures)
        fixture->SetFilterData(m_fixtureDef.filter);
}

void Box2DFixture::setCategories(CategoryFlags categories)
{
    // The 16 category flags map one to one onto the library's 16-bit masks.
    const auto bits = uint16(categories.toInt());
    if (m_fixtureDef.filter.categoryBits == bits)
        return;
    m_fixtureDef.filter.categoryBits = bits;
    applyFilter();
    emit categoriesChanged();
}

void Box2DFixture::setCollidesWith(CategoryFlags mask)
{
    const auto bits = uint16(mask.toInt());
    if (m_fixtureDef.filter.maskBits == bits)
        return;
    m_fixtureDef.filter.maskBits = bits;
    applyFilter();
    emit collidesWithChanged();
}

void Box2DFixture::setGroupIndex(int index)
{
    // Narrowed to the library's 16-bit group index; fixtures sharing a negative group never
    // collide, and those sharing a positive one always do.
    const auto group = int16(index);
    if (m_fixtureDef.filter.groupIndex == group)
        return;
    m_fixtureDef.filter.groupIndex = group;
    applyFilter();
    emit groupIndexChanged();
}

QList<QPointF> Box2DFixture::toPoints(const QVariantList& vertices)
{
    QList<QPointF> points;
    points.reserve(vertices.size());
    for (const QVariant& vertex : vertices)
        points.append(vertex.toPointF());
    return points;
}

// Checks each vertex against the bounds and against the previous accepted vertex only, so the
// first and last vertices are not compared.
std::vector<b2Vec2> Box2DFixture::toMeters(const Box2DWorld& world, const QList<QPointF>& points, const char* type)
{
    std::vector<b2Vec2> meters;
    meters.reserve(points.size());
    for (const QPointF& point : points) {
        const b2Vec2 vertex = world.toMeters(point);
        if (!Box2DWorld::isWithinBounds(vertex)) {
            qWarning("%s: vertices must be finite and within the library's bounds", type);
            return {};
        }
        // Squared distances avoid a square root: two vertices closer than b2_linearSlop are
        // rejected.
        if (!meters.empty() && b2DistanceSquared(meters.back(), vertex) <= b2_linearSlop * b2_linearSlop) {
            qWarning("%s: vertices are too close together", type);
            return {};
        }
        meters.push_back(vertex);
    }
    return meters;
}
