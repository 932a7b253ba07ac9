#pragma once

#include <functional>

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

} // namespace bench
