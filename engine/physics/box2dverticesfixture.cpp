/*
 * Stores the vertex list from QML and gives subclasses the vertices in metres once their count
 * passes a check.
 */
#include "engine/physics/box2dverticesfixture.h"

Box2DVerticesFixture::Box2DVerticesFixture(QObject* parent)
    : Box2DFixture(parent)
{
}

void Box2DVerticesFixture::setVertices(const QVariantList& vertices)
{
    // The lists are compared as points, so an equal list of the same length is no change and
    // triggers no rebuild.
    if (toPoints(m_vertices) == toPoints(vertices) && m_vertices.size() == vertices.size())
        return;
    m_vertices = vertices;
    shapeChanged();
    emit verticesChanged();
}

std::vector<b2Vec2> Box2DVerticesFixture::checkedVertices(const Box2DWorld& world, const char* type, int minimum,
                                                         int maximum) const
{
    const qsizetype count = m_vertices.size();
    // For example, with bounds 3 and 8, two vertices warn "Invalid number of vertices: 2" and give
    // an empty list.
    if (count < minimum || count > maximum) {
        qWarning("%s: Invalid number of vertices: %lld", type, static_cast<long long>(count));
        return {};
    }
    return toMeters(world, toPoints(m_vertices), type);
}
