/*
 * Declares a read-only view of step timings for QML. Eight properties come from the library's
 * profile through the world. synchronize and emitSignals are plain members that are stored from
 * outside through the two setters.
 */
#pragma once

#include <QObject>

class Box2DWorld;

// Timings of a world's last step in milliseconds: the library's own and the
// world's synchronisation of items and emission of contact signals.
class Box2DProfile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float step READ step CONSTANT)
    Q_PROPERTY(float collide READ collide CONSTANT)
    Q_PROPERTY(float solve READ solve CONSTANT)
    Q_PROPERTY(float solveInit READ solveInit CONSTANT)
    Q_PROPERTY(float solveVelocity READ solveVelocity CONSTANT)
    Q_PROPERTY(float solvePosition READ solvePosition CONSTANT)
    Q_PROPERTY(float broadphase READ broadphase CONSTANT)
    Q_PROPERTY(float solveTOI READ solveTOI CONSTANT)
    Q_PROPERTY(float synchronize READ synchronize CONSTANT)
    Q_PROPERTY(float emitSignals READ emitSignals CONSTANT)

public:
    // The world is both the parent and the data source, and the getters dereference it without a
    // check.
    explicit Box2DProfile(Box2DWorld* world);

    float step() const;
    float collide() const;
    float solve() const;
    float solveInit() const;
    float solveVelocity() const;
    float solvePosition() const;
    float broadphase() const;
    float solveTOI() const;
    float synchronize() const { return m_synchronize; }
    float emitSignals() const { return m_emitSignals; }
    // These setters only store the value; no signal fires.
    void setSynchronize(float milliseconds) { m_synchronize = milliseconds; }
    void setEmitSignals(float milliseconds) { m_emitSignals = milliseconds; }

private:
    Box2DWorld* m_world;
    float m_synchronize = 0;
    float m_emitSignals = 0;
};
