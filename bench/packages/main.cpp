// Content packages against the command-line tools: a 256 MB download over loopback
// with and without a length, by FileDownloader and by `curl -o`; the extraction of
// one 200 MB entry and of 20,000 files of 1 KB, by the package extractor and by
// `unzip -q`. Rows: time, baseline time, ratio (download: throughput ours / curl,
// aim >= 0.5; extraction: time ours / unzip, aim <= 1.5), the growth of the peak
// resident set, the progress reports per run and the latency of a cancel. The
// extraction's limits are checked before the first entry is written; their row
// sets the extraction against the extraction less that check, aim <= 1.05. The
// check alone is timed as an extraction refused by a compression ratio of 0, which
// is judged after every entry was looked at.
//
//   bench_packages [megabytes]   (default 256; the large entry is 200/256 of it)
#include "benchsupport.h"
#include "plugins/packages/filedownloader.h"
#include "plugins/packages/packageextractor.h"
#include "streaminghttpserver.h"
#include "zipwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <atomic>

namespace {

QString ms(double value)
{
    return QString::number(value, 'f', 0) + QStringLiteral(" ms");
}

// Runs a tool to its end while the event loop serves; its time in ms, -1 on failure.
double runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!bench::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 600000))
        return -1;
    const double elapsed = timer.nsecsElapsed() / 1e6;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? elapsed : -1;
}

void benchDownload(const QTemporaryDir& dir, qint64 bytes, bool withLength)
{
    StreamingHttpServer server;
    server.listen();
    server.setBody(bytes, withLength);
    const QString label = withLength ? QStringLiteral("with length") : QStringLiteral("without length");
    const QString ours = dir.filePath(QStringLiteral("ours.bin"));
    const QString theirs = dir.filePath(QStringLiteral("curl.bin"));
    QFile::remove(ours);
    QFile::remove(theirs);

    const long rssBefore = bench::peakResidentKb();
    FileDownloader downloader(server.url(QStringLiteral("/p.zip")).toString(), ours);
    bool done = false;
    FileDownloader::DownloadStatus status = FileDownloader::NetworkFailure;
    QObject::connect(&downloader, &FileDownloader::downloadFinished, [&](FileDownloader::DownloadStatus result) {
        status = result;
        done = true;
    });
    QElapsedTimer timer;
    timer.start();
    downloader.download();
    bench::waitUntil([&] { return done; }, 600000);
    const double oursMs = timer.nsecsElapsed() / 1e6;
    const long rssGrowth = bench::peakResidentKb() - rssBefore;
    const double curlMs = runTool(QStringLiteral("curl"), { QStringLiteral("-s"), QStringLiteral("-o"), theirs,
                                                            server.url(QStringLiteral("/p.zip")).toString() });
    const bool complete = status == FileDownloader::Success && QFileInfo(ours).size() == bytes;
    bench::printRow(QStringLiteral("download %1 MB %2").arg(bytes >> 20).arg(label),
                    complete ? ms(oursMs) : QStringLiteral("failed"), curlMs < 0 ? QStringLiteral("curl failed") : ms(curlMs),
                    QStringLiteral("throughput x%1, peak RSS +%2 MB").arg(curlMs / oursMs, 0, 'f', 2).arg(rssGrowth / 1024));
    QFile::remove(ours);
    QFile::remove(theirs);
}

struct Extraction
{
    double ms = -1;
    int reports = 0;
    long rssGrowthKb = 0;
};

// Limits that let the benchmark's archives through: 20,000 entries of a pattern that
// deflates well.
PackageExtractor::Limits benchLimits()
{
    PackageExtractor::Limits limits;
    limits.maximumEntries = 20000;
    limits.maximumCompressionRatio = 100000;
    return limits;
}

Extraction extractOnce(const QString& archive, const QString& directory, const PackageExtractor::Limits& limits)
{
    QDir(directory).removeRecursively();
    Extraction result;
    const std::atomic_bool cancel { false };
    const long rssBefore = bench::peakResidentKb();
    QElapsedTimer timer;
    timer.start();
    if (PackageExtractor::extract(archive, directory, cancel, [&](int) { ++result.reports; }, limits))
        result.ms = timer.nsecsElapsed() / 1e6;
    result.rssGrowthKb = bench::peakResidentKb() - rssBefore;
    return result;
}

// The time of the limits' check, -1 on failure: an extraction that they refuse after
// looking at every entry.
double limitsCheckMs(const QString& archive, const QString& directory)
{
    PackageExtractor::Limits refusing = benchLimits();
    refusing.maximumCompressionRatio = 0;
    const std::atomic_bool cancel { false };
    QElapsedTimer timer;
    timer.start();
    const bool extracted = PackageExtractor::extract(archive, directory, cancel, [](int) {}, refusing);
    return extracted ? -1 : timer.nsecsElapsed() / 1e6;
}

void benchExtraction(const QTemporaryDir& dir, const QString& label, const QString& archive)
{
    const Extraction ours = extractOnce(archive, dir.filePath(QStringLiteral("ours")), benchLimits());
    const QString unzipDir = dir.filePath(QStringLiteral("unzip"));
    QDir(unzipDir).removeRecursively();
    const double unzipMs = runTool(QStringLiteral("unzip"), { QStringLiteral("-q"), QStringLiteral("-o"), archive,
                                                              QStringLiteral("-d"), unzipDir });
    bench::printRow(QStringLiteral("extract %1").arg(label), ours.ms < 0 ? QStringLiteral("failed") : ms(ours.ms),
                    unzipMs < 0 ? QStringLiteral("unzip failed") : ms(unzipMs),
                    QStringLiteral("time x%1, %2 progress reports, peak RSS +%3 MB")
                        .arg(ours.ms / unzipMs, 0, 'f', 2).arg(ours.reports).arg(ours.rssGrowthKb / 1024));
    QDir(unzipDir).removeRecursively();
    QDir(dir.filePath(QStringLiteral("ours"))).removeRecursively();

    const double checkMs = limitsCheckMs(archive, dir.filePath(QStringLiteral("ours")));
    bench::printRow(QStringLiteral("extract %1 with limits").arg(label),
                    ours.ms < 0 ? QStringLiteral("failed") : ms(ours.ms),
                    checkMs < 0 ? QStringLiteral("check failed") : ms(ours.ms - checkMs),
                    QStringLiteral("time x%1 (aim <= 1.05), check %2 ms")
                        .arg(ours.ms / (ours.ms - checkMs), 0, 'f', 3).arg(checkMs, 0, 'f', 1));
}

// How long an extraction on the thread pool runs on once cancelled.
void benchCancel(const QTemporaryDir& dir, const QString& archive)
{
    std::atomic_bool cancel { false };
    QElapsedTimer cancelled;
    QFuture<bool> task = QtConcurrent::run([&] {
        return PackageExtractor::extract(archive, dir.filePath(QStringLiteral("cancel")), cancel, [](int) {},
                                         benchLimits());
    });
    QThread::msleep(100);
    cancelled.start();
    cancel = true;
    task.waitForFinished();
    bench::printRow(QStringLiteral("cancel of 20,000-file extraction"),
                    QString::number(cancelled.nsecsElapsed() / 1e6, 'f', 2) + QStringLiteral(" ms"), QStringLiteral("-"),
                    task.result() ? QStringLiteral("finished before the cancel") : QStringLiteral("stopped"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 256;
    QTemporaryDir dir;

    benchDownload(dir, megabytes << 20, true);
    benchDownload(dir, megabytes << 20, false);

    const QString large = dir.filePath(QStringLiteral("large.zip"));
    {
        ZipWriter zip(large);
        zip.begin("large.bin");
        const qint64 total = (megabytes * 200 / 256) << 20;
        for (qint64 written = 0; written < total; written += 1 << 20)
            zip.write(StreamingHttpServer::bodyBytes(1 << 20));
        zip.end();
    }
    benchExtraction(dir, QStringLiteral("one %1 MB entry").arg(megabytes * 200 / 256), large);
    QFile::remove(large);

    const QString many = dir.filePath(QStringLiteral("many.zip"));
    {
        ZipWriter zip(many);
        const QByteArray kilobyte = StreamingHttpServer::bodyBytes(1024);
        for (int i = 0; i < 20000; ++i)
            zip.add(QStringLiteral("d%1/f%2.txt").arg(i / 500).arg(i).toUtf8(), kilobyte);
    }
    benchExtraction(dir, QStringLiteral("20,000 files of 1 KB"), many);
    benchCancel(dir, many);
    return 0;
}
