#pragma once

#include "plugins/firebaseconfigitem.h"

#include <QPointer>
#include <QUrl>
#include <QVariantMap>

class FirebaseAnalyticsPrivate;

// App analytics as Google Analytics 4 measurement hits, sent by the item itself:
// a persistent client id, sessions that follow the application's focus, events,
// screen views and user properties. Starts once the QML tree exists, and when a
// configuration item is given, once that one has started too; calls that find no
// client yet are dropped.
class FirebaseAnalyticsItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(FirebaseConfigItem* config READ config WRITE setConfig)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userIdChanged)
    Q_PROPERTY(QString measurementId MEMBER m_measurementId)
    Q_PROPERTY(QUrl serverUrl READ serverUrl WRITE setServerUrl NOTIFY serverUrlChanged)

public:
    explicit FirebaseAnalyticsItem(QQuickItem* parent = nullptr);

    bool nativePlatformSupported() const override { return true; }
    bool nativeFrameworksAvailable() const override { return true; }

    FirebaseConfigItem* config() const { return m_config; }
    void setConfig(FirebaseConfigItem* config) { m_config = config; }
    const QString& userId() const { return m_userId; }
    void setUserId(const QString& userId);
    const QString& measurementId() const { return m_measurementId; }
    const QUrl& serverUrl() const { return m_serverUrl; }
    void setServerUrl(const QUrl& serverUrl);

public slots:
    void logEvent(const QString& name);
    void logEvent(const QString& name, const QVariantMap& params);
    void logScreen(const QString& screenName);
    void resetAnalyticsData();
    void setUserProperty(const QString& name, const QString& value);

signals:
    void userIdChanged();
    void serverUrlChanged();
    void firebaseReady();

protected:
    void itemInitialized() override;

private:
    void createClient();
    FirebaseAnalyticsPrivate* readyClient() const;

    QPointer<FirebaseConfigItem> m_config;
    QString m_userId;
    QString m_measurementId;
    QUrl m_serverUrl;
    FirebaseAnalyticsPrivate* m_client = nullptr;
};
