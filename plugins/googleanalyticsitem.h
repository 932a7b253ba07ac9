/*
 * Declares the analytics item: plain MEMBER properties for the hit fields, a notifying server URL,
 * and invokable logging and session calls that all go through send.
 */
#pragma once

#include "plugins/pluginitem.h"

#include <QMap>
#include <QUrl>

class AnalyticsHitSender;
class HitQuery;

// App analytics as Measurement Protocol hits, sent by the item itself: screen
// views, events, sessions that follow the application's focus, custom
// dimensions and metrics. Every call before the item's start is ignored.
class GoogleAnalyticsItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QString propertyId MEMBER m_propertyId)
    Q_PROPERTY(QString userId MEMBER m_userId)
    Q_PROPERTY(bool anonymizeIp MEMBER m_anonymizeIp)
    Q_PROPERTY(bool autoStartSession MEMBER m_autoStartSession)
    Q_PROPERTY(QString userLanguage MEMBER m_userLanguage)
    Q_PROPERTY(QUrl serverUrl READ serverUrl WRITE setServerUrl NOTIFY serverUrlChanged)

public:
    // Upper bound for custom dimension and metric IDs. The warning texts repeat 20, so both must
    // change together.
    static constexpr int MaxCustomId = 20;

    explicit GoogleAnalyticsItem(QQuickItem* parent = nullptr);

    bool nativePlatformSupported() const override { return true; }
    bool nativeFrameworksAvailable() const override { return true; }

    const QUrl& serverUrl() const { return m_serverUrl; }
    void setServerUrl(const QUrl& serverUrl);

    Q_INVOKABLE void logScreen(const QString& screenName);
    // The defaults leave the label and the value out of the hit.
    Q_INVOKABLE void logEvent(const QString& eventCategory, const QString& eventAction,
                              const QString& eventLabel = QString(), int value = -1);
    Q_INVOKABLE void addCustomDimension(int id, const QString& value);
    Q_INVOKABLE void removeCustomDimension(int id);
    Q_INVOKABLE void addCustomMetric(int id, const QString& value);
    Q_INVOKABLE void removeCustomMetric(int id);
    Q_INVOKABLE void startSession();
    Q_INVOKABLE void stopSession();

signals:
    void serverUrlChanged();

protected:
    void itemInitialized() override;

private slots:
    // Connected in the constructor to the application's state changes.
    void applicationStateChanged(Qt::ApplicationState state);

private:
    // Takes the query by value, so each hit adds its common fields to its own copy.
    void send(const QString& hitType, HitQuery query);

    AnalyticsHitSender* m_sender;
    QString m_propertyId;
    QString m_userId;
    QString m_userLanguage;
    QUrl m_serverUrl;
    bool m_anonymizeIp = false;
    // Sessions start on initialization unless this is set to false beforehand.
    bool m_autoStartSession = true;
    // Guards against repeated start or end hits.
    bool m_sessionRunning = false;
    // Keyed by ID; every entry rides on every later hit until it is removed.
    QMap<int, QString> m_customDimensions;
    QMap<int, QString> m_customMetrics;
};
