#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the process on SIGTERM as before, but only after the pending writes of the
// local store are written: the signal is handed to the GUI thread through a pipe,
// the writers are flushed, and the signal is raised again with its default action.
class TerminationFlush : public QObject
{
    Q_OBJECT

public:
    // Once per process, on the GUI thread; later calls do nothing.
    static void install();

private:
    explicit TerminationFlush(int readEnd);
    void terminate();

    QSocketNotifier* m_notifier = nullptr;
};
