// Bytes written for 100, 1,000 and 5,000 offline writes: the client's offline queue
// keeps every failed write request and stores the whole queue (a JSON array under
// "offlineSendingQueue" of the "zmgn" store) after each change, so that a crash loses
// none. The reference appends each request's JSON text to a file and flushes it.
// Bytes are those this process handed to write() (wchar of /proc/self/io), database
// pages and journal included; the stored text is reported beside them.
//
//   bench_gamenetworkofflinequeue [seconds per case, default 50]
#include "benchsupport.h"
#include "daxumapplication.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>

namespace {

const QByteArray document = R"(
import QtQuick
import Daxum 4.0

// The queue as the client keeps it: each failed write request appended, then the
// whole queue stored at once.
Item {
    id: client

    property string databaseName
    property var offlineSendingQueue: []
    property double storedTextBytes: 0

    Storage {
        id: userStore
        databaseName: client.databaseName
    }

    function scoreRequest(index) {
        return {"action": "submit_score", "key": "defaultLeaderboard", "value": index,
                "sort_order": "highest_is_best", "data": "", "challenge_ids": [], "use_for_facebook": true,
                "timestamp": index + 2, "requestTimeStamp": Date.now()}
    }

    function requestText(index) {
        return JSON.stringify(scoreRequest(index))
    }

    function storeOfflineWrite(index) {
        offlineSendingQueue.push(scoreRequest(index))
        userStore.setValue("offlineSendingQueue", offlineSendingQueue)
        storedTextBytes += JSON.stringify(offlineSendingQueue).length
    }
}
)";

qint64 bytesWritten()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

struct Run
{
    qint64 bytes = 0;
    double storedTextBytes = 0;
    int writesDone = 0;
    double ms = 0;
};

// Stops after budgetMs; the caller extrapolates from the writes done.
Run queueRun(QQmlApplicationEngine& engine, int writes, int budgetMs)
{
    Run run;
    engine.setInitialProperties({ { QStringLiteral("databaseName"), QStringLiteral("zmgn_%1").arg(writes) } });
    engine.loadData(document, QUrl(QStringLiteral("qrc:/bench/OfflineQueueBench.qml")));
    QObject* client = engine.rootObjects().value(engine.rootObjects().size() - 1);
    if (!client)
        return run;
    QElapsedTimer timer;
    timer.start();
    const qint64 before = bytesWritten();
    for (; run.writesDone < writes && timer.elapsed() < budgetMs; ++run.writesDone)
        QMetaObject::invokeMethod(client, "storeOfflineWrite", Q_ARG(QVariant, run.writesDone));
    run.bytes = bytesWritten() - before;
    run.ms = timer.nsecsElapsed() / 1e6;
    run.storedTextBytes = client->property("storedTextBytes").toDouble();
    return run;
}

qint64 appendRun(QObject* textSource, const QString& path, int writes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return -1;
    QList<QByteArray> lines;
    for (int i = 0; i < writes; ++i) {
        QVariant text;
        QMetaObject::invokeMethod(textSource, "requestText", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, i));
        lines.append(text.toString().toUtf8() + '\n');
    }
    const qint64 before = bytesWritten();
    for (const QByteArray& line : lines) {
        file.write(line);
        file.flush();
    }
    return bytesWritten() - before;
}

// The stored queue's text grows by one request per write, so the bytes of n writes
// are about those of k writes times n(n+1) / k(k+1).
double quadraticScale(int from, int to)
{
    return double(to) * (to + 1) / (double(from) * (from + 1));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    QGuiApplication application(argc, argv);
    const int budgetMs = (argc > 1 ? QByteArray(argv[1]).toInt() : 50) * 1000;

    DaxumApplication daxum;
    QQmlApplicationEngine engine;
    daxum.initialize(&engine);
    for (const int writes : { 100, 1000, 5000 }) {
        const Run run = queueRun(engine, writes, budgetMs);
        if (run.writesDone == 0)
            return 1;
        QObject* client = engine.rootObjects().constLast();
        const qint64 appended = appendRun(client, home.filePath(QStringLiteral("append-%1.log").arg(writes)), writes);
        const double scale = quadraticScale(run.writesDone, writes);
        const double bytes = run.bytes * scale;
        QString note = QStringLiteral("%1x, stored text %2 MB, %3 s")
                           .arg(bytes / appended, 0, 'f', 1)
                           .arg(run.storedTextBytes * scale / 1e6, 0, 'f', 1)
                           .arg(run.ms / 1000, 0, 'f', 1);
        if (run.writesDone < writes)
            note += QStringLiteral(", extrapolated from %1 writes").arg(run.writesDone);
        bench::printRow(QStringLiteral("%1 offline writes, bytes written").arg(writes),
                        QString::number(bytes / 1e6, 'f', 2) + " MB",
                        QString::number(appended / 1e6, 'f', 3) + " MB appended", note);
    }
    return 0;
}
