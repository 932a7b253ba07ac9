/*
 * Runs one ray cast through a world and emits a signal for each fixture the library reports.
 * Handlers see and set fractions of the whole segment; the rescaling onto the clipped segment
 * happens here.
 */
#include "engine/physics/box2draycast.h"

#include "engine/physics/box2dfixture.h"
#include "engine/physics/box2dworld.h"

#include <algorithm>

Box2DRayCast::Box2DRayCast(QObject* parent)
    : QObject(parent)
{
}

void Box2DRayCast::cast(Box2DWorld& world, const b2Vec2& point1, const b2Vec2& point2)
{
    const float limit = m_maxFraction;
    if (!(limit > 0.0f))
        return;
    // With maxFraction 0.5, a cast from (0,0) to (10,0) queries only (0,0) to (5,0).
    const b2Vec2 end = point1 + limit * (point2 - point1);
    const b2Vec2 segment = end - point1;
    // The library cannot cast an empty or non-finite segment.
    if (!point1.IsValid() || !end.IsValid() || !(segment.LengthSquared() > 0.0f))
        return;
    m_queryFraction = limit;
    // m_world is set only for the duration of the library call, so ReportFixture can convert
    // points to pixels.
    m_world = &world;
    world.world().RayCast(this, point1, end);
    m_world = nullptr;
}

float Box2DRayCast::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction)
{
    Box2DFixture* object = Box2DFixture::of(fixture);
    // A fraction of 0.4 along the clipped segment is reported as 0.2 of the whole segment when the
    // limit is 0.5.
    emit fixtureReported(object, m_world->toPixels(point), m_world->toPixels(normal), fraction * m_queryFraction);
    const float answer = m_maxFraction;
    if (answer == -1.0f || answer == 0.0f)
        return answer;
    // A handler's 0.3 becomes 0.6 of the clipped segment; a handler's 1 would become 2 and is
    // capped at 1.
    return std::min(answer / m_queryFraction, 1.0f);
}
