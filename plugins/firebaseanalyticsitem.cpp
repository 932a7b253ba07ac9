/*
 * Holds what the hits need (measurement id, server URL, user id) and forwards events, screen views
 * and user properties to a FirebaseAnalyticsPrivate client made on start. The client is made in
 * itemInitialized, or later on the configuration item's pluginLoaded when that one has not started
 * yet. logEvent and logScreen pass through readyClient and so also need pluginIsReady().
 * setUserProperty and resetAnalyticsData only need the client to exist.
 */
#include "plugins/firebaseanalyticsitem.h"

#include "plugins/firebaseanalyticsprivate.h"

#include <QDebug>

FirebaseAnalyticsItem::FirebaseAnalyticsItem(QQuickItem* parent)
    : PluginItem(parent)
    , m_serverUrl(QStringLiteral("https://www.google-analytics.com/g/collect"))
{
    initPlugin(QStringLiteral("Mipso.plugins.firebase"), QStringLiteral("1.0"));
}

void FirebaseAnalyticsItem::setUserId(const QString& userId)
{
    if (m_userId == userId)
        return;
    m_userId = userId;
    emit userIdChanged();
}

void FirebaseAnalyticsItem::setServerUrl(const QUrl& serverUrl)
{
    if (m_serverUrl == serverUrl)
        return;
    m_serverUrl = serverUrl;
    emit serverUrlChanged();
}

void FirebaseAnalyticsItem::itemInitialized()
{
    // A configuration item that has not started delays the client until its pluginLoaded, once
    // only. Without one, or with one already started, the client is made at once.
    if (m_config && !m_config->isInitialized())
        connect(m_config, &PluginItem::pluginLoaded, this, &FirebaseAnalyticsItem::createClient, Qt::SingleShotConnection);
    else
        createClient();
}

void FirebaseAnalyticsItem::createClient()
{
    // A child of the item: it goes with the item, without a session end.
    m_client = new FirebaseAnalyticsPrivate(*this);
    emit firebaseReady();
    // Warns only when isVelmo() holds and no configuration item is set.
    if (isVelmo() && !m_config)
        qWarning().noquote() << "Warning: Firebase Analytics with Daxum Hot Reload is using a public test account. "
                                "If you want to use your own Firebase account, use a FirebaseConfig instance or "
                                "build & run your app with Qt Creator.";
}

FirebaseAnalyticsPrivate* FirebaseAnalyticsItem::readyClient() const
{
    // Null before createClient has run and while the plugin is not ready; callers then drop the
    // hit.
    return pluginIsReady() ? m_client : nullptr;
}

void FirebaseAnalyticsItem::logEvent(const QString& name)
{
    logEvent(name, QVariantMap());
}

void FirebaseAnalyticsItem::logEvent(const QString& name, const QVariantMap& params)
{
    FirebaseAnalyticsPrivate* client = readyClient();
    if (!client)
        return;
    HitQuery query;
    for (auto param = params.cbegin(); param != params.cend(); ++param)
        query.add(QStringLiteral("ep.") + param.key(), param.value().toString());
    client->send(name, query);
}

void FirebaseAnalyticsItem::logScreen(const QString& screenName)
{
    FirebaseAnalyticsPrivate* client = readyClient();
    if (!client)
        return;
    HitQuery query;
    // A screen view travels as a page_view event with the screen name as dt.
    query.add(QStringLiteral("dt"), screenName);
    client->send(QStringLiteral("page_view"), query);
}

void FirebaseAnalyticsItem::setUserProperty(const QString& name, const QString& value)
{
    // Unlike the log calls, this skips the readiness check, so properties set before the plugin is
    // ready still reach the client.
    if (m_client)
        m_client->setUserProperty(name, value);
}

// The user is forgotten, and with a client, the client too: it starts over as
// a new one.
void FirebaseAnalyticsItem::resetAnalyticsData()
{
    if (m_client)
        m_client->reset();
    m_userId.clear();
    // Emitted even when the id was already empty.
    emit userIdChanged();
    if (m_client)
        m_client->startSession();
}
