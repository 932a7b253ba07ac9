// Latencies of the time tracker's data layer with 10,000 cached worklogs, against
// the Jira emulator (Jira Server): stopping a timer until its row in the worklog
// list is the saved worklog, and saving a changed worklog until the day's total
// shows the change. Baseline: the same request sent alone (the floor any client
// pays). Also, as parts of the cost: writing the worklog cache once, and one
// refresh of the list model (worker script over all rows and back).
//
//   bench_wexalatency [rounds] [cached worklogs]      (defaults 7 and 10000)
#include "wexaharness.h"

#include <QElapsedTimer>
#include <QJsonObject>

#include <cstdio>

namespace {

// Times `action` until `done` holds; -1 when it did not within a minute.
double timeUntil(const std::function<void()>& action, const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    action();
    if (!bench::waitUntil(done, 60000))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

QString ms(double value)
{
    return QStringLiteral("%1 ms").arg(value, 0, 'f', 1);
}

} // namespace

int main(int argc, char* argv[])
{
    bench::WexaSession session(argc, argv);
    const int rounds = std::max(1, argc > 1 ? QByteArray(argv[1]).toInt() : 7);
    const int cached = std::max(1, argc > 2 ? QByteArray(argv[2]).toInt() : 10000);

    if (!session.start())
        return 1;
    bench::JiraEmulator& jira = session.jira;
    bench::WexaHarness& harness = session.harness;
    const bench::CachedTemplates cache = bench::prepareCache(jira, harness, cached, std::max(1, cached / 5));
    if (!cache.valid())
        return 1;
    harness.newModel();
    if (!harness.waitIdle(120000))
        return 1;

    std::vector<double> stops, saves, stopRequests, saveRequests, cacheWrites, refreshes;
    int seconds = 3600;
    for (int round = 0; round < rounds; ++round) {
        const QString tempId = harness.call("startTimer", {cache.issueId}).toString();
        if (!bench::waitUntil([&] { return harness.call("firstRowId").toString() == tempId; }, 10000))
            return 1;
        // The timer stops after a minute of work (the clock is not waited for).
        stops.push_back(timeUntil([&] { harness.call("stopTimer", {tempId, cache.issueId}); }, [&] {
            const QString first = harness.call("firstRowId").toString();
            return !first.isEmpty() && first != tempId && !harness.call("firstRowTracking").toBool();
        }));
        if (!harness.waitIdle(60000))
            return 1;

        seconds = seconds == 3600 ? 5400 : 3600;
        const int before = harness.call("dayTotal", {cache.worklogStarted}).toInt();
        const QVariantList update{cache.worklogId, cache.issueId, cache.worklogStarted, seconds};
        saves.push_back(timeUntil([&] { harness.call("updateWorklog", update); },
                                  [&] { return harness.call("dayTotal", {cache.worklogStarted}).toInt() != before; }));
        if (!harness.waitIdle(60000))
            return 1;

        // The same two requests alone.
        QElapsedTimer timer;
        timer.start();
        const QJsonObject created = jira.call("POST", QStringLiteral("/rest/api/2/issue/%1/worklog").arg(cache.issueId),
                                              bench::wexaUser, bench::wexaPassword,
                                              QJsonObject{{"started", cache.worklogStarted}, {"timeSpentSeconds", 60},
                                                          {"comment", "alone"}}).toObject();
        stopRequests.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        jira.call("PUT", QStringLiteral("/rest/api/2/issue/%1/worklog/%2").arg(cache.issueId, cache.worklogId),
                  bench::wexaUser, bench::wexaPassword,
                  QJsonObject{{"started", cache.worklogStarted}, {"timeSpentSeconds", seconds}, {"comment", "alone"}});
        saveRequests.push_back(timer.nsecsElapsed() / 1e6);
        jira.call("DELETE", QStringLiteral("/rest/api/2/issue/%1/worklog/%2")
                                .arg(cache.issueId, created[QLatin1String("id")].toString()),
                  bench::wexaUser, bench::wexaPassword);

        cacheWrites.push_back(harness.call("timeCacheWrite").toDouble());
        refreshes.push_back(timeUntil([&] { harness.call("startRefresh"); },
                                      [&] { return harness.call("refreshDone").toBool(); }));
    }

    const auto row = [&](const QString& what, const std::vector<double>& values, const std::vector<double>& baseline) {
        const double value = bench::median(values), floor = bench::median(baseline);
        bench::printRow(what, ms(value), ms(floor) + QStringLiteral(" (request alone)"),
                        QStringLiteral("x%1").arg(value / floor, 0, 'f', 1));
    };
    const QString cachedText = QStringLiteral("%L1 cached").arg(cached);
    row(QStringLiteral("stop timer to row updated, %1 (median of %2)").arg(cachedText).arg(rounds), stops, stopRequests);
    row(QStringLiteral("save to totals updated, %1 (median of %2)").arg(cachedText).arg(rounds), saves, saveRequests);
    bench::printRow(QStringLiteral("  part: one write of the worklog cache"), ms(bench::median(cacheWrites)), QString(),
                    QStringLiteral("on the GUI thread"));
    bench::printRow(QStringLiteral("  part: one list model refresh"), ms(bench::median(refreshes)), QString(),
                    QStringLiteral("worker script and back"));
    return 0;
}
