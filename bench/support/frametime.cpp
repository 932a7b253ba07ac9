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
            window.update();
        });
    window.show();
    waitUntil([&swapped, warmUpFrames] { return swapped >= warmUpFrames; }, timeoutMs);
    swapped = 0;
    QElapsedTimer clock;
    clock.start();
    waitUntil([&swapped, measuredFrames] { return swapped >= measuredFrames; }, timeoutMs);
    const double result = clock.nsecsElapsed() / 1e6 / qMax(swapped, 1);
    QObject::disconnect(rendering);
    return result;
}

} // namespace bench
