/*
 * Constructing the item passes the Firebase plugin name and version to initPlugin.
 */
#include "plugins/firebaseconfigitem.h"

FirebaseConfigItem::FirebaseConfigItem(QQuickItem* parent)
    : PluginItem(parent)
{
    initPlugin(QStringLiteral("Mipso.plugins.firebase"), QStringLiteral("1.0"));
}
