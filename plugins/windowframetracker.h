#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <functional>

class QQuickItem;
class QQuickWindow;

// Follows an item's place on screen for a native view laid over it: after every
// frame of the item's window it compares the item's global top-left corner (and,
// when asked, its size) with the last ones and reports a change. The check runs
// on the item's thread, also when the window swaps frames on its render thread.
class WindowFrameTracker : public QObject
{
    Q_OBJECT

public:
    enum class Follow { Position, PositionAndSize };

    WindowFrameTracker(QQuickItem* item, Follow follow, std::function<void()> moved);
    ~WindowFrameTracker() override;

    QPointF lastPosition() const { return m_position; }
    QSizeF lastSize() const { return m_size; }

private:
    void followWindow(QQuickWindow* window);
    void checkPlacement();

    QQuickItem* m_item;
    Follow m_follow;
    std::function<void()> m_moved;
    QMetaObject::Connection m_frameConnection;
    QPointF m_position{0, 0};
    QSizeF m_size{-1, -1};
};
