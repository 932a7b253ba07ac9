/*
 * Prepares a QML engine for the SDK. initializeEngine stores the engine and sets up System, the
 * incubation controller, the font, types, scheduler, translation, key forwarder, step driver,
 * import paths, content scaling and the URL interceptor. The order matters: setContextProperty and
 * addImportPath need m_engine, and the interceptor needs the file selector that content scaling
 * creates. The step driver starts only in objectCreatedHandler once a root object exists.
 */
#include "runtime/daxumapplication.h"

#include "runtime/framepacedincubationcontroller.h"
#include "runtime/globalkeyforwarder.h"
#include "runtime/mipsofileutils.h"
#include "runtime/mipsotranslation.h"
#include "runtime/mipsourlinterceptor.h"
#include "runtime/offlinedatabases.h"
#include "runtime/system.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>

namespace {

// One entry of the density table: the content scale from which the density applies, and the image
// scale factor it stands for.
QVariantMap contentScaleThreshold(const QVariant& scaleThreshold, const QVariant& internalContentScaleFactor)
{
    return { { QStringLiteral("scaleThreshold"), scaleThreshold },
             { QStringLiteral("internalContentScaleFactor"), internalContentScaleFactor } };
}

} // namespace

DaxumApplication::DaxumApplication(QObject* parent)
    : QObject(parent)
{
    // The SDK's resource sets register themselves when the library loads.
    qputenv("QV4_NO_SSA", "1");

    // The default table: sd from scale 1 with factor 1, hd from 2 with factor 2, hd2 from 2.8 with
    // factor 4. setContentScaleThresholds can replace it before the engine is set up.
    m_contentScaleThresholds.insert(QStringLiteral("sd"), contentScaleThreshold(1, 1));
    m_contentScaleThresholds.insert(QStringLiteral("hd"), contentScaleThreshold(2, 2));
    m_contentScaleThresholds.insert(QStringLiteral("hd2"), contentScaleThreshold(2.8, 4));

    // Read statically through System, before any System object exists.
    QCoreApplication::setApplicationName(System::getConfigValue(QStringLiteral("title")).toString());
    QCoreApplication::setOrganizationDomain(System::getConfigValue(QStringLiteral("identifier")).toString());
    QCoreApplication::setApplicationVersion(System::getConfigValue(QStringLiteral("versionname")).toString());
}

// The engine must be gone by now: it holds the URL interceptor deleted here.
DaxumApplication::~DaxumApplication()
{
    delete m_urlInterceptor;
}

void DaxumApplication::setPreservePlatformFonts(bool preserve)
{
    // Read only in initializeEngine, so it must be set before that; the default true keeps the
    // platform's font.
    m_preservePlatformFonts = preserve;
}

void DaxumApplication::initialize(QQmlEngine* engine)
{
    // Set before any control loads, since the style is fixed at the first use.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    initializeEngine(engine, "Mipso");
}

void DaxumApplication::initializeEngine(QQmlEngine* engine, const char* uri)
{
    // Stored first: setContextProperty, addImportPath and the path helpers below read m_engine.
    m_engine = engine;
    // Before any QML opens them: the databases' folders are the user's alone, and a
    // damaged local database starts empty instead of failing every read and write;
    // `Storage` reports it. The check runs while the QML loads; every opener waits.
    OfflineDatabases::keepPrivate(engine->offlineStoragePath());
    OfflineDatabases::startSettingAsideDamaged(engine->offlineStoragePath());
    // Later consulted for the build stage by setMainQmlFileName and objectCreatedHandler.
    m_system = new System(engine, this);
    // A window sets up a controller of its own only on an engine without one.
    if (!engine->incubationController())
        engine->setIncubationController(new FramePacedIncubationController(engine));
    if (!m_preservePlatformFonts)
        installApplicationFont();

    registerTypes(uri);

    // Created before the step driver, which ticks this scheduler.
    createScheduler();

    m_translation = new MipsoTranslation(this, false);
    setContextProperty(QStringLiteral("translation"), QVariant::fromValue<QObject*>(m_translation));
    const QString translationReason = QStringLiteral(
        "Creation of MipsoTranslation is not allowed, this is set by the system and only exists once in the application.");
    // Uncreatable under both URIs: QML sees only the one instance published as `translation`
    // above.
    qmlRegisterUncreatableType<MipsoTranslation>("Mipso", 1, 0, "MipsoTranslation", translationReason);
    qmlRegisterUncreatableType<MipsoTranslation>("Daxum", 4, 0, "DaxumTranslation", translationReason);

    m_keyForwarder = new GlobalKeyForwarder(this);
    setContextProperty(QStringLiteral("globalKeyForwarder"), QVariant::fromValue<QObject*>(m_keyForwarder));

    // Only created here; objectCreatedHandler starts it.
    createStepDriver();

    addCustomImportPaths();
    // Must run before the interceptor is set up: setFileSelectorList creates m_fileSelector, which
    // the interceptor receives next.
    setDefaultContentScalingAndFileSelectors();

    // Created once and reused if the engine is set up again; the destructor deletes it.
    if (!m_urlInterceptor)
        m_urlInterceptor = new MipsoUrlInterceptor();
    m_urlInterceptor->setFileSelector(m_fileSelector);
    // The trailing slash lets relative URLs resolve inside the base folder; the interceptor gets
    // the same base so both agree.
    const QString base = QStringLiteral("%1/").arg(MipsoFileUtils::engineBaseUrlPath());
    engine->setBaseUrl(QUrl(base));
    m_urlInterceptor->setBase(base);
    engine->addUrlInterceptor(m_urlInterceptor);

    // Other engine kinds emit no objectCreated, so for them the step driver is not started here
    // and rootObject stays null.
    if (auto* applicationEngine = qobject_cast<QQmlApplicationEngine*>(engine)) {
        connect(applicationEngine, &QQmlApplicationEngine::objectCreated,
                this, &DaxumApplication::objectCreatedHandler);
    }

    // Replaces earlier filter rules, muting the qt.network.ssl warning category.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.network.ssl.warning=false\n"));
}

void DaxumApplication::installApplicationFont()
{
    QFont font;
    font.setPixelSize(14);
    const QString fontFile = MipsoFileUtils::findFileOrDirectoryIncludingResources(
        QStringLiteral("qml/Mipso/fonts/pts-regular.ttf"));
    // -1 when the file is missing, as when loading fails; the font then keeps the default family
    // but still gets 14 px.
    const int id = fontFile.isEmpty() ? -1 : QFontDatabase::addApplicationFont(fontFile);
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            font.setFamily(families.first());
    }
    QGuiApplication::setFont(font);
}

void DaxumApplication::setContextProperty(const QString& name, const QVariant& value)
{
    // Before initializeEngine there is no engine and the value is dropped.
    if (m_engine)
        m_engine->rootContext()->setContextProperty(name, value);
}

void DaxumApplication::addImportPath(const QString& path)
{
    // Requires initializeEngine to have run: m_engine is used unchecked.
    m_engine->addImportPath(MipsoFileUtils::findFileOrDirectoryIncludingResources(path));
}

// The application's QML folder first (the compiled-in resources, then the resource
// folder on disk), Qt's own paths next, the plug-in folder last.
void DaxumApplication::addCustomImportPaths()
{
    QStringList paths { MipsoFileUtils::findFileOrDirectoryIncludingResources(QStringLiteral("qml")) };
    const QString pluginPath = MipsoFileUtils::findFileOrDirectoryIncludingResources(QStringLiteral("plugins"));
    const QString resourceQml = QStringLiteral(":/qml");
    // When the found folder is already ":/qml", an empty entry is appended instead of a second
    // copy.
    paths.append(paths.contains(resourceQml) ? QString() : resourceQml);
    // addImportPath puts each path first, so adding in reverse leaves the list in its written
    // order.
    for (auto it = paths.crbegin(); it != paths.crend(); ++it)
        addImportPath(*it);

    // Without a plug-in folder nothing is added (an empty path would stand for the
    // current directory).
    if (pluginPath.isEmpty())
        return;
    // Appended through the list, since addImportPath would put the plug-in folder first.
    QStringList importPaths = m_engine->importPathList();
    importPaths.append(adjustImportPathToCanonical(pluginPath));
    m_engine->setImportPathList(importPaths);
}

QString DaxumApplication::adjustImportPathToCanonical(const QString& path) const
{
    const QUrl url(path, QUrl::TolerantMode);
    if (url.scheme() == QLatin1String("file"))
        return url.toLocalFile();
    if (path.startsWith(QLatin1Char(':')))
        return QString(QStringLiteral("qrc") + path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (url.isRelative() || (url.scheme().size() == 1 && QFileInfo::exists(path)))
        return QDir(path).canonicalPath();
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void DaxumApplication::setMainQmlFileName(const QString& name)
{
    QString path = MipsoFileUtils::findFileOrDirectoryIncludingResources(name);
    // Not found: the earlier name and context property stay as they were.
    if (path.isEmpty()) {
        qWarning().noquote() << "Daxum [ERROR]: The mainQmlFile could not be found:" << ('"' + name + '"');
        return;
    }
    // A path found relative to the working directory is loaded from there, not from
    // the engine's base folder, against which a relative URL would be resolved.
    if (QDir::isRelativePath(path))
        path = QFileInfo(path).absoluteFilePath();
    path = MipsoFileUtils::getUrlByAddingSchemeToFilename(path).toString();
    m_mainQmlFileName = path;

    // Only checked for a publish build.
    const bool fromResources = path.startsWith(QLatin1String(":/")) || path.startsWith(QLatin1String("qrc:/"));
    if (!fromResources && m_system && m_system->publishBuild()) {
        const QString rule(37, QLatin1Char('#'));
        qWarning().noquote()
            << QStringLiteral("\n\n%1\nDaxum [WARNING]: You are running in \"publish\" stage, but your QML files are not "
                              "loaded from RESOURCES but with DEPLOYMENTFOLDERS. To protect your source code, compile "
                              "them into the program's resources (qt_add_resources in its CMakeLists.txt) and load the "
                              "main file from there (\":/qml/Main.qml\").\n%1\n\n")
                   .arg(rule);
    }
    // QML reads the final URL, with scheme, as `mainQmlFileName`.
    setContextProperty(QStringLiteral("mainQmlFileName"), m_mainQmlFileName);
}

const QString& DaxumApplication::mainQmlFileName() const
{
    return m_mainQmlFileName;
}

QQmlEngine* DaxumApplication::qmlEngine() const
{
    return m_engine;
}

QObject* DaxumApplication::rootObject() const
{
    return m_rootObject;
}

void DaxumApplication::objectCreatedHandler(QObject* object, const QUrl& url)
{
    // A failed load reports a null object: there is no root to keep and no engine
    // to reach through it.
    if (!object) {
        qWarning().noquote() << "Daxum [ERROR]: The QML document could not be created:" << url.toString();
        return;
    }

    // The engine that created the object is preferred over the stored one.
    QQmlContext* context = QQmlEngine::contextForObject(object);
    QQmlEngine* engine = context ? context->engine() : m_engine;
    const QVariant liveClient = engine ? engine->rootContext()->contextProperty(QStringLiteral("mipsoQmlLifeContextProperty"))
                                       : QVariant();
    // The stage notes are skipped when the root context carries the live client's property.
    if (!liveClient.isValid() && m_system) {
        if (!m_system->publishBuild()) {
            qWarning().noquote()
                << QStringLiteral("Daxum [INFO]: Starting in \"test\" stage. Note: When you are ready to publish your app, "
                                  "switch to Release mode and set \"stage\" to \"publish\" in qml/config.json.");
        } else if (m_system->debugBuild()) {
            qWarning().noquote()
                << QStringLiteral("Daxum [INFO]: Starting in Debug mode with \"publish\" stage. Warning: Make sure to "
                                  "change to Release mode for publishing your app.");
        }
    }

    // Runs only after a successful load; the root is held in a QPointer, so rootObject turns null
    // once the root is destroyed.
    startStepDriver();
    m_rootObject = object;
}

void DaxumApplication::initializeWebChannel()
{
}

QVariant variantListInterpolator(const QVariantList& from, const QVariantList& to, double progress)
{
    QVariantList result;
    result.reserve(from.size());
    for (int i = 0; i < from.size(); ++i) {
        const double start = from.at(i).toDouble();
        result.append((to.value(i).toDouble() - start) * progress + start);
    }
    return result;
}
