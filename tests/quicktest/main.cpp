// Qt Quick Test runner for the SDK's component tests. Each test engine is prepared
// the way the application object prepares the application's engine, and a
// QApplication exists so that the widget-based native dialogs can be used; tests
// answer those through the singleton NativeDialogAnswers of module DaxumTest 1.0,
// and start the Jira emulator through its type JiraEmulator.
#include "daxumapplication.h"
#include "jiraemulator.h"
#include "native/nativedialoganswers.h"

#include <QApplication>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include <vector>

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
        m_applications.push_back(std::move(application));
    }

private:
    std::vector<std::unique_ptr<DaxumApplication>> m_applications;
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    DaxumQuickTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "daxum", nullptr, &setup);
}

#include "main.moc"
