/*
 * Names the Parse plug-in, then checks its keys and starts push messaging when the item starts.
 */
#include "plugins/parseitem.h"

ParseItem::ParseItem(QQuickItem* parent)
    : PushMessagingItem("Can't set stack size below 0, using 0", parent)
{
    initPlugin(QStringLiteral("Mipso.plugins.parse"), QStringLiteral("1.1"));
}

void ParseItem::itemInitialized()
{
    // Missing keys only warn; the start still goes ahead.
    if (m_applicationId.isEmpty() || m_clientKey.isEmpty())
        qWarning("Warning: You must set applicationId & clientKey properties to use Parse plugin.");
    platform_init();
    startMessaging();
}
