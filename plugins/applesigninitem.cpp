/*
 * Registers the sign-in plugin and runs the platform teardown on destruction.
 */
#include "plugins/applesigninitem.h"

AppleSignInItem::AppleSignInItem(QQuickItem* parent)
    : PluginItem(parent)
{
    initPlugin(QStringLiteral("Mipso.plugins.applesignin"), QStringLiteral("1.0"));
}

AppleSignInItem::~AppleSignInItem()
{
    platform_destroy();
}
