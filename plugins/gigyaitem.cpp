/*
 * Ties the identity item to its on-screen frame and stores its settings. A tracker follows the
 * item's position and size and calls the view update only once the plugin is ready. Initialization
 * then makes the first update itself. Both login and logout re-emit the login state.
 */
#include "plugins/gigyaitem.h"

#include "plugins/windowframetracker.h"

GigyaItem::GigyaItem(QQuickItem* parent)
    : PluginItem(parent)
    , m_tracker(new WindowFrameTracker(this, WindowFrameTracker::Follow::PositionAndSize, [this] {
        if (pluginIsReady())
            platform_updateViewPosition();
    }))
{
    initPlugin(QStringLiteral("Mipso.plugins.gigya"), QStringLiteral("1.0"));
    connect(this, &GigyaItem::loggedIn, this, &GigyaItem::reportLoggedIn);
    connect(this, &GigyaItem::loggedOut, this, &GigyaItem::reportLoggedIn);
}

GigyaItem::~GigyaItem()
{
    // The tracker is deleted before the platform teardown, so its callback cannot run during that
    // teardown.
    delete m_tracker;
    platform_destroy();
}

void GigyaItem::itemInitialized()
{
    platform_init();
    platform_updateViewPosition();
    if (isLoggedIn())
        emit isLoggedInChanged(true);
}

void GigyaItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemVisibleHasChanged)
        platform_visibleChanged();
    // Visibility is passed on first, and the base class still handles every change afterwards.
    PluginItem::itemChange(change, value);
}

void GigyaItem::setApiKey(const QString& apiKey)
{
    if (m_apiKey == apiKey)
        return;
    m_apiKey = apiKey;
    emit apiKeyChanged(apiKey);
}

void GigyaItem::setDataCenter(const QString& dataCenter)
{
    if (m_dataCenter == dataCenter)
        return;
    m_dataCenter = dataCenter;
    emit dataCenterChanged(dataCenter);
}

void GigyaItem::setUserData(const QVariant& userData)
{
    if (m_userData != userData)
        m_userData = userData;
    emit userDataChanged(m_userData);
}

void GigyaItem::setIdToken(const QString& idToken)
{
    if (m_idToken == idToken)
        return;
    m_idToken = idToken;
    emit idTokenChanged(idToken);
}
