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

#include <sys/stat.h>

int main(int argc, char* argv[])
{
    // Everything the application keeps (worklogs and comments in its databases, the
    // sign-in's web profile, caches) is the user's alone: files 0600, folders 0700.
    umask(0077);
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
