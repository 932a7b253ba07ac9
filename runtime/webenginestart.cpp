#include "runtime/webenginestart.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLatin1String>
#include <QString>

#include <algorithm>
#include <iterator>

namespace {

const QLatin1String webEngineStartNotes[] = {
    QLatin1String("QtWebEngineQuick::initialize() called with QCoreApplication object already created and should "
                  "be call before. This is depreciated and may fail in the future."),
    QLatin1String("QWebEngineCertificateError is neither a QObject, nor default- and copy-constructible. "
                  "You should not use it as a QML type."),
    QLatin1String("QWebEngineFullScreenRequest is neither a QObject, nor default- and copy-constructible. "
                  "You should not use it as a QML type."),
    QLatin1String("QWebEngineLoadingInfo is neither a QObject, nor default- and copy-constructible. "
                  "You should not use it as a QML type."),
};

QtMessageHandler handlerBefore = nullptr;

void leaveOutWebEngineStartNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!isWebEngineStartNote(type, message))
        handlerBefore(type, context, message);
}

void prepareForWebEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QByteArray engineFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!engineFlags.contains("--log-level"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", engineFlags.append(" --log-level=3").trimmed());
    // Qt hands out its default handler where none was installed.
    handlerBefore = qInstallMessageHandler(leaveOutWebEngineStartNotes);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(prepareForWebEngine)

bool isWebEngineStartNote(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg
        && std::find(std::begin(webEngineStartNotes), std::end(webEngineStartNotes), message)
        != std::end(webEngineStartNotes);
}
