/*
 * Builds one two-sided library edge from exactly two vertices, validated and converted to metres
 * by checkedVertices.
 */
#include "engine/physics/box2dedge.h"

Box2DEdge::Box2DEdge(QObject* parent)
    : Box2DVerticesFixture(parent)
{
}

std::vector<std::unique_ptr<b2Shape>> Box2DEdge::createShapes(const Box2DWorld& world)
{
    // Minimum and maximum are both 2; an empty result means the check failed.
    const std::vector<b2Vec2> vertices = checkedVertices(world, "Edge", 2, 2);
    if (vertices.empty())
        return {};
    auto shape = std::make_unique<b2EdgeShape>();
    shape->SetTwoSided(vertices[0], vertices[1]);
    std::vector<std::unique_ptr<b2Shape>> shapes;
    shapes.push_back(std::move(shape));
    return shapes;
}
