/*
 * Builds Measurement Protocol hits and posts them through the hit sender to the server URL. Each
 * public call checks that the plugin is ready, fills a HitQuery with its own fields and hands it
 * to send. send appends the version, property, device, screen, app and custom fields before
 * posting. Sessions follow the application: becoming inactive or closing the last window ends one,
 * becoming active starts one. A running flag keeps start and end hits from repeating.
 */
#include "plugins/googleanalyticsitem.h"

#include "plugins/analyticshitsender.h"
#include "plugins/hitquery.h"
#include "runtime/native/platformutils.h"

#include <QGuiApplication>
#include <QQmlInfo>
#include <QRandomGenerator>

GoogleAnalyticsItem::GoogleAnalyticsItem(QQuickItem* parent)
    : PluginItem(parent)
    , m_sender(new AnalyticsHitSender(this))
    , m_serverUrl(QStringLiteral("https://www.google-analytics.com/collect"))
{
    initPlugin(QStringLiteral("Mipso.plugins.googleanalytics"), QStringLiteral("1.0"));
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &GoogleAnalyticsItem::applicationStateChanged);
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, this, &GoogleAnalyticsItem::stopSession);
}

void GoogleAnalyticsItem::setServerUrl(const QUrl& serverUrl)
{
    if (m_serverUrl == serverUrl)
        return;
    m_serverUrl = serverUrl;
    emit serverUrlChanged();
}

void GoogleAnalyticsItem::itemInitialized()
{
    // The first session starts here when autoStartSession is true, which is its default.
    if (m_autoStartSession)
        startSession();
}

void GoogleAnalyticsItem::applicationStateChanged(Qt::ApplicationState state)
{
    // Only these two states matter; a hidden or suspended state leaves the session as it is.
    if (state == Qt::ApplicationInactive)
        stopSession();
    else if (state == Qt::ApplicationActive)
        startSession();
}

void GoogleAnalyticsItem::startSession()
{
    if (!pluginIsReady() || m_sessionRunning)
        return;
    HitQuery query;
    query.add(QStringLiteral("sc"), QStringLiteral("start"));
    send(QStringLiteral("event"), query);
    // The flag is set after sending, so a second call while a session is running sends nothing.
    m_sessionRunning = true;
}

void GoogleAnalyticsItem::stopSession()
{
    if (!pluginIsReady() || !m_sessionRunning)
        return;
    HitQuery query;
    query.add(QStringLiteral("sc"), QStringLiteral("end"));
    send(QStringLiteral("event"), query);
    m_sessionRunning = false;
}

void GoogleAnalyticsItem::logScreen(const QString& screenName)
{
    if (!pluginIsReady())
        return;
    HitQuery query;
    query.add(QStringLiteral("cd"), screenName);
    send(QStringLiteral("screenview"), query);
}

void GoogleAnalyticsItem::logEvent(const QString& eventCategory, const QString& eventAction,
                                   const QString& eventLabel, int value)
{
    if (!pluginIsReady())
        return;
    HitQuery query;
    query.add(QStringLiteral("ec"), eventCategory);
    query.add(QStringLiteral("ea"), eventAction);
    // Label and value are optional. An empty label, or a negative value such as the default -1,
    // leaves the field out, while a value of 0 is sent.
    if (!eventLabel.isEmpty())
        query.add(QStringLiteral("el"), eventLabel);
    if (value >= 0)
        query.add(QStringLiteral("ev"), QString::number(value));
    send(QStringLiteral("event"), query);
}

void GoogleAnalyticsItem::addCustomDimension(int id, const QString& value)
{
    if (!pluginIsReady())
        return;
    // IDs run from 1 to MaxCustomId. For example, 21 is refused with a warning and nothing is
    // stored. A repeated ID replaces the stored value.
    if (id < 1 || id > MaxCustomId) {
        qmlWarning(this) << "Invalid custom dimension! Custom dimension IDs must be between 1 and 20.";
        return;
    }
    m_customDimensions.insert(id, value);
}

void GoogleAnalyticsItem::removeCustomDimension(int id)
{
    // Removing an ID that was never added does nothing.
    if (pluginIsReady())
        m_customDimensions.remove(id);
}

void GoogleAnalyticsItem::addCustomMetric(int id, const QString& value)
{
    if (!pluginIsReady())
        return;
    // Custom metrics follow the same range and replacement rule as custom dimensions.
    if (id < 1 || id > MaxCustomId) {
        qmlWarning(this) << "Invalid custom metric! Custom metric IDs must be between 1 and 20.";
        return;
    }
    m_customMetrics.insert(id, value);
}

void GoogleAnalyticsItem::removeCustomMetric(int id)
{
    if (pluginIsReady())
        m_customMetrics.remove(id);
}

void GoogleAnalyticsItem::send(const QString& hitType, HitQuery query)
{
    PlatformUtils* platform = PlatformUtils::instance();
    // Common fields follow the hit's own fields. The order is hit fields, then protocol and device
    // fields, then custom fields, then the type and the cache buster.
    query.add(QStringLiteral("v"), QStringLiteral("1"));
    query.add(QStringLiteral("tid"), m_propertyId);
    query.add(QStringLiteral("aip"), m_anonymizeIp ? QStringLiteral("1") : QStringLiteral("0"));
    query.add(QStringLiteral("ds"), QStringLiteral("app"));
    query.add(QStringLiteral("qt"), QStringLiteral("0"));
    query.add(QStringLiteral("cid"), platform->deviceUuid());
    query.add(QStringLiteral("sr"), platform->screenResolution());
    query.add(QStringLiteral("sd"), platform->screenColors());
    // A non-empty userLanguage overrides the platform's language on every hit.
    query.add(QStringLiteral("ul"), m_userLanguage.isEmpty() ? platform->userLanguage() : m_userLanguage);
    query.add(QStringLiteral("an"), platform->appTitle());
    query.add(QStringLiteral("aid"), platform->appId());
    query.add(QStringLiteral("av"), platform->appVersionName());
    if (!m_userId.isEmpty())
        query.add(QStringLiteral("uid"), m_userId);
    // QMap iterates in key order, so dimension 3 with value "x" is sent as cd3=x after any lower
    // IDs.
    for (auto dimension = m_customDimensions.cbegin(); dimension != m_customDimensions.cend(); ++dimension)
        query.add(QStringLiteral("cd%1").arg(dimension.key()), dimension.value());
    for (auto metric = m_customMetrics.cbegin(); metric != m_customMetrics.cend(); ++metric)
        query.add(QStringLiteral("cm%1").arg(metric.key()), metric.value());
    query.add(QStringLiteral("t"), hitType);
    // The cache buster falls in 1..100000. For example, a draw of 123456 gives 123456 % 100000 + 1
    // = 23457.
    query.add(QStringLiteral("z"), QString::number(QRandomGenerator::system()->generate() % 100000 + 1));
    m_sender->post(m_serverUrl, query.encoded().toUtf8());
}
