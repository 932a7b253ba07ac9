/*
 * Declares the debug-draw item: an axis scale for the painter, a flag mask of what to draw, and
 * the world to watch. The world is held in a QPointer, so a destroyed world reads as null and
 * painting returns an empty node. The flag values match the library's b2Draw bits one for one.
 */
#pragma once

#include <QPointer>
#include <QQuickItem>

class Box2DWorld;

// Shows a world's shapes, joints, bounding boxes, pairs and centres of mass,
// repainted after each step while visible. Its origin must be the world's.
class Box2DDebugDraw : public QQuickItem
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/physics/box2dworld.h")
    Q_PROPERTY(qreal axisScale READ axisScale WRITE setAxisScale NOTIFY axisScaleChanged)
    Q_PROPERTY(DebugFlag flags READ flags WRITE setFlags NOTIFY flagsChanged)
    Q_PROPERTY(Box2DWorld* world READ world WRITE setWorld NOTIFY worldChanged)

public:
    enum DebugFlag {
        Shape = 0x0001,
        Joint = 0x0002,
        AABB = 0x0004,
        Pair = 0x0008,
        CenterOfMass = 0x0010,
        // The OR of the five flags above.
        Everything = 0x001F
    };
    Q_ENUM(DebugFlag)

    explicit Box2DDebugDraw(QQuickItem* parent = nullptr);

    qreal axisScale() const { return m_axisScale; }
    void setAxisScale(qreal scale);
    DebugFlag flags() const { return m_flags; }
    // Combinations are passed as DebugFlag values even though they name no single enumerator.
    void setFlags(DebugFlag flags);
    Box2DWorld* world() const { return m_world; }
    void setWorld(Box2DWorld* world);

signals:
    void axisScaleChanged();
    void flagsChanged();
    void worldChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private slots:
    void onWorldStepped();

private:
    // Passed to DebugDraw::setAxisScale on each repaint.
    qreal m_axisScale = 0.5;
    // Draws every category by default.
    DebugFlag m_flags = Everything;
    QPointer<Box2DWorld> m_world;
};
