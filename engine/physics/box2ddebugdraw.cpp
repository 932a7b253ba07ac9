/*
 * Draws a world's debug view into the scene graph. setWorld connects the world's stepped signal to
 * onWorldStepped, which schedules a repaint while the item is visible. updatePaintNode builds a
 * fresh transform node and lends a DebugDraw painter to the library world. It then draws and
 * detaches the painter before returning the node.
 */
#include "engine/physics/box2ddebugdraw.h"

#include "engine/physics/box2dworld.h"
#include "engine/physics/debugdraw.h"

#include <QSGTransformNode>

Box2DDebugDraw::Box2DDebugDraw(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
    setWorld(Box2DWorld::defaultWorld());
}

void Box2DDebugDraw::setAxisScale(qreal scale)
{
    if (m_axisScale == scale)
        return;
    m_axisScale = scale;
    emit axisScaleChanged();
}

void Box2DDebugDraw::setFlags(DebugFlag flags)
{
    if (m_flags == flags)
        return;
    m_flags = flags;
    emit flagsChanged();
}

void Box2DDebugDraw::setWorld(Box2DWorld* world)
{
    if (m_world == world)
        return;
    // Drops every connection from the old world to this item, not only stepped.
    if (m_world)
        disconnect(m_world, nullptr, this, nullptr);
    m_world = world;
    if (world)
        connect(world, &Box2DWorld::stepped, this, &Box2DDebugDraw::onWorldStepped);
    emit worldChanged();
}

void Box2DDebugDraw::onWorldStepped()
{
    // Skips repaints nobody can see; a hidden item gets no updates until the next step after it
    // shows.
    if (isVisible() && opacity() > 0)
        update();
}

QSGNode* Box2DDebugDraw::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // The whole tree is rebuilt each frame, so the previous node is discarded, not reused.
    delete oldNode;
    if (!m_world)
        return nullptr;
    auto* root = new QSGTransformNode;
    DebugDraw painter(root, *m_world);
    // The enum values are the library's draw bits, so they pass through as a mask.
    painter.SetFlags(uint32(m_flags));
    painter.setAxisScale(m_axisScale);
    b2World& world = m_world->world();
    world.SetDebugDraw(&painter);
    world.DebugDraw();
    // The painter lives on this stack frame, so the world must not keep a pointer to it.
    world.SetDebugDraw(nullptr);
    return root;
}
