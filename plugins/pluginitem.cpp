#include "plugins/pluginitem.h"

#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlInfo>

#include <cstdlib>

namespace {

// Misuse by native code is a programming error: report it and end the process.
[[noreturn]] void failFatally(const char* message)
{
    qWarning().noquote() << message;
    std::exit(1);
}

} // namespace

PluginItem::PluginItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

PluginItem::~PluginItem() = default;

void PluginItem::initPlugin(const QString& identifier, const QString& version)
{
    if (!m_identifier.isEmpty() || !m_version.isEmpty())
        failFatally("ERROR 2: Plugin was already initialized.");
    m_identifier = identifier;
    m_version = version;
    if (!identifier.isEmpty())
        m_shortName = identifier.split(QLatin1Char('.')).constLast();
}

void PluginItem::initPlugin(QQmlV4Function*)
{
    qmlWarning(this) << "ERROR 2: Plugin was already initialized.";
}

bool PluginItem::pluginIsReady() const
{
    return nativePlatformSupported() && nativeFrameworksAvailable() && m_rootContext;
}

bool PluginItem::isVelmo() const
{
    return m_rootContext && m_rootContext->contextProperty(QStringLiteral("mipsoQmlLifeContextProperty")).isValid();
}

// The application's engine reports when it has created the main document's
// whole tree; an item made after that (a Loader, a later page) starts at once.
// Any other engine (a test runner's view) gives no such report: the item
// starts from the event loop, after the creation that made it has finished.
void PluginItem::componentComplete()
{
    emit loadComponent();
    if (m_identifier.isEmpty() || m_version.isEmpty())
        failFatally("ERROR 1: Plugin is not initialized.");
    QQuickItem::componentComplete();

    auto* applicationEngine = qobject_cast<QQmlApplicationEngine*>(qmlEngine(this));
    if (!applicationEngine) {
        QMetaObject::invokeMethod(this, [this] { objectCreatedHandler(this, QUrl()); }, Qt::QueuedConnection);
    } else if (!applicationEngine->rootObjects().isEmpty()) {
        objectCreatedHandler(this, QUrl());
    } else {
        connect(applicationEngine, &QQmlApplicationEngine::objectCreated, this, &PluginItem::objectCreatedHandler,
                Qt::SingleShotConnection);
    }
}

void PluginItem::objectCreatedHandler(QObject*, const QUrl&)
{
    if (!m_rootContext) {
        if (QQmlEngine* engine = qmlEngine(this))
            m_rootContext = engine->rootContext();
    }

    if (!nativePlatformSupported())
        warnDisabled("Plugin not supported on this platform");
    else if (!nativeFrameworksAvailable())
        warnDisabled("Native frameworks not found");
    else
        itemInitialized();

    m_initialized = true;
    emit pluginLoaded();
}

void PluginItem::warnDisabled(const char* reason) const
{
    qWarning().noquote() << QStringLiteral("Warning: Plugin \"%1\" disabled: %2").arg(m_shortName, QLatin1String(reason));
}
