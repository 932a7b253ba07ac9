/*
 * Declares the object that exposes a library contact to preSolve and postSolve handlers. Its
 * properties read from and write to that contact, with enabled, friction, restitution and tangent
 * speed writable. setContact lets one object be pointed at each contact in turn.
 */
#pragma once

#include <QObject>

class b2Contact;
class Box2DFixture;

// One contact while the library solves it, for the world's preSolve and
// postSolve handlers. Tangent speed is in metres per second, unconverted.
class Box2DContact : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/physics/box2dfixture.h")
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(Box2DFixture* fixtureA READ fixtureA)
    Q_PROPERTY(Box2DFixture* fixtureB READ fixtureB)
    Q_PROPERTY(int childIndexA READ childIndexA)
    Q_PROPERTY(int childIndexB READ childIndexB)
    Q_PROPERTY(qreal friction READ friction WRITE setFriction)
    Q_PROPERTY(qreal restitution READ restitution WRITE setRestitution)
    Q_PROPERTY(qreal tangentSpeed READ tangentSpeed WRITE setTangentSpeed)

public:
    // The default null contact makes every accessor return its empty value until setContact is
    // called.
    explicit Box2DContact(b2Contact* contact = nullptr);

    // Only repoints the wrapper; no signal is emitted, so bindings do not re-read it.
    void setContact(b2Contact* contact) { m_contact = contact; }
    bool isEnabled() const;
    void setEnabled(bool enabled);
    Box2DFixture* fixtureA() const;
    Box2DFixture* fixtureB() const;
    int childIndexA() const;
    int childIndexB() const;
    qreal friction() const;
    void setFriction(qreal friction);
    qreal restitution() const;
    void setRestitution(qreal restitution);
    qreal tangentSpeed() const;
    void setTangentSpeed(qreal speed);

    Q_INVOKABLE bool isTouching() const;
    Q_INVOKABLE void resetFriction();
    Q_INVOKABLE void resetRestitution();

private:
    // Not owned: the class declares no destructor, so the contact is never deleted here.
    b2Contact* m_contact;
};
