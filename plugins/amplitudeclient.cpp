/*
 * Stamps analytics events with user, device, session and app data and posts them as JSON batches
 * to the configured server. Nothing is queued until init turns sending on. A full batch of
 * BatchSize goes out at once; otherwise a single-shot timer sends it after UploadDelayMs. Only one
 * request is in flight at a time, and uploadFinished then sends the next batch, puts a retryable
 * batch back at the head, or drops a refused one. The queue holds at most MaxQueuedEvents.
 */
#include "plugins/amplitudeclient.h"

#include "plugins/collectaddress.h"
#include "runtime/system.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QUuid>

namespace {

// Fixed at build time from the Qt OS macros; the same text fills both platform and os_name of each
// event.
QString platformName()
{
#if defined(Q_OS_ANDROID)
    return QStringLiteral("Android");
#elif defined(Q_OS_IOS)
    return QStringLiteral("iOS");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QStringLiteral("Unix");
#endif
}

QString newDeviceId()
{
    // A new random UUID on each call, so every init and every sign-out starts a new anonymous
    // device.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A failure the server may not repeat: the batch is kept and sent again later.
bool isRetryable(QNetworkReply* reply)
{
    // A reply with no HTTP status reads as 0, for example after a connection failure; that case,
    // 429 and any 5xx are retried, while a 400 or 413 batch is dropped.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status == 0 || status == 429 || status >= 500;
}

} // namespace

AmplitudeClient::AmplitudeClient(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    m_uploadTimer.setSingleShot(true);
    m_uploadTimer.setInterval(UploadDelayMs);
    connect(&m_uploadTimer, &QTimer::timeout, this, &AmplitudeClient::upload);
}

void AmplitudeClient::init(const QString& apiKey, const QString& userId, const QUrl& serverUrl)
{
    m_apiKey = apiKey.trimmed();
    m_userId = userId;
    m_serverUrl = serverUrl;
    m_deviceId = newDeviceId();
    m_sessionId = QDateTime::currentMSecsSinceEpoch();
    m_appVersion = System::getConfigValue(QStringLiteral("versionname")).toString();
    // Sending needs both a non-blank key and an address that isAcceptableCollectAddress accepts; a
    // refused address warns only when a key was given.
    m_sending = !m_apiKey.isEmpty() && isAcceptableCollectAddress(serverUrl);
    if (!m_apiKey.isEmpty() && !m_sending)
        qWarning().noquote() << "Amplitude Plugin: events are sent only over https, not to" << serverUrl.toDisplayString();
}

// An empty id signs the user out: later events come from a new anonymous device.
void AmplitudeClient::setUserId(const QString& userId)
{
    m_userId = userId;
    if (userId.isEmpty())
        m_deviceId = newDeviceId();
}

// The service then holds exactly the given properties.
void AmplitudeClient::setUserProperties(const QVariantMap& properties)
{
    // The clear is sent first and in its own event, so the later $set lands on an empty profile;
    // with an empty map only the clear is sent.
    logIdentify({ { QStringLiteral("$clearAll"), QStringLiteral("-") } });
    if (!properties.isEmpty())
        logIdentify({ { QStringLiteral("$set"), properties } });
}

void AmplitudeClient::logIdentify(const QVariantMap& operations)
{
    QJsonObject event { { QStringLiteral("event_type"), QStringLiteral("$identify") } };
    event.insert(QStringLiteral("user_properties"), QJsonObject::fromVariantMap(operations));
    enqueue(event);
}

void AmplitudeClient::logEvent(const QString& eventType, const QVariantMap& properties)
{
    QJsonObject event { { QStringLiteral("event_type"), eventType } };
    if (!properties.isEmpty())
        event.insert(QStringLiteral("event_properties"), QJsonObject::fromVariantMap(properties));
    enqueue(event);
}

void AmplitudeClient::logRevenue(const QVariantMap& revenueData)
{
    const QString price = QStringLiteral("price");
    const QString quantity = QStringLiteral("quantity");
    if (!revenueData.contains(quantity) || !revenueData.contains(price)) {
        qWarning().noquote() << "Amplitude Plugin: LogRevenue: quantity or price missing from revenueData.";
        return;
    }
    // The caller's eventProperties form the base, and the $-prefixed fields overwrite same-named
    // keys: {price: 2.5, quantity: 2, productId: "p1"} becomes revenue_amount with $price 2.5,
    // $quantity 2 and $productId "p1".
    QVariantMap properties = revenueData.value(QStringLiteral("eventProperties")).toMap();
    properties.insert(QStringLiteral("$price"), revenueData.value(price).toDouble());
    properties.insert(QStringLiteral("$quantity"), revenueData.value(quantity).toInt());
    for (const QString& key : { QStringLiteral("productId"), QStringLiteral("revenueType") }) {
        if (revenueData.contains(key))
            properties.insert(QLatin1Char('$') + key, revenueData.value(key).toString());
    }
    logEvent(QStringLiteral("revenue_amount"), properties);
}

void AmplitudeClient::enqueue(QJsonObject event)
{
    if (!m_sending)
        return;

    if (!m_userId.isEmpty())
        event.insert(QStringLiteral("user_id"), m_userId);
    event.insert(QStringLiteral("device_id"), m_deviceId);
    event.insert(QStringLiteral("session_id"), m_sessionId);
    event.insert(QStringLiteral("time"), QDateTime::currentMSecsSinceEpoch());
    // event_id counts up from 1 per client; insert_id is random per event.
    event.insert(QStringLiteral("event_id"), ++m_lastEventId);
    event.insert(QStringLiteral("insert_id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
    event.insert(QStringLiteral("platform"), platformName());
    event.insert(QStringLiteral("os_name"), platformName());
    event.insert(QStringLiteral("os_version"), QSysInfo::productVersion());
    event.insert(QStringLiteral("app_version"), m_appVersion);

    m_queue.append(event);
    dropOldestEvents();
    // The 30th queued event uploads at once. An earlier event starts the timer only if it is idle,
    // and later events do not restart it.
    if (m_queue.size() >= BatchSize)
        upload();
    else if (!m_uploadTimer.isActive())
        m_uploadTimer.start();
}

void AmplitudeClient::upload()
{
    if (m_uploading || m_queue.isEmpty())
        return;
    m_uploadTimer.stop();

    QJsonArray batch;
    // Takes at most BatchSize events from the head, oldest first: 45 queued events go out as 30,
    // then 15 after the first reply.
    while (!m_queue.isEmpty() && batch.size() < BatchSize)
        batch.append(m_queue.takeAt(0));
    const QJsonObject body { { QStringLiteral("api_key"), m_apiKey }, { QStringLiteral("events"), batch } };

    QNetworkRequest request(m_serverUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Accept", "*/*");
    m_uploading = true;
    QNetworkReply* reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // The batch is captured by value so that a retry can requeue exactly what was sent.
    connect(reply, &QNetworkReply::finished, this, [this, reply, batch] { uploadFinished(reply, batch); });
}

// Sent batches are done with; the next batch follows at once. A batch that may
// succeed later goes back to the head of the queue and waits for the next event.
void AmplitudeClient::uploadFinished(QNetworkReply* reply, const QJsonArray& batch)
{
    // deleteLater, because the reply is still emitting finished and its error and status are read
    // below.
    reply->deleteLater();
    m_uploading = false;
    if (reply->error() == QNetworkReply::NoError) {
        upload();
        return;
    }
    if (isRetryable(reply)) {
        qWarning().noquote() << "Amplitude Plugin: sending failed, the events are kept:" << reply->errorString();
        QJsonArray queue = batch;
        // The failed batch goes back ahead of events queued in the meantime, keeping time order;
        // trimming may then drop its oldest events.
        for (const QJsonValue& event : std::as_const(m_queue))
            queue.append(event);
        m_queue = queue;
        dropOldestEvents();
        return;
    }
    // A refused batch is lost; the remaining events wait until the next enqueue starts the timer.
    qWarning().noquote() << "Amplitude Plugin: the server refused" << batch.size() << "events:" << reply->errorString();
}

// Without a server for a long time, the queue keeps only the newest events.
void AmplitudeClient::dropOldestEvents()
{
    while (m_queue.size() > MaxQueuedEvents)
        m_queue.removeFirst();
}
