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

// The name of a switch as the web engine reads it: after "--" or "-", up to an "=" that
// gives it a value; empty for anything else.
QStringView switchName(const QString& argument)
{
    QStringView name(argument);
    if (!name.startsWith(QLatin1Char('-')))
        return {};
    name = name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.left(name.indexOf(QLatin1Char('=')));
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

WebEngineRefusal webEngineRefusal(bool root, const QProcessEnvironment& environment, const QStringList& arguments)
{
    if (environment.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")))
        return WebEngineRefusal::None;
    // The switches of its QTWEBENGINE_CHROMIUM_FLAGS, and the program's after "--webEngineArgs".
    QStringList switches = environment.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"))
                               .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto engineArguments = std::find(arguments.begin(), arguments.end(), QLatin1String("--webEngineArgs"));
    std::copy(engineArguments, arguments.end(), std::back_inserter(switches));
    const auto given = [&switches](const char* name) {
        return std::any_of(switches.begin(), switches.end(),
                           [name](const QString& argument) { return switchName(argument) == QLatin1String(name); });
    };
    if (given("no-sandbox") || given("single-process"))
        return WebEngineRefusal::None;
    if (root)
        return WebEngineRefusal::RootInsideSandbox;
    return given("no-zygote") ? WebEngineRefusal::NoZygoteInsideSandbox : WebEngineRefusal::None;
}

bool webEngineCanStart()
{
    // Decided once, as the first web view is about to be made: the web engine reads its
    // environment and switches once as well.
    static const WebEngineRefusal refusal = [] {
        const WebEngineRefusal found = webEngineRefusal(geteuid() == 0, QProcessEnvironment::systemEnvironment(),
                                                        QCoreApplication::arguments());
        if (found == WebEngineRefusal::RootInsideSandbox)
            qWarning("System: web content stays empty: run as root, the web engine refuses to start inside its "
                     "sandbox and would end the program. Run the program as a normal user, or set "
                     "QTWEBENGINE_DISABLE_SANDBOX=1 to run the web engine without its sandbox.");
        else if (found == WebEngineRefusal::NoZygoteInsideSandbox)
            qWarning("System: web content stays empty: the web engine refuses --no-zygote inside its sandbox and "
                     "would end the program. Leave --no-zygote out of its switches, or set "
                     "QTWEBENGINE_DISABLE_SANDBOX=1 to run the web engine without its sandbox.");
        return found;
    }();
    return refusal == WebEngineRefusal::None;
}
