/*
 * Frame-time measures for a QQuickWindow. renderUnthrottled sets process-wide defaults that
 * windows made afterwards pick up. millisecondsPerFrame keeps a window repainting after every swap
 * and averages the time over a run of swaps. untilShown times one invoked function until the first
 * frame swapped after it.
 */
#include "frametime.h"

#include "benchsupport.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QtGlobal>

namespace bench {

void renderUnthrottled()
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    // Both settings are process-wide and apply only to windows made afterwards, so the shown
    // caller runs this before it makes the application object.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

double millisecondsPerFrame(QQuickWindow& window, int warmUpFrames, int measuredFrames, int timeoutMs,
                            const std::function<void()>& beforeFrame)
{
    int swapped = 0;
    const QMetaObject::Connection rendering = QObject::connect(&window, &QQuickWindow::frameSwapped, &window,
        [&swapped, &window, &beforeFrame] {
            ++swapped;
            if (beforeFrame)
                beforeFrame();
            // Asking for a new frame after each swap keeps the window rendering continuously,
            // instead of only when something changes.
            window.update();
        });
    window.show();
    waitUntil([&swapped, warmUpFrames] { return swapped >= warmUpFrames; }, timeoutMs);
    swapped = 0;
    QElapsedTimer clock;
    clock.start();
    waitUntil([&swapped, measuredFrames] { return swapped >= measuredFrames; }, timeoutMs);
    // qMax keeps a timed-out run with no swaps from dividing by zero; a shorter run averages over
    // the frames it got.
    const double result = clock.nsecsElapsed() / 1e6 / qMax(swapped, 1);
    QObject::disconnect(rendering);
    return result;
}

double untilShown(QQuickWindow& window, QObject* root, const char* function)
{
    int swapped = 0;
    const QMetaObject::Connection counting = QObject::connect(&window, &QQuickWindow::frameSwapped, &window,
                                                              [&swapped] { ++swapped; });
    window.update();
    bool shown = bench::waitUntil([&swapped] { return swapped > 0; }, 10000);
    QElapsedTimer timer;
    timer.start();
    // The count of frames already swapped is recorded, so only a frame after the invoke counts;
    // the result is -1 when either wait timed out.
    const int settled = swapped;
    QMetaObject::invokeMethod(root, function);
    window.update();
    shown = shown && bench::waitUntil([&swapped, settled] { return swapped > settled; }, 10000);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    QObject::disconnect(counting);
    return shown ? ms : -1;
}

} // namespace bench
