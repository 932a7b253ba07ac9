/*
 * Tests System on its own and inside a full DaxumApplication: reading config.json, parsing JSON
 * documents and environment values, typeOf, point parsing, stringify, the message handler in
 * publish stage, and pausing and resuming timers, animations and the step driver under an object.
 * initTestCase makes a temporary folder the current directory, and System reads qml/config.json
 * relative to it, so the configuration rows share one file. When childModeVariable is set, main
 * runs this same executable as a child, and publishStageHandlerAndQuit judges the message handler
 * and quit() from that child's output.
 */
#include "runtime/daxumapplication.h"
#include "runtime/system.h"
#include "engine/zmstepdriver.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPropertyAnimation>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Set only in the environment of the child that publishStageHandlerAndQuit starts; main checks for
// it before running any test.
const char childModeVariable[] = "DAXUM_SYSTEM_TEST_CHILD";

void writeText(const QString& path, const QByteArray& text)
{
    // Creates missing parent folders such as qml/ first; the QVERIFY returns early from this void
    // helper if the file cannot be opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Child process of the publish-stage test: runs in a folder whose qml/config.json
// says "publish", logs at every level, switches the output, takes its main file
// from the file system and leaves through quit().
int runPublishChild(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    DaxumApplication daxumApplication;
    QQmlApplicationEngine engine;
    daxumApplication.initialize(&engine);
    // The System that initialize exposes as the system context property; its log switch and quit
    // are what the parent judges.
    auto* system = qobject_cast<System*>(engine.rootContext()->contextProperty(QStringLiteral("system")).value<QObject*>());
    qDebug("hidden debug");
    qInfo("hidden info");
    // This line and the next two start with ERROR, a bracketed tag and ERROR, or WARNING, and the
    // parent expects them in stderr although their level is debug or info.
    qDebug("ERROR: EntityManager: a failure reported as debug output");
    qDebug("[ItemEditor] ERROR: a tagged failure");
    qInfo("WARNING: a warning reported as info output");
    // Contains ERRORS, but not at the start, so the parent expects it hidden like the other hidden
    // lines.
    qDebug("hidden ERRORS are no failure");
    qWarning("quiet warning");
    // Called directly to format an empty context and a full one; the parent looks for "(:0, )" and
    // "(f.cpp:7, void f())".
    emptyMessageHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("no context"));
    emptyMessageHandler(QtCriticalMsg, QMessageLogContext("f.cpp", 7, "void f()", "default"), QStringLiteral("with context"));
    // Output is on only for the next line, so "restored debug" appears and "hidden again" does
    // not.
    system->setLogOutputEnabled(true);
    qDebug("restored debug");
    system->setLogOutputEnabled(false);
    qDebug("hidden again");
    daxumApplication.setMainQmlFileName(QDir::current().absoluteFilePath(QStringLiteral("qml/config.json")));
    // Queued until exec runs, so quit() acts on a running event loop, and success shows as result
    // 0.
    QTimer::singleShot(0, system, &System::quit);
    // Backstop: if quit() leaves the loop running, the child ends after 5 seconds with code 3 and
    // the parent's exit-code check fails.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(3); });
    const int result = QCoreApplication::exec();
    // The one stdout line the parent matches: the loop result, the publish flag and the main file
    // name.
    fprintf(stdout, "left the event loop with %d publish=%d main=%s\n", result, int(system->publishBuild()),
            qPrintable(daxumApplication.mainQmlFileName()));
    return result;
}

// Filled by captureWarning only while brokenDocumentsAreLoggedShort has it installed, and cleared
// at the start of each row.
QStringList capturedWarnings;

void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Only warning-level text is kept; System's ERROR lines arrive at that level, as the
    // ignoreMessage calls elsewhere also expect.
    if (type == QtWarningMsg)
        capturedWarnings << text;
}

} // namespace

class TestSystem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void configuration_data();
    void configuration();
    void environmentIsParsedAsJson();
    void brokenDocumentsAreLoggedShort_data();
    void brokenDocumentsAreLoggedShort();
    void typeOfFromQml_data();
    void typeOfFromQml();
    void pointFFromString_data();
    void pointFFromString();
    void stringify();
    void publishStageHandlerAndQuit();
    void pauseAndResume();
    void pauseWithoutContextStillPauses();

private:
    // Lives for the whole run and is the current directory, so qml/config.json written by one
    // configuration row is still there for the next.
    QTemporaryDir m_folder;
};

void TestSystem::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // System reads qml/config.json relative to the current directory, so the configuration rows
    // control what it finds.
    QVERIFY(QDir::setCurrent(m_folder.path()));
}

// The rows share the process-wide configuration cache and must run in this
// order: a missing or malformed file is read again on every call.
void TestSystem::configuration_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("versionCode");
    QTest::addColumn<QString>("identifier");

    // No file is written for this row, so it must come first, before the malformed row writes one.
    QTest::newRow("absent") << QByteArray() << "Daxum [WARNING]: Can't find config.json file" << -1 << QString();
    // The warning quotes the file content with its inner quotes escaped.
    QTest::newRow("malformed") << QByteArray("{ \"title\": ")
                               << "Daxum [ERROR]: Could not parse JSON document: \"{ \\\"title\\\": \"" << -1 << QString();
    // Even with orientation Portrait and stage test in the file, the checks below expect
    // ScreenOrientationAuto and publishBuild false.
    QTest::newRow("present")
        << QByteArray(R"({"title": "Probe", "identifier": "net.daxum.probe", "orientation": "Portrait",
                         "versioncode": 245, "versionname": "3.2", "stage": "test", "extra": [1, 2]})")
        << QString() << 245 << "net.daxum.probe";
}

void TestSystem::configuration()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    QFETCH(int, versionCode);
    QFETCH(QString, identifier);

    // An empty row writes nothing, so any file an earlier row left would still be read.
    if (!content.isEmpty())
        writeText(m_folder.filePath(QStringLiteral("qml/config.json")), content);
    // Five reads by System, one by the check below.
    for (int i = 0; i < 6 && !warning.isEmpty(); ++i)
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());

    QQmlEngine engine;
    System system(&engine, nullptr);
    QCOMPARE(system.appVersionCode(), versionCode);
    QCOMPARE(system.appIdentifier(), identifier);
    QCOMPARE(system.screenOrientation(), System::ScreenOrientationAuto);
    QCOMPARE(system.publishBuild(), false);
    QCOMPARE(system.logOutputEnabled(), true);
    // Absent and malformed files alike give an empty version name and no keys.
    if (content.isEmpty() || !warning.isEmpty()) {
        QCOMPARE(system.appVersionName(), QString());
        QVERIFY(!System::getConfigValue(QStringLiteral("title")).isValid());
    } else {
        QCOMPARE(system.appVersionName(), QStringLiteral("3.2"));
        // JSON numbers come back as doubles, so [1, 2] compares equal to 1.0 and 2.0.
        QCOMPARE(System::getConfigValue(QStringLiteral("extra")), QVariant(QVariantList { 1.0, 2.0 }));
        QVERIFY(!System::getConfigValue(QStringLiteral("missing")).isValid());
    }
}

// A broken document is logged whole while it is short; a long one (a broken item JSON
// file of megabytes) as a short excerpt around the place where parsing stopped.
void TestSystem::brokenDocumentsAreLoggedShort_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("quoted");

    // Five MiB of spaces, used as padding around the broken part.
    const QByteArray filler(5 * 1024 * 1024, ' ');
    QTest::newRow("short") << QByteArray("{ \"title\": ") << R"("{ \"title\": ")";
    // Each long row pins an excerpt of 160 document characters: here 154 'x' plus the newline and
    // "<end>" after the leading ellipsis; at the start 8 + 152; in the middle 67 + 15 + 78.
    QTest::newRow("broken at the end") << QByteArray("{\"a\": \"") + QByteArray(5 * 1024 * 1024, 'x') + "\n<end>"
                                       << QStringLiteral(R"("...%1\n<end>")").arg(QString(154, QLatin1Char('x')));
    QTest::newRow("broken at the start") << QByteArray("{\"a\":1,,") + filler + "}"
                                         << QStringLiteral(R"("{\"a\":1,,%1...")").arg(QString(152, QLatin1Char(' ')));
    QTest::newRow("broken in the middle")
        << filler + "{\"a\": [1, 2 3]}" + filler
        << QStringLiteral(R"("...%1{\"a\": [1, 2 3]}%2...")").arg(QString(67, QLatin1Char(' ')), QString(78, QLatin1Char(' ')));
}

void TestSystem::brokenDocumentsAreLoggedShort()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, quoted);

    capturedWarnings.clear();
    // Installed only around parse and then restored, so nothing else lands in capturedWarnings and
    // QTest's own handling resumes.
    const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
    const QVariantMap parsed = System::parse(QString::fromUtf8(document));
    qInstallMessageHandler(previous);
    QVERIFY(parsed.isEmpty());
    // Exactly one warning per broken document, however long.
    QCOMPARE(capturedWarnings.size(), 1);
    const QString prefix = QStringLiteral("Daxum [ERROR]: Could not parse JSON document: ") + quoted;
    QVERIFY2(capturedWarnings.first().startsWith(prefix), qPrintable(capturedWarnings.first().left(400)));
    // A long document is followed by where parsing stopped and how long it is.
    const QString rest = capturedWarnings.first().mid(prefix.size());
    // The test expects the switch at 200 bytes: longer documents carry " (reason at byte N of
    // size)" after the excerpt, and shorter ones nothing.
    if (document.size() > 200)
        QVERIFY2(QRegularExpression(QStringLiteral("^ \\(.+ at byte \\d+ of %1\\)$").arg(document.size())).match(rest).hasMatch(),
                 qPrintable(rest));
    else
        QCOMPARE(rest, QString());
}

void TestSystem::environmentIsParsedAsJson()
{
    // Each value is parsed as JSON where it parses and kept as text where it does not: 42 becomes
    // a number, /usr/local/bin stays a string, and "quoted" loses its quotes.
    qputenv("DAXUM_ENV_NUMBER", "42");
    qputenv("DAXUM_ENV_BOOL", "true");
    qputenv("DAXUM_ENV_OBJECT", R"({"a": [1, "b"]})");
    qputenv("DAXUM_ENV_PATH", "/usr/local/bin");
    qputenv("DAXUM_ENV_QUOTED", "\"quoted\"");
    QQmlEngine engine;
    System system(&engine, nullptr);
    const QVariantMap env = system.environment();

    QCOMPARE(env.value(QStringLiteral("DAXUM_ENV_NUMBER")).toDouble(), 42.0);
    QCOMPARE(env.value(QStringLiteral("DAXUM_ENV_NUMBER")).metaType().id() == QMetaType::QString, false);
    QCOMPARE(env.value(QStringLiteral("DAXUM_ENV_BOOL")), QVariant(true));
    const QVariantMap object = env.value(QStringLiteral("DAXUM_ENV_OBJECT")).toMap();
    QCOMPARE(object.value(QStringLiteral("a")).toList().value(1), QVariant(QStringLiteral("b")));
    QCOMPARE(env.value(QStringLiteral("DAXUM_ENV_PATH")), QVariant(QStringLiteral("/usr/local/bin")));
    QCOMPARE(env.value(QStringLiteral("DAXUM_ENV_QUOTED")), QVariant(QStringLiteral("quoted")));
    // Variables that are not JSON, such as HOME, pass through unchanged.
    QCOMPARE(env.value(QStringLiteral("HOME")).toString(), QString::fromLocal8Bit(qgetenv("HOME")));
}

void TestSystem::typeOfFromQml_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("type");

    QTest::newRow("object") << "({a: 1})" << "map";
    QTest::newRow("array") << "[1, 2]" << "list";
    QTest::newRow("string") << "'text'" << "string";
    // undefined and null both report "null".
    QTest::newRow("undefined") << "undefined" << "null";
    QTest::newRow("null") << "null" << "null";
    QTest::newRow("real") << "1.5" << "double";
    QTest::newRow("boolean") << "true" << "boolean";
    QTest::newRow("point") << "Qt.point(1, 2)" << "point";
    QTest::newRow("color") << "Qt.rgba(1, 0, 0, 1)" << "color";
    QTest::newRow("url") << "Qt.resolvedUrl('a.qml')" << "url";
}

void TestSystem::typeOfFromQml()
{
    QFETCH(QString, expression);
    QFETCH(QString, type);

    QQmlEngine engine;
    System system(&engine, nullptr);
    // Exposed under the name the QML snippet calls, since this System is not created by
    // DaxumApplication.
    engine.rootContext()->setContextProperty(QStringLiteral("system"), &system);
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQml\nQtObject { property string type: system.typeOf(%1) }")
                          .arg(expression).toUtf8(),
                      QUrl(QStringLiteral("file:///typeOf.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("type").toString(), type);
}

void TestSystem::pointFFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("point");

    // The rows expect exactly two comma-separated numbers, with blanks allowed around them and
    // exponents read; anything else, including an empty string, gives a default QPointF.
    QTest::newRow("two numbers") << "1.5,2" << QPointF(1.5, 2);
    QTest::newRow("blanks and signs") << " -3 , 4e1" << QPointF(-3, 40);
    QTest::newRow("two commas") << "1,2,3" << QPointF();
    QTest::newRow("not a number") << "x,2" << QPointF();
    QTest::newRow("second missing") << "1," << QPointF();
    QTest::newRow("empty") << "" << QPointF();
}

void TestSystem::pointFFromString()
{
    QFETCH(QString, text);
    QFETCH(QPointF, point);
    QQmlEngine engine;
    System system(&engine, nullptr);
    QCOMPARE(system.pointFFromString(text), point);
}

void TestSystem::stringify()
{
    QQmlEngine engine;
    System system(&engine, nullptr);
    const QVariantMap data { { QStringLiteral("list"), QVariantList { 1, QStringLiteral("two") } },
                             { QStringLiteral("number"), 5 },
                             { QStringLiteral("na\"me"), QStringLiteral("te\"xt") } };

    // Keys come out in QVariantMap's sorted order, with embedded quotes escaped.
    QCOMPARE(system.stringify(data), QStringLiteral(R"({"list":[1,"two"],"na\"me":"te\"xt","number":5})"));

    // With a key list, the test expects one warning each for number, the quoted string and the
    // absent key (whose text is empty); the list value draws none.
    QTest::ignoreMessage(QtWarningMsg, "Daxum [ERROR]: SerializeData can't load \"5\"");
    QTest::ignoreMessage(QtWarningMsg, "Daxum [ERROR]: SerializeData can't load \"te\"xt\"");
    QTest::ignoreMessage(QtWarningMsg, "Daxum [ERROR]: SerializeData can't load \"\"");
    const QString included = system.stringify(
        data, { QStringLiteral("number"), QStringLiteral("list"), QStringLiteral("na\"me"), QStringLiteral("absent") });
    QJsonParseError error;
    const QJsonObject parsed = QJsonDocument::fromJson(included.toUtf8(), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(included));
    // Keys follow the order of the list, in a spaced style unlike the compact form above.
    QCOMPARE(included.left(13), QStringLiteral("{ \"number\" : "));
    QCOMPARE(parsed.value(QStringLiteral("number")).toInt(), 5);
    QCOMPARE(parsed.value(QStringLiteral("list")).toArray().size(), 2);
    QCOMPARE(parsed.value(QStringLiteral("na\"me")).toString(), QStringLiteral("te\"xt"));
    // A listed key that the map lacks is written as null.
    QVERIFY(parsed.value(QStringLiteral("absent")).isNull());

    // A plain number is not a map: the lowercase serializeData warning appears and the result is
    // an empty string.
    QTest::ignoreMessage(QtWarningMsg, "Daxum [ERROR]: serializeData can't load \"7\"");
    QCOMPARE(system.stringify(7), QString());

    QObject object;
    object.setObjectName(QStringLiteral("probe"));
    // A plain QObject serializes to its objectName alone.
    QCOMPARE(system.stringifyObject(&object), QStringLiteral(R"({"objectName":"probe"})"));
}

void TestSystem::publishStageHandlerAndQuit()
{
    QTemporaryDir folder;
    // The child reads this file from its working directory and so runs in publish stage.
    writeText(folder.filePath(QStringLiteral("qml/config.json")), R"({"stage": "publish"})");
    QProcess child;
    child.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childModeVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Runs this test executable again; the variable in its environment sends main to
    // runPublishChild.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    // Allows 30 seconds, well past the child's own 5-second backstop.
    QVERIFY(child.waitForFinished(30000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());

    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // Together with exit code 0, this line shows that quit() ended the loop, publishBuild read the
    // stage, and the main file name became a file URL.
    QVERIFY2(output.contains(QStringLiteral("left the event loop with 0 publish=1 main=file://")), qPrintable(output));
    // None of the lines marked hidden reached stderr, "hidden ERRORS" included.
    QVERIFY2(!errors.contains(QStringLiteral("hidden")), qPrintable(errors));
    // The SDK's components report their failures as debug lines: they stay.
    QVERIFY2(errors.contains(QStringLiteral("Debug: ERROR: EntityManager: a failure reported as debug output (")),
             qPrintable(errors));
    QVERIFY2(errors.contains(QStringLiteral("Debug: [ItemEditor] ERROR: a tagged failure (")), qPrintable(errors));
    QVERIFY2(errors.contains(QStringLiteral("Info: WARNING: a warning reported as info output (")), qPrintable(errors));
    // A plain warning keeps its file, line and function in parentheses.
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^Warning: quiet warning \(.*:\d+, .*\)$)"),
                                QRegularExpression::MultilineOption).match(errors).hasMatch(),
             qPrintable(errors));
    QVERIFY2(errors.contains(QStringLiteral("Warning: no context (:0, )\n")), qPrintable(errors));
    QVERIFY2(errors.contains(QStringLiteral("Critical: with context (f.cpp:7, void f())\n")), qPrintable(errors));
    QVERIFY2(errors.contains(QStringLiteral("restored debug")), qPrintable(errors));
    // Empty context fields print as empty text and not as (null).
    QVERIFY(!errors.contains(QStringLiteral("(null)")));
    // The publish-stage warning the child's run must produce.
    QVERIFY2(errors.contains(QStringLiteral("Daxum [WARNING]: You are running in \"publish\" stage, but your QML files "
                                            "are not loaded from RESOURCES")), qPrintable(errors));
}

void TestSystem::pauseAndResume()
{
    DaxumApplication application;
    QQmlApplicationEngine engine;
    application.initialize(&engine);
    // Taken from the context property that initialize sets, and started here so that isRunning
    // false after the pause shows the pause stopped it.
    auto* stepDriver = dynamic_cast<ZMStepDriver*>(
        engine.rootContext()->contextProperty(QStringLiteral("stepDriver")).value<QObject*>());
    QVERIFY(stepDriver);
    stepDriver->start();

    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Item {
            property alias timerRunning: timer.running
            property alias otherTimerRunning: otherTimer.running
            property alias animationPaused: animation.paused
            property alias spriteRunning: sprite.running
            property alias sequenceRunning: sequence.running
            property alias idleRunning: idle.running
            Timer { id: timer; interval: 100000; repeat: true; running: true }
            Timer { id: idle; interval: 100000 }
            NumberAnimation on x { id: animation; from: 0; to: 100; duration: 100000; loops: Animation.Infinite }
            AnimatedSprite { id: sprite; running: true; frameCount: 2; frameDuration: 100000 }
            SpriteSequence { id: sequence; running: true; Sprite { name: "a"; frameCount: 1 } }
            Item { objectName: "other"; Timer { id: otherTimer; interval: 100000; running: true } }
        })", QUrl(QStringLiteral("file:///pause.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QObject* other = root->findChild<QObject*>(QStringLiteral("other"));
    // Plain C++ timers and an animation parented to root, reached through the object tree and not
    // through QML.
    auto* nativeTimer = new QTimer(root.get());
    nativeTimer->start(100000);
    // Deleted while paused; the resume must carry on past a timer that no longer exists.
    auto* goneTimer = new QTimer(root.get());
    goneTimer->start(100000);
    auto* nativeAnimation = new QPropertyAnimation(root.get(), "y", root.get());
    nativeAnimation->setDuration(100000);
    nativeAnimation->setEndValue(10.0);
    nativeAnimation->start();
    System* system = qobject_cast<System*>(engine.rootContext()->contextProperty(QStringLiteral("system")).value<QObject*>());
    QVERIFY(system);
    // Counts every gamePausedChanged emission.
    QSignalSpy pausedChanged(system, &System::gamePausedChanged);

    // Pausing the inner item first, then the whole tree: one resume restarts both.
    system->pauseGameForObject(other);
    QCOMPARE(root->property("otherTimerRunning").toBool(), false);
    QCOMPARE(root->property("timerRunning").toBool(), true);
    system->pauseGameForObject(root.get());
    QCOMPARE(system->gamePaused(), true);
    // Each pause call emits the signal once, so two calls give two.
    QCOMPARE(pausedChanged.count(), 2);
    QCOMPARE(root->property("timerRunning").toBool(), false);
    QCOMPARE(root->property("animationPaused").toBool(), true);
    QCOMPARE(root->property("spriteRunning").toBool(), false);
    QCOMPARE(root->property("sequenceRunning").toBool(), false);
    QCOMPARE(nativeTimer->isActive(), false);
    QCOMPARE(nativeAnimation->state(), QAbstractAnimation::Paused);
    // The step driver stops along with the object tree.
    QCOMPARE(stepDriver->isRunning(), false);

    delete goneTimer;
    // One resume on root also restarts the timer paused under other.
    system->resumeGameForObject(root.get());
    QCOMPARE(system->gamePaused(), false);
    QCOMPARE(root->property("timerRunning").toBool(), true);
    QCOMPARE(root->property("otherTimerRunning").toBool(), true);
    QCOMPARE(root->property("animationPaused").toBool(), false);
    QCOMPARE(root->property("spriteRunning").toBool(), true);
    QCOMPARE(root->property("sequenceRunning").toBool(), true);
    QCOMPARE(nativeTimer->isActive(), true);
    QCOMPARE(nativeAnimation->state(), QAbstractAnimation::Running);
    QCOMPARE(stepDriver->isRunning(), true);

    // What was not running before the pause stays stopped after the resume.
    QCOMPARE(root->property("idleRunning").toBool(), false);
}

void TestSystem::pauseWithoutContextStillPauses()
{
    QQmlEngine engine;
    // Built without DaxumApplication, so the context property System looks for is absent; it logs
    // an error on pause and on resume and still acts on the QTimer child.
    System system(&engine, nullptr);
    QObject parent;
    auto* timer = new QTimer(&parent);
    timer->start(100000);

    QTest::ignoreMessage(QtWarningMsg, "Daxum [ERROR]: System: Context was not found in Context Property!");
    system.pauseGameForObject(&parent);
    QCOMPARE(timer->isActive(), false);
    QCOMPARE(system.gamePaused(), true);

    QTest::ignoreMessage(QtWarningMsg, "Daxum [ERROR]: System: Context was not found in Context Property!");
    system.resumeGameForObject(&parent);
    QCOMPARE(timer->isActive(), true);
    QCOMPARE(system.gamePaused(), false);
}

int main(int argc, char** argv)
{
    // Checked before any QGuiApplication exists, since runPublishChild constructs its own.
    if (qEnvironmentVariableIsSet(childModeVariable))
        return runPublishChild(argc, argv);
    // A hand-written main in place of QTEST_MAIN, so the same binary can also run as the child.
    QGuiApplication application(argc, argv);
    TestSystem test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_system.moc"
