/*
 * Checks how DaxumApplication registers QML types. Uncreatable types must fail with their stated
 * reason, singletons must be the same objects as the matching context properties and be owned by
 * the application, and the modules Daxum.impl, Wexa and DaxumInternal must hold exactly the listed
 * types. init gives each test a new application and engine, and cleanup tears them down. Inline
 * documents are compiled through createProbe. typeNames reads Qt's private type registry, so
 * module contents are checked without any document importing them.
 */
#include "app/store/storeregistration.h"
#include "runtime/daxumapplication.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTest>

#include <private/qqmlmetatype_p.h>

#include <memory>

class TestDaxumRegistration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void uncreatableTypesGiveTheirReason_data();
    void uncreatableTypesGiveTheirReason();
    void singletonsAreTheContextProperties_data();
    void singletonsAreTheContextProperties();
    void internalModuleOffersOnlySystem();
    void modulesOfferTheirTypesOutsideTheSdk_data();
    void modulesOfferTheirTypesOutsideTheSdk();
    void documentsImportTheModules_data();
    void documentsImportTheModules();
    void internalDocumentsAreNoTypesOfTheSdk_data();
    void internalDocumentsAreNoTypesOfTheSdk();

private:
    // A document that imports `imports` and holds `value` in its property "probe".
    std::unique_ptr<QObject> createProbe(const QString& imports, const QString& value, QString* errors);
    // Collects the distinct element names registered under module and sorts them, so lists compare
    // regardless of registration order. Registrations without an element name are skipped.
    static QStringList typeNames(const QString& module);

    // Recreated for each test by init and released by cleanup.
    std::unique_ptr<DaxumApplication> m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

// The application registers its store once, before its first document loads.
void TestDaxumRegistration::initTestCase()
{
    // Type registration is process-wide, so it runs once here rather than in init, which runs
    // before every test.
    registerStoreTypes();
}

void TestDaxumRegistration::init()
{
    m_application = std::make_unique<DaxumApplication>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_application->initialize(m_engine.get());
}

void TestDaxumRegistration::cleanup()
{
    // The engine is reset before the application, which owns the singletons that the engine's
    // objects point to.
    m_engine.reset();
    m_application.reset();
}

std::unique_ptr<QObject> TestDaxumRegistration::createProbe(const QString& imports, const QString& value, QString* errors)
{
    // The component lives on the stack, so its error text is copied out before it is destroyed.
    QQmlComponent component(m_engine.get());
    // A fixed file URL gives the inline document a location. For example, imports "import Daxum
    // 4.0" with value "System" yields a QtObject whose probe holds the System singleton.
    component.setData(QStringLiteral("import QtQml\n%1\nQtObject { property var probe: %2 }\n").arg(imports, value).toUtf8(),
                      QUrl(QStringLiteral("file:///registration.qml")));
    // The caller owns the created object. When creation fails, create returns null and errorString
    // holds the reason.
    std::unique_ptr<QObject> object(component.create());
    *errors = component.errorString();
    return object;
}

void TestDaxumRegistration::uncreatableTypesGiveTheirReason_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("reason");

    const QString once = QStringLiteral(" is not allowed, this is set by the system and only exists once in the application.");
    QTest::newRow("MipsoScheduler") << "Daxum 4.0" << "MipsoScheduler" << "Creation of MipsoScheduler" + once;
    QTest::newRow("MipsoTranslation") << "Mipso 1.0" << "MipsoTranslation" << "Creation of MipsoTranslation" + once;
    // DaxumTranslation reports the MipsoTranslation text, so the Daxum name is refused with the
    // same reason.
    QTest::newRow("DaxumTranslation") << "Daxum 4.0" << "DaxumTranslation" << "Creation of MipsoTranslation" + once;
}

void TestDaxumRegistration::uncreatableTypesGiveTheirReason()
{
    QFETCH(QString, module);
    QFETCH(QString, type);
    QFETCH(QString, reason);

    QString errors;
    // "Type {}" asks for an instance, which the registration refuses; the reason must appear in
    // the component's errors.
    const auto object = createProbe("import " + module, type + " {}", &errors);
    QVERIFY(!object);
    QVERIFY2(errors.contains(reason), qPrintable(errors));
}

void TestDaxumRegistration::singletonsAreTheContextProperties_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("singleton");
    QTest::addColumn<QString>("contextProperty");

    QTest::newRow("System") << "Daxum 4.0" << "System" << "system";
    QTest::newRow("internal System") << "DaxumInternal 4.0" << "System" << "system";
    QTest::newRow("FileUtils") << "Daxum 4.0" << "FileUtils" << "fileUtils";
    QTest::newRow("NativeUtils") << "Daxum 4.0" << "NativeUtils" << "nativeUtils";
    // ZeroConf and SpeechToText both resolve to the nativeUtils object rather than to objects of
    // their own.
    QTest::newRow("ZeroConf") << "Daxum 4.0" << "ZeroConf" << "nativeUtils";
    QTest::newRow("SpeechToText") << "Daxum 4.0" << "SpeechToText" << "nativeUtils";
}

void TestDaxumRegistration::singletonsAreTheContextProperties()
{
    QFETCH(QString, module);
    QFETCH(QString, singleton);
    QFETCH(QString, contextProperty);

    QString errors;
    const auto object = createProbe("import " + module, singleton, &errors);
    QVERIFY2(object, qPrintable(errors));
    QObject* instance = object->property("probe").value<QObject*>();
    QVERIFY(instance);
    // The singleton must be the very object set as the context property, not a second instance.
    QCOMPARE(instance, m_engine->rootContext()->contextProperty(contextProperty).value<QObject*>());
    // Each singleton is parented to the application, so it is destroyed with it.
    QCOMPARE(instance->parent(), m_application.get());
}

void TestDaxumRegistration::internalModuleOffersOnlySystem()
{
    // DaxumInternal offers System and nothing else.
    QCOMPARE(typeNames(QStringLiteral("DaxumInternal")), QStringList { QStringLiteral("System") });
}

// The SDK's helpers are in its private module, the tracker's store in the
// application's module; neither is a type of "Daxum".
void TestDaxumRegistration::modulesOfferTheirTypesOutsideTheSdk_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QStringList>("types");

    QTest::newRow("private module")
        << "Daxum.impl"
        << QStringList { QStringLiteral("AccessibleText"), QStringLiteral("AppIconBase"), QStringLiteral("ButtonRectangle"),
                         QStringLiteral("EditorDataObjects"), QStringLiteral("EditorDelegates"), QStringLiteral("EditorSlider"),
                         QStringLiteral("GameNetworkCipher"), QStringLiteral("GameNetworkDecryptionWorker"),
                         QStringLiteral("GameNetworkOfflineQueue"), QStringLiteral("JsonReader"), QStringLiteral("JsonValues"),
                         QStringLiteral("ListRowStyle"), QStringLiteral("Map"), QStringLiteral("MapCircle"),
                         QStringLiteral("MapQuickItem"), QStringLiteral("MessageBubbleBase"), QStringLiteral("NumberRow"),
                         QStringLiteral("OfflineDatabaseCheck"), QStringLiteral("PathWalker"), QStringLiteral("PendingWrites"),
                         QStringLiteral("PropertyDelegateBase"), QStringLiteral("PropertyFanout"),
                         QStringLiteral("RippleMouseAreaBase"), QStringLiteral("SimpleRowLayout"),
                         QStringLiteral("SkeletonBounds"), QStringLiteral("SliderGroove"), QStringLiteral("SliderKnob"),
                         QStringLiteral("TextEscapes"), QStringLiteral("UserLists"), QStringLiteral("ViewportColumn") };
    QTest::newRow("application's module")
        << "Wexa"
        << QStringList { QStringLiteral("CacheWriter"), QStringLiteral("FavoriteIssuesModel"), QStringLiteral("IssueListModel"),
                         QStringLiteral("IssueStore"), QStringLiteral("WorklogRows"), QStringLiteral("WorklogStore") };
}

void TestDaxumRegistration::modulesOfferTheirTypesOutsideTheSdk()
{
    QFETCH(QString, module);
    QFETCH(QStringList, types);

    // typeNames is sorted, so the expected lists are written in sorted order and must match
    // exactly.
    QCOMPARE(typeNames(module), types);
    const QStringList sdkTypes = typeNames(QStringLiteral("Daxum"));
    // No listed type may also be registered under "Daxum".
    for (const QString& type : types)
        QVERIFY2(!sdkTypes.contains(type), qPrintable(type));
}

// The modules have no folder of their own: the engine finds them by their
// registration, beside the SDK's folder "Daxum" on the import path. The SDK's
// documents that use its internal files find those in their own folders;
// `BoneTransform` and `TexturePackerAnimatedSpriteMipso` stay types of "Daxum".
void TestDaxumRegistration::documentsImportTheModules_data()
{
    QTest::addColumn<QString>("imports");
    QTest::addColumn<QString>("object");

    // The rows cover Daxum.impl imported with and without a version, Daxum.impl imported under a
    // qualifier next to Daxum, and the application's module.
    QTest::newRow("private module") << "import Daxum.impl 4.0" << "JsonReader {}";
    QTest::newRow("private module, no version") << "import Daxum.impl" << "PathWalker {}";
    QTest::newRow("private module beside the SDK") << "import Daxum 4.0\nimport Daxum.impl 4.0 as Impl" << "Impl.PendingWrites";
    QTest::newRow("application's module") << "import Wexa 1.0" << "WorklogRows {}";
    // Compiled, not made: made outside a game window they would only warn of what they miss there.
    for (const char* type : { "MultiplayerView", "AuthenticationView", "ColorPicker", "TextureDelegate", "LevelEditor",
                              "LevelBase", "BoneTransform", "TexturePackerAnimatedSpriteMipso" })
        QTest::newRow(type) << "import Daxum 4.0" << QStringLiteral("Component { %1 {} }").arg(QString::fromLatin1(type));
}

void TestDaxumRegistration::documentsImportTheModules()
{
    QFETCH(QString, imports);
    QFETCH(QString, object);

    QString errors;
    const auto document = createProbe(imports, object, &errors);
    QVERIFY2(document, qPrintable(errors));
    // For the Component rows, probe holds the Component itself, so a non-null object proves only
    // that the type compiled.
    QVERIFY(document->property("probe").value<QObject*>());
}

// Files that only the SDK's own documents use: those reach them through their folders.
void TestDaxumRegistration::internalDocumentsAreNoTypesOfTheSdk_data()
{
    QTest::addColumn<QString>("type");

    for (const char* type : { "MatchMakingView", "Navbar", "ColorSlider", "ImageViewer", "ImageRepeaterModel", "LevelData",
                              "LevelStorageBase", "LevelStorage", "LevelWebStorage", "LevelStorageWebContainer",
                              "LevelStorageDownloadedLevels" })
        QTest::newRow(type) << QString::fromLatin1(type);
}

void TestDaxumRegistration::internalDocumentsAreNoTypesOfTheSdk()
{
    QFETCH(QString, type);

    QString errors;
    const auto document = createProbe(QStringLiteral("import Daxum 4.0"), type + " {}", &errors);
    QVERIFY(!document);
    // The error must say the name is not a type, so a failure for any other reason does not pass.
    QVERIFY2(errors.contains(type + " is not a type"), qPrintable(errors));
}

QStringList TestDaxumRegistration::typeNames(const QString& module)
{
    QStringList names;
    // One element name can be registered several times in a module, which is why each name is
    // added only once.
    const QList<QQmlType> types = QQmlMetaType::qmlAllTypes();
    for (const QQmlType& type : types) {
        if (QString(type.module()) == module && !type.elementName().isEmpty() && !names.contains(type.elementName()))
            names.append(type.elementName());
    }
    names.sort();
    return names;
}

QTEST_MAIN(TestDaxumRegistration)
#include "tst_daxumregistration.moc"
