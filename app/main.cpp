// Entry point of the Wexa time tracker.
#include "daxumapplication.h"
#include "extracertificates.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtWebView>

int main(int argc, char* argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The web view of the Jira Cloud sign-in runs on Qt WebEngine on Linux.
    qputenv("QT_WEBVIEW_PLUGIN", "webengine");
    QtWebView::initialize();

    QApplication application(argc, argv);
    DaxumApplication daxumApplication;

    const QString iconPath = QCoreApplication::applicationDirPath() + QStringLiteral("/launcher-icon-appWexa.png");
    if (QFileInfo::exists(iconPath))
        QGuiApplication::setWindowIcon(QIcon(iconPath));

    daxumApplication.setPreservePlatformFonts(true);

    ExtraCertificates extraCertificates;
    extraCertificates.loadFromEnvironment();

    int result = 0;
    {
        QQmlApplicationEngine engine;
        daxumApplication.initialize(&engine);
        engine.rootContext()->setContextProperty(QStringLiteral("extraCertificates"), &extraCertificates);
        daxumApplication.setMainQmlFileName(QStringLiteral("qml/Main.qml"));
        engine.load(QUrl(daxumApplication.mainQmlFileName()));
        result = QApplication::exec();
    }
    return result;
}
