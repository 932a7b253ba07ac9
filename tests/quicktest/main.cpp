// Qt Quick Test runner for the SDK's component tests. Each test engine is prepared
// the way the application object prepares the application's engine, and a
// QApplication exists so that the widget-based native dialogs can be used; tests
// answer those through the singleton NativeDialogAnswers of module DaxumTest 1.0,
// start the Jira emulator through its type JiraEmulator (the game network emulator
// through GameNetworkEmulator, the real-time room server through RealtimeEmulator) and move the application
// between its states through ApplicationStateDriver. Web and mail addresses and
// local files that a test opens are recorded by the singleton OpenedUrls instead of
// being opened; TestHttpServer answers HTTP requests on 127.0.0.1; TestPaths
// names the files a test leaves in the build tree, such as screenshots; LogMessages
// holds what was written to the log, debug lines included; PluginSeams lets a plug-in
// test stand in for a platform the desktop lacks; AnimationClock moves animations, QML
// timers and the game loop on only when a test advances it; FileSizeLimiter lets no file
// grow past a size, as on a full disk.
#include "runtime/daxumapplication.h"
#include "animationclock.h"
#include "assistiveclient.h"
#include "filesizelimiter.h"
#include "gamenetworkemulator.h"
#include "jiraemulator.h"
#include "runtime/native/nativedialoganswers.h"
#include "openedurls.h"
#include "pluginseams.h"
#include "realtimeemulator.h"
#include "scriptheap.h"
#include "app/store/storeregistration.h"
#include "testhttpserver.h"
#include "webviewpreparation.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QtQuickTest>
#include <qpa/qwindowsysteminterface.h>

#include <memory>
#include <vector>

// Delivers an application state change (Qt.ApplicationActive, ...Inactive,
// ...Hidden, ...Suspended) as the platform would, before the call returns.
class ApplicationStateDriver : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void setState(int state)
    {
        QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationState(state), true);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
};

// Folders of the build tree that tests use: the files they leave behind for a person
// to look at, and the time tracker's compiled translation catalogues.
class TestPaths : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString translationFolder READ translationFolder CONSTANT)

public:
    // The absolute path of the artefact `name`; its folder exists.
    Q_INVOKABLE QString artifact(const QString& name) const
    {
        const QDir folder(QStringLiteral(DAXUM_TEST_ARTIFACT_DIR));
        folder.mkpath(QStringLiteral("."));
        return folder.filePath(QFileInfo(name).fileName());
    }

    QString translationFolder() const { return QStringLiteral(DAXUM_TEST_TRANSLATION_DIR); }
};

// Every message written to the log since the last `clear()`, as it was written; the
// messages still go to the output as well. Recording starts with the first `clear()`:
// the test log's own handler, which passes nothing on, is in place by then.
class LogMessages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList texts READ texts)

public:
    static LogMessages* instance()
    {
        static LogMessages messages;
        return &messages;
    }

    QStringList texts() const { return m_texts; }

    Q_INVOKABLE void clear()
    {
        m_texts.clear();
        const QtMessageHandler previous = qInstallMessageHandler(&LogMessages::record);
        if (previous != &LogMessages::record)
            s_previous = previous;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        instance()->m_texts.append(text);
        if (s_previous)
            s_previous(type, context, text);
    }

    static inline QtMessageHandler s_previous = nullptr;
    QStringList m_texts;
};

class DaxumQuickTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        auto application = std::make_unique<DaxumApplication>();
        application->initialize(engine);
        qmlRegisterSingletonInstance("DaxumTest", 1, 0, "NativeDialogAnswers", NativeDialogAnswers::instance());
        qmlRegisterType<JiraEmulator>("DaxumTest", 1, 0, "JiraEmulator");
        qmlRegisterType<GameNetworkEmulator>("DaxumTest", 1, 0, "GameNetworkEmulator");
        qmlRegisterType<RealtimeEmulator>("DaxumTest", 1, 0, "RealtimeEmulator");
        qmlRegisterSingletonInstance("DaxumTest", 1, 0, "ApplicationStateDriver", &m_stateDriver);
        qmlRegisterSingletonInstance("DaxumTest", 1, 0, "OpenedUrls", OpenedUrls::instance());
        qmlRegisterType<TestHttpServer>("DaxumTest", 1, 0, "TestHttpServer");
        qmlRegisterSingletonInstance("DaxumTest", 1, 0, "TestPaths", &m_paths);
        qmlRegisterSingletonInstance("DaxumTest", 1, 0, "LogMessages", LogMessages::instance());
        qmlRegisterSingletonInstance("DaxumTest", 1, 0, "PluginSeams", PluginSeams::instance());
        qmlRegisterSingletonInstance("DaxumTest", 1, 0, "AnimationClock", &m_animationClock);
        qmlRegisterSingletonInstance("DaxumTest", 1, 0, "FileSizeLimiter", &m_fileSizeLimiter);
        qmlRegisterSingletonInstance("DaxumTest", 1, 0, "AssistiveClient", &m_assistiveClient);
        qmlRegisterSingletonType<ScriptHeap>("DaxumTest", 1, 0, "ScriptHeap",
            [](QQmlEngine*, QJSEngine* scriptEngine) -> QObject* { return new ScriptHeap(scriptEngine); });
        // Registered after the application's types, so these win; they answer as the
        // desktop does until a test turns a seam on.
        qmlRegisterType<SeamOAuth2Item>("Daxum", 4, 0, "OAuth2Item");
        qmlRegisterType<SeamAppleSignInItem>("Daxum", 4, 0, "AppleSignInItem");
        engine->addUrlInterceptor(PluginSeams::instance());
        m_applications.push_back(std::move(application));
    }

private:
    ApplicationStateDriver m_stateDriver;
    TestPaths m_paths;
    AnimationClock m_animationClock;
    AssistiveClient m_assistiveClient;
    FileSizeLimiter m_fileSizeLimiter;
    std::vector<std::unique_ptr<DaxumApplication>> m_applications;
};

int main(int argc, char** argv)
{
    prepareWebView();
    QApplication application(argc, argv);
    // The time tracker's documents, which tests load, find its store as the application registers it.
    registerStoreTypes();
    DaxumQuickTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "daxum", nullptr, &setup);
}

#include "main.moc"
