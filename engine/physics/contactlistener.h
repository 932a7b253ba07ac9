#pragma once

#include "engine/physics/box2dcontact.h"

#include <QHash>
#include <QList>
#include <QPair>

#include <box2d/box2d.h>

class Box2DFixture;
class Box2DWorld;

// One begin or end of a contact, kept until the world emits it after its step.
struct RecordedContact
{
    enum Type { Begin = 0, End = 1 };
    int type;
    Box2DFixture* fixtureA;
    Box2DFixture* fixtureB;
    b2Vec2 normal;
};

// Records the library's begin and end callbacks for emission after the step and
// hands pre- and post-solve contacts to QML at once.
class ContactListener : public b2ContactListener
{
public:
    explicit ContactListener(Box2DWorld* world);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    const QList<RecordedContact>& contacts() const { return m_contacts; }
    void clearContacts() { m_contacts.clear(); }
    // Counts the chain pairs touching in the world's contacts (from the first one of
    // the list) when the listener comes in late, so that their ends are seen.
    void countTouchingChains(b2Contact* contacts);
    // The fixture is gone: none of its recorded events may reach it.
    void removeContactsOf(Box2DFixture* fixture);

private:
    // A two-sided chain is two library fixtures: its pair with another fixture
    // begins at the first touching contact and ends with the last one.
    bool countTouch(Box2DFixture* a, Box2DFixture* b, int change);

    Box2DWorld* m_world;
    QList<RecordedContact> m_contacts;
    QHash<QPair<Box2DFixture*, Box2DFixture*>, int> m_chainTouches;
    Box2DContact m_contact;
};
