#pragma once

#include "engine/physics/box2dverticesfixture.h"

// A convex polygon of 3 to 8 vertices; the library takes their convex hull.
class Box2DPolygon : public Box2DVerticesFixture
{
    Q_OBJECT

public:
    explicit Box2DPolygon(QObject* parent = nullptr);

protected:
    std::vector<std::unique_ptr<b2Shape>> createShapes(const Box2DWorld& world) override;
};
