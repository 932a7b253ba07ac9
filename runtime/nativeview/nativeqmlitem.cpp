/*
 * A framebuffer-backed item whose renderer, on the desktop, only clears to transparent. The
 * constructor ties a repeating timer to visibility and updatesPerSecond through updateDrawTimer.
 * Each tick calls renderNativeView, which is empty here. Every mouse button and touch event is
 * accepted, so input stops at this item.
 */
#include "runtime/nativeview/nativeqmlitem.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QTimer>

namespace {

// Clears the framebuffer to transparent: there is no native view to draw into it.
class ClearRenderer : public QQuickFramebufferObject::Renderer
{
protected:
    QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override
    {
        QOpenGLFramebufferObjectFormat format;
        // Depth and stencil are attached so that render() has all three buffers it clears.
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        return new QOpenGLFramebufferObject(size, format);
    }

    void render() override
    {
        QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
        // Alpha 0 leaves whatever QML lies beneath the item visible.
        gl->glClearColor(0, 0, 0, 0);
        gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
};

} // namespace

NativeQmlItem::NativeQmlItem(QQuickItem* parent)
    : QQuickFramebufferObject(parent)
    , m_drawTimer(new QTimer(this))
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    connect(this, &QQuickItem::visibleChanged, this, &NativeQmlItem::updateDrawTimer);
    connect(this, &NativeQmlItem::updatesPerSecondChanged, this, &NativeQmlItem::updateDrawTimer);
    connect(m_drawTimer, &QTimer::timeout, this, &NativeQmlItem::renderNativeView);
    // Called once here, so the timer already runs at the default 60 per second while the item is
    // visible.
    updateDrawTimer();
}

int NativeQmlItem::updatesPerSecond() const
{
    return m_updatesPerSecond;
}

void NativeQmlItem::setUpdatesPerSecond(int updatesPerSecond)
{
    if (m_updatesPerSecond == updatesPerSecond)
        return;
    m_updatesPerSecond = updatesPerSecond;
    emit updatesPerSecondChanged();
}

void NativeQmlItem::updateDrawTimer()
{
    if (!isVisible() || m_updatesPerSecond <= 0) {
        m_drawTimer->stop();
        return;
    }
    // Integer division: 60 gives 16 ms, about 62 ticks a second. Values above 1000 give 0 ms, a
    // timer that fires on every pass of the event loop.
    m_drawTimer->start(1000 / m_updatesPerSecond);
}

void NativeQmlItem::renderNativeView()
{
    // The desktop has no native view to draw.
}

QQuickFramebufferObject::Renderer* NativeQmlItem::createRenderer() const
{
    // The scene graph calls this, on its render thread when it has one, and takes ownership of the
    // renderer.
    return new ClearRenderer;
}

void NativeQmlItem::touchEvent(QTouchEvent* event)
{
    // Touches end here, as they would on the native view.
    Q_UNUSED(event)
}
