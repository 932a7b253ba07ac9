/*
 * Reads a world's step timings. Each getter asks the owning world's library profile on every call,
 * so a value reflects the latest step and nothing is cached here.
 */
#include "engine/physics/box2dprofile.h"

#include "engine/physics/box2dworld.h"

// The world is made the parent, so this object is deleted with it and m_world stays valid for this
// object's whole life.
Box2DProfile::Box2DProfile(Box2DWorld* world)
    : QObject(world)
    , m_world(world)
{
}

float Box2DProfile::step() const { return m_world->world().GetProfile().step; }
float Box2DProfile::collide() const { return m_world->world().GetProfile().collide; }
float Box2DProfile::solve() const { return m_world->world().GetProfile().solve; }
float Box2DProfile::solveInit() const { return m_world->world().GetProfile().solveInit; }
float Box2DProfile::solveVelocity() const { return m_world->world().GetProfile().solveVelocity; }
float Box2DProfile::solvePosition() const { return m_world->world().GetProfile().solvePosition; }
float Box2DProfile::broadphase() const { return m_world->world().GetProfile().broadphase; }
float Box2DProfile::solveTOI() const { return m_world->world().GetProfile().solveTOI; }
