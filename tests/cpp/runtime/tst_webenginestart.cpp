/*
 * Tests how the program prepares the web engine's start by running this same executable twice
 * over: as the test runner, and as a child that main recognises by an environment variable.
 * initTestCase starts one logging child per stage, each in a temporary folder holding that stage's
 * configuration, and keeps the lines the child wrote to standard error in m_printedLines.
 * notesAreLeftOutInEveryStage then checks each logged message's expected line against those lines.
 * The flags rows each start their own child and compare what it prints. The sandbox rows call
 * webEngineRefusal directly, in this process, with an environment built only from the row.
 */
#include "runtime/system.h"
#include "runtime/webenginestart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// Needed so that addColumn and QFETCH can carry WebEngineRefusal values through the sandbox rows.
Q_DECLARE_METATYPE(WebEngineRefusal)

namespace {

// What a child process of this test does: "log" logs every message below in the stage
// that its folder's configuration names, "flags" prints the web engine's flags once its
// application object is made (or that they are unset).
const char childVariable[] = "DAXUM_WEBENGINE_START_TEST_CHILD";
// Set or removed by the flags test before each child starts, and printed back by that child.
const char flagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";

// One message the logging child emits, with the outcome its row expects.
struct LoggedMessage
{
    // Used only as the second half of the row's tag.
    const char* name;
    QtMsgType type;
    const char* text;
    // True where the printed line must appear in the stage's output, false where it must be
    // absent.
    bool kept;
};

// The four rows that expect absence are the exact texts; the kept rows reuse those texts with a
// prefix, with another type's name, at critical level, or as an unrelated warning, so the output
// must match each one exactly.
const LoggedMessage loggedMessages[] = {
    { "initialised after the application", QtWarningMsg,
      "QtWebEngineQuick::initialize() called with QCoreApplication object already created and should be call "
      "before. This is depreciated and may fail in the future.",
      false },
    { "certificate error type", QtWarningMsg,
      "QWebEngineCertificateError is neither a QObject, nor default- and copy-constructible. You should not use "
      "it as a QML type.",
      false },
    { "full screen request type", QtWarningMsg,
      "QWebEngineFullScreenRequest is neither a QObject, nor default- and copy-constructible. You should not use "
      "it as a QML type.",
      false },
    { "loading info type", QtWarningMsg,
      "QWebEngineLoadingInfo is neither a QObject, nor default- and copy-constructible. You should not use it as "
      "a QML type.",
      false },
    { "initialised from another thread", QtWarningMsg,
      "QtWebEngineQuick::initialize() must be called from the Qt gui thread", true },
    { "the note within a longer line", QtWarningMsg,
      "Loading: QWebEngineLoadingInfo is neither a QObject, nor default- and copy-constructible. You should not "
      "use it as a QML type.",
      true },
    { "another type's note", QtWarningMsg,
      "GameScore is neither a QObject, nor default- and copy-constructible. You should not use it as a QML type.",
      true },
    { "critical message of a note's text", QtCriticalMsg,
      "QWebEngineCertificateError is neither a QObject, nor default- and copy-constructible. You should not use "
      "it as a QML type.",
      true },
    { "a game's own warning", QtWarningMsg, "Player is not ready.", true },
};

// Both stages print a message in the same shape: the publish stage's handler as it
// does, Qt's default handler by this pattern.
const char messagePattern[] = "%{if-warning}Warning%{endif}%{if-critical}Critical%{endif}: %{message} "
                              "(%{file}:%{line}, %{function})";

// Builds the line a message should print under messagePattern, using the context that runChild
// logs with. For example, the last row gives "Warning: Player is not ready. (f.cpp:7, f)".
QString printedLine(const LoggedMessage& message)
{
    return QStringLiteral("%1: %2 (f.cpp:7, f)")
        .arg(message.type == QtCriticalMsg ? QStringLiteral("Critical") : QStringLiteral("Warning"),
             QString::fromUtf8(message.text));
}

// Runs instead of the tests when the child variable is set, and returns 0 unless the process is
// cut short.
int runChild(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (qgetenv(childVariable) == "flags") {
        // Prints no newline, so the test compares the whole output with the row's string;
        // "(unset)" separates a missing variable from an empty one.
        fputs(qEnvironmentVariableIsSet(flagsVariable) ? qgetenv(flagsVariable).constData() : "(unset)", stdout);
        return 0;
    }
    // Constructed before any message is sent, so whatever it sets up for logging is in place when
    // the loop runs.
    System system(nullptr, nullptr);
    const QMessageLogContext context("f.cpp", 7, "f", "default");
    for (const LoggedMessage& message : loggedMessages)
        qt_message_output(message.type, context, QString::fromUtf8(message.text));
    return 0;
}

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name.
class TestWebEngineStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void notesAreLeftOutInEveryStage_data();
    void notesAreLeftOutInEveryStage();
    void engineFlagsCarryItsSwitchesAndTheLogLevel_data();
    void engineFlagsCarryItsSwitchesAndTheLogLevel();
    void sandboxRefusalsAreRecognised_data();
    void sandboxRefusalsAreRecognised();

private:
    // Maps "development" and "publish" to their child's standard error split into lines; filled by
    // initTestCase and read by notesAreLeftOutInEveryStage.
    QHash<QString, QStringList> m_printedLines;
};

// Each stage's child logs every message once; the rows read what it printed.
void TestWebEngineStart::initTestCase()
{
    for (const QString stage : { QStringLiteral("development"), QStringLiteral("publish") }) {
        // Removed at the end of each pass, after its child has finished, so each stage gets a
        // fresh folder.
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("qml")));
        // The path is relative to the child's working directory, set to this folder below.
        QFile configuration(folder.filePath(QStringLiteral("qml/config.json")));
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        configuration.write(QStringLiteral(R"({"stage": "%1"})").arg(stage).toUtf8());
        configuration.close();
        QProcess child;
        child.setWorkingDirectory(folder.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childVariable), QStringLiteral("log"));
        // Makes Qt's default handler print in the same shape as printedLine expects.
        environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QString::fromLatin1(messagePattern));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        // A child that runs past 30 seconds fails initTestCase, which stops every test in the run.
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // Splitting on '\n' lets contains() below match whole lines only.
        m_printedLines.insert(stage, QString::fromLocal8Bit(child.readAllStandardError()).split(QLatin1Char('\n')));
    }
}

void TestWebEngineStart::notesAreLeftOutInEveryStage_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("kept");

    // Two stages times nine messages gives eighteen rows, tagged "stage: name".
    for (const char* stage : { "development", "publish" }) {
        for (const LoggedMessage& message : loggedMessages)
            QTest::addRow("%s: %s", stage, message.name) << QString::fromLatin1(stage) << printedLine(message) << message.kept;
    }
}

void TestWebEngineStart::notesAreLeftOutInEveryStage()
{
    QFETCH(QString, stage);
    QFETCH(QString, line);
    QFETCH(bool, kept);

    const QStringList printed = m_printedLines.value(stage);
    // contains() compares whole list entries, so a line present only inside a longer one counts as
    // missing; on failure the whole output is shown.
    QVERIFY2(printed.contains(line) == kept,
             qPrintable(QStringLiteral("%1\nin the output:\n%2").arg(line, printed.join(QLatin1Char('\n')))));
}

// The variable as the web engine reads it, with the level of its own log first: the
// program's switches after --webEngineArgs are written into it where it is unset (the web
// engine reads only the variable where it is set), and a level they name stays alone.
void TestWebEngineStart::engineFlagsCarryItsSwitchesAndTheLogLevel_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("usedFlags");

    const QStringList none;
    // Builds a program argument list that starts with the marker, followed by the given switches.
    const auto forEngine = [](std::initializer_list<const char*> switches) {
        QStringList arguments { QStringLiteral("--webEngineArgs") };
        for (const char* given : switches)
            arguments.append(QString::fromUtf8(given));
        return arguments;
    };
    // A null QString makes the test remove the variable, while "" in the next row sets it empty;
    // both rows expect only the level.
    QTest::newRow("none") << QString() << none << "--log-level=3";
    QTest::newRow("empty") << "" << none << "--log-level=3";
    QTest::newRow("others") << "--disable-gpu" << none << "--log-level=3 --disable-gpu";
    QTest::newRow("a level") << "--log-level=0" << none << "--log-level=0";
    QTest::newRow("a level among others") << "--enable-logging --log-level=1 --v=1" << none
                                          << "--enable-logging --log-level=1 --v=1";
    QTest::newRow("a level with one dash") << "-log-level=0" << none << "-log-level=0";
    QTest::newRow("a level after the end of the switches") << "-- --log-level=0" << none
                                                            << "--log-level=3 -- --log-level=0";
    QTest::newRow("the end of the switches") << "--disable-gpu --" << none << "--log-level=3 --disable-gpu --";
    QTest::newRow("an open quote") << "--js-flags=\"--expose-gc" << none << "--log-level=3 --js-flags=\"--expose-gc";
    QTest::newRow("switches for the engine") << QString() << forEngine({ "--remote-debugging-port=9333", "x" })
                                             << "--log-level=3 --remote-debugging-port=9333 x";
    QTest::newRow("only the switches after --webEngineArgs")
        << QString() << (QStringList { "--program" } + forEngine({ "--no-sandbox" })) << "--log-level=3 --no-sandbox";
    QTest::newRow("a switch holding spaces") << QString() << forEngine({ "--js-flags=--expose-gc --no-lazy", "-v" })
                                             << "--log-level=3 \"--js-flags=--expose-gc --no-lazy\" -v";
    QTest::newRow("a level for the engine") << QString() << forEngine({ "--v=1", "--log-level=0" })
                                            << "--v=1 --log-level=0";
    // A forwarded switch holding a double quote is expected to leave the variable unset.
    QTest::newRow("a switch holding a quote") << QString() << forEngine({ "--user-agent=a\"b" }) << "(unset)";
    QTest::newRow("switches for the engine beside the variable") << "--disable-gpu" << forEngine({ "--no-sandbox" })
                                                                 << "--log-level=3 --disable-gpu";
    // The marker is matched case-sensitively, so nothing after "--webengineargs" is forwarded.
    QTest::newRow("--webEngineArgs in another case")
        << QString() << QStringList { "--webengineargs", "--no-sandbox" } << "--log-level=3";
}

void TestWebEngineStart::engineFlagsCarryItsSwitchesAndTheLogLevel()
{
    QFETCH(QString, flags);
    QFETCH(QStringList, arguments);
    QFETCH(QString, usedFlags);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("flags"));
    // isNull, not isEmpty, separates the "none" row from the "empty" row.
    if (flags.isNull())
        environment.remove(QString::fromLatin1(flagsVariable));
    else
        environment.insert(QString::fromLatin1(flagsVariable), flags);
    child.setProcessEnvironment(environment);
    // The row's arguments follow the executable's own path, so a leading "--program" is an
    // ordinary argument before the marker.
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(child.waitForFinished(30000));
    // Unlike initTestCase, this does not check exitStatus; a crash is still caught by the output
    // comparison.
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()), usedFlags);
}

// As the web engine decides (each row tried on this machine, as root and as a user): set
// to any value, QTWEBENGINE_DISABLE_SANDBOX lets it start, as --no-sandbox or
// --single-process among its switches does; inside its sandbox it refuses root, and
// --no-zygote for anybody. Its switches are those of QTWEBENGINE_CHROMIUM_FLAGS where that
// is set, else the program's after --webEngineArgs.
void TestWebEngineStart::sandboxRefusalsAreRecognised_data()
{
    QTest::addColumn<bool>("root");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<WebEngineRefusal>("refusal");

    // Stands in the position of the program's name, ahead of any switches the row adds.
    const QStringList program { QStringLiteral("game") };
    // Builds one "NAME=value" entry, which sandboxRefusalsAreRecognised splits at its first '='.
    const auto flags = [](const char* value) {
        return QStringList { QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS=") + QLatin1String(value) };
    };
    const WebEngineRefusal none = WebEngineRefusal::None;
    const WebEngineRefusal root = WebEngineRefusal::RootInsideSandbox;
    const WebEngineRefusal noZygote = WebEngineRefusal::NoZygoteInsideSandbox;
    QTest::newRow("a user") << false << QStringList() << program << none;
    QTest::newRow("a user, other flags") << false << flags("--log-level=3 --disable-setuid-sandbox") << program
                                         << none;
    QTest::newRow("a user, --no-zygote") << false << flags("--no-zygote") << program << noZygote;
    QTest::newRow("a user, -no-zygote with a value") << false << flags("-no-zygote=1") << program << noZygote;
    QTest::newRow("a user, --no-zygote for the web engine")
        << false << QStringList() << (program + QStringList { "--webEngineArgs", "--no-zygote" }) << noZygote;
    QTest::newRow("a user, --no-zygote for the program")
        << false << QStringList() << (program + QStringList { "--no-zygote" }) << none;
    QTest::newRow("a user, --no-zygote --no-sandbox") << false << flags("--no-zygote --no-sandbox") << program
                                                      << none;
    QTest::newRow("a user, --no-zygote --single-process") << false << flags("--no-zygote --single-process")
                                                          << program << none;
    QTest::newRow("a user, --no-zygote, variable 1")
        << false << (flags("--no-zygote") + QStringList { "QTWEBENGINE_DISABLE_SANDBOX=1" }) << program << none;
    QTest::newRow("root") << true << QStringList() << program << root;
    QTest::newRow("root, another variable") << true << QStringList { "QTWEBENGINE_SANDBOX=1" } << program << root;
    // These rows and the two after them show that the variable's value is never read: "1", "0" and
    // "" all let root start.
    QTest::newRow("root, variable 1") << true << QStringList { "QTWEBENGINE_DISABLE_SANDBOX=1" } << program << none;
    QTest::newRow("root, variable 0") << true << QStringList { "QTWEBENGINE_DISABLE_SANDBOX=0" } << program << none;
    QTest::newRow("root, variable empty") << true << QStringList { "QTWEBENGINE_DISABLE_SANDBOX=" } << program
                                          << none;
    QTest::newRow("root, --no-sandbox") << true << flags("--no-sandbox") << program << none;
    QTest::newRow("root, -no-sandbox") << true << flags("-no-sandbox") << program << none;
    QTest::newRow("root, --no-sandbox with a value") << true << flags("--no-sandbox=0") << program << none;
    QTest::newRow("root, --no-sandbox among others") << true << flags("--log-level=3  --no-sandbox") << program
                                                     << none;
    QTest::newRow("root, --single-process") << true << flags("--single-process") << program << none;
    QTest::newRow("root, other flags") << true << flags("--log-level=3 --disable-setuid-sandbox --no-zygote")
                                       << program << root;
    QTest::newRow("root, a longer switch") << true << flags("--no-sandboxing") << program << root;
    QTest::newRow("root, no switch") << true << flags("no-sandbox") << program << root;
    QTest::newRow("root, a switch for the web engine")
        << true << QStringList() << (program + QStringList { "--webEngineArgs", "--no-sandbox" }) << none;
    QTest::newRow("root, a switch for the program")
        << true << QStringList() << (program + QStringList { "--no-sandbox", "--webEngineArgs" }) << root;
    // Once the flags variable is set, even to "" as in the next row, the switches after
    // --webEngineArgs are not consulted.
    QTest::newRow("root, a switch for the web engine beside the variable")
        << true << flags("--log-level=3") << (program + QStringList { "--webEngineArgs", "--no-sandbox" }) << root;
    QTest::newRow("root, a switch for the web engine beside the empty variable")
        << true << flags("") << (program + QStringList { "--webEngineArgs", "--no-sandbox" }) << root;
    QTest::newRow("a user, --no-zygote for the web engine beside the variable")
        << false << flags("--disable-gpu") << (program + QStringList { "--webEngineArgs", "--no-zygote" }) << none;
    QTest::newRow("root, --webEngineArgs in another case")
        << true << QStringList() << (program + QStringList { "--WEBENGINEARGS", "--no-sandbox" }) << root;
    QTest::newRow("root, --no-sandbox quoted") << true << flags("\"--no-sandbox\"") << program << none;
    QTest::newRow("a user, --no-zygote quoted") << false << flags("\"--no-zygote\"") << program << noZygote;
    QTest::newRow("root, --no-sandbox within a quoted value")
        << true << flags("--js-flags=\"--expose-gc --no-sandbox \"") << program << root;
    QTest::newRow("root, --no-sandbox in another case") << true << flags("--No-Sandbox") << program << root;
    QTest::newRow("root, --no-sandbox after the end of the switches") << true << flags("-- --no-sandbox") << program
                                                                     << root;
    QTest::newRow("root, --no-sandbox for the web engine after the end of the switches")
        << true << QStringList() << (program + QStringList { "--webEngineArgs", "--", "--no-sandbox" }) << root;
}

void TestWebEngineStart::sandboxRefusalsAreRecognised()
{
    QFETCH(bool, root);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(WebEngineRefusal, refusal);

    // Starts empty rather than from the system environment, so only the row's variables reach
    // webEngineRefusal.
    QProcessEnvironment variables;
    for (const QString& variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    // root is passed in rather than read from the process, so the root rows run the same way under
    // any account.
    QCOMPARE(webEngineRefusal(root, variables, arguments), refusal);
}

// Checks the child variable before anything else, so a child never builds the test object and
// skips the test runner.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(childVariable))
        return runChild(argc, argv);
    // The test runner keeps its own application object, which initTestCase and the flags test use
    // for applicationFilePath when starting children.
    QCoreApplication application(argc, argv);
    TestWebEngineStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webenginestart.moc"
