#pragma once

#include <QObject>
#include <QPointF>

#include <box2d/box2d.h>

class Box2DFixture;
class Box2DWorld;

// Receives the fixtures that a segment crosses in a world's ray cast. Handlers
// steer the query through `maxFraction`: -1 ignores the fixture, 0 ends the
// query, a fraction clips the segment there, 1 continues.
class Box2DRayCast : public QObject, public b2RayCastCallback
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/physics/box2dfixture.h")
    Q_PROPERTY(float maxFraction READ maxFraction WRITE setMaxFraction)

public:
    explicit Box2DRayCast(QObject* parent = nullptr);

    float maxFraction() const { return m_maxFraction; }
    void setMaxFraction(float fraction) { m_maxFraction = fraction; }

    // Casts point1 → point2 (metres) through the world, limited to `maxFraction`
    // of the segment; fractions are reported on the whole segment.
    void cast(Box2DWorld& world, const b2Vec2& point1, const b2Vec2& point2);
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

signals:
    void fixtureReported(Box2DFixture* fixture, const QPointF& point, const QPointF& normal, double fraction);

private:
    float m_maxFraction = 1.0f;
    // The limit the current query started with, and its world.
    float m_queryFraction = 1.0f;
    Box2DWorld* m_world = nullptr;
};
