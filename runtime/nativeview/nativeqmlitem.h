#pragma once

#include <QQuickFramebufferObject>

class QTimer;

// An item that shows a view of the platform's own toolkit through a framebuffer,
// so that QML items can lie over it. A timer paces the native drawing while the
// item is visible. The desktop has no native view: the framebuffer stays clear.
class NativeQmlItem : public QQuickFramebufferObject
{
    Q_OBJECT
    Q_PROPERTY(int updatesPerSecond READ updatesPerSecond WRITE setUpdatesPerSecond NOTIFY updatesPerSecondChanged)

public:
    explicit NativeQmlItem(QQuickItem* parent = nullptr);

    int updatesPerSecond() const;
    void setUpdatesPerSecond(int updatesPerSecond);

    Renderer* createRenderer() const override;

signals:
    void updatesPerSecondChanged();

public slots:
    // Draws every 1000 / updatesPerSecond ms while visible; not at all for 0 or less.
    void updateDrawTimer();
    void renderNativeView();

protected:
    void touchEvent(QTouchEvent* event) override;

private:
    int m_updatesPerSecond = 60;
    QTimer* m_drawTimer = nullptr;
};
