#include "engine/everyframe.h"

#include <QDateTime>
#include <QQuickWindow>

EveryFrame::EveryFrame(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::windowChanged, this, &EveryFrame::onWindowChanged);
}

EveryFrame::~EveryFrame()
{
    if (m_frameConnection)
        disconnect(m_frameConnection);
}

void EveryFrame::onWindowChanged()
{
    if (m_frameConnection)
        disconnect(m_frameConnection);
    QQuickWindow* frameWindow = window();
    if (!frameWindow)
        return;
    m_lastFrameTime = QDateTime::currentMSecsSinceEpoch();
    // The window swaps on the render thread when rendering is threaded: the
    // connection delivers the frame here, on the GUI thread.
    m_frameConnection = connect(frameWindow, &QQuickWindow::frameSwapped, this, &EveryFrame::onFrameSwapped);
}

void EveryFrame::onFrameSwapped()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (isEnabled())
        emit update((now - m_lastFrameTime) / 1000.0);
    m_lastFrameTime = now;
}
