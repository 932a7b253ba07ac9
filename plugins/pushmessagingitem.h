/*
 * Declares the shared base of push-message items: QML properties for channels, background fetching
 * and foreground notifications, plus the signals that announce changes and incoming data. The
 * platform hooks are members with empty bodies here, and both support checks report false, so
 * PluginItem reports the plug-in disabled rather than calling the subclass's start. Subclasses
 * pass their own warning text for negative stack sizes and call startMessaging from their start.
 */
#pragma once

#include "plugins/pluginitem.h"

#include <QStringList>
#include <QVariantMap>

// Common base of the push-message items: subscribed channels, notifications in
// the foreground and background fetches, which run whenever the application
// becomes active. The messaging services exist only on mobile platforms.
class PushMessagingItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QStringList channels READ channels WRITE setChannels NOTIFY channelsChanged)
    Q_PROPERTY(bool backgroundFetchEnabled READ backgroundFetchEnabled WRITE setBackgroundFetchEnabled
                   NOTIFY backgroundFetchEnabledChanged)
    Q_PROPERTY(QString backgroundFetchUrl READ backgroundFetchUrl WRITE setBackgroundFetchUrl
                   NOTIFY backgroundFetchUrlChanged)
    Q_PROPERTY(int backgroundFetchStackSize READ backgroundFetchStackSize WRITE setBackgroundFetchStackSize
                   NOTIFY backgroundFetchStackSizeChanged)
    Q_PROPERTY(bool processForegroundNotifications READ processForegroundNotifications
                   WRITE setProcessForegroundNotifications NOTIFY processForegroundNotificationsChanged)

public:
    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    const QStringList& channels() const { return m_channels; }
    // Has no platform call of its own; the platform hears of new channels only through
    // channelsChanged, once startMessaging has connected it.
    void setChannels(const QStringList& channels);
    bool backgroundFetchEnabled() const { return m_backgroundFetchEnabled; }
    void setBackgroundFetchEnabled(bool enabled);
    const QString& backgroundFetchUrl() const { return m_backgroundFetchUrl; }
    void setBackgroundFetchUrl(const QString& url);
    int backgroundFetchStackSize() const { return m_backgroundFetchStackSize; }
    // Below 0 is refused with a warning and 0 is used.
    void setBackgroundFetchStackSize(int size);
    bool processForegroundNotifications() const { return m_processForegroundNotifications; }
    void setProcessForegroundNotifications(bool process);

signals:
    void channelsChanged();
    void backgroundFetchEnabledChanged();
    void backgroundFetchUrlChanged();
    void backgroundFetchStackSizeChanged();
    void processForegroundNotificationsChanged();
    void notificationReceived(const QVariantMap& data);
    void backgroundFetchAvailable(const QStringList& content);

protected:
    // Only the pointer to the warning text is kept, so the text must stay valid for the item's
    // lifetime; a string literal does.
    PushMessagingItem(const char* stackSizeWarning, QQuickItem* parent);
    // Hands every current value to the platform and follows the application's state.
    void startMessaging();

protected slots:
    void updateChannels() {}
    void processBackgroundFetches() {}

private slots:
    void applicationStateChanged(Qt::ApplicationState state);

private:
    void platform_setBackgroundFetchEnabled(bool) {}
    void platform_setBackgroundFetchUrl(const QString&) {}
    void platform_setBackgroundFetchStackSize(int) {}
    void platform_setProcessForegroundNotifications(bool) {}

    // Printed verbatim by setBackgroundFetchStackSize through a "%s" format, so percent signs in
    // it are shown as written.
    const char* m_stackSizeWarning;
    QStringList m_channels;
    bool m_backgroundFetchEnabled = false;
    QString m_backgroundFetchUrl;
    // Defaults apply until QML writes the property; startMessaging forwards whichever value is
    // current, default or not.
    int m_backgroundFetchStackSize = 1;
    bool m_processForegroundNotifications = true;
};
