/*
 * Wraps a library contact pointer so that script handlers can read and change it. Each accessor
 * checks for a null contact first. Without one, getters return false, null or 0, and setters do
 * nothing. Fixtures are mapped back to their Box2DFixture objects through the pointer stored in
 * each library fixture's user data.
 */
#include "engine/physics/box2dcontact.h"

#include "engine/physics/box2dfixture.h"

#include <box2d/box2d.h>

Box2DContact::Box2DContact(b2Contact* contact)
    : m_contact(contact)
{
}

// Returns null for a null fixture instead of reading its user data.
static Box2DFixture* fixtureObject(b2Fixture* fixture)
{
    return fixture ? Box2DFixture::of(fixture) : nullptr;
}

bool Box2DContact::isEnabled() const { return m_contact && m_contact->IsEnabled(); }
void Box2DContact::setEnabled(bool enabled) { if (m_contact) m_contact->SetEnabled(enabled); }
Box2DFixture* Box2DContact::fixtureA() const { return m_contact ? fixtureObject(m_contact->GetFixtureA()) : nullptr; }
Box2DFixture* Box2DContact::fixtureB() const { return m_contact ? fixtureObject(m_contact->GetFixtureB()) : nullptr; }
// Child indices select the segment of a chain fixture; they are 0 for single-child shapes or
// without a contact.
int Box2DContact::childIndexA() const { return m_contact ? m_contact->GetChildIndexA() : 0; }
int Box2DContact::childIndexB() const { return m_contact ? m_contact->GetChildIndexB() : 0; }
qreal Box2DContact::friction() const { return m_contact ? m_contact->GetFriction() : 0; }
// Friction and restitution pass through unscaled, while the tangent speed stays in metres per
// second.
void Box2DContact::setFriction(qreal friction) { if (m_contact) m_contact->SetFriction(float(friction)); }
qreal Box2DContact::restitution() const { return m_contact ? m_contact->GetRestitution() : 0; }
void Box2DContact::setRestitution(qreal restitution) { if (m_contact) m_contact->SetRestitution(float(restitution)); }
qreal Box2DContact::tangentSpeed() const { return m_contact ? m_contact->GetTangentSpeed() : 0; }
void Box2DContact::setTangentSpeed(qreal speed) { if (m_contact) m_contact->SetTangentSpeed(float(speed)); }
bool Box2DContact::isTouching() const { return m_contact && m_contact->IsTouching(); }
// The library recomputes the value from the two fixtures, undoing an earlier setFriction.
void Box2DContact::resetFriction() { if (m_contact) m_contact->ResetFriction(); }
void Box2DContact::resetRestitution() { if (m_contact) m_contact->ResetRestitution(); }
