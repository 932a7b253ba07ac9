// Requests and bytes of the time tracker's data layer against the Jira emulator
// (Jira Server): a start with no changes, a pull-to-refresh and a first sync of
// 1,000 and of 10,000 site worklogs, each against the fewest requests that reach
// the same cache, sent straight to the same emulator in the same state:
//   - first sync: the profile, one updated-list page and one worklog/list call per
//     1000 ids, one issue search per 1000 of the distinct issues of the user's
//     worklogs (each query naming only its own ids), the favourite filters; no
//     deleted-list call (an empty cache has nothing to delete: its load date can
//     take the updated list's end);
//   - start with no changes: the profile (it is not cached), the updated and the
//     deleted list, the favourite filters;
//   - pull-to-refresh with no changes: the updated and the deleted list.
// Bytes are counted on the wire (request line, headers, bodies) by the emulator.
// Prints the rows of the benchmark table; the requests per endpoint go to stderr.
//
//   bench_wexasync [largest site]      (default 10000)
#include "wexaharness.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSet>

#include <cstdio>

namespace {

using bench::Traffic;

const QString& user = bench::wexaUser;
const QString& password = bench::wexaPassword;
constexpr qint64 minute = 60 * 1000;
constexpr qint64 day = 24 * 60 * minute;

// A Jira site with `worklogs` worklogs changed in the last 13 days, every other one
// by the signed-in user, on one issue per five worklogs, picked evenly at random.
void seedSite(bench::JiraEmulator& jira, int worklogs)
{
    jira.control("POST", QStringLiteral("reset"));
    const qint64 now = jira.control("GET", QStringLiteral("clock"))[QLatin1String("now")].toInteger();
    QJsonArray issues;
    const int issueCount = std::max(1, worklogs / 5);
    for (int i = 0; i < issueCount; ++i)
        issues.append(QJsonObject{{"project", "WORK"}, {"summary", QStringLiteral("Issue number %1").arg(i + 1)},
                                  {"description", "What is to be done.\n\nAnd how."}});
    const QJsonObject base{
        {"users", QJsonArray{QJsonObject{{"name", user}, {"password", password}},
                             QJsonObject{{"name", "bert"}, {"password", "other"}}}},
        {"projects", QJsonArray{QJsonObject{{"key", "WORK"}, {"name", "Work"}}}},
        {"issues", issues},
        {"filters", QJsonArray{QJsonObject{{"name", "Mine"}, {"jql", "assignee = currentUser()"}, {"owner", user}}}}};
    const QJsonArray seededIssues = jira.control("POST", QStringLiteral("seed"), base)[QLatin1String("issues")].toArray();

    QJsonArray entries;
    quint32 random = 12345;
    const qint64 first = now - 13 * day;
    const qint64 step = (13 * day - 10 * minute) / std::max(1, worklogs);
    for (int i = 0; i < worklogs; ++i) {
        random = random * 1664525u + 1013904223u;
        const qint64 updated = first + i * step;
        entries.append(QJsonObject{{"issue", seededIssues.at(int((random >> 8) % quint32(issueCount)))[QLatin1String("id")]},
                                   {"author", i % 2 == 0 ? user : QStringLiteral("bert")},
                                   {"started", updated - 60 * minute},
                                   {"updated", updated},
                                   {"timeSpentSeconds", 1800},
                                   {"comment", QStringLiteral("Worked on it, part %1").arg(i)}});
    }
    jira.control("POST", QStringLiteral("seed"), QJsonObject{{"worklogs", entries}});
    // Jira leaves out the changes of the last minute; the seed is older.
    jira.control("POST", QStringLiteral("clock"), QJsonObject{{"advance", 2 * minute}});
}

QJsonArray takeLog(bench::JiraEmulator& jira)
{
    const QJsonArray log = jira.control("GET", QStringLiteral("requests")).toArray();
    jira.control("DELETE", QStringLiteral("requests"));
    return log;
}

// The requests per endpoint, for the breakdown on stderr.
QString endpoints(const QJsonArray& log)
{
    QMap<QString, int> counts;
    for (const QJsonValue& entry : log)
        counts[entry[QLatin1String("method")].toString() + QLatin1Char(' ')
               + entry[QLatin1String("path")].toString().remove(QStringLiteral("/rest/api/2"))] += 1;
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

qint64 sinceOf(const QJsonArray& log, const QString& path)
{
    for (const QJsonValue& entry : log) {
        if (entry[QLatin1String("path")].toString().endsWith(path))
            return entry[QLatin1String("params")][QLatin1String("since")].toString().toLongLong();
    }
    return 0;
}

QString sizeText(qint64 bytes)
{
    if (bytes >= 1024 * 1024)
        return QString::number(bytes / (1024.0 * 1024.0), 'f', 2) + QStringLiteral(" MB");
    return QString::number(bytes / 1024.0, 'f', 1) + QStringLiteral(" kB");
}

void report(const QString& what, const QJsonArray& appLog, const QJsonArray& minimumLog)
{
    const Traffic app = bench::trafficOf(appLog), minimum = bench::trafficOf(minimumLog);
    bench::printRow(what, QStringLiteral("%1 requests, %2").arg(app.requests).arg(sizeText(app.bytes)),
                    QStringLiteral("%1 requests, %2").arg(minimum.requests).arg(sizeText(minimum.bytes)),
                    QStringLiteral("x%1 requests, x%2 bytes")
                        .arg(double(app.requests) / std::max(1, minimum.requests), 0, 'f', 2)
                        .arg(double(app.bytes) / std::max<qint64>(1, minimum.bytes), 0, 'f', 2));
    std::fprintf(stderr, "%s\n  app:     %s\n  minimum: %s\n", qPrintable(what), qPrintable(endpoints(appLog)),
                 qPrintable(endpoints(minimumLog)));
}

// The client that sends only what is needed, with the time tracker's headers.
class MinimalClient
{
public:
    explicit MinimalClient(bench::JiraEmulator& jira)
        : m_jira(jira)
    {
    }

    QJsonValue get(const QString& path, qint64 since = -1)
    {
        return m_jira.call("GET", since < 0 ? path : path + QStringLiteral("?since=%1").arg(since), user, password);
    }

    QJsonValue post(const QString& path, const QJsonObject& body)
    {
        return m_jira.call("POST", path, user, password, body);
    }

    // Every page of a change list from `since` on; the ids it names.
    QStringList changes(const QString& path, qint64 since)
    {
        QStringList ids;
        for (;;) {
            const QJsonValue page = get(path, since);
            for (const QJsonValue& entry : page[QLatin1String("values")].toArray())
                ids << QString::number(entry[QLatin1String("worklogId")].toInteger());
            if (page[QLatin1String("lastPage")].toBool(true))
                return ids;
            since = page[QLatin1String("until")].toInteger();
        }
    }

    // The first synchronisation into an empty cache.
    void firstSync(qint64 since)
    {
        const QString key = get(QStringLiteral("/rest/api/2/myself"))[QLatin1String("key")].toString();
        const QStringList ids = changes(QStringLiteral("/rest/api/2/worklog/updated"), since);
        QStringList issueIds;
        QSet<QString> seen;
        for (int start = 0; start < ids.size(); start += 1000) {
            const QJsonArray chunk = QJsonArray::fromStringList(ids.mid(start, 1000));
            const QJsonValue list = post(QStringLiteral("/rest/api/2/worklog/list"), QJsonObject{{"ids", chunk}});
            for (const QJsonValue& worklog : list.toArray()) {
                const QString issueId = worklog[QLatin1String("issueId")].toString();
                if (worklog[QLatin1String("author")][QLatin1String("key")].toString() == key && !seen.contains(issueId)) {
                    seen.insert(issueId);
                    issueIds << issueId;
                }
            }
        }
        for (int start = 0; start < issueIds.size(); start += 1000) {
            const QString jql = QStringLiteral("id in (%1)").arg(issueIds.mid(start, 1000).join(QLatin1Char(',')));
            post(QStringLiteral("/rest/api/2/search"),
                 QJsonObject{{"jql", jql}, {"maxResults", 1000}, {"fields", QJsonArray{"*all"}},
                             {"expand", QJsonArray{"renderedFields"}}});
        }
        get(QStringLiteral("/rest/api/2/filter/favourite"));
    }

private:
    bench::JiraEmulator& m_jira;
};

// Signs in on an empty store and waits for the first synchronisation and its
// issue loads; the requests of the app and of the minimal client.
bool firstSync(bench::JiraEmulator& jira, bench::WexaHarness& harness, int worklogs)
{
    seedSite(jira, worklogs);
    harness.call("clearStore");
    harness.newModel();
    takeLog(jira);
    harness.call("signIn", {jira.address(), user, password});
    if (!harness.waitIdle(20 * 60 * 1000)) {
        std::fprintf(stderr, "the first sync of %d worklogs did not end\n", worklogs);
        return false;
    }
    const QJsonArray appLog = takeLog(jira);
    MinimalClient(jira).firstSync(sinceOf(appLog, QStringLiteral("/worklog/updated")));
    report(QStringLiteral("first sync, %L1 site worklogs").arg(worklogs), appLog, takeLog(jira));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::WexaSession session(argc, argv);
    const int largest = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;

    if (!session.start())
        return 1;
    bench::JiraEmulator& jira = session.jira;
    bench::WexaHarness& harness = session.harness;

    if (!firstSync(jira, harness, 1000))
        return 1;

    // A start with no changes: the cache of that sync, nothing changed since.
    jira.control("POST", QStringLiteral("clock"), QJsonObject{{"advance", 2 * minute}});
    harness.newModel();
    if (!harness.waitIdle(60000))
        return 1;
    QJsonArray appLog = takeLog(jira);
    MinimalClient minimal(jira);
    minimal.get(QStringLiteral("/rest/api/2/myself"));
    minimal.get(QStringLiteral("/rest/api/2/worklog/updated"), sinceOf(appLog, QStringLiteral("/worklog/updated")));
    minimal.get(QStringLiteral("/rest/api/2/worklog/deleted"), sinceOf(appLog, QStringLiteral("/worklog/deleted")));
    minimal.get(QStringLiteral("/rest/api/2/filter/favourite"));
    report(QStringLiteral("start, no changes"), appLog, takeLog(jira));

    // Pull-to-refresh with no changes.
    jira.control("POST", QStringLiteral("clock"), QJsonObject{{"advance", 2 * minute}});
    harness.call("reload");
    if (!harness.waitIdle(60000))
        return 1;
    appLog = takeLog(jira);
    minimal.get(QStringLiteral("/rest/api/2/worklog/updated"), sinceOf(appLog, QStringLiteral("/worklog/updated")));
    minimal.get(QStringLiteral("/rest/api/2/worklog/deleted"), sinceOf(appLog, QStringLiteral("/worklog/deleted")));
    report(QStringLiteral("pull-to-refresh, no changes"), appLog, takeLog(jira));

    if (largest > 1000 && !firstSync(jira, harness, largest))
        return 1;
    return 0;
}
