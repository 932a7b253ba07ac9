/*
 * Connects to frameSwapped of whichever window holds the item. After each frame it calls the
 * callback when the item's global corner, or in PositionAndSize mode its size, differs from the
 * last one seen.
 */
#include "plugins/windowframetracker.h"

#include <QQuickItem>
#include <QQuickWindow>

WindowFrameTracker::WindowFrameTracker(QQuickItem* item, Follow follow, std::function<void()> moved)
    : QObject(item)
    , m_item(item)
    , m_follow(follow)
    , m_moved(std::move(moved))
{
    connect(item, &QQuickItem::windowChanged, this, &WindowFrameTracker::followWindow);
    followWindow(item->window());
}

WindowFrameTracker::~WindowFrameTracker()
{
    disconnect(m_frameConnection);
}

void WindowFrameTracker::followWindow(QQuickWindow* window)
{
    // Drops the old window's connection first, so a move between windows never leaves two frame
    // checks, and a null window leaves none.
    disconnect(m_frameConnection);
    if (window)
        m_frameConnection = connect(window, &QQuickWindow::frameSwapped, this, &WindowFrameTracker::checkPlacement);
}

void WindowFrameTracker::checkPlacement()
{
    const QPointF position = m_item->mapToGlobal(QPointF(0, 0));
    // In Position mode the size is m_size itself, so only the corner is compared and lastSize
    // stays (-1, -1).
    const QSizeF size = m_follow == Follow::PositionAndSize ? m_item->size() : m_size;
    // Qt's fuzzy equality: relative 1e-12, or absolute 1e-12 next to 0.
    if (position == m_position && size == m_size)
        return;
    m_position = position;
    m_size = size;
    m_moved();
}
