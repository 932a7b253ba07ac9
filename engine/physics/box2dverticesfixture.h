#pragma once

#include "engine/physics/box2dfixture.h"

// The common part of the shapes given as a list of points in the body's frame.
class Box2DVerticesFixture : public Box2DFixture
{
    Q_OBJECT
    Q_PROPERTY(QVariantList vertices READ vertices WRITE setVertices NOTIFY verticesChanged)

public:
    explicit Box2DVerticesFixture(QObject* parent = nullptr);

    QVariantList vertices() const { return m_vertices; }
    void setVertices(const QVariantList& vertices);

signals:
    void verticesChanged();

protected:
    // The vertices in metres, or empty with a warning naming `type` when their
    // number is outside [minimum, maximum] or neighbours are too close together.
    std::vector<b2Vec2> checkedVertices(const Box2DWorld& world, const char* type, int minimum, int maximum) const;

private:
    QVariantList m_vertices;
};
