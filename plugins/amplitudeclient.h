#pragma once

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

class QNetworkAccessManager;
class QNetworkReply;

// A small client of the analytics service's HTTP API: it keeps the user and
// device of the events, queues the events and sends them in batches as JSON.
// Nothing is sent without an API key, and only over https (plain http only to
// the loopback host, for local test servers).
class AmplitudeClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int BatchSize = 30;
    static constexpr int MaxQueuedEvents = 1000;
    static constexpr int UploadDelayMs = 1000;

    explicit AmplitudeClient(QObject* parent = nullptr);

    void init(const QString& apiKey, const QString& userId, const QUrl& serverUrl);

    void setUserId(const QString& userId);
    void setUserProperties(const QVariantMap& properties);
    QString deviceId() const { return m_deviceId; }
    void setDeviceId(const QString& deviceId) { m_deviceId = deviceId; }

    void logEvent(const QString& eventType, const QVariantMap& properties = {});
    void logRevenue(const QVariantMap& revenueData);

private:
    void logIdentify(const QVariantMap& operations);
    void enqueue(QJsonObject event);
    void upload();
    void uploadFinished(QNetworkReply* reply, const QJsonArray& batch);
    void dropOldestEvents();

    QNetworkAccessManager* m_network;
    QTimer m_uploadTimer;
    QString m_apiKey;
    QUrl m_serverUrl;
    QString m_userId;
    QString m_deviceId;
    QString m_appVersion;
    qint64 m_sessionId = -1;
    qint64 m_lastEventId = 0;
    QJsonArray m_queue;
    bool m_sending = false;
    bool m_uploading = false;
};
