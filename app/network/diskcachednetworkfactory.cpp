/*
 * Hands the QML engine a new CacheFallbackNetworkAccessManager on each call, each one on the
 * folder chosen at construction.
 */
#include "app/network/diskcachednetworkfactory.h"

#include "app/network/cachefallbacknetworkaccessmanager.h"

#include <QStandardPaths>

DiskCachedNetworkFactory::DiskCachedNetworkFactory(const QString& cacheDirectory)
    : m_cacheDirectory(cacheDirectory)
{
}

QString DiskCachedNetworkFactory::defaultCacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
}

QNetworkAccessManager* DiskCachedNetworkFactory::create(QObject* parent)
{
    // Each manager gets its own QNetworkDiskCache object on this same folder.
    return new CacheFallbackNetworkAccessManager(m_cacheDirectory, parent);
}
