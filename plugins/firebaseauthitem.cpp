/*
 * Keeps the most recently constructed auth item in a static QPointer, so getInstance returns null
 * once it is destroyed.
 */
#include "plugins/firebaseauthitem.h"


namespace {

QPointer<FirebaseAuthItem>& latestInstance()
{
    static QPointer<FirebaseAuthItem> instance;
    return instance;
}

} // namespace

FirebaseAuthItem::FirebaseAuthItem(QQuickItem* parent)
    : PluginItem(parent)
{
    initPlugin(QStringLiteral("Mipso.plugins.firebase"), QStringLiteral("1.0"));
    latestInstance() = this;
}

FirebaseAuthItem* FirebaseAuthItem::getInstance()
{
    return latestInstance();
}
