/*
 * Listens to the library's contact callbacks during a step: begin and end events are queued for
 * the world to emit after the step, and pre- and post-solve events are emitted at once through one
 * reused contact wrapper. Pairs involving a chain are reference-counted, so that a pair touching
 * through several library contacts yields a single begin and a single end. Events are queued only
 * if one of the two fixtures has begin/end receivers. Removing a fixture drops both its queued
 * events and its chain counts.
 */
#include "engine/physics/contactlistener.h"

#include "engine/physics/box2dchain.h"
#include "engine/physics/box2dfixture.h"
#include "engine/physics/box2dworld.h"

namespace {

bool isChain(Box2DFixture* fixture)
{
    return qobject_cast<Box2DChain*>(fixture) != nullptr;
}

bool anyListens(Box2DFixture* a, Box2DFixture* b)
{
    return (a && a->hasBeginEndReceivers()) || (b && b->hasBeginEndReceivers());
}

} // namespace

ContactListener::ContactListener(Box2DWorld* world)
    : m_world(world)
{
}

bool ContactListener::countTouch(Box2DFixture* a, Box2DFixture* b, int change)
{
    // Pairs without a chain report every begin and end as an edge, without counting.
    if (!isChain(a) && !isChain(b))
        return true;
    // The key orders the pointers, so (a, b) and (b, a) share one count.
    const auto key = a < b ? qMakePair(a, b) : qMakePair(b, a);
    int& touches = m_chainTouches[key];
    touches += change;
    // Two contacts of a chain pair: begin gives 1 (edge), begin gives 2, end gives 1, end gives 0
    // (edge). An end with no counted begin reaches -1, reports nothing and is removed.
    const bool edge = change > 0 ? touches == 1 : touches == 0;
    if (touches <= 0)
        m_chainTouches.remove(key);
    return edge;
}

void ContactListener::countTouchingChains(b2Contact* contacts)
{
    for (b2Contact* contact = contacts; contact; contact = contact->GetNext()) {
        if (contact->IsTouching())
            countTouch(Box2DFixture::of(contact->GetFixtureA()), Box2DFixture::of(contact->GetFixtureB()), 1);
    }
}

void ContactListener::BeginContact(b2Contact* contact)
{
    Box2DFixture* a = Box2DFixture::of(contact->GetFixtureA());
    Box2DFixture* b = Box2DFixture::of(contact->GetFixtureB());
    // The count is updated before the listening check, so a pair's count stays right even while
    // nobody listens.
    if (!countTouch(a, b, 1) || !anyListens(a, b))
        return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    m_contacts.append({ RecordedContact::Begin, a, b, manifold.normal });
}

void ContactListener::EndContact(b2Contact* contact)
{
    Box2DFixture* a = Box2DFixture::of(contact->GetFixtureA());
    Box2DFixture* b = Box2DFixture::of(contact->GetFixtureB());
    if (!countTouch(a, b, -1) || !anyListens(a, b))
        return;
    m_contacts.append({ RecordedContact::End, a, b, b2Vec2(0, 0) });
}

void ContactListener::PreSolve(b2Contact* contact, const b2Manifold*)
{
    if (!m_world->hasPreSolveReceivers())
        return;
    // One wrapper object is reused for every callback; it only points at the current library
    // contact.
    m_contact.setContact(contact);
    emit m_world->preSolve(&m_contact);
}

void ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse*)
{
    if (!m_world->hasPostSolveReceivers())
        return;
    m_contact.setContact(contact);
    emit m_world->postSolve(&m_contact);
}

void ContactListener::removeContactsOf(Box2DFixture* fixture)
{
    // The list is walked backwards so that removeAt does not shift entries that are still to be
    // visited.
    for (qsizetype i = m_contacts.size() - 1; i >= 0; --i) {
        const RecordedContact& recorded = m_contacts.at(i);
        if (recorded.fixtureA == fixture || recorded.fixtureB == fixture)
            m_contacts.removeAt(i);
    }
    for (auto it = m_chainTouches.begin(); it != m_chainTouches.end();) {
        if (it.key().first == fixture || it.key().second == fixture)
            it = m_chainTouches.erase(it);
        else
            ++it;
    }
}
