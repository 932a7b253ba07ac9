/*
 * Keeps the item's settings and session state and routes work to platform_ hooks. The constructor
 * wires both config flags to platform_setConfigFlags, itemInitialized runs platform_init before
 * applying the flags, and the destructor calls platform_destroy. Graph requests pass their method
 * name to sendGraphRequest, and emitGraphRequestFinished later picks the get or post signal by
 * that name.
 */
#include "plugins/facebookitem.h"

#include <QTimer>

namespace {

const char* const testAppWarning = "Facebook with Daxum Hot Reload is using a public test app. If you want to use "
                                   "your own facebook app, build & run your app with Qt Creator.";

// The public test application that the live-reload companion is registered for.
const char* const liveReloadTestAppId = "1734925123481066";

} // namespace

FacebookItem::FacebookItem(QQuickItem* parent)
    : PluginItem(parent)
    , m_profile(new FacebookProfile(this))
{
    initPlugin(QStringLiteral("Mipso.plugins.facebook"), QStringLiteral("1.0"));
    // Registered under these exact names so the enums can travel through QVariant and queued
    // connections.
    qRegisterMetaType<FacebookItem::SessionState>("FacebookItem::SessionState");
    qRegisterMetaType<FacebookItem::ResultState>("FacebookItem::ResultState");
    // A change to either flag re-sends the flags through platform_setConfigFlags; the setters emit
    // only on a real change, so equal writes send nothing.
    connect(this, &FacebookItem::autoLogAppEventsEnabledChanged, this, &FacebookItem::platform_setConfigFlags);
    connect(this, &FacebookItem::advertiserIdCollectionEnabledChanged, this, &FacebookItem::platform_setConfigFlags);
}

FacebookItem::~FacebookItem()
{
    platform_destroy();
}

void FacebookItem::itemInitialized()
{
    // Under isVelmo the app id is forced to the test app, replacing any id set earlier, before
    // platform_init runs.
    if (isVelmo()) {
        qWarning().noquote() << "Warning:" << testAppWarning;
        m_appId = QLatin1String(liveReloadTestAppId);
    }
    platform_init();
    platform_setConfigFlags();
}

void FacebookItem::setAppId(const QString& appId)
{
    if (m_appId == appId)
        return;
    // Setting the id already held passes silently. Under isVelmo any other id is refused with a
    // warning, and no signal is emitted either way.
    if (isVelmo()) {
        qWarning().noquote() << "Warning: Failed to set custom Facebook appId." << testAppWarning;
        return;
    }
    m_appId = appId;
}

void FacebookItem::setAutoLogAppEventsEnabled(bool enabled)
{
    if (m_autoLogAppEventsEnabled == enabled)
        return;
    m_autoLogAppEventsEnabled = enabled;
    emit autoLogAppEventsEnabledChanged();
}

void FacebookItem::setAdvertiserIdCollectionEnabled(bool enabled)
{
    if (m_advertiserIdCollectionEnabled == enabled)
        return;
    m_advertiserIdCollectionEnabled = enabled;
    emit advertiserIdCollectionEnabledChanged();
}

void FacebookItem::setSessionState(SessionState state)
{
    if (m_sessionState == state)
        return;
    m_sessionState = state;
    // The signal is queued to a later event-loop pass, so it arrives after the caller returns. A
    // listener reads the state current at delivery, which may be newer than the change that queued
    // it.
    QTimer::singleShot(0, this, &FacebookItem::sessionStateChanged);
}

void FacebookItem::setProfileFromMap(const QVariantMap& details)
{
    replaceProfile(new FacebookProfile(details, this));
}

void FacebookItem::clearProfile()
{
    replaceProfile(new FacebookProfile(this));
}

void FacebookItem::replaceProfile(FacebookProfile* profile)
{
    // The old profile is deleted at once, so anything holding its pointer must drop it on
    // profileChanged.
    delete m_profile;
    m_profile = profile;
    emit profileChanged();
}

void FacebookItem::getGraphRequest(const QString& graphPath, const QVariantMap& params)
{
    sendGraphRequest(QStringLiteral("GET"), graphPath, params);
}

void FacebookItem::postGraphRequest(const QString& graphPath, const QVariantMap& params)
{
    sendGraphRequest(QStringLiteral("POST"), graphPath, params);
}

void FacebookItem::emitGraphRequestFinished(const QString& method, const QString& graphPath, int resultState,
                                            const QString& result)
{
    // Any method other than POST reports through getGraphRequestFinished.
    if (method == QLatin1String("POST"))
        emit postGraphRequestFinished(graphPath, resultState, result);
    else
        emit getGraphRequestFinished(graphPath, resultState, result);
}
