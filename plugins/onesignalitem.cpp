/*
 * Holds the OneSignal settings and sends each change signal only when a value actually changes.
 * Initialization warns if appId is empty but carries on. It then runs the platform hook and
 * applies the location setting once. Only after that does it connect the change signals to their
 * update slots, so changes made before initialization trigger no update slot.
 */
#include "plugins/onesignalitem.h"

#include "plugins/assignchanged.h"

namespace {

// Shared setter body: the signal arrives as a member-function pointer and is emitted on the item
// only when assignChanged reports a change.
template<typename T, typename Signal>
void assign(OneSignalItem* item, T& field, const T& value, Signal changed)
{
    if (assignChanged(field, value))
        emit(item->*changed)();
}

} // namespace

OneSignalItem::OneSignalItem(QQuickItem* parent)
    : PluginItem(parent)
{
    initPlugin(QStringLiteral("Mipso.plugins.onesignal"), QStringLiteral("1.0"));
}

void OneSignalItem::itemInitialized()
{
    if (m_appId.isEmpty())
        qWarning("Warning: You must set appId property to use OneSignal plugin.");
    platform_init();
    updateLocationShared();
    connect(this, &OneSignalItem::shareLocationEnabledChanged, this, &OneSignalItem::updateLocationShared);
    // The item's own enabled flag stands for the subscription.
    connect(this, &QQuickItem::enabledChanged, this, &OneSignalItem::updateSubscription);
    connect(this, &OneSignalItem::logLevelChanged, this, &OneSignalItem::updateLogLevel);
}

void OneSignalItem::setNotificationWhenActive(bool value)
{
    assign(this, m_notificationWhenActive, value, &OneSignalItem::notificationWhenActiveChanged);
}

void OneSignalItem::setInAppAlertNotification(bool value)
{
    assign(this, m_inAppAlertNotification, value, &OneSignalItem::inAppAlertNotificationChanged);
}

void OneSignalItem::setShareLocationEnabled(bool value)
{
    assign(this, m_shareLocationEnabled, value, &OneSignalItem::shareLocationEnabledChanged);
}

void OneSignalItem::setLogLevel(LogLevel level)
{
    assign(this, m_logLevel, level, &OneSignalItem::logLevelChanged);
}

void OneSignalItem::setUserId(const QString& userId)
{
    assign(this, m_userId, userId, &OneSignalItem::userIdChanged);
}

void OneSignalItem::setRegistrationId(const QString& registrationId)
{
    assign(this, m_registrationId, registrationId, &OneSignalItem::registrationIdChanged);
}
