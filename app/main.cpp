// Entry point of the Wexa time tracker.
#include "runtime/daxumapplication.h"
#include "app/extracertificates.h"
#include "app/processend.h"
#include "app/network/diskcachednetworkfactory.h"
#include "app/singleinstance.h"
#include "app/store/storeregistration.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QWindow>
#include <QtWebView>

#include <sys/stat.h>

namespace {

// Restores the window where it is minimised and puts it in front with the focus.
void bringToFront(QWindow* window)
{
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->raise();
    window->requestActivate();
}

} // namespace

int main(int argc, char* argv[])
{
    // Everything the application keeps (worklogs and comments in its databases, the
    // sign-in's web profile, caches) is the user's alone: files 0600, folders 0700.
    umask(0077);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The web view of the Jira Cloud sign-in runs on Qt WebEngine on Linux. It must be
    // initialised before the application exists (later, the web view's first import
    // warns); that loads its libraries only: its processes and profile start with the
    // first web view, whose document is read only when the sign-in page shows it.
    // The SDK's library keeps the web engine's own log to fatal errors and Qt's notes
    // about its start out of the output (runtime/webenginestart.h).
    qputenv("QT_WEBVIEW_PLUGIN", "webengine");
    QtWebView::initialize();

    QApplication application(argc, argv);
    DaxumApplication daxumApplication;

    // A second instance on the same data would write its own memory of the local
    // store over the first one's: it brings the first one's window to the front instead.
    SingleInstance singleInstance;
    if (!singleInstance.claim())
        return 0;

    const QString iconPath = QCoreApplication::applicationDirPath() + QStringLiteral("/launcher-icon-appWexa.png");
    if (QFileInfo::exists(iconPath))
        QGuiApplication::setWindowIcon(QIcon(iconPath));

    daxumApplication.setPreservePlatformFonts(true);

    ExtraCertificates extraCertificates;

    // Issue type icons and avatars seen before are shown from the disk cache while
    // Jira cannot be reached.
    DiskCachedNetworkFactory networkFactory(DiskCachedNetworkFactory::defaultCacheDirectory());

    registerStoreTypes();

    QQmlApplicationEngine engine;
    engine.setNetworkAccessManagerFactory(&networkFactory);
    daxumApplication.initialize(&engine);
    // Once the log follows the configuration's stage (published: warnings only).
    extraCertificates.loadFromEnvironment();
    engine.rootContext()->setContextProperty(QStringLiteral("extraCertificates"), &extraCertificates);
    QObject::connect(&singleInstance, &SingleInstance::activationRequested, &engine, [&engine] {
        for (QObject* root : engine.rootObjects()) {
            if (auto* window = qobject_cast<QWindow*>(root))
                bringToFront(window);
        }
    });
    daxumApplication.setMainQmlFileName(QStringLiteral("qml/Main.qml"));
    engine.load(QUrl(daxumApplication.mainQmlFileName()));
    endWithoutTeardown(QApplication::exec());
}
