#include "runtime/webenginestart.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLatin1String>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>

#include <unistd.h>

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

// The web engine reads a switch after "--" or "-", up to an "=" that gives it a value.
bool turnsSandboxOff(const QString& argument)
{
    QStringView name(argument);
    if (!name.startsWith(QLatin1Char('-')))
        return false;
    name = name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1);
    name = name.left(name.indexOf(QLatin1Char('=')));
    return name == QLatin1String("no-sandbox") || name == QLatin1String("single-process");
}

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

bool webEngineRefusesToStart(bool root, const QProcessEnvironment& environment, const QStringList& arguments)
{
    if (!root || environment.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")))
        return false;
    const QStringList flags = environment.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"))
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto engineArguments = std::find(arguments.begin(), arguments.end(), QLatin1String("--webEngineArgs"));
    return std::none_of(flags.begin(), flags.end(), turnsSandboxOff)
        && std::none_of(engineArguments, arguments.end(), turnsSandboxOff);
}

bool webEngineCanStart()
{
    const bool refused = webEngineRefusesToStart(geteuid() == 0, QProcessEnvironment::systemEnvironment(),
                                                 QCoreApplication::arguments());
    static bool warned = false;
    if (refused && !warned) {
        warned = true;
        qWarning("System: web content stays empty: run as root, the web engine refuses to start inside its sandbox "
                 "and would end the program. Run the program as a normal user, or set "
                 "QTWEBENGINE_DISABLE_SANDBOX=1 to run the web engine without its sandbox.");
    }
    return !refused;
}
