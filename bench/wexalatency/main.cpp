// Latencies of the time tracker's data layer against the Jira emulator (Jira Server),
// at several sizes of the worklog cache (2,000 cached issues each): stopping a timer
// until its row in the worklog list is the saved worklog, and saving a changed
// worklog until the day's total shows the change. Baseline: the same request sent
// alone (the floor any client pays); the target is at most 16 ms over it, flat in
// the size of the cache. Also the longest step on the GUI thread during those
// actions and while a timer starts, and what began it: an event-loop watchdog (an event filter on the
// application object) opens a step at every event delivered on the GUI thread
// (network replies, timers, queued calls, worker replies), named by its type and
// its receiver (class and QML id), and closes it at the next event, the end of the
// event processing or the thread going to sleep; calling the action itself is one
// step too. Garbage collection counts where it runs. Each step also tells how much
// of it the GUI thread spent on the processor; the rest it waited (for the disk, a
// lock, the scheduler). Each action is followed until the data layer is idle (no
// request, merge or row refresh left); the cache writer may still be writing when
// the next action comes, as when a user acts quickly.
//
//   bench_wexalatency [rounds] [cached worklogs...]      (defaults 7, and 1000 10000 50000;
//                                                         tools/bench.sh runs one size per process)
#include "wexaharness.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QMetaEnum>
#include <QQmlContext>
#include <QThread>

#include <cstdio>
#include <ctime>

namespace {

constexpr int cachedIssues = 2000;

// The longest step on the GUI thread since reset(), the part of it on the processor,
// and what began it.
struct Step
{
    double ms = 0;
    double processorMs = 0;
    QString began;
};

// Processor time of the calling thread.
double threadProcessorMs()
{
    timespec time {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// What an event delivery is: the event's type and its receiver's class and QML id
// or object name.
QString describe(QObject* receiver, QEvent* event)
{
    const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    QString name = receiver->objectName();
    if (const QQmlContext* context = qmlContext(receiver)) {
        const QString id = context->nameForObject(receiver);
        if (!id.isEmpty())
            name = id;
    }
    return QStringLiteral("%1 to %2%3")
        .arg(type ? QString::fromLatin1(type) : QString::number(event->type()),
             QString::fromLatin1(receiver->metaObject()->className()),
             name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name));
}

class GuiStepMeter : public QObject
{
public:
    GuiStepMeter()
    {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &GuiStepMeter::close);
        m_clock.start();
    }

    void close()
    {
        if (!m_open)
            return;
        m_open = false;
        const double ms = (m_clock.nsecsElapsed() - m_start) / 1e6;
        if (ms > m_longest.ms)
            m_longest = {ms, threadProcessorMs() - m_processorStart, m_began};
    }

    void open(const QString& began)
    {
        close();
        m_began = began;
        m_start = m_clock.nsecsElapsed();
        m_processorStart = threadProcessorMs();
        m_open = true;
    }

    void reset()
    {
        close();
        m_longest = {};
    }

    Step longest() const { return m_longest; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (QThread::currentThread() == thread())
            open(describe(receiver, event));
        return false;
    }

private:
    QElapsedTimer m_clock;
    qint64 m_start = 0;
    double m_processorStart = 0;
    bool m_open = false;
    QString m_began;
    Step m_longest;
};

bool waitUntil(GuiStepMeter& meter, const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        meter.close();
        QThread::usleep(200);
    }
    return true;
}

// Times `action` until `done` holds; -1 when it did not within a minute.
double timeUntil(GuiStepMeter& meter, const QString& name, const std::function<void()>& action,
                 const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    meter.open(QStringLiteral("the call of ") + name);
    action();
    meter.close();
    if (!waitUntil(meter, done, 60000))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

QString ms(double value)
{
    return QStringLiteral("%1 ms").arg(value, 0, 'f', 1);
}

struct Measured
{
    std::vector<double> stops, saves, stopRequests, saveRequests;
    Step startStep, stopStep, saveStep;
};

void keepLongest(Step& longest, const Step& step)
{
    if (step.ms > longest.ms)
        longest = step;
}

bool measure(bench::WexaSession& session, int cached, int rounds, Measured& measured)
{
    bench::JiraEmulator& jira = session.jira;
    bench::WexaHarness& harness = session.harness;
    const bench::CachedTemplates cache = bench::prepareCache(jira, harness, cached, cachedIssues);
    if (!cache.valid())
        return false;
    harness.newModel();
    if (!harness.waitIdle(300000))
        return false;
    GuiStepMeter meter;
    int seconds = 3600;
    for (int round = 0; round < rounds; ++round) {
        meter.reset();
        meter.open(QStringLiteral("the call of startTimer"));
        const QString tempId = harness.call("startTimer", {cache.issueId}).toString();
        meter.close();
        if (!waitUntil(meter, [&] { return harness.call("firstRowId").toString() == tempId; }, 10000))
            return false;
        if (!waitUntil(meter, [&] { return harness.idle(); }, 60000))
            return false;
        keepLongest(measured.startStep, meter.longest());
        meter.reset();
        // The timer stops after a minute of work (the clock is not waited for).
        measured.stops.push_back(timeUntil(meter, QStringLiteral("stopTimer"), [&] { harness.call("stopTimer", {tempId, cache.issueId}); }, [&] {
            const QString first = harness.call("firstRowId").toString();
            return !first.isEmpty() && first != tempId && !harness.call("firstRowTracking").toBool();
        }));
        if (!waitUntil(meter, [&] { return harness.idle(); }, 60000))
            return false;
        keepLongest(measured.stopStep, meter.longest());
        meter.reset();

        seconds = seconds == 3600 ? 5400 : 3600;
        const int before = harness.call("dayTotal", {cache.worklogStarted}).toInt();
        const QVariantList update{cache.worklogId, cache.issueId, cache.worklogStarted, seconds};
        measured.saves.push_back(timeUntil(meter, QStringLiteral("updateWorklog"), [&] { harness.call("updateWorklog", update); },
                                           [&] { return harness.call("dayTotal", {cache.worklogStarted}).toInt() != before; }));
        if (!waitUntil(meter, [&] { return harness.idle(); }, 60000))
            return false;
        keepLongest(measured.saveStep, meter.longest());

        // The same two requests alone.
        QElapsedTimer timer;
        timer.start();
        const QJsonObject created = jira.call("POST", QStringLiteral("/rest/api/2/issue/%1/worklog").arg(cache.issueId),
                                              bench::wexaUser, bench::wexaPassword,
                                              QJsonObject{{"started", cache.worklogStarted}, {"timeSpentSeconds", 60},
                                                          {"comment", "alone"}}).toObject();
        measured.stopRequests.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        jira.call("PUT", QStringLiteral("/rest/api/2/issue/%1/worklog/%2").arg(cache.issueId, cache.worklogId),
                  bench::wexaUser, bench::wexaPassword,
                  QJsonObject{{"started", cache.worklogStarted}, {"timeSpentSeconds", seconds}, {"comment", "alone"}});
        measured.saveRequests.push_back(timer.nsecsElapsed() / 1e6);
        jira.call("DELETE", QStringLiteral("/rest/api/2/issue/%1/worklog/%2")
                                .arg(cache.issueId, created[QLatin1String("id")].toString()),
                  bench::wexaUser, bench::wexaPassword);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::WexaSession session(argc, argv);
    const int rounds = std::max(1, argc > 1 ? QByteArray(argv[1]).toInt() : 7);
    const std::vector<int> sizes = bench::cacheSizes(argc, argv, 2);
    if (!session.start())
        return 1;

    for (const int cached : sizes) {
        Measured measured;
        if (!measure(session, cached, rounds, measured))
            return 1;
        const auto row = [&](const QString& what, const std::vector<double>& values, const std::vector<double>& baseline) {
            const double value = bench::median(values), floor = bench::median(baseline);
            bench::printRow(what, ms(value), ms(floor) + QStringLiteral(" (request alone)"),
                            QStringLiteral("+%1 ms, x%2").arg(value - floor, 0, 'f', 1).arg(value / floor, 0, 'f', 1));
        };
        const QString cachedText = QStringLiteral("%L1 cached").arg(cached);
        row(QStringLiteral("stop timer to row updated, %1 (median of %2)").arg(cachedText).arg(rounds), measured.stops,
            measured.stopRequests);
        row(QStringLiteral("save to totals updated, %1 (median of %2)").arg(cachedText).arg(rounds), measured.saves,
            measured.saveRequests);
        const auto step = [&](const QString& action, const Step& longest) {
            bench::printRow(QStringLiteral("  longest GUI-thread step of %1, %2").arg(action, cachedText),
                            ms(longest.ms), QStringLiteral("8 ms"),
                            QStringLiteral("longest of %1 rounds, %2 of it on the processor, began by %3")
                                .arg(rounds).arg(ms(longest.processorMs), longest.began));
        };
        step(QStringLiteral("a timer start until idle"), measured.startStep);
        step(QStringLiteral("a stop until idle"), measured.stopStep);
        step(QStringLiteral("a save until idle"), measured.saveStep);
    }
    return 0;
}
