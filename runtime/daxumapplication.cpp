#include "daxumapplication.h"

#include <QDebug>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>

DaxumApplication::DaxumApplication(QObject* parent)
    : QObject(parent)
{
    qputenv("QV4_NO_SSA", "1");
}

DaxumApplication::~DaxumApplication() = default;

void DaxumApplication::setPreservePlatformFonts(bool preserve)
{
    m_preservePlatformFonts = preserve;
}

void DaxumApplication::initialize(QQmlEngine* engine)
{
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    initializeEngine(engine, "Mipso");
}

void DaxumApplication::initializeEngine(QQmlEngine* engine, const char* uri)
{
    m_engine = engine;
    registerTypes(uri);
    engine->addImportPath(QStringLiteral("qrc:/qml"));
    if (auto* applicationEngine = qobject_cast<QQmlApplicationEngine*>(engine)) {
        connect(applicationEngine, &QQmlApplicationEngine::objectCreated,
                this, &DaxumApplication::objectCreatedHandler);
    }
}

void DaxumApplication::setMainQmlFileName(const QString& name)
{
    const QString resource = QStringLiteral(":/") + name;
    if (!QFileInfo::exists(resource)) {
        qWarning().noquote() << QStringLiteral("Daxum [ERROR]: The mainQmlFile could not be found: \"%1\"").arg(name);
        return;
    }
    m_mainQmlFileName = QStringLiteral("qrc") + resource;
    if (m_engine)
        m_engine->rootContext()->setContextProperty(QStringLiteral("mainQmlFileName"), m_mainQmlFileName);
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
    if (!object) {
        qWarning().noquote() << QStringLiteral("Daxum [ERROR]: The QML document could not be created: %1").arg(url.toString());
        return;
    }
    m_rootObject = object;
}
