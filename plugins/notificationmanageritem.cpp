/*
 * Turns a parameter map into a temporary notification and schedules it. Scheduling does nothing
 * here and returns an empty identifier.
 */
#include "plugins/notificationmanageritem.h"

#include "plugins/notificationitem.h"

NotificationManagerItem::NotificationManagerItem(QQuickItem* parent)
    : PluginItem(parent)
{
    initPlugin(QStringLiteral("Mipso.plugins.notification"), QStringLiteral("1.0"));
}

void NotificationManagerItem::setChannelId(const QString& channelId)
{
    if (m_channelId == channelId)
        return;
    m_channelId = channelId;
    emit channelIdChanged(channelId);
}

void NotificationManagerItem::setChannelName(const QString& channelName)
{
    if (m_channelName == channelName)
        return;
    m_channelName = channelName;
    emit channelNameChanged(channelName);
}

QString NotificationManagerItem::schedule(const QVariantMap& params)
{
    NotificationItem notification;
    // Only these keys are copied, the text keys as strings and the rest as integers. Other keys
    // are ignored, and missing ones keep the notification's defaults, such as timestamp -1.
    for (const char* key : {"notificationId", "message"}) {
        if (params.contains(QLatin1String(key)))
            notification.setProperty(key, params.value(QLatin1String(key)).toString());
    }
    for (const char* key : {"number", "timestamp", "timeInterval"}) {
        if (params.contains(QLatin1String(key)))
            notification.setProperty(key, params.value(QLatin1String(key)).toInt());
    }
    // The notification lives on the stack, so it exists only for this call.
    return scheduleNotification(&notification);
}

QString NotificationManagerItem::scheduleNotification(NotificationItem*)
{
    return QString();
}
