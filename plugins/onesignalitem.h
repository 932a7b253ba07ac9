/*
 * Declares the OneSignal item: configuration properties, values reported by the platform part, tag
 * calls and notification signals. Setters emit their changes through the shared assign helper. The
 * tag and clearing calls do nothing here, and nothing in this item emits tagsReceived or
 * notificationReceived.
 */
#pragma once

#include "plugins/pluginitem.h"

#include <QVariantMap>

// Push notifications and user tags through OneSignal. Its SDK exists only on
// mobile platforms: here no notification or tag ever arrives.
class OneSignalItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QString appId MEMBER m_appId)
    Q_PROPERTY(QString googleProjectNumber MEMBER m_googleProjectNumber)
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
    Q_PROPERTY(QString registrationId READ registrationId NOTIFY registrationIdChanged)
    Q_PROPERTY(bool notificationWhenActive READ notificationWhenActive WRITE setNotificationWhenActive
                   NOTIFY notificationWhenActiveChanged)
    Q_PROPERTY(bool inAppAlertNotification READ inAppAlertNotification WRITE setInAppAlertNotification
                   NOTIFY inAppAlertNotificationChanged)
    Q_PROPERTY(bool shareLocationEnabled READ shareLocationEnabled WRITE setShareLocationEnabled
                   NOTIFY shareLocationEnabledChanged)
    Q_PROPERTY(LogLevel logLevel READ logLevel WRITE setLogLevel NOTIFY logLevelChanged)

public:
    // Ordered from no logging to the most verbose; Q_ENUM lets QML use these names.
    enum LogLevel { LogLevelNone, LogLevelFatal, LogLevelError, LogLevelWarn, LogLevelInfo, LogLevelDebug, LogLevelVerbose };
    Q_ENUM(LogLevel)

    explicit OneSignalItem(QQuickItem* parent = nullptr);
    // The platform hook runs on destruction even if itemInitialized never ran.
    ~OneSignalItem() override { platform_destroy(); }

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    // Read-only in QML; these change only through the platform-facing setters below.
    const QString& userId() const { return m_userId; }
    const QString& registrationId() const { return m_registrationId; }
    bool notificationWhenActive() const { return m_notificationWhenActive; }
    void setNotificationWhenActive(bool value);
    bool inAppAlertNotification() const { return m_inAppAlertNotification; }
    void setInAppAlertNotification(bool value);
    bool shareLocationEnabled() const { return m_shareLocationEnabled; }
    void setShareLocationEnabled(bool value);
    LogLevel logLevel() const { return m_logLevel; }
    void setLogLevel(LogLevel level);

    // For the platform part.
    void setUserId(const QString& userId);
    // Each of these emits its change signal only when the value differs.
    void setRegistrationId(const QString& registrationId);

    Q_INVOKABLE void clearNotifications() {}
    // Tag calls are accepted and dropped, and requestTags never answers with tagsReceived.
    Q_INVOKABLE void sendTag(const QString&, const QString&) {}
    Q_INVOKABLE void sendTags(const QVariantMap&) {}
    Q_INVOKABLE void deleteTag(const QString&) {}
    Q_INVOKABLE void deleteTags(const QStringList&) {}
    Q_INVOKABLE void requestTags() {}

signals:
    void userIdChanged();
    void registrationIdChanged();
    void notificationWhenActiveChanged();
    void inAppAlertNotificationChanged();
    void shareLocationEnabledChanged();
    void logLevelChanged();
    void tagsReceived(const QVariantMap& tags);
    void notificationReceived(const QString& message, const QVariantMap& additionalData, const QString& actionId,
                              const QVariantList& actionButtons, bool isActive);

protected:
    void itemInitialized() override;

protected slots:
    // These are reached from the enabled, log level and location sharing changes once
    // itemInitialized has connected them.
    void updateSubscription() {}
    void updateLogLevel() {}
    void updateLocationShared() {}

private:
    void platform_init() {}
    void platform_destroy() {}

    // Written only through the property system; here it is read only by the empty check at
    // initialization.
    QString m_appId;
    QString m_googleProjectNumber;
    QString m_userId;
    QString m_registrationId;
    // All three switches start off.
    bool m_notificationWhenActive = false;
    bool m_inAppAlertNotification = false;
    bool m_shareLocationEnabled = false;
    // Starts silent. A change emits logLevelChanged and, after initialization, also reaches
    // updateLogLevel.
    LogLevel m_logLevel = LogLevelNone;
};
