/*
 * Exercises DaxumApplication against a real QQmlApplicationEngine. Each test builds a fresh
 * application, calls initialize on an engine, and then checks one area: import paths, context
 * properties, how the main file is resolved, the start of the game loop, scale-driven file
 * selectors, or font handling. Documents are written into one temporary folder that lives for the
 * whole run. Most tests keep the order initialize, then a setter such as setMainQmlFileName or the
 * scale setters, then engine.load, because context properties and the root object are read only
 * after those steps. QtTest runs slots in declaration order, so the font test, which changes
 * global state, comes last.
 */
#include "runtime/daxumapplication.h"
#include "engine/ischedulable.h"
#include "runtime/mipsofileutils.h"
#include "engine/mipsoscheduler.h"
#include "engine/zmstepdriver.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QFile>
#include <QFileSelector>
#include <QFont>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Counts the game-loop updates it receives.
class UpdateCounter : public ISchedulable
{
public:
    // The time step argument is ignored; the game-loop test only needs to know whether any call
    // arrived.
    void scheduledUpdate(double) override { ++updates; }
    int updates = 0;
};

// Returns the full path of the new file, or an empty string when it cannot be opened. Callers pass
// the result on without checking it, so a failed write shows up later as a failed load. The QFile
// closes when it goes out of scope, which flushes the text before the path is used.
QString writeDocument(const QTemporaryDir& folder, const QString& name, const QByteArray& text)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text);
    return path;
}

// Returns null if initialize set no stepDriver property or if the property holds an object of
// another type.
ZMStepDriver* stepDriverOf(const QQmlEngine& engine)
{
    return dynamic_cast<ZMStepDriver*>(engine.rootContext()->contextProperty(QStringLiteral("stepDriver")).value<QObject*>());
}

} // namespace

class TestDaxumApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importPathsPutResourcesFirstAndPluginsLast();
    void contextPropertiesExistBeforeTheMainDocumentLoads();
    void missingMainFileIsReported();
    void mainFileInTheFileSystemIsLoadedFromThere_data();
    void mainFileInTheFileSystemIsLoadedFromThere();
    void firstRootObjectStartsTheGameLoop();
    void testStageNoticeNamesTheConfigurationFile();
    void failedLoadKeepsNoRootObject();
    void contentScaleChoosesSelectors_data();
    void contentScaleChoosesSelectors();
    void fileSelectorIsCreatedOnce();
    void variantListInterpolator();
    void applicationFontOnlyWhenPlatformFontsAreNotKept();

private:
    // Shared scratch folder for generated documents. It is removed when the test object is
    // destroyed.
    QTemporaryDir m_folder;
};

void TestDaxumApplication::initTestCase()
{
    // Every test writes into m_folder, and a failure in initTestCase stops the run before any test
    // uses an unusable folder.
    QVERIFY(m_folder.isValid());
}

void TestDaxumApplication::importPathsPutResourcesFirstAndPluginsLast()
{
    const QString previous = QDir::currentPath();
    // initialize is expected to pick up a plugins folder in the working directory. The folder is
    // therefore created, and made current, before initialize runs.
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("plugins")));
    QVERIFY(QDir::setCurrent(m_folder.path()));
    DaxumApplication application;
    QQmlApplicationEngine engine;
    application.initialize(&engine);
    // The working directory is restored right after initialize, before any QCOMPARE can return
    // early and leave it changed.
    QDir::setCurrent(previous);

    QCOMPARE(engine.baseUrl(), QUrl(MipsoFileUtils::engineBaseUrlPath() + QLatin1Char('/')));
    const QStringList paths = engine.importPathList();
    // The plugins entry is compared in canonical form because the temporary folder may be reached
    // through a symbolic link.
    QCOMPARE(paths.last(), QDir(m_folder.filePath(QStringLiteral("plugins"))).canonicalPath());
    // qrc:/qml must be first, appear exactly once, and come ahead of Qt's own QML imports folder.
    QCOMPARE(paths.first(), QStringLiteral("qrc:/qml"));
    QCOMPARE(paths.count(QStringLiteral("qrc:/qml")), 1);
    QVERIFY(paths.indexOf(QStringLiteral("qrc:/qml")) < paths.indexOf(QLibraryInfo::path(QLibraryInfo::QmlImportsPath)));
    // Both spellings are mapped to the forms stored in importPathList: a colon resource path gains
    // the qrc scheme, and a file URL loses its scheme.
    QCOMPARE(application.adjustImportPathToCanonical(QStringLiteral(":/plugins")), QStringLiteral("qrc:/plugins"));
    QCOMPARE(application.adjustImportPathToCanonical(QStringLiteral("file:///tmp/x")), QStringLiteral("/tmp/x"));
}

// The main document reads, while it is being created, every context property that
// the SDK's documents use without importing anything.
void TestDaxumApplication::contextPropertiesExistBeforeTheMainDocumentLoads()
{
    // typeof on a context property that does not exist yields the string "undefined". Any property
    // missing at creation time therefore shows up in found.
    const QString path = writeDocument(m_folder, QStringLiteral("Probe.qml"), R"(
        import QtQml
        QtObject {
            property var found: [typeof system, typeof mipsoScheduler, typeof translation,
                typeof globalKeyForwarder, typeof stepDriver, typeof fileSelectorForImages,
                typeof fileSelectorListForImages, typeof internalContentScaleFactorForImages,
                typeof contentScaleFactorForImages, typeof contentScaleFactorDefault,
                typeof defaultSceneWidth, typeof defaultSceneHeight, typeof screenDpi]
            property string main: mainQmlFileName
            property int sceneWidth: defaultSceneWidth
        })");
    DaxumApplication application;
    QQmlApplicationEngine engine;
    application.initialize(&engine);
    application.setMainQmlFileName(path);
    // A local path given to setMainQmlFileName is stored and returned as a file URL string.
    QCOMPARE(application.mainQmlFileName(), QUrl::fromLocalFile(path).toString());

    // Loading through mainQmlFileName also checks that the stored string is a URL the engine can
    // open.
    engine.load(QUrl(application.mainQmlFileName()));
    QObject* root = application.rootObject();
    QVERIFY(root);
    const QStringList found = root->property("found").toStringList();
    // The document lists thirteen typeof entries, so any other count means the array was not
    // evaluated as written.
    QCOMPARE(found.size(), 13);
    QVERIFY2(!found.contains(QStringLiteral("undefined")), qPrintable(found.join(QLatin1Char(','))));
    QCOMPARE(root->property("main").toString(), application.mainQmlFileName());
    // 480 is the default scene width that the context property holds after initialize.
    QCOMPARE(root->property("sceneWidth").toInt(), 480);
}

void TestDaxumApplication::missingMainFileIsReported()
{
    DaxumApplication application;
    QQmlApplicationEngine engine;
    application.initialize(&engine);
    // ignoreMessage must be registered before the call that logs. It also fails the test if the
    // message is never printed.
    QTest::ignoreMessage(QtWarningMsg, "Daxum [ERROR]: The mainQmlFile could not be found: \"qml/Missing.qml\"");
    application.setMainQmlFileName(QStringLiteral("qml/Missing.qml"));
    // A missing file leaves both the stored name empty and the context property unset.
    QCOMPARE(application.mainQmlFileName(), QString());
    QVERIFY(!engine.rootContext()->contextProperty(QStringLiteral("mainQmlFileName")).isValid());
}

// A main document found in the file system, relative to the working directory or
// beside the executable, is loaded from there, not from the engine's base folder.
void TestDaxumApplication::mainFileInTheFileSystemIsLoadedFromThere_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("working directory") << m_folder.path();
    // This row writes beside the test executable, and the scope guard in the test removes that
    // folder afterwards.
    QTest::newRow("beside the executable") << QCoreApplication::applicationDirPath();
}

void TestDaxumApplication::mainFileInTheFileSystemIsLoadedFromThere()
{
    QFETCH(QString, folder);
    // Both rows use the same subfolder name, so one relative name passed to setMainQmlFileName can
    // resolve against either location.
    const QString documentFolder = folder + QStringLiteral("/tst_daxumapplication_qml");
    // The guard deletes the folder even when a check fails. This matters most for the row that
    // writes beside the executable.
    const auto removeDocument = qScopeGuard([&] { QDir(documentFolder).removeRecursively(); });
    QVERIFY(QDir().mkpath(documentFolder));
    QFile document(documentFolder + QStringLiteral("/Main.qml"));
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.write("import QtQml\nQtObject { objectName: \"main\" }");
    document.close();

    const QString previous = QDir::currentPath();
    // The working directory is the temporary folder in both rows. In the second row the document
    // is not there, so it must be found beside the executable.
    QVERIFY(QDir::setCurrent(m_folder.path()));
    const auto restoreCurrent = qScopeGuard([&] { QDir::setCurrent(previous); });
    DaxumApplication application;
    QQmlApplicationEngine engine;
    application.initialize(&engine);
    application.setMainQmlFileName(QStringLiteral("tst_daxumapplication_qml/Main.qml"));

    const QUrl main(application.mainQmlFileName());
    QVERIFY2(main.isLocalFile(), qPrintable(application.mainQmlFileName()));
    // Canonical paths are compared so that symbolic links or a relative form of the resolved URL
    // cannot make the same file look different.
    QCOMPARE(QFileInfo(main.toLocalFile()).canonicalFilePath(), QFileInfo(document).canonicalFilePath());
    QCOMPARE(engine.rootContext()->contextProperty(QStringLiteral("mainQmlFileName")).toString(), main.toString());
    engine.load(main);
    QVERIFY(application.rootObject());
    QCOMPARE(application.rootObject()->objectName(), QStringLiteral("main"));
}

void TestDaxumApplication::firstRootObjectStartsTheGameLoop()
{
    const QString path = writeDocument(m_folder, QStringLiteral("Root.qml"), "import QtQml\nQtObject {}\n");
    DaxumApplication application;
    QQmlApplicationEngine engine;
    application.initialize(&engine);
    auto* scheduler = qobject_cast<MipsoScheduler*>(
        engine.rootContext()->contextProperty(QStringLiteral("mipsoScheduler")).value<QObject*>());
    ZMStepDriver* stepDriver = stepDriverOf(engine);
    QVERIFY(scheduler);
    QVERIFY(stepDriver);
    // The step driver is a child of the scheduler, and the scheduler is a child of the
    // application, so both are destroyed with the application.
    QCOMPARE(stepDriver->parent(), scheduler);
    QCOMPARE(scheduler->parent(), &application);

    UpdateCounter counter;
    // The counter is scheduled before any document loads. The 50 ms wait with no update shows that
    // initialize alone does not start the loop.
    scheduler->schedule(&counter, 1.0 / 60);
    QTest::qWait(50);
    QCOMPARE(stepDriver->isRunning(), false);
    QCOMPARE(counter.updates, 0);

    // The load prints the stage notice. Only its start is matched here; the exact wording is
    // checked by the next test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Daxum \\[INFO\\]: Starting in \"test\" stage\\. ")));
    engine.load(QUrl::fromLocalFile(path));
    QVERIFY(application.rootObject());
    QCOMPARE(stepDriver->isRunning(), true);
    // QTRY_VERIFY keeps the event loop running until an update arrives or its timeout passes.
    QTRY_VERIFY(counter.updates > 0);
    // counter is destroyed before the application and its scheduler, so it is removed from the
    // schedule first.
    scheduler->unschedule(&counter);
}

// The stage is set in qml/config.json; the notice says so and sends nobody to an
// address outside the program.
void TestDaxumApplication::testStageNoticeNamesTheConfigurationFile()
{
    const QString path = writeDocument(m_folder, QStringLiteral("Staged.qml"), "import QtQml\nQtObject {}\n");
    DaxumApplication application;
    QQmlApplicationEngine engine;
    application.initialize(&engine);
    // The full text is matched, so any change to the wording of the notice fails this test.
    QTest::ignoreMessage(QtWarningMsg, "Daxum [INFO]: Starting in \"test\" stage. Note: When you are ready to publish "
                                       "your app, switch to Release mode and set \"stage\" to \"publish\" in "
                                       "qml/config.json.");
    engine.load(QUrl::fromLocalFile(path));
    QVERIFY(application.rootObject());
}

void TestDaxumApplication::failedLoadKeepsNoRootObject()
{
    const QString path = writeDocument(m_folder, QStringLiteral("Broken.qml"), "import QtQml\nQtObject { oops }\n");
    DaxumApplication application;
    QQmlApplicationEngine engine;
    application.initialize(&engine);
    ZMStepDriver* stepDriver = stepDriverOf(engine);

    // The engine's own error names the file. The regular expression absorbs it whatever its exact
    // text.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Broken.qml")));
    // The application then adds its own error, which names the document URL.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Daxum [ERROR]: The QML document could not be created: %1")
                                                      .arg(QUrl::fromLocalFile(path).toString())));
    engine.load(QUrl::fromLocalFile(path));
    // After a failed load, rootObject stays null and the step driver must not start.
    QCOMPARE(application.rootObject(), nullptr);
    QCOMPARE(stepDriver->isRunning(), false);
}

void TestDaxumApplication::contentScaleChoosesSelectors_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QStringList>("selectors");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("internalFactor");

    // Each scale picks the highest threshold at or below it. Below 2 only "sd" applies, with
    // factor 1. From 2, "hd" is put in front, with factor 2 and internal factor 0.5. At 2.8 and
    // above, "hd2" leads, with factor 4 and internal factor 0.25. So 1.99 stays "sd", 2.133 gets
    // "hd", and the "hd2" threshold lies above 2.133 and at most 2.8.
    QTest::newRow("1") << 1.0 << QStringList { "sd" } << 1.0 << 1.0;
    QTest::newRow("1.99") << 1.99 << QStringList { "sd" } << 1.0 << 1.0;
    QTest::newRow("2.0") << 2.0 << QStringList { "hd", "sd" } << 2.0 << 0.5;
    QTest::newRow("2.133") << 2.133 << QStringList { "hd", "sd" } << 2.0 << 0.5;
    QTest::newRow("2.8") << 2.8 << QStringList { "hd2", "hd", "sd" } << 4.0 << 0.25;
    QTest::newRow("4") << 4.0 << QStringList { "hd2", "hd", "sd" } << 4.0 << 0.25;
}

void TestDaxumApplication::contentScaleChoosesSelectors()
{
    QFETCH(double, scale);
    QFETCH(QStringList, selectors);
    QFETCH(double, factor);
    QFETCH(double, internalFactor);

    DaxumApplication application;
    QQmlApplicationEngine engine;
    application.initialize(&engine);
    application.setContentScaleAndFileSelectors(scale);

    const QQmlContext* context = engine.rootContext();
    QCOMPARE(application.fileSelectorList(), selectors);
    // The file selector's extra selectors equal the chosen list, in the same order.
    QCOMPARE(application.mipsoFileSelector()->extraSelectors(), selectors);
    QCOMPARE(application.contentScale(), scale);
    QCOMPARE(application.scaleFactorForImages(), factor);
    // fileSelectorForImages holds the first, most specific entry of the list.
    QCOMPARE(context->contextProperty(QStringLiteral("fileSelectorForImages")).toString(), selectors.first());
    QCOMPARE(context->contextProperty(QStringLiteral("fileSelectorListForImages")).toStringList(), selectors);
    QCOMPARE(context->contextProperty(QStringLiteral("contentScaleFactorForImages")).toDouble(), factor);
    QCOMPARE(context->contextProperty(QStringLiteral("internalContentScaleFactorForImages")).toDouble(), internalFactor);
    // contentScaleFactorDefault keeps the raw scale, unlike contentScaleFactorForImages, which
    // holds the threshold's factor (2.133 gives 2).
    QCOMPARE(context->contextProperty(QStringLiteral("contentScaleFactorDefault")).toDouble(), scale);
}

void TestDaxumApplication::fileSelectorIsCreatedOnce()
{
    DaxumApplication application;
    // initialize is not called in this test, and no selector exists before a list is set.
    QCOMPARE(application.mipsoFileSelector(), nullptr);
    application.setFileSelectorList({ QStringLiteral("hd") });
    QFileSelector* selector = application.mipsoFileSelector();
    QVERIFY(selector);
    application.setFileSelectorList({ QStringLiteral("hd2"), QStringLiteral("sd") });
    // A second list reuses the same QFileSelector and only replaces its extra selectors, so a
    // pointer taken earlier still refers to the live selector.
    QCOMPARE(application.mipsoFileSelector(), selector);
    QCOMPARE(selector->extraSelectors(), (QStringList { "hd2", "sd" }));

    // A table without an entry at or below the scale chooses nothing.
    application.setContentScaleThresholds({ { QStringLiteral("xl"), QVariantMap { { "scaleThreshold", 8 }, { "internalContentScaleFactor", 8 } } } });
    // The only entry has threshold 8, so a scale of 2 matches nothing. The list becomes empty and
    // the image factor is 0.
    application.setContentScaleAndFileSelectors(2);
    QCOMPARE(application.fileSelectorList(), QStringList());
    QCOMPARE(application.scaleFactorForImages(), 0.0);
}

void TestDaxumApplication::variantListInterpolator()
{
    const QVariantList from { 0, 10.0 };
    const QVariantList to { 1, 20, 99 };
    // The result keeps only the first two positions; the extra 99 in `to` is ignored and integers
    // come back as doubles. At 0.5, 0 to 1 gives 0.5 and 10 to 20 gives 15.
    QCOMPARE(::variantListInterpolator(from, to, 0).toList(), (QVariantList { 0.0, 10.0 }));
    QCOMPARE(::variantListInterpolator(from, to, 0.5).toList(), (QVariantList { 0.5, 15.0 }));
    QCOMPARE(::variantListInterpolator(from, to, 1).toList(), (QVariantList { 1.0, 20.0 }));
}

// Runs last: it changes the application font.
void TestDaxumApplication::applicationFontOnlyWhenPlatformFontsAreNotKept()
{
    // The platform font is recorded so the default application can be shown to leave it unchanged.
    const QFont before = QGuiApplication::font();
    {
        DaxumApplication application;
        QQmlApplicationEngine engine;
        application.initialize(&engine);
        QCOMPARE(QGuiApplication::font(), before);
    }
    DaxumApplication application;
    // The flag is set before initialize, and the font is checked after that call.
    application.setPreservePlatformFonts(false);
    QQmlApplicationEngine engine;
    application.initialize(&engine);
    // With platform fonts not kept, initialize sets an application font with a pixel size of 14.
    QCOMPARE(QGuiApplication::font().pixelSize(), 14);
}

QTEST_MAIN(TestDaxumApplication)
#include "tst_daxumapplication.moc"
