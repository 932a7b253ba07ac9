/*
 * Helpers the benchmarks share: this process's peak memory read from /proc, medians, an
 * environment pointed at a private home, tab-separated table rows, QML documents built in an
 * engine, event-loop waits for a condition or for a child's first line, and an emulator child
 * process driven over HTTP. The emulator must be started with start(), which reads the address it
 * prints before it says it is ready; control() and call() then both go through send(), which
 * blocks in a local event loop until the reply ends. Every row printer goes through printCells, so
 * each row is one flushed line.
 */
#include "benchsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace bench {

// Reads a line such as "VmHWM:   123456 kB", drops the 6-character label, trims it and takes the
// first space-separated field, 123456; 0 when the file cannot be opened or has no such line.
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Takes the vector by value, so sorting leaves the caller's copy alone. {5, 1, 3, 2} sorts to {1,
// 2, 3, 5}, middle is 2, and the even count averages values[1] and values[2] to 2.5; with an odd
// count the middle value is returned as it is.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void silenceDebugLines()
{
    // The shown callers set this before they make the application object.
    qputenv("QT_LOGGING_RULES", "qml.debug=false;js.debug=false;default.debug=false;qml.info=false;js.info=false");
}

void enterPrivateHome(const QTemporaryDir& home)
{
    // Each folder is created under the temporary directory before its path is exported, in the
    // file system's encoding, because qputenv takes bytes.
    const auto folder = [&](const char* name) {
        const QString path = home.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        return QFile::encodeName(path);
    };
    qputenv("HOME", folder("home"));
    qputenv("XDG_CONFIG_HOME", folder("config"));
    qputenv("XDG_DATA_HOME", folder("data"));
    qputenv("XDG_CACHE_HOME", folder("cache"));
    // A session bus that cannot be reached: without one, D-Bus would start its own
    // where a display is set and the keychain would wait for a secret service.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName(QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no-bus"))));
    // Offscreen only when no platform and no X11 or Wayland display is named, so an explicit
    // choice is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

namespace {

// One tab-separated line of a table; tools/bench.sh lines the rows up.
void printCells(const QStringList& cells)
{
    QByteArrayList line;
    // An empty cell would vanish when the columns are lined up.
    for (const QString& cell : cells)
        line.append(cell.isEmpty() ? QByteArray("-") : cell.toUtf8());
    // Flushed per row, so a reader on a pipe gets each row as soon as it is printed instead of
    // when the process exits.
    std::printf("%s\n", line.join('\t').constData());
    std::fflush(stdout);
}

} // namespace

QString ratio(double value, double baseline)
{
    // A zero or negative baseline prints "0.00x" instead of dividing by it.
    return QStringLiteral("%1x").arg(baseline > 0 ? value / baseline : 0.0, 0, 'f', 2);
}

void printRatioRow(const QString& what, double value, double baseline, int decimals, double aim, const QString& note)
{
    QString aimed;
    if (aim > 0) {
        // The aim is met when the ratio is at most aim: value 3, baseline 2.5 and aim 1.5 give a
        // ratio of 1.2 and "<= 1.5x (met)". A non-positive baseline always counts as missed. With
        // aim 0 the cell stays empty and printCells prints "-" for it.
        const bool met = baseline > 0 && value / baseline <= aim;
        aimed = QStringLiteral("<= %1x (%2)").arg(aim).arg(met ? QStringLiteral("met") : QStringLiteral("missed"));
    }
    printCells({ what, QString::number(value, 'f', decimals), QString::number(baseline, 'f', decimals),
                 ratio(value, baseline), aimed, note });
}

void settle()
{
    // DeferredDelete events are sent explicitly, because processEvents() called at this level does
    // not deliver them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::unique_ptr<QObject> createFromDocument(QQmlEngine& engine, const QByteArray& document)
{
    QQmlComponent component(&engine);
    // The file URL gives the document a base against which relative imports and paths are
    // resolved.
    component.setData(document, QUrl(QStringLiteral("file:///bench.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root)
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return root;
}

std::unique_ptr<QQuickItem> createItemFromDocument(QQmlEngine& engine, const QByteArray& document)
{
    std::unique_ptr<QObject> root = createFromDocument(engine, document);
    // A root that is not an item is destroyed together with the unique_ptr that held it. An item
    // root is released and rewrapped, so only one owner holds it at any time.
    if (!qobject_cast<QQuickItem*>(root.get()))
        return nullptr;
    return std::unique_ptr<QQuickItem>(static_cast<QQuickItem*>(root.release()));
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The deadline is checked only after done() fails, so a condition that already holds returns
    // true even with a timeout of 0. Each pass runs events for at most 5 ms and then sleeps 200
    // µs.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

QList<QByteArray> firstLineOf(QProcess& child, int timeoutMs)
{
    // Waits for a complete line, so a partial line keeps it waiting, and each wait may take up to
    // timeoutMs again. A child that exits or stays silent ends here; it is killed and reaped
    // before the empty list is returned.
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(timeoutMs)) {
            child.kill();
            child.waitForFinished();
            return {};
        }
    }
    // A line "frame 81234" becomes {"frame", "81234"}.
    return child.readLine().trimmed().split(' ');
}

void printRow(const QString& what, const QString& value, const QString& baseline, const QString& note)
{
    printCells({ what, value, baseline, note });
}

double buildKindMs(QObject* root, const char* kind)
{
    QElapsedTimer timer;
    timer.start();
    // Only the assignment of kind, with whatever the document builds synchronously on that change,
    // is timed. The empty kind and the flush of posted deletions then take the build down, so the
    // next measurement starts without it.
    root->setProperty("kind", QString::fromLatin1(kind));
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    root->setProperty("kind", QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

JiraEmulator::JiraEmulator() = default;

JiraEmulator::~JiraEmulator()
{
    // Asks the child to stop and kills it if it has not exited within 5 seconds; the second wait
    // reaps it after a kill.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool JiraEmulator::start(const QString& mode)
{
    const QString script = QStringLiteral(DAXUM_SOURCE_DIR "/tools/jira-emulator/jira_emulator.py");
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With port 0 the address is not known beforehand; it is learnt from the emulator's output
    // below.
    m_process.start(QStringLiteral("python3"), {script, QStringLiteral("--port"), QStringLiteral("0"),
                                                QStringLiteral("--mode"), mode});
    if (!m_process.waitForStarted(10000))
        return false;
    // Reads output line by line until "Ready: yes", taking m_address from an earlier "Address: "
    // line. Twenty seconds of silence, the process ending, or ready without an address all return
    // false.
    while (m_process.state() == QProcess::Running) {
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(20000))
            return false;
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line.startsWith(QLatin1String("Address: ")))
                m_address = line.mid(9);
            else if (line == QLatin1String("Ready: yes"))
                return !m_address.isEmpty();
        }
    }
    return false;
}

QJsonValue JiraEmulator::control(const QByteArray& method, const QString& name, const QJsonValue& body)
{
    return send(method, QStringLiteral("/_emulator/") + name, QByteArray(), body);
}

QJsonValue JiraEmulator::call(const QByteArray& method, const QString& path, const QString& user,
                              const QString& password, const QJsonValue& body)
{
    // Basic authentication is base64 of user:password in UTF-8; for example "a:b" becomes "YTpi".
    return send(method, path, "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64(), body);
}

// The same headers as the time tracker's Jira clients send.
QJsonValue JiraEmulator::send(const QByteArray& method, const QString& path, const QByteArray& authorization,
                              const QJsonValue& body)
{
    // The manager is made lazily, on the first request.
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(QUrl(m_address + path));
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Accept-Language", "en-US");
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    // Only objects and arrays become a compact JSON body; any other value sends an empty body.
    QByteArray data;
    if (body.isObject())
        data = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    else if (body.isArray())
        data = QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
    QNetworkReply* reply = m_network->sendCustomRequest(request, method, data);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop ends when the reply finishes or after 5 minutes; isFinished() below tells the two
    // apart.
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    // A failed or unfinished reply gives undefined. An empty or non-JSON body on success parses to
    // a null document, which returns as an empty object.
    const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    if (!ok)
        return QJsonValue(QJsonValue::Undefined);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

Traffic trafficOf(const QJsonArray& log)
{
    Traffic traffic;
    for (const QJsonValue& entry : log) {
        traffic.requests += 1;
        // Each entry counts as one request and adds its request and response byte counts; a
        // missing field reads as 0.
        traffic.bytes += entry[QLatin1String("requestBytes")].toInteger() + entry[QLatin1String("responseBytes")].toInteger();
    }
    return traffic;
}

} // namespace bench
