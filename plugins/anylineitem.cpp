/*
 * Connects the scanner view's platform hooks to the item. The tracker reports changes of position
 * and size, visibility changes go to platform_visibleChanged, and initialization runs init,
 * placement and the running state in that order.
 */
#include "plugins/anylineitem.h"

#include "runtime/mipsofileutils.h"
#include "plugins/windowframetracker.h"

AnylineItem::AnylineItem(QQuickItem* parent)
    : PluginItem(parent)
    , m_tracker(new WindowFrameTracker(this, WindowFrameTracker::Follow::PositionAndSize,
                                       [this] { platform_updateViewPosition(); }))
{
    initPlugin(QStringLiteral("Mipso.plugins.anyline"), QStringLiteral("1.0"));
    connect(this, &QQuickItem::visibleChanged, this, &AnylineItem::platform_visibleChanged);
}

AnylineItem::~AnylineItem()
{
    delete m_tracker;
    platform_destroy();
}

void AnylineItem::itemInitialized()
{
    platform_init();
    platform_updateViewPosition();
    platform_setRunning();
}

void AnylineItem::setConfigFileUrl(const QUrl& url)
{
    if (m_configFileUrl == url)
        return;
    m_configFileUrl = url;
    emit configFileUrlChanged(url);
}

void AnylineItem::setRunning(bool running)
{
    if (m_running == running)
        return;
    // The field is set before the hook runs and the signal fires, so both see the new value.
    m_running = running;
    platform_setRunning();
    emit runningChanged(running);
}

QString AnylineItem::getConfigJson() const
{
    return MipsoFileUtils::readFile(m_configFileUrl.toString());
}
