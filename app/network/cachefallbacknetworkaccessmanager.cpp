/*
 * Sends every HTTP or HTTPS GET through a CacheFallbackReply that wraps the usual reply and reads
 * from one disk cache in the given folder. Other operations and schemes get the plain reply.
 */
#include "app/network/cachefallbacknetworkaccessmanager.h"

#include "app/network/cachefallbackreply.h"

#include <QNetworkDiskCache>

CacheFallbackNetworkAccessManager::CacheFallbackNetworkAccessManager(const QString& cacheDirectory, QObject* parent)
    : QNetworkAccessManager(parent)
{
    auto* cache = new QNetworkDiskCache(this);
    cache->setCacheDirectory(cacheDirectory);
    setCache(cache);
}

QNetworkReply* CacheFallbackNetworkAccessManager::createRequest(Operation operation, const QNetworkRequest& request,
                                                                QIODevice* outgoingData)
{
    QNetworkReply* reply = QNetworkAccessManager::createRequest(operation, request, outgoingData);
    const QString scheme = request.url().scheme();
    // Any other operation, or a scheme such as file, returns the base reply unwrapped, so it never
    // falls back to the cache.
    if (operation != GetOperation || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return reply;
    return new CacheFallbackReply(reply, cache(), this);
}
