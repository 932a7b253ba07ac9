#pragma once

#include "engine/physics/box2dverticesfixture.h"

// A line strip, closed with `loop`, colliding on both of its sides: the library's
// chains are one-sided, so it is two of them back to back.
class Box2DChain : public Box2DVerticesFixture
{
    Q_OBJECT
    Q_PROPERTY(bool loop READ loop WRITE setLoop NOTIFY loopChanged)
    Q_PROPERTY(QPointF prevVertex READ prevVertex WRITE setPrevVertex NOTIFY prevVertexChanged)
    Q_PROPERTY(QPointF nextVertex READ nextVertex WRITE setNextVertex NOTIFY nextVertexChanged)

public:
    explicit Box2DChain(QObject* parent = nullptr);

    bool loop() const { return m_loop; }
    void setLoop(bool loop);
    QPointF prevVertex() const { return m_prevVertex; }
    void setPrevVertex(const QPointF& vertex);
    QPointF nextVertex() const { return m_nextVertex; }
    void setNextVertex(const QPointF& vertex);

signals:
    void loopChanged();
    void prevVertexChanged();
    void nextVertexChanged();

protected:
    std::vector<std::unique_ptr<b2Shape>> createShapes(const Box2DWorld& world) override;

private:
    bool m_loop = false;
    QPointF m_prevVertex;
    QPointF m_nextVertex;
    bool m_prevVertexGiven = false;
    bool m_nextVertexGiven = false;
};
