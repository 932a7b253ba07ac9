// Latencies of the time tracker's data layer against the Jira emulator (Jira Server),
// at several sizes of the worklog cache (2,000 cached issues each): stopping a timer
// until its row in the worklog list is the saved worklog, and saving a changed
// worklog until the day's total shows the change. Baseline: the same request sent
// alone (the floor any client pays); the target is at most 16 ms over it, flat in
// the size of the cache. Also the longest step on the GUI thread during those
// actions: every event the application object delivers (network replies, timers,
// queued calls, worker replies) is one step, from its delivery until the next
// event, the end of the event processing or the thread going to sleep; calling the
// action itself is one step too. Garbage collection counts where it runs.
//
//   bench_wexalatency [rounds] [cached worklogs...]      (defaults 7, and 1000 10000 50000)
#include "wexaharness.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QThread>

#include <cstdio>

namespace {

constexpr int cachedIssues = 2000;

// The longest step on the GUI thread since reset().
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
        if (m_open)
            m_longest = std::max(m_longest, (m_clock.nsecsElapsed() - m_start) / 1e6);
        m_open = false;
    }

    void open()
    {
        close();
        m_start = m_clock.nsecsElapsed();
        m_open = true;
    }

    void reset()
    {
        close();
        m_longest = 0;
    }

    double longest() const { return m_longest; }

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        if (QThread::currentThread() == thread())
            open();
        return false;
    }

private:
    QElapsedTimer m_clock;
    qint64 m_start = 0;
    bool m_open = false;
    double m_longest = 0;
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
double timeUntil(GuiStepMeter& meter, const std::function<void()>& action, const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    meter.open();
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
    std::vector<double> stops, saves, stopRequests, saveRequests, steps;
};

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
        const QString tempId = harness.call("startTimer", {cache.issueId}).toString();
        if (!waitUntil(meter, [&] { return harness.call("firstRowId").toString() == tempId; }, 10000))
            return false;
        if (!harness.waitIdle(60000))
            return false;
        meter.reset();
        // The timer stops after a minute of work (the clock is not waited for).
        measured.stops.push_back(timeUntil(meter, [&] { harness.call("stopTimer", {tempId, cache.issueId}); }, [&] {
            const QString first = harness.call("firstRowId").toString();
            return !first.isEmpty() && first != tempId && !harness.call("firstRowTracking").toBool();
        }));
        if (!harness.waitIdle(60000))
            return false;

        seconds = seconds == 3600 ? 5400 : 3600;
        const int before = harness.call("dayTotal", {cache.worklogStarted}).toInt();
        const QVariantList update{cache.worklogId, cache.issueId, cache.worklogStarted, seconds};
        measured.saves.push_back(timeUntil(meter, [&] { harness.call("updateWorklog", update); },
                                           [&] { return harness.call("dayTotal", {cache.worklogStarted}).toInt() != before; }));
        if (!harness.waitIdle(60000))
            return false;
        measured.steps.push_back(meter.longest());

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
        bench::printRow(QStringLiteral("  longest GUI-thread step of those actions, %1").arg(cachedText),
                        ms(*std::max_element(measured.steps.begin(), measured.steps.end())), QStringLiteral("8 ms"),
                        QStringLiteral("longest of %1 rounds").arg(rounds));
    }
    return 0;
}
