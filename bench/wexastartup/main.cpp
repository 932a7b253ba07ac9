// Start to the first worklog list from caches of 1,000, 10,000 and 50,000 worklogs
// with 2,000 issues, against a bare Qt Quick window that shows a 100-row ListView,
// in the same run (targets: at most x1.5 time and memory at 10,000, x2 at 50,000).
// Each start is its own process (rounds alternate the order); time runs from
// starting the process until the first frame that shows the list's rows, memory is
// the process's peak resident size at that frame. Kinds of start:
//   qt    the bare window (bench_wexastartup_baseline: QGuiApplication, a plain
//         ListView of 100 rows);
//   data  the data layer (bench_wexastartup_data, without the web view the
//         application loads): a DataModel restored from the cache, its worklog list
//         model shown by the same plain ListView (also: time until it is filled);
//   app   the application itself (qml/Main.qml as the entry point loads it), until
//         a list of the worklogs shows rows; skipped while Main.qml has no data model.
// The cache is written straight into the store, from one worklog and one issue of
// the Jira emulator as templates; the emulator answers the start's synchronisation
// (nothing changed).
//
//   bench_wexastartup [rounds] [cached worklogs...]      (defaults 7, and 1000 10000 50000)
#include "benchsupport.h"
#include "runtime/daxumapplication.h"
#include "startchild.h"
#include "wexaharness.h"

#include <QApplication>
#include <QFile>
#include <QQmlApplicationEngine>

#include <cstdio>

namespace {

constexpr char childSwitch[] = "--child";
constexpr int cachedIssues = 2000;



// The application's start (the data layer's and the bare window are programs of their own).
int childMain(int argc, char* argv[])
{
    const double launchMs = QByteArray(argv[3]).toDouble();
    bench::prepareQtAsTheApplication();
    QApplication application(argc, argv);
    DaxumApplication daxum;
    int result = 0;
    {
        QQmlApplicationEngine engine;
        bench::initializeAsTheApplication(daxum, engine);
        result = startchild::run(engine, launchMs, [&] { engine.load(QUrl(daxum.mainQmlFileName())); });
    }
    return result;
}

struct Sample {
    double shownMs = 0;
    double filledMs = 0;
    double peakKb = 0;
};

bool runOnce(const QString& kind, Sample& sample)
{
    // The bare window is a program of its own that links Qt Quick only; the data
    // layer's one links no web view.
    const QString program = kind == QLatin1String("app")
        ? QCoreApplication::applicationFilePath()
        : QCoreApplication::applicationFilePath() + (kind == QLatin1String("qt") ? QStringLiteral("_baseline") : QStringLiteral("_data"));
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    const double launchMs = startchild::monotonicMs();
    process.start(program, {QString::fromLatin1(childSwitch), kind, QString::number(launchMs, 'f', 3)});
    const QList<QByteArray> fields = bench::firstLineOf(process, 120000);
    if (fields.isEmpty())
        std::fprintf(stderr, "the %s start did not show its list\n", qPrintable(kind));
    process.waitForFinished();
    sample.shownMs = fields.value(1).toDouble();
    sample.filledMs = fields.value(3).toDouble();
    sample.peakKb = fields.value(4).toDouble();
    return fields.value(0) == "shown";
}

// Whether qml/Main.qml creates a data model yet.
bool appHasDataModel()
{
    QFile main(QStringLiteral(":/qml/Main.qml"));
    return main.open(QIODevice::ReadOnly) && main.readAll().contains("DataModel");
}

// Medians of each kind of start, in alternating order.
struct Starts
{
    QMap<QString, std::vector<double>> shown, filled, peaks;
};

bool runRounds(const QStringList& kinds, int rounds, Starts& starts)
{
    // One start of each, not counted, fills the disk caches all of them use.
    Sample sample;
    for (const QString& kind : kinds) {
        if (!runOnce(kind, sample))
            return false;
    }
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < kinds.size(); ++turn) {
            const QString& kind = kinds.at((round + turn) % kinds.size());
            if (!runOnce(kind, sample))
                return false;
            starts.shown[kind].push_back(sample.shownMs);
            starts.filled[kind].push_back(sample.filledMs);
            starts.peaks[kind].push_back(sample.peakKb);
        }
    }
    return true;
}

int benchMain(int argc, char* argv[])
{
    bench::WexaSession session(argc, argv);
    const int rounds = std::max(1, argc > 1 ? QByteArray(argv[1]).toInt() : 7);
    const std::vector<int> sizes = bench::cacheSizes(argc, argv, 2);
    if (!session.start())
        return 1;

    QStringList kinds{QStringLiteral("qt"), QStringLiteral("data")};
    if (appHasDataModel())
        kinds << QStringLiteral("app");
    for (const int cached : sizes) {
        if (!bench::prepareCache(session.jira, session.harness, cached, cachedIssues).valid())
            return 1;
        Starts starts;
        if (!runRounds(kinds, rounds, starts))
            return 1;
        const double qtShown = bench::median(starts.shown[QStringLiteral("qt")]);
        const double qtPeak = bench::median(starts.peaks[QStringLiteral("qt")]);
        const QString baseline = QStringLiteral("%1 ms, %2 MiB").arg(qtShown, 0, 'f', 0).arg(qtPeak / 1024, 0, 'f', 0);
        const QString cachedText = QStringLiteral("%L1 cached").arg(cached);
        const auto row = [&](const QString& kind, const QString& what) {
            const double kindShown = bench::median(starts.shown[kind]), kindPeak = bench::median(starts.peaks[kind]);
            bench::printRow(what, QStringLiteral("%1 ms, %2 MiB").arg(kindShown, 0, 'f', 0).arg(kindPeak / 1024, 0, 'f', 0),
                            baseline, QStringLiteral("x%1 time, x%2 memory").arg(kindShown / qtShown, 0, 'f', 2)
                                          .arg(kindPeak / qtPeak, 0, 'f', 2));
        };
        row(QStringLiteral("data"),
            QStringLiteral("start to first list, data layer, %1 (median of %2)").arg(cachedText).arg(rounds));
        bench::printRow(QStringLiteral("  of which: list model filled"),
                        QStringLiteral("%1 ms").arg(bench::median(starts.filled[QStringLiteral("data")]), 0, 'f', 0),
                        QString(), QString());
        if (kinds.contains(QStringLiteral("app")))
            row(QStringLiteral("app"),
                QStringLiteral("start to first list, application, %1 (median of %2)").arg(cachedText).arg(rounds));
        else
            bench::printRow(QStringLiteral("start to first list, application"), QStringLiteral("-"), baseline,
                            QStringLiteral("qml/Main.qml has no data model yet"));
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && qstrcmp(argv[1], childSwitch) == 0)
        return childMain(argc, argv);
    return benchMain(argc, argv);
}
