/*
 * Every ad item registers under the same plugin name and version.
 */
#include "plugins/admobitem.h"

AdMobItem::AdMobItem(QQuickItem* parent)
    : PluginItem(parent)
{
    initPlugin(QStringLiteral("Mipso.plugins.admob"), QStringLiteral("1.0"));
}
