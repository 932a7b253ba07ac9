// Start-up of a minimal SDK application (an `App` window with one text) against a
// plain QQmlApplicationEngine loading an equivalent ApplicationWindow, in the same
// run. Each start is its own process: the time is measured from starting the
// process until its window has shown its first frame, the memory is the process's
// peak resident size at that moment. Prints the medians and the ratios SDK / Qt as
// rows of the benchmark table (bench::printRow).
//
//   bench_startup [rounds]
#include "benchsupport.h"
#include "runtime/daxumapplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr char childSwitch[] = "--child";

const char sdkDocument[] = R"(import QtQuick
import Daxum

App {
    AppText {
        anchors.centerIn: parent
        text: "Hello"
    }
}
)";

const char qtDocument[] = R"(import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 480
    height: 854
    visible: true

    Text {
        anchors.centerIn: parent
        text: "Hello"
    }
}
)";

// Loads the document and reports "frame <peak KiB>" on stdout at the first frame.
int runChild(QQmlApplicationEngine& engine, const QString& document)
{
    bool reported = false;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [&](QObject* object, const QUrl&) {
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (!window) {
            QCoreApplication::exit(1);
            return;
        }
        // Emitted on the render thread; the context object queues it to this one.
        QObject::connect(window, &QQuickWindow::frameSwapped, &engine, [&] {
            if (reported)
                return;
            reported = true;
            std::printf("frame %ld\n", bench::peakResidentKb());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
    engine.load(QUrl::fromLocalFile(document));
    return QCoreApplication::exec();
}

int childMain(int argc, char* argv[])
{
    const bool sdk = qstrcmp(argv[2], "sdk") == 0;
    const QString document = QString::fromLocal8Bit(argv[3]);
    if (!sdk) {
        QGuiApplication application(argc, argv);
        QQmlApplicationEngine engine;
        return runChild(engine, document);
    }
    QApplication application(argc, argv);
    DaxumApplication daxumApplication;
    QQmlApplicationEngine engine;
    daxumApplication.initialize(&engine);
    return runChild(engine, document);
}

struct Sample {
    double milliseconds = 0;
    double peakKb = 0;
};

bool runOnce(const QString& side, const QString& document, const QProcessEnvironment& environment, Sample& sample)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childSwitch), side, document});
    const QList<QByteArray> fields = bench::firstLineOf(process, 60000);
    sample.milliseconds = timer.nsecsElapsed() / 1e6;
    if (fields.isEmpty())
        std::fprintf(stderr, "%s start-up did not show a frame\n", qPrintable(side));
    sample.peakKb = fields.value(1).toDouble();
    process.waitForFinished();
    return fields.value(0) == "frame";
}

bool writeFile(const QString& path, const char* text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) >= 0;
}

int benchMain(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = std::max(1, argc > 1 ? QByteArray(argv[1]).toInt() : 9);

    // The children get a private home, so the SDK's storage and settings start in a
    // folder of their own and leave the user's alone.
    QTemporaryDir home;
    const QString sdkPath = home.filePath(QStringLiteral("SdkMain.qml"));
    const QString qtPath = home.filePath(QStringLiteral("QtMain.qml"));
    if (!home.isValid() || !writeFile(sdkPath, sdkDocument) || !writeFile(qtPath, qtDocument))
        return 1;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")) && !environment.contains(QStringLiteral("DISPLAY"))
        && !environment.contains(QStringLiteral("WAYLAND_DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // One start of each, not counted, fills the disk caches both sides use.
    Sample sample;
    if (!runOnce(QStringLiteral("sdk"), sdkPath, environment, sample)
        || !runOnce(QStringLiteral("qt"), qtPath, environment, sample))
        return 1;

    std::vector<double> sdkTimes, qtTimes, sdkPeaks, qtPeaks;
    for (int round = 0; round < rounds; ++round) {
        // Alternate the order so neither side always starts on a quieter machine.
        for (int turn = 0; turn < 2; ++turn) {
            const bool sdk = (round + turn) % 2 == 0;
            if (!runOnce(sdk ? QStringLiteral("sdk") : QStringLiteral("qt"), sdk ? sdkPath : qtPath, environment, sample))
                return 1;
            (sdk ? sdkTimes : qtTimes).push_back(sample.milliseconds);
            (sdk ? sdkPeaks : qtPeaks).push_back(sample.peakKb);
        }
    }

    const double sdkTime = bench::median(sdkTimes), qtTime = bench::median(qtTimes);
    const double sdkPeak = bench::median(sdkPeaks), qtPeak = bench::median(qtPeaks);
    // Rows of the benchmark table (see tools/bench.sh).
    bench::printRow(QStringLiteral("App start to first frame (median of %1)").arg(rounds),
                    QStringLiteral("%1 ms").arg(sdkTime, 0, 'f', 0),
                    QStringLiteral("%1 ms ApplicationWindow").arg(qtTime, 0, 'f', 0),
                    QStringLiteral("x%1").arg(sdkTime / qtTime, 0, 'f', 2));
    bench::printRow(QStringLiteral("App start, peak memory (median of %1)").arg(rounds),
                    QStringLiteral("%1 MiB").arg(sdkPeak / 1024, 0, 'f', 0),
                    QStringLiteral("%1 MiB ApplicationWindow").arg(qtPeak / 1024, 0, 'f', 0),
                    QStringLiteral("x%1").arg(sdkPeak / qtPeak, 0, 'f', 2));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && qstrcmp(argv[1], childSwitch) == 0)
        return childMain(argc, argv);
    return benchMain(argc, argv);
}
