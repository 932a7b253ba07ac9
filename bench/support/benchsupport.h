#pragma once

// What the benchmarks share: process measures, medians, a private home for child
// processes, the table rows they print and the Jira emulator they run against.
#include <QJsonArray>
#include <QJsonValue>
#include <QProcess>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QObject;
class QQmlEngine;
class QQuickItem;
class QTemporaryDir;

namespace bench {

// Peak resident set size of this process in KiB (VmHWM), 0 when unknown.
long peakResidentKb();

double median(std::vector<double> values);

// Points HOME and the XDG folders of this process, and so of its children, into
// `home`: the storage, settings and keychain file start empty and the user's stay
// untouched. No session bus (the keychain then uses its file); offscreen unless a
// display is given.
void enterPrivateHome(const QTemporaryDir& home);

// Turns off the debug and info lines of scripts and of Qt's default category: what the
// code under test logs per request or frame is not what is measured.
void silenceDebugLines();

// value / baseline as the table's ratio column, e.g. "1.25x".
QString ratio(double value, double baseline);

// A row of the game half's table (tools/bench.sh prints its header): what was measured,
// with its unit, the value and its baseline of the same run with `decimals` decimals,
// their ratio (lower is better), the aim for that ratio where the bench has one (0: none)
// and a note.
void printRatioRow(const QString& what, double value, double baseline, int decimals = 2, double aim = 0,
                   const QString& note = {});

// Deletes what was handed to deleteLater() and runs the events that are waiting, so the
// next measurement starts without the previous one's clean-up.
void settle();

// The root object of a QML document made in `engine`; null, with the errors printed, when
// it does not load.
std::unique_ptr<QObject> createFromDocument(QQmlEngine& engine, const QByteArray& document);
// The same for a document whose root is an item; null for any other root.
std::unique_ptr<QQuickItem> createItemFromDocument(QQmlEngine& engine, const QByteArray& document);

// Runs the event loop until `done` holds or `timeoutMs` passed; whether it holds.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);

// The first line a started child process prints, split at spaces; empty (and the
// child killed) when none came within timeoutMs.
QList<QByteArray> firstLineOf(QProcess& child, int timeoutMs);

// One row of the time tracker's table, tab separated: what, measured value, baseline,
// ratio or note. tools/bench.sh lines the rows of all benchmarks up.
void printRow(const QString& what, const QString& value, const QString& baseline, const QString& note);

// Milliseconds for a document to build what its property "kind" names; it is taken down
// again afterwards (an empty kind, deferred deletions run).
double buildKindMs(QObject* root, const char* kind);

// The Jira emulator of tools/jira-emulator as a child process on 127.0.0.1; made and
// destroyed while the application object exists.
class JiraEmulator
{
public:
    JiraEmulator();
    ~JiraEmulator();

    // mode: "server" or "cloud" (plain http). Whether it started.
    bool start(const QString& mode);
    QString address() const { return m_address; }

    // A control action under /_emulator/; the parsed reply.
    QJsonValue control(const QByteArray& method, const QString& name, const QJsonValue& body = QJsonValue());
    // A REST call with basic authentication; the parsed reply, or undefined on failure.
    QJsonValue call(const QByteArray& method, const QString& path, const QString& user, const QString& password,
                    const QJsonValue& body = QJsonValue());

private:
    QJsonValue send(const QByteArray& method, const QString& path, const QByteArray& authorization,
                    const QJsonValue& body);

    QProcess m_process;
    QString m_address;
    // Made on the first request and gone with the emulator, before the application
    // object: its worker thread must not outlive the application.
    std::unique_ptr<QNetworkAccessManager> m_network;
};

// Requests and bytes of a stretch of the emulator's request log.
struct Traffic
{
    int requests = 0;
    qint64 bytes = 0; // sent and received, on the wire
};

// The traffic of the log entries (as the control action "requests" returns them).
Traffic trafficOf(const QJsonArray& log);

} // namespace bench
