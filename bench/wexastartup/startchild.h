#pragma once

// The child side of bench_wexastartup: the documents it starts and the report of
// the first frame that shows the worklog list. Shared with the bare Qt baseline,
// which links Qt Quick only.
#include <QByteArray>

#include <functional>

class QQmlApplicationEngine;

namespace startchild {

// A plain list of 100 rows in a bare window.
extern const QByteArray qtDocument;
// The same list showing a restored DataModel's worklogs (loaded beside "logic").
extern const QByteArray dataDocument;

// Milliseconds of the system's monotonic clock, the same in every process.
double monotonicMs();

// Runs `load` and the event loop; prints "shown <ms since launchMs> filled <ms>
// <peak KiB>" at the first frame after the worklog list shows rows and quits.
// "filled": when the data model's worklog list first held rows, -1 without one.
int run(QQmlApplicationEngine& engine, double launchMs, const std::function<void()>& load);

} // namespace startchild
