#include "app/store/terminationflush.h"

#include "runtime/pendingwrites.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

// Longest wait for the GUI thread to flush before the process ends anyway.
constexpr unsigned flushSeconds = 10;

void terminateNow(int)
{
    std::signal(SIGTERM, SIG_DFL);
    std::raise(SIGTERM);
}

// Async-signal-safe only: a second SIGTERM, or a GUI thread that does not get to
// the flush in time, ends the process at once.
void onTerminate(int)
{
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGALRM, terminateNow);
    alarm(flushSeconds);
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
}

} // namespace

void TerminationFlush::install()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (signalPipe[0] >= 0 || !application || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    new TerminationFlush(signalPipe[0]);
    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

TerminationFlush::TerminationFlush(int readEnd)
    : QObject(QCoreApplication::instance())
    , m_notifier(new QSocketNotifier(readEnd, QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationFlush::terminate);
}

void TerminationFlush::terminate()
{
    m_notifier->setEnabled(false);
    PendingWrites::finishAll();
    terminateNow(SIGTERM);
}
