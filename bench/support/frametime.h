#pragma once

#include <functional>

class QObject;
class QQuickWindow;

namespace bench {

// Windows render with OpenGL as fast as they can (no wait for the display's refresh);
// called before the application object is made.
void renderUnthrottled();

// Shows `window` and keeps it rendering: `beforeFrame` runs and a new frame is asked for
// after every swap. Milliseconds per swapped frame over `measuredFrames`, after
// `warmUpFrames` that are not counted.
double millisecondsPerFrame(QQuickWindow& window, int warmUpFrames, int measuredFrames, int timeoutMs,
                            const std::function<void()>& beforeFrame = {});

// Milliseconds from calling the invokable `function` on `root` until the window swapped
// the frame that shows its change; -1 when no frame came. Starts after a frame, so that
// none is under way.
double untilShown(QQuickWindow& window, QObject* root, const char* function);

} // namespace bench
