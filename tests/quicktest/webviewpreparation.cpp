#include "webviewpreparation.h"

#include <QCoreApplication>
#include <QtWebView>

void prepareWebView()
{
    // The web view's engine shares OpenGL contexts and is set up before the
    // application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QT_WEBVIEW_PLUGIN", "webengine");
    QtWebView::initialize();
}
