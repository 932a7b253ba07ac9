#pragma once

#include <functional>

class QQuickWindow;

namespace bench {

// Shows `window` and keeps it rendering: `beforeFrame` runs and a new frame is asked for
// after every swap. Milliseconds per swapped frame over `measuredFrames`, after
// `warmUpFrames` that are not counted.
double millisecondsPerFrame(QQuickWindow& window, int warmUpFrames, int measuredFrames, int timeoutMs,
                            const std::function<void()>& beforeFrame = {});

} // namespace bench
