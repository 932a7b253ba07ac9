/*
 * Builds a two-sided line strip as two library chain shapes with opposite vertex order. The loop
 * and ghost-vertex setters store the value and call shapeChanged, which rebuilds a fixture that is
 * already live. createShapes validates the vertices through checkedVertices, then creates both
 * chains as either closed loops or open chains. For open chains it uses ghost vertices that are
 * either given or extrapolated.
 */
#include "engine/physics/box2dchain.h"

#include "engine/physics/box2dworld.h"

#include <climits>

Box2DChain::Box2DChain(QObject* parent)
    : Box2DVerticesFixture(parent)
{
}

void Box2DChain::setLoop(bool loop)
{
    if (m_loop == loop)
        return;
    m_loop = loop;
    shapeChanged();
    emit loopChanged();
}

void Box2DChain::setPrevVertex(const QPointF& vertex)
{
    if (m_prevVertexGiven && m_prevVertex == vertex)
        return;
    m_prevVertex = vertex;
    // The flag separates an explicitly set point, (0,0) included, from one never set; once given
    // it stays given, and only given points replace the extrapolated ghosts.
    m_prevVertexGiven = true;
    shapeChanged();
    emit prevVertexChanged();
}

void Box2DChain::setNextVertex(const QPointF& vertex)
{
    if (m_nextVertexGiven && m_nextVertex == vertex)
        return;
    m_nextVertex = vertex;
    m_nextVertexGiven = true;
    shapeChanged();
    emit nextVertexChanged();
}

std::vector<std::unique_ptr<b2Shape>> Box2DChain::createShapes(const Box2DWorld& world)
{
    // checkedVertices accepts two vertices, but a loop needs at least three, so this case is
    // rejected first.
    if (vertices().size() == 2 && m_loop) {
        qWarning("Chain: Invalid number of vertices: 2");
        return {};
    }
    std::vector<b2Vec2> forward = checkedVertices(world, "Chain", 2, INT_MAX);
    if (forward.empty())
        return {};
    // The reversed copy makes the second chain face the other way, so together they collide on
    // both sides.
    std::vector<b2Vec2> backward(forward.rbegin(), forward.rend());
    auto front = std::make_unique<b2ChainShape>();
    auto back = std::make_unique<b2ChainShape>();
    if (m_loop) {
        front->CreateLoop(forward.data(), int32(forward.size()));
        back->CreateLoop(backward.data(), int32(backward.size()));
    } else {
        // Without ghost vertices the ends continue straight on.
        const size_t last = forward.size() - 1;
        // Extrapolates one segment back from the first vertex: with forward[0] = (0,0) and
        // forward[1] = (1,0), the ghost is (-1,0).
        const b2Vec2 previous = m_prevVertexGiven ? world.toMeters(m_prevVertex) : 2.0f * forward[0] - forward[1];
        const b2Vec2 next = m_nextVertexGiven ? world.toMeters(m_nextVertex) : 2.0f * forward[last] - forward[last - 1];
        front->CreateChain(forward.data(), int32(forward.size()), previous, next);
        // The reversed chain starts at forward's last vertex, so its leading ghost is `next` and
        // its trailing ghost is `previous`.
        back->CreateChain(backward.data(), int32(backward.size()), next, previous);
    }
    std::vector<std::unique_ptr<b2Shape>> shapes;
    shapes.push_back(std::move(front));
    shapes.push_back(std::move(back));
    return shapes;
}
