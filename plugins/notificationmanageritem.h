#pragma once

#include "plugins/pluginitem.h"

#include <QVariantMap>

class NotificationItem;

// Schedules local notifications that the operating system shows when they are
// due. There is no scheduler on this platform: nothing is scheduled or fired.
class NotificationManagerItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QString channelId READ channelId WRITE setChannelId NOTIFY channelIdChanged)
    Q_PROPERTY(QString channelName READ channelName WRITE setChannelName NOTIFY channelNameChanged)

public:
    explicit NotificationManagerItem(QQuickItem* parent = nullptr);
    ~NotificationManagerItem() override { platform_destroy(); }

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    const QString& channelId() const { return m_channelId; }
    void setChannelId(const QString& channelId);
    const QString& channelName() const { return m_channelName; }
    void setChannelName(const QString& channelName);

    // The identifier under which it was scheduled; "" where nothing is scheduled.
    Q_INVOKABLE QString schedule(const QVariantMap& params);
    Q_INVOKABLE QString scheduleNotification(NotificationItem* notification);
    Q_INVOKABLE void cancelNotification(const QString&) {}
    Q_INVOKABLE void cancelAllNotifications() {}

signals:
    void channelIdChanged(const QString& channelId);
    void channelNameChanged(const QString& channelName);
    void notificationFired(const QString& notificationId);

protected:
    void itemInitialized() override { platform_init(); }

private:
    void platform_init() {}
    void platform_destroy() {}

    QString m_channelId;
    QString m_channelName;
};
