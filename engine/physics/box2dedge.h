#pragma once

#include "engine/physics/box2dverticesfixture.h"

// One segment between exactly two vertices, colliding on both sides.
class Box2DEdge : public Box2DVerticesFixture
{
    Q_OBJECT

public:
    explicit Box2DEdge(QObject* parent = nullptr);

protected:
    std::vector<std::unique_ptr<b2Shape>> createShapes(const Box2DWorld& world) override;
};
