/*
 * Keeps two watched-key lists without duplicates: the add and remove slots warn instead of
 * changing a list on a duplicate or missing key. replaceKeys merges a new list into the current
 * one.
 */
#include "plugins/firebasedatabaseitem.h"


#include <QDebug>

FirebaseDatabaseItem::FirebaseDatabaseItem(QQuickItem* parent)
    : PluginItem(parent)
{
    initPlugin(QStringLiteral("Mipso.plugins.firebase"), QStringLiteral("1.0"));
}

void FirebaseDatabaseItem::addRealtimeValueKey(const QString& key)
{
    if (m_realtimeValueKeys.contains(key))
        qWarning() << "Firebase Plugin: Can not add value listener, key" << key << "already exists.";
    else
        m_realtimeValueKeys.append(key);
}

void FirebaseDatabaseItem::addRealtimeUserValueKey(const QString& key)
{
    if (m_realtimeUserValueKeys.contains(key))
        qWarning() << "Firebase Plugin: Can not add user-value listener, key" << key << "already exists.";
    else
        m_realtimeUserValueKeys.append(key);
}

void FirebaseDatabaseItem::removeRealtimeValueKey(const QString& key)
{
    // Lists never hold duplicates, so removing the first match removes the key entirely.
    if (!m_realtimeValueKeys.removeOne(key))
        qWarning() << "Firebase Plugin: Can not remove value listener, key" << key << "does not exist.";
}

void FirebaseDatabaseItem::removeRealtimeUserValueKey(const QString& key)
{
    if (!m_realtimeUserValueKeys.removeOne(key))
        qWarning() << "Firebase Plugin: Can not remove user-value listener, key" << key << "does not exist.";
}

void FirebaseDatabaseItem::replaceKeys(QStringList& current, const QStringList& keys)
{
    // For current [a, b, c] and keys [c, d, a], the append gives [a, b, c, d] and removeIf then
    // drops b, leaving [a, c, d].
    for (const QString& key : keys) {
        if (!current.contains(key))
            current.append(key);
    }
    // Runs after the appends, so new keys are never removed here.
    current.removeIf([&keys](const QString& key) { return !keys.contains(key); });
}
