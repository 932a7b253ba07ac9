/*
 * Exercises PluginItem's start-up sequence through small subclasses registered for QML. These
 * report chosen platform answers and log each lifecycle step into one shared list. Tests load QML
 * either through a QQmlApplicationEngine, whose objectCreated signal marks the end of the main
 * tree, or through a bare QQmlEngine, and then compare the logged order. Misuse that the item
 * answers by ending the process is checked by running this same executable again with
 * PLUGINITEM_MISUSE set. main() then creates the single misbehaving item instead of running the
 * tests.
 */
#include "plugins/pluginitem.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A function-local static, so the lambdas in ProbeItem and loadMain append to the same list.
// init() clears it before each test function and data row.
QStringList& eventLog()
{
    static QStringList log;
    return log;
}

} // namespace

// A plug-in item whose platform answers are set from QML; it logs its start.
class ProbeItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(bool supported MEMBER m_supported)
    Q_PROPERTY(bool frameworks MEMBER m_frameworks)

public:
    // The default identifier's short name, "probe", is the name the platformAnswers warnings use.
    explicit ProbeItem(const QString& identifier = QStringLiteral("Mipso.plugins.probe"))
    {
        // Initialising in the constructor is the native path. A later call to initPlugin from QML
        // is refused, as initPluginFromQmlIsIgnored checks.
        initPlugin(identifier, QStringLiteral("1.0"));
        // objectName is read when the signal fires. By then QML has assigned it, so the entries
        // carry names such as "main".
        connect(this, &PluginItem::loadComponent, this, [this] { eventLog() << "loadComponent:" + objectName(); });
        connect(this, &PluginItem::pluginLoaded, this, [this] { eventLog() << "pluginLoaded:" + objectName(); });
    }

    // These two answers are set from QML through the MEMBER properties. They decide whether the
    // item warns and whether itemInitialized runs.
    bool nativePlatformSupported() const override { return m_supported; }
    bool nativeFrameworksAvailable() const override { return m_frameworks; }

protected:
    // Runs only when both answers are true, as platformAnswers checks.
    void itemInitialized() override { eventLog() << "itemInitialized:" + objectName(); }

private:
    bool m_supported = true;
    bool m_frameworks = true;
};

// Never calls initPlugin. It is created only in the child process, where the item must end that
// process with ERROR 1.
class UninitializedItem : public PluginItem
{
    Q_OBJECT

public:
    bool nativePlatformSupported() const override { return true; }
    bool nativeFrameworksAvailable() const override { return true; }

protected:
    void itemInitialized() override {}
};

// Calls initPlugin twice in its constructor. The second call must end the child process with ERROR
// 2.
class TwiceInitializedItem : public UninitializedItem
{
    Q_OBJECT

public:
    TwiceInitializedItem()
    {
        initPlugin(QStringLiteral("Mipso.plugins.twice"), QStringLiteral("1.0"));
        initPlugin(QStringLiteral("Mipso.plugins.twice"), QStringLiteral("1.0"));
    }
};

class TestPluginItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shortName_data();
    void shortName();
    void mainTreeFirstLoaderItemsAtOnce();
    void otherEnginesStartFromEventLoop();
    void platformAnswers_data();
    void platformAnswers();
    void initPluginFromQmlIsIgnored();
    void nativeMisuseEndsProcess_data();
    void nativeMisuseEndsProcess();

private:
    std::unique_ptr<QQmlApplicationEngine> loadMain(const QByteArray& body);
};

// The engine is built on the heap so the caller owns it, and with it the root objects, for the
// rest of the test.
std::unique_ptr<QQmlApplicationEngine> TestPluginItem::loadMain(const QByteArray& body)
{
    auto engine = std::make_unique<QQmlApplicationEngine>();
    // Connected before loadData, so the objectCreated entry falls between the items' own log lines
    // and the order can be compared.
    connect(engine.get(), &QQmlApplicationEngine::objectCreated, this, [] { eventLog() << "objectCreated"; });
    // Both imports are prepended to the body, and the file URL gives the document a base location.
    engine->loadData("import QtQuick\nimport PluginTest\n" + body, QUrl(QStringLiteral("file:///main.qml")));
    return engine;
}

void TestPluginItem::initTestCase()
{
    qmlRegisterType<ProbeItem>("PluginTest", 1, 0, "ProbeItem");
}

void TestPluginItem::init()
{
    eventLog().clear();
}

void TestPluginItem::shortName_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("shortName");
    QTest::newRow("dotted") << "Mipso.plugins.googleanalytics" << "googleanalytics";
    QTest::newRow("no dot") << "amplitude" << "amplitude";
    // Only the text after the last dot is kept, even when that text is empty.
    QTest::newRow("trailing dot keeps the empty part") << "Mipso.plugins." << "";
}

void TestPluginItem::shortName()
{
    QFETCH(QString, identifier);
    QFETCH(QString, shortName);
    ProbeItem item(identifier);
    QCOMPARE(item.identifier(), identifier);
    QCOMPARE(item.version(), QStringLiteral("1.0"));
    QCOMPARE(item.shortName(), shortName);
}

// An item of the main document starts only once the engine reports the whole
// tree; one that a Loader makes afterwards starts within its own completion.
void TestPluginItem::mainTreeFirstLoaderItemsAtOnce()
{
    auto engine = loadMain(R"(
        Item {
            ProbeItem { objectName: "main" }
            Loader { objectName: "loader"; active: false; sourceComponent: ProbeItem { objectName: "late" } }
        })");
    QCOMPARE(engine->rootObjects().size(), 1);
    // loadComponent is logged during creation. itemInitialized and pluginLoaded wait until
    // objectCreated has been reported for the whole tree.
    QCOMPARE(eventLog(), QStringList({ "loadComponent:main", "objectCreated", "itemInitialized:main", "pluginLoaded:main" }));

    eventLog().clear();
    // Activating the Loader creates "late" synchronously. The main tree was already reported, so
    // its start runs within its own completion and no second objectCreated appears.
    engine->rootObjects().constFirst()->findChild<QObject*>(QStringLiteral("loader"))->setProperty("active", true);
    QCOMPARE(eventLog(), QStringList({ "loadComponent:late", "itemInitialized:late", "pluginLoaded:late" }));
}

// An engine that is not the application's (a test runner's view) never reports
// the tree: the item starts from the event loop once its creation is over.
void TestPluginItem::otherEnginesStartFromEventLoop()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import PluginTest\nProbeItem { objectName: \"item\" }", QUrl(QStringLiteral("file:///item.qml")));
    // create() hands the object to the caller. Declared after the engine and component, the
    // unique_ptr deletes the object before either of them goes.
    std::unique_ptr<QObject> object(component.create());
    auto* item = qobject_cast<PluginItem*>(object.get());
    QVERIFY(item);
    // Right after create(), only the loading step has run; the rest of the start is still queued.
    QCOMPARE(eventLog(), QStringList({ "loadComponent:item" }));
    QVERIFY(!item->pluginIsReady());
    QVERIFY(!item->isInitialized());

    // QTRY_COMPARE spins the event loop until the queued start has logged both remaining steps, up
    // to its default time-out.
    QTRY_COMPARE(eventLog().size(), 3);
    QCOMPARE(eventLog(), QStringList({ "loadComponent:item", "itemInitialized:item", "pluginLoaded:item" }));
    QVERIFY(item->pluginIsReady());
    QVERIFY(item->isInitialized());
}

void TestPluginItem::platformAnswers_data()
{
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("frameworks");
    QTest::addColumn<QString>("warning");

    const QString unsupported = QStringLiteral("Warning: Plugin \"probe\" disabled: Plugin not supported on this platform");
    QTest::newRow("working") << true << true << QString();
    // Both unsupported rows get the same warning. The "frameworks only" row shows that lack of
    // support is reported ahead of missing frameworks.
    QTest::newRow("not supported") << false << false << unsupported;
    QTest::newRow("frameworks only") << false << true << unsupported;
    QTest::newRow("supported without frameworks") << true << false
        << QStringLiteral("Warning: Plugin \"probe\" disabled: Native frameworks not found");
}

// Whatever the platform answers, the item is marked initialised and announces
// pluginLoaded; only a working item runs its own start and becomes ready.
void TestPluginItem::platformAnswers()
{
    QFETCH(bool, supported);
    QFETCH(bool, frameworks);
    QFETCH(QString, warning);

    // Any warning fails the row, except the one registered as ignored right after.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // QVariant turns each bool into "true" or "false", which are valid QML literals for the two
    // MEMBER properties.
    auto engine = loadMain(QStringLiteral("ProbeItem { objectName: \"item\"; supported: %1; frameworks: %2 }")
                               .arg(QVariant(supported).toString(), QVariant(frameworks).toString()).toUtf8());
    QCOMPARE(engine->rootObjects().size(), 1);
    auto* item = qobject_cast<PluginItem*>(engine->rootObjects().constFirst());
    QVERIFY(item);

    const bool working = supported && frameworks;
    QCOMPARE(eventLog().contains("itemInitialized:item"), working);
    // pluginLoaded is announced exactly once in every row, whether the item works or not.
    QCOMPARE(eventLog().count("pluginLoaded:item"), 1);
    QVERIFY(item->isInitialized());
    QCOMPARE(item->pluginIsReady(), working);
    QCOMPARE(item->property("platformSupported").toBool(), supported);
    // platformSupported and platformLoaded mirror the two answers separately.
    QCOMPARE(item->property("platformLoaded").toBool(), frameworks);
    QCOMPARE(item->property("debugOutputEnabled").toBool(), false);
}

void TestPluginItem::initPluginFromQmlIsIgnored()
{
    // The regex is anchored only at the end, so any prefix before the error text is accepted.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ERROR 2: Plugin was already initialized\\.$")));
    auto engine = loadMain(R"(
        ProbeItem { onPluginLoaded: initPlugin("Mipso.plugins.other", "2.0") })");
    QCOMPARE(engine->rootObjects().size(), 1);
    auto* item = qobject_cast<PluginItem*>(engine->rootObjects().constFirst());
    QVERIFY(item);
    // Identifier and version keep the values given in the constructor.
    QCOMPARE(item->identifier(), QStringLiteral("Mipso.plugins.probe"));
    QCOMPARE(item->version(), QStringLiteral("1.0"));
}

void TestPluginItem::nativeMisuseEndsProcess_data()
{
    QTest::addColumn<QString>("misuse");
    QTest::addColumn<QString>("message");
    QTest::newRow("never initialised") << "UninitializedItem" << "ERROR 1: Plugin is not initialized.";
    QTest::newRow("initialised twice") << "TwiceInitializedItem" << "ERROR 2: Plugin was already initialized.";
}

// The test program runs itself with the misuse to make; see main().
void TestPluginItem::nativeMisuseEndsProcess()
{
    QFETCH(QString, misuse);
    QFETCH(QString, message);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child inherits the whole environment plus this variable, which makes main() run
    // runMisuse instead of the tests.
    environment.insert(QStringLiteral("PLUGINITEM_MISUSE"), misuse);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {});
    // waitForFinished uses its default limit, so a child that hangs fails here.
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // A normal exit with code 1 is the expected outcome. If runMisuse itself returned 0, this
    // check would fail.
    QCOMPARE(process.exitCode(), 1);
    // The error text is looked for on the child's standard error as UTF-8 bytes.
    QVERIFY2(process.readAllStandardError().contains(message.toUtf8()), qPrintable(message));
}

namespace {

// Creates the named misbehaving item; ending the process is its expected outcome.
int runMisuse(const QByteArray& misuse)
{
    // Registered only in the child process, so the test run's own QML never sees these types.
    qmlRegisterType<UninitializedItem>("PluginTest", 1, 0, "UninitializedItem");
    qmlRegisterType<TwiceInitializedItem>("PluginTest", 1, 0, "TwiceInitializedItem");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import PluginTest\n" + misuse + " {}", QUrl(QStringLiteral("file:///misuse.qml")));
    // If the item did not stop the process, deleting it here lets the child end normally with 0.
    delete component.create();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Both modes create a QGuiApplication, which the QML items need.
    QGuiApplication application(argc, argv);
    const QByteArray misuse = qgetenv("PLUGINITEM_MISUSE");
    // A non-empty variable means this process is the child of nativeMisuseEndsProcess.
    if (!misuse.isEmpty())
        return runMisuse(misuse);
    TestPluginItem test;
    // Passing argc and argv on lets the usual QTest options select functions and rows.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pluginitem.moc"
