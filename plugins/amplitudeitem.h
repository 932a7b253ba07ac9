/*
 * Declares the analytics item for QML. apiKey, serverUrl, userId and userProperties notify on
 * change, while useAdvertisingIdForDeviceId and adSupportBlock are plain MEMBER properties without
 * a signal. The public slots forward to a client that exists only after itemInitialized.
 */
#pragma once

#include "plugins/pluginitem.h"

#include <QQmlScriptString>
#include <QUrl>
#include <QVariant>

class AmplitudeClient;

// Product analytics through the Amplitude service: named events with
// properties, revenue, the user id and user properties. On the desktop the item
// talks to the service's HTTP API itself; it starts once the QML tree exists and
// ignores every call before that.
class AmplitudeItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QString apiKey READ apiKey WRITE setApiKey NOTIFY apiKeyChanged)
    Q_PROPERTY(QUrl serverUrl READ serverUrl WRITE setServerUrl NOTIFY serverUrlChanged)
    Q_PROPERTY(bool useAdvertisingIdForDeviceId MEMBER m_useAdvertisingIdForDeviceId)
    Q_PROPERTY(QQmlScriptString adSupportBlock MEMBER m_adSupportBlock)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userIdChanged)
    Q_PROPERTY(QVariant userProperties READ userProperties WRITE setUserProperties NOTIFY userPropertiesChanged)

public:
    explicit AmplitudeItem(QQuickItem* parent = nullptr);
    ~AmplitudeItem() override;

    // Reported as supported on every platform, unlike the ad and scanner items, because this item
    // talks to the service over HTTP itself.
    bool nativePlatformSupported() const override { return true; }
    bool nativeFrameworksAvailable() const override { return true; }

    const QString& apiKey() const { return m_apiKey; }
    void setApiKey(const QString& apiKey);
    const QUrl& serverUrl() const { return m_serverUrl; }
    void setServerUrl(const QUrl& serverUrl);
    const QString& userId() const { return m_userId; }
    const QVariant& userProperties() const { return m_userProperties; }

public slots:
    // QML sees the three overloads under one name and picks one by argument count; the key/value
    // form wraps its pair into a map.
    void logEvent(const QString& event);
    void logEvent(const QString& event, const QString& key, const QString& value);
    void logEvent(const QString& event, const QVariantMap& params);
    void logRevenue(const QVariant& revenueData);
    void setUserProperties(const QVariant& userProperties);
    void setUserId(const QString& userId);
    QString getDeviceId() const;
    void setDeviceId(const QString& deviceId);

signals:
    void apiKeyChanged();
    void serverUrlChanged();
    void userIdChanged();
    void userPropertiesChanged();

protected:
    void itemInitialized() override;

private:
    AmplitudeClient* readyClient() const;

    QString m_apiKey;
    QUrl m_serverUrl;
    bool m_useAdvertisingIdForDeviceId = false;
    QQmlScriptString m_adSupportBlock;
    QString m_userId;
    // Starts as a null variant, whose toMap is empty, so the first initialization sends only the
    // clear.
    QVariant m_userProperties = QVariant::fromValue(nullptr);
    // A QObject child of the item; null until itemInitialized, and readyClient also checks
    // pluginIsReady.
    AmplitudeClient* m_client = nullptr;
};
