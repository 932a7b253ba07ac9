/*
 * Prepares the process for Qt WebEngine before it loads, and decides whether it can start at all.
 * A static constructor runs before main: it shares OpenGL contexts and puts a filter in front of
 * the message handler. A startup hook runs when QCoreApplication is built and rewrites
 * QTWEBENGINE_CHROMIUM_FLAGS. splitFlags, switchName and namesSwitch read the engine's arguments
 * the way the engine itself reads them, so that webEngineFlags and webEngineRefusal judge the same
 * switches the engine will see. webEngineCanStart caches that judgement for the whole run.
 */
#include "runtime/webenginestart.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLatin1String>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>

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

const char flagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
const QLatin1String engineArgumentsMark("--webEngineArgs");
const QLatin1String fatalErrorsOnly("--log-level=3");

// The handler that was in place before leaveOutWebEngineStartNotes; prepareForWebEngine fills it
// before any message can reach the filter.
QtMessageHandler handlerBefore = nullptr;

// QTWEBENGINE_CHROMIUM_FLAGS split as the web engine splits it (see webEngineArguments()).
QStringList splitFlags(const QString& flags)
{
    // A double quote toggles `quoted` and is dropped; `started` lets an empty quoted part ("")
    // count as an argument when a space follows it. Example: `--a "x y" b` gives ["--a", "x y",
    // "b"].
    QStringList arguments;
    QString argument;
    bool started = false;
    bool quoted = false;
    for (const QChar character : flags) {
        if (character == QLatin1Char('"')) {
            quoted = !quoted;
            started = true;
        } else if (character == QLatin1Char(' ') && !quoted) {
            if (started)
                arguments.append(argument);
            argument.clear();
            started = false;
        } else {
            argument.append(character);
            started = true;
        }
    }
    // At the end only a non-empty part is kept, so a trailing "" adds nothing, while a "" followed
    // by a space adds an empty argument.
    if (!argument.isEmpty())
        arguments.append(argument);
    return arguments;
}

// The name of a switch as the web engine reads it: after "--" or "-", up to an "=" that
// gives it a value; empty for anything else.
QStringView switchName(const QString& argument)
{
    // Examples: "--log-level=3" gives "log-level", "-v" gives "v", "x" gives empty. With no '=',
    // indexOf returns -1 and left() keeps the whole rest.
    QStringView name(argument);
    if (!name.startsWith(QLatin1Char('-')))
        return {};
    name = name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.left(name.indexOf(QLatin1Char('=')));
}

// Whether the web engine reads the switch among `arguments`: before an argument "--".
bool namesSwitch(const QStringList& arguments, QLatin1String name)
{
    // Switches are matched only before the first argument that is exactly "--"; anything after it
    // is ignored.
    const auto switchesEnd = std::find(arguments.begin(), arguments.end(), QLatin1String("--"));
    return std::any_of(arguments.begin(), switchesEnd,
                       [name](const QString& argument) { return switchName(argument) == name; });
}

// Only an exact warning from the list is dropped; every other message goes on to handlerBefore.
void leaveOutWebEngineStartNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!isWebEngineStartNote(type, message))
        handlerBefore(type, context, message);
}

void prepareForWebEngine()
{
    // Must be set before the application object exists, which is why this runs through
    // Q_CONSTRUCTOR_FUNCTION rather than later.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Qt hands out its default handler where none was installed.
    handlerBefore = qInstallMessageHandler(leaveOutWebEngineStartNotes);
}

// As the application object is made, with the program's arguments known: the web engine
// reads the variable as its first view is made, later.
void setWebEngineFlags()
{
    const std::optional<QString> flags =
        webEngineFlags(QProcessEnvironment::systemEnvironment(), QCoreApplication::arguments());
    // With no value, the environment is left as it is.
    if (flags)
        qputenv(flagsVariable, flags->toLocal8Bit());
}

} // namespace

// Q_CONSTRUCTOR_FUNCTION runs at static initialisation, before main; Q_COREAPP_STARTUP_FUNCTION
// runs inside the QCoreApplication constructor.
Q_CONSTRUCTOR_FUNCTION(prepareForWebEngine)
Q_COREAPP_STARTUP_FUNCTION(setWebEngineFlags)

bool isWebEngineStartNote(QtMsgType type, const QString& message)
{
    // Needs both the warning type and the whole text to match; a partial match or another level is
    // never dropped.
    return type == QtWarningMsg
        && std::find(std::begin(webEngineStartNotes), std::end(webEngineStartNotes), message)
        != std::end(webEngineStartNotes);
}

QStringList webEngineArguments(const QProcessEnvironment& environment, const QStringList& arguments)
{
    // When the variable is present, even with an empty value, it replaces the program's arguments
    // completely.
    if (environment.contains(QLatin1String(flagsVariable)))
        return splitFlags(environment.value(QLatin1String(flagsVariable)));
    const auto mark = std::find(arguments.begin(), arguments.end(), engineArgumentsMark);
    // Only the arguments after the first exact mark are taken; the mark itself is left out.
    return mark == arguments.end() ? QStringList() : QStringList(std::next(mark), arguments.end());
}

std::optional<QString> webEngineFlags(const QProcessEnvironment& environment, const QStringList& arguments)
{
    const QStringList read = webEngineArguments(environment, arguments);
    // First, where no argument after it (an open quote, "--") can change what it says.
    QStringList level;
    if (!namesSwitch(read, QLatin1String("log-level")))
        level.append(fatalErrorsOnly);
    QStringList written = level;
    // The variable's own text is appended unchanged, so the engine splits it as before; only the
    // level switch is added in front of it.
    if (environment.contains(QLatin1String(flagsVariable))) {
        const QString given = environment.value(QLatin1String(flagsVariable));
        if (!given.isEmpty())
            written.append(given);
        return written.join(QLatin1Char(' '));
    }
    for (const QString& argument : read) {
        const bool grouped = argument.contains(QLatin1Char(' '));
        // An argument with a space is put in quotes. Example: ["--x", "a b"] becomes
        // `--log-level=3 --x "a b"`.
        written.append(grouped ? QLatin1Char('"') + argument + QLatin1Char('"') : argument);
    }
    const QString flags = written.join(QLatin1Char(' '));
    // Re-splitting detects arguments that cannot survive the round trip. `a"b` comes back as `ab`,
    // and an empty argument disappears, so the environment is left unset.
    if (splitFlags(flags) != level + read)
        return std::nullopt;
    return flags;
}

WebEngineRefusal webEngineRefusal(bool root, const QProcessEnvironment& environment, const QStringList& arguments)
{
    // Any value counts, even an empty one.
    if (environment.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")))
        return WebEngineRefusal::None;
    const QStringList read = webEngineArguments(environment, arguments);
    // These two switches are checked before `root`, so they override the root refusal.
    if (namesSwitch(read, QLatin1String("no-sandbox")) || namesSwitch(read, QLatin1String("single-process")))
        return WebEngineRefusal::None;
    if (root)
        return WebEngineRefusal::RootInsideSandbox;
    return namesSwitch(read, QLatin1String("no-zygote")) ? WebEngineRefusal::NoZygoteInsideSandbox
                                                        : WebEngineRefusal::None;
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
