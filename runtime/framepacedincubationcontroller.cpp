/*
 * Paces the engine's asynchronous object creation. When objects start incubating, a single-shot
 * timer fires a slice of at most m_sliceMs, and each slice starts the timer again while objects
 * remain. The flag that incubateWhile watches is set before every slice and cleared by a swap on
 * any watched window, so a swapped frame ends the slice early.
 */
#include "runtime/framepacedincubationcontroller.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

FramePacedIncubationController::FramePacedIncubationController(QObject* parent)
    : QObject(parent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal refreshRate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
    // A quarter of the frame interval, at least 1 ms: 60 Hz gives 1000/60/4 = 4.17, so 4 ms; 144
    // Hz gives 1.7, which truncates to 1.
    m_sliceMs = qMax(1, int(1000 / refreshRate / 4));
    // As long again is left free between two slices: for events, input and the
    // synchronisation of the next frame.
    m_nextSlice.setSingleShot(true);
    m_nextSlice.setInterval(m_sliceMs);
    connect(&m_nextSlice, &QTimer::timeout, this, &FramePacedIncubationController::incubateSlice);
}

void FramePacedIncubationController::incubatingObjectCountChanged(int count)
{
    // Starting an active timer would restart it and push the pending slice back.
    if (count > 0 && !m_nextSlice.isActive())
        m_nextSlice.start();
}

void FramePacedIncubationController::incubateSlice()
{
    // Windows created since the last slice are connected first, so their frame swaps can end this
    // slice too.
    watchWindows();
    *m_keepIncubating = true;
    incubateWhile(m_keepIncubating.get(), m_sliceMs);
    if (incubatingObjectCount() > 0)
        m_nextSlice.start();
}

void FramePacedIncubationController::watchWindows()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        auto* quickWindow = qobject_cast<QQuickWindow*>(window);
        if (!quickWindow || m_watchedWindows.contains(quickWindow))
            continue;
        m_watchedWindows.insert(quickWindow);
        // Emitted on the render thread, which only clears the flag.
        connect(quickWindow, &QQuickWindow::frameSwapped, this,
                [flag = m_keepIncubating] { *flag = false; }, Qt::DirectConnection);
        connect(quickWindow, &QObject::destroyed, this,
                [this, quickWindow] { m_watchedWindows.remove(quickWindow); });
    }
}
