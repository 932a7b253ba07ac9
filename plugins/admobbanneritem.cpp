/*
 * Keeps the native banner in step with the item. The window-frame tracker and geometry changes
 * both trigger repositioning once the plugin is ready, and visibility changes go to the platform
 * hook before the base class sees them.
 */
#include "plugins/admobbanneritem.h"

#include "plugins/windowframetracker.h"

AdMobBannerItem::AdMobBannerItem(QQuickItem* parent)
    : AdMobItem(parent)
    , m_tracker(new WindowFrameTracker(this, WindowFrameTracker::Follow::Position, [this] {
        if (pluginIsReady())
            updateBannerPosition();
    }))
{
}

AdMobBannerItem::~AdMobBannerItem()
{
    delete m_tracker;
    platform_destroy();
}

void AdMobBannerItem::setBanner(BannerType banner)
{
    // The type is stored even before the plugin is ready; bannerChanged runs only afterwards.
    m_banner = banner;
    if (pluginIsReady())
        bannerChanged();
}

void AdMobBannerItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AdMobItem::geometryChange(newGeometry, oldGeometry);
    if (pluginIsReady())
        updateBannerPosition();
}

void AdMobBannerItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemVisibleHasChanged)
        platform_visibleChanged();
    AdMobItem::itemChange(change, value);
}
