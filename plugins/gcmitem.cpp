/*
 * Starts push messaging once the plugin is initialized, after the platform hook has run.
 */
#include "plugins/gcmitem.h"

GcmItem::GcmItem(QQuickItem* parent)
    : PushMessagingItem("GoogleCloudMessaging: Can't set stack size below 0, using 0", parent)
{
    initPlugin(QStringLiteral("Mipso.plugins.gcm"), QStringLiteral("1.0"));
}

void GcmItem::itemInitialized()
{
    platform_init();
    startMessaging();
}
