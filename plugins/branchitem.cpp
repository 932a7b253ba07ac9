/*
 * Each setter compares the new value with the stored one and returns early when they are equal. So
 * assigning the same value emits nothing, and QML bindings see a change signal only on a real
 * change. The constructor registers the plugin name and version with PluginItem.
 */
#include "plugins/branchitem.h"

BranchItem::BranchItem(QQuickItem* parent)
    : PluginItem(parent)
{
    initPlugin(QStringLiteral("Mipso.plugins.branch"), QStringLiteral("1.0"));
}

void BranchItem::setApiKey(const QString& apiKey)
{
    if (m_apiKey == apiKey)
        return;
    m_apiKey = apiKey;
    emit apiKeyChanged();
}

void BranchItem::setEnableLogging(bool enableLogging)
{
    if (m_enableLogging == enableLogging)
        return;
    m_enableLogging = enableLogging;
    emit enableLoggingChanged();
}

void BranchItem::setUserId(const QString& userId)
{
    if (m_userId == userId)
        return;
    m_userId = userId;
    emit userIdChanged();
}

// Maps with the same keys and equal values are the same metadata.
void BranchItem::setRequestMetadata(const QVariantMap& requestMetadata)
{
    if (m_requestMetadata == requestMetadata)
        return;
    m_requestMetadata = requestMetadata;
    emit requestMetadataChanged();
}
