/*
 * Wraps AmplitudeClient for QML. Settings and user data are kept as item properties, the client is
 * built once in itemInitialized, and each call goes through readyClient, which is null until the
 * plugin is ready.
 */
#include "plugins/amplitudeitem.h"

#include "plugins/amplitudeclient.h"
#include "runtime/scriptarrays.h"

#include <QDebug>
#include <QJSValue>

AmplitudeItem::AmplitudeItem(QQuickItem* parent)
    : PluginItem(parent)
    , m_serverUrl(QStringLiteral("https://api2.amplitude.com/2/httpapi"))
{
    initPlugin(QStringLiteral("Mipso.plugins.amplitude"), QStringLiteral("1.0"));
}

AmplitudeItem::~AmplitudeItem() = default;

// The key and the server reach the client only at the start.
void AmplitudeItem::setApiKey(const QString& apiKey)
{
    if (m_apiKey == apiKey)
        return;
    m_apiKey = apiKey;
    emit apiKeyChanged();
}

void AmplitudeItem::setServerUrl(const QUrl& serverUrl)
{
    if (m_serverUrl == serverUrl)
        return;
    m_serverUrl = serverUrl;
    emit serverUrlChanged();
}

void AmplitudeItem::itemInitialized()
{
    if (m_apiKey.trimmed().isEmpty())
        qWarning().noquote() << "You did not specify an Amplitude Api Key. Amplitude Plugin will not work.";
    // The client is parented to the item. User properties set before this point are sent now, and
    // an unset value still sends the $clearAll.
    m_client = new AmplitudeClient(this);
    m_client->init(m_apiKey, m_userId, m_serverUrl);
    m_client->setUserProperties(m_userProperties.toMap());
}

AmplitudeClient* AmplitudeItem::readyClient() const
{
    return pluginIsReady() ? m_client : nullptr;
}

void AmplitudeItem::logEvent(const QString& event)
{
    if (AmplitudeClient* client = readyClient())
        client->logEvent(event);
}

void AmplitudeItem::logEvent(const QString& event, const QString& key, const QString& value)
{
    // A single key/value pair becomes a one-entry property map.
    logEvent(event, QVariantMap { { key, value } });
}

void AmplitudeItem::logEvent(const QString& event, const QVariantMap& params)
{
    if (AmplitudeClient* client = readyClient())
        client->logEvent(event, params);
}

void AmplitudeItem::logRevenue(const QVariant& revenueData)
{
    AmplitudeClient* client = readyClient();
    if (!client)
        return;
    // When ScriptArrays::plainValue returns no value, the revenue is not logged.
    if (const std::optional<QVariant> plain = ScriptArrays::plainValue(revenueData, "Amplitude.logRevenue()"))
        client->logRevenue(plain->toMap());
}

void AmplitudeItem::setUserProperties(const QVariant& userProperties)
{
    const std::optional<QVariant> plain = ScriptArrays::plainValue(userProperties, "Amplitude.userProperties");
    if (!plain)
        return;
    const QVariant& value = *plain;
    // An equal value returns early, with no signal and no new identify events.
    if (m_userProperties == value)
        return;
    m_userProperties = value;
    emit userPropertiesChanged();
    // The value is stored and signalled even before the plugin is ready; itemInitialized sends the
    // stored value later.
    if (AmplitudeClient* client = readyClient())
        client->setUserProperties(value.toMap());
}

void AmplitudeItem::setUserId(const QString& userId)
{
    if (m_userId == userId)
        return;
    m_userId = userId;
    emit userIdChanged();
    if (AmplitudeClient* client = readyClient())
        client->setUserId(userId);
}

QString AmplitudeItem::getDeviceId() const
{
    AmplitudeClient* client = readyClient();
    // Empty until the plugin is ready.
    return client ? client->deviceId() : QString();
}

void AmplitudeItem::setDeviceId(const QString& deviceId)
{
    // Unlike userId, a device id set before the plugin is ready is not kept.
    if (AmplitudeClient* client = readyClient())
        client->setDeviceId(deviceId);
}
