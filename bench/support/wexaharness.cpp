/*
 * Drives the time tracker's data layer from C++ through a QML document compiled from memory.
 * load() creates its root item, and call() runs the root's script functions by name with QVariant
 * arguments. model(), newModel() and idle() read or replace the model through that root.
 * WexaSession builds the application objects in member order, and start() launches the emulator
 * before it loads the harness. prepareCache() seeds the emulator, fetches one issue and one
 * worklog back as templates, multiplies them into a large cache and writes that cache to the store
 * through the harness, so the harness must already be loaded.
 */
#include "wexaharness.h"

#include "app/store/storeregistration.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtWebView>

namespace bench {

// Credentials that prepareCache() seeds as the emulator's user and writes to the store and
// keychain, so that the restored model signs in with them.
const QString wexaUser = QStringLiteral("anna");
const QString wexaPassword = QStringLiteral("bench-password");

namespace {

// Placed beside the application's documents, so that "logic" is their folder.
const char* const harnessUrl = "qrc:/qml/BenchHarness.qml";

// Its functions are the names call() accepts. newModel() destroys any earlier model before it
// creates one dispatched by the same Logic. idle() also reads the model's underscore-prefixed
// internals, so the harness tracks them.
const char* const harnessDocument = R"(
import QtQuick
import QtQuick.LocalStorage
import Daxum
import "logic"
import "logic/jiratime.mjs" as JiraTime

Item {
    id: harness

    property DataModel model: null

    Logic {
        id: harnessLogic
        appSettings: null
        model: harness.model
    }

    Storage {
        id: store
    }

    Component {
        id: modelComponent
        DataModel {
            dispatcher: harnessLogic
        }
    }

    function newModel() {
        if (model)
            model.destroy()
        model = modelComponent.createObject(harness)
        return model
    }

    function clearStore() {
        store.clearAll()
        NativeUtils.clearKeychainValue("jiraPassword")
    }

    function setValue(key, value) {
        store.setValue(key, value)
    }

    // A stored JSON text as it is: large values are handed over as text, which is
    // far cheaper than as a tree of variants.
    function setStoredText(key, text) {
        store.getValue(key)
        const identifier = String(system.getConfigValue("identifier") || "")
        LocalStorage.openDatabaseSync(identifier + "-", "1.0", "StorageDatabase", 100000).transaction(tx => {
            tx.executeSql("INSERT OR REPLACE INTO settings VALUES (?,?);", [key, text])
        })
    }

    // Whether the secret is kept: reading it back waits until the write has reached
    // the store (it may go on in the background), which the programs started next read.
    function setSecret(key, value) {
        NativeUtils.setKeychainValue(key, value)
        return NativeUtils.getKeychainValue(key) === value
    }

    function signIn(address, user, password) {
        harnessLogic.login(false, address, user, password)
    }

    function reload() {
        harnessLogic.reloadWorklogs()
    }

    function startTimer(issueId) {
        const tempId = harnessLogic.createTempWorklogId()
        harnessLogic.startWorklog(tempId, issueId)
        return tempId
    }

    function stopTimer(tempId, issueId) {
        harnessLogic.saveWorklog(tempId, issueId, model.runningTimers[tempId].started, 60, "Stopped")
    }

    function updateWorklog(worklogId, issueId, started, seconds) {
        harnessLogic.updateWorklog(worklogId, issueId, started, seconds, "Changed")
    }

    function firstRowId() {
        return model.worklogs.count > 0 ? model.worklogs.get(0).id : ""
    }

    function firstRowTracking() {
        return model.worklogs.count > 0 && model.worklogs.get(0).tracking
    }

    function dayTotal(started) {
        return model.getWorkdayTotal(model.workdayLabel(JiraTime.parseJiraDate(started)))
    }

    function idle() {
        return !!model && model.initialDataLoaded && !model.loading && !model.reloadingWorklogs
            && !model._mergeRunning && (model._mergeQueue || []).length === 0
            && (model._refreshGenerations || []).length === 0
    }
}
)";

} // namespace

// Compiles the in-memory text synchronously. When creation fails, it logs the component's errors
// and returns false. m_root is a QPointer, so it reads null again once the root object is
// destroyed.
bool WexaHarness::load(QQmlEngine& engine)
{
    QQmlComponent component(&engine);
    component.setData(harnessDocument, QUrl(QString::fromLatin1(harnessUrl)));
    m_root = component.create();
    if (!m_root)
        qWarning().noquote() << component.errorString();
    return m_root;
}

QObject* WexaHarness::newModel()
{
    // Returns the model the script function returned, taken out of its QVariant.
    return call("newModel").value<QObject*>();
}

QObject* WexaHarness::model() const
{
    // Null before load() succeeds or after the root is gone; otherwise it reads the root's current
    // "model" property.
    return m_root ? m_root->property("model").value<QObject*>() : nullptr;
}

QVariant WexaHarness::call(const char* name, const QVariantList& arguments)
{
    // Script functions take and return QVariant; up to four arguments.
    QVariant result;
    // padded keeps a QVariant alive for every slot during the call. Only the first
    // arguments.size() slots (at most four) become real arguments; the rest stay empty
    // QGenericArguments, so invokeMethod looks for a function of exactly that arity. For example,
    // call("setValue", {key, value}) passes two QVariants and two empty slots, and any fifth
    // argument is dropped.
    QVariantList padded = arguments;
    while (padded.size() < 4)
        padded << QVariant();
    QGenericArgument parameters[4];
    for (int i = 0; i < int(arguments.size()) && i < 4; ++i)
        parameters[i] = Q_ARG(QVariant, padded[i]);
    // If no matching function exists, result stays an invalid QVariant, so callers see false, null
    // or an empty string.
    QMetaObject::invokeMethod(m_root, name, Q_RETURN_ARG(QVariant, result), parameters[0], parameters[1],
                              parameters[2], parameters[3]);
    return result;
}

bool WexaHarness::idle()
{
    // An invalid result, as from a failed call, converts to false, so the session counts as not
    // idle.
    return call("idle").toBool();
}

bool WexaHarness::waitIdle(int timeoutMs)
{
    // Polls idle() through waitUntil until it holds or timeoutMs passes.
    return waitUntil([this] { return idle(); }, timeoutMs);
}

} // namespace bench

namespace bench {

WexaSession::WexaSession(int& argc, char** argv)
    : m_application(argc, argv)
{
    // Store types are registered before Daxum initializes the engine and before the harness
    // document that uses Storage is compiled.
    registerStoreTypes();
    m_daxum.initialize(&m_engine);
}

bool WexaSession::start()
{
    // Short-circuits: the harness is loaded only if the emulator started.
    return jira.start(QStringLiteral("server")) && harness.load(m_engine);
}

CachedTemplates prepareCache(JiraEmulator& jira, WexaHarness& harness, int worklogCount, int issueCount)
{
    const QString& user = wexaUser;
    const QString& password = wexaPassword;
    // Seeds one user, project WORK, issue WORK-1 assigned to that user and one worklog on it. The
    // response's "worklogs" array holds the new worklog's id as text.
    const QJsonObject seeded = jira.control("POST", QStringLiteral("seed"), QJsonObject{
        {"users", QJsonArray{QJsonObject{{"name", user}, {"password", password}}}},
        {"projects", QJsonArray{QJsonObject{{"key", "WORK"}, {"name", "Work"}}}},
        {"issues", QJsonArray{QJsonObject{{"project", "WORK"}, {"summary", "Template"}, {"assignee", user},
                                          {"description", "What is to be done.\n\nAnd how."}}}},
        {"worklogs", QJsonArray{QJsonObject{{"issue", "WORK-1"}, {"author", user}, {"comment", "Template"}}}}}).toObject();
    const QString worklogId = seeded[QLatin1String("worklogs")][0].toString();
    // Fetches the issue with all fields and rendered fields, so the copies have the same shape as
    // a search result the application receives.
    const QJsonObject issueTemplate = jira.call("POST", QStringLiteral("/rest/api/2/search"), user, password,
        QJsonObject{{"jql", "key = WORK-1"}, {"fields", QJsonArray{"*all"}}, {"expand", QJsonArray{"renderedFields"}}})
        [QLatin1String("issues")][0].toObject();
    QJsonObject worklogTemplate = jira.call("POST", QStringLiteral("/rest/api/2/worklog/list"), user, password,
        QJsonObject{{"ids", QJsonArray{worklogId.toLongLong()}}})[0].toObject();
    // Returns a default CachedTemplates, whose empty worklogId makes valid() false.
    if (issueTemplate.isEmpty() || worklogTemplate.isEmpty())
        return {};
    // Every worklog copied below inherits this tracking flag, set to false.
    worklogTemplate[QLatin1String("tracking")] = false;

    // The template keeps its own id. Copies get ids from 20001 up and keys from WORK-2 up; with
    // issueCount 3 that gives 20001/WORK-2 and 20002/WORK-3.
    QJsonObject issues{{issueTemplate[QLatin1String("id")].toString(), issueTemplate}};
    for (int i = 1; i < issueCount; ++i) {
        QJsonObject issue = issueTemplate;
        const QString id = QString::number(20000 + i);
        issue[QLatin1String("id")] = id;
        issue[QLatin1String("key")] = QStringLiteral("WORK-%1").arg(i + 1);
        QJsonObject fields = issue[QLatin1String("fields")].toObject();
        fields[QLatin1String("summary")] = QStringLiteral("Issue number %1").arg(i + 1);
        issue[QLatin1String("fields")] = fields;
        issues.insert(id, issue);
    }
    QJsonObject worklogs{{worklogId, worklogTemplate}};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 1; i < worklogCount; ++i) {
        QJsonObject worklog = worklogTemplate;
        const QString id = QString::number(100000 + i);
        worklog[QLatin1String("id")] = id;
        // Spreads worklogs over the copied issues: with issueCount 11, i = 1 gives 7919 mod 10 =
        // 9, so issue 20010, and i = 2 gives 15838 mod 10 = 8, so issue 20009. Each worklog starts
        // 4320 s (72 min) before the previous one, which makes 86400 / 4320 = 20 a day.
        worklog[QLatin1String("issueId")] = QString::number(20000 + 1 + (i * 7919) % std::max(1, issueCount - 1));
        worklog[QLatin1String("started")] =
            now.addSecs(-qint64(i) * 4320).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz+0000"));
        worklog[QLatin1String("comment")] = QStringLiteral("Worked on it, part %1").arg(i);
        worklogs.insert(id, worklog);
    }
    // The emulator's clock in milliseconds since the epoch, written as ISO text with milliseconds,
    // so the next synchronisation asks only for changes after it.
    const QString loadDate = QDateTime::fromMSecsSinceEpoch(
        jira.control("GET", QStringLiteral("clock"))[QLatin1String("now")].toInteger()).toUTC().toString(Qt::ISODateWithMs);
    // Clears the store and keychain first, so nothing from an earlier size survives.
    harness.call("clearStore");
    harness.call("setValue", {QStringLiteral("jiraBaseUrl"), jira.address()});
    harness.call("setValue", {QStringLiteral("jiraUser"), user});
    // Stops with invalid templates if the password could not be read back from the keychain.
    if (!harness.call("setSecret", {QStringLiteral("jiraPassword"), password}).toBool())
        return {};
    // Written as compact JSON text through setStoredText rather than as variants.
    harness.call("setStoredText", {QStringLiteral("issues"), QString::fromUtf8(QJsonDocument(issues).toJson(QJsonDocument::Compact))});
    harness.call("setStoredText",
                 {QStringLiteral("savedWorklogs"), QString::fromUtf8(QJsonDocument(worklogs).toJson(QJsonDocument::Compact))});
    harness.call("setValue", {QStringLiteral("lastWorklogUpdatedLoadDate"), loadDate});
    harness.call("setValue", {QStringLiteral("lastWorklogDeletedLoadDate"), loadDate});
    // Jira leaves out the changes of the last minute; the templates are older.
    jira.control("POST", QStringLiteral("clock"), QJsonObject{{"advance", 2 * 60000}});
    // The template ids are returned because they exist on the emulator as well as in the cache.
    return {issueTemplate[QLatin1String("id")].toString(), worklogId,
            worklogTemplate[QLatin1String("started")].toString()};
}

void prepareQtAsTheApplication()
{
    // These settings and the web view's initialization take effect only before the application
    // object exists.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QT_WEBVIEW_PLUGIN", "webengine");
    QtWebView::initialize();
}

void initializeAsTheApplication(DaxumApplication& daxum, QQmlApplicationEngine& engine)
{
    daxum.setPreservePlatformFonts(true);
    // Store types are registered before initialize(), as in WexaSession's constructor.
    registerStoreTypes();
    daxum.initialize(&engine);
    daxum.setMainQmlFileName(QStringLiteral("qml/Main.qml"));
}

std::vector<int> cacheSizes(int argc, char** argv, int first)
{
    std::vector<int> sizes;
    for (int index = first; index < argc; ++index)
        sizes.push_back(std::max(1, QByteArray(argv[index]).toInt()));
    if (sizes.empty())
        sizes = {1000, 10000, 50000};
    return sizes;
}

} // namespace bench
