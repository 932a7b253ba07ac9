/*
 * Wraps a network reply. If the reply finishes with an error of the network itself, the disk
 * cache's copy of the same URL answers instead. Otherwise the network's headers, chosen
 * attributes, error and body are passed on. The body is buffered whole in m_content and offered
 * only after the inner reply's finished signal, so readers see one readyRead or errorOccurred,
 * then finished.
 */
#include "app/network/cachefallbackreply.h"

#include <QAbstractNetworkCache>
#include <QNetworkCacheMetaData>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Errors of the network itself, not of the server, the TLS handshake or the caller.
bool isUnreachable(QNetworkReply::NetworkError error)
{
    // Server answers such as 404, TLS errors and cancellations fall to default, so they never take
    // the cached copy.
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

} // namespace

CacheFallbackReply::CacheFallbackReply(QNetworkReply* networkReply, QAbstractNetworkCache* cache, QObject* parent)
    : QNetworkReply(parent)
    , m_networkReply(networkReply)
    , m_cache(cache)
{
    // Reparenting makes this reply own the inner one, which is deleted with it.
    m_networkReply->setParent(this);
    setRequest(m_networkReply->request());
    setOperation(m_networkReply->operation());
    setUrl(m_networkReply->url());
    // Opened up front so that reads reach readData, which serves m_content sequentially.
    open(QIODevice::ReadOnly);
    connect(m_networkReply, &QNetworkReply::downloadProgress, this, &QNetworkReply::downloadProgress);
    connect(m_networkReply, &QNetworkReply::finished, this, &CacheFallbackReply::finish);
}

void CacheFallbackReply::abort()
{
    m_networkReply->abort();
}

qint64 CacheFallbackReply::bytesAvailable() const
{
    return m_content.size() - m_readOffset + QNetworkReply::bytesAvailable();
}

bool CacheFallbackReply::isSequential() const
{
    return true;
}

qint64 CacheFallbackReply::readData(char* data, qint64 maxSize)
{
    // Example: with 100 bytes buffered, offset 60 and maxSize 64, count is 40. A later call gets 0
    // and returns -1 once finished.
    const qint64 count = std::min(maxSize, qint64(m_content.size()) - m_readOffset);
    if (count <= 0)
        return isFinished() ? -1 : 0;
    std::memcpy(data, m_content.constData() + m_readOffset, size_t(count));
    m_readOffset += count;
    return count;
}

void CacheFallbackReply::finish()
{
    // The cache is tried only when the network is unreachable. If it holds no copy, the network's
    // reply and its error are passed on.
    if (!isUnreachable(m_networkReply->error()) || !takeCachedCopy())
        takeNetworkReply();
    setFinished(true);
    emit metaDataChanged();
    if (error() != NoError)
        emit errorOccurred(error());
    else
        emit readyRead();
    emit finished();
}

bool CacheFallbackReply::takeCachedCopy()
{
    const QNetworkCacheMetaData metaData = m_cache->metaData(url());
    // The data is asked for only when the metadata is valid. The unique_ptr deletes the device
    // that the cache hands back.
    const std::unique_ptr<QIODevice> cached(metaData.isValid() ? m_cache->data(url()) : nullptr);
    if (!cached)
        return false;
    m_content = cached->readAll();
    for (const auto& [name, value] : metaData.rawHeaders())
        setRawHeader(name, value);
    const QNetworkCacheMetaData::AttributesMap attributes = metaData.attributes();
    for (auto attribute = attributes.cbegin(); attribute != attributes.cend(); ++attribute)
        setAttribute(attribute.key(), attribute.value());
    // Set after the stored attributes, so the copy is always marked as coming from the cache.
    setAttribute(QNetworkRequest::SourceIsFromCacheAttribute, true);
    return true;
}

void CacheFallbackReply::takeNetworkReply()
{
    for (const auto& [name, value] : m_networkReply->rawHeaderPairs())
        setRawHeader(name, value);
    for (const auto attribute : { QNetworkRequest::HttpStatusCodeAttribute, QNetworkRequest::HttpReasonPhraseAttribute,
                                  QNetworkRequest::RedirectionTargetAttribute,
                                  QNetworkRequest::SourceIsFromCacheAttribute,
                                  QNetworkRequest::ConnectionEncryptedAttribute }) {
        setAttribute(attribute, m_networkReply->attribute(attribute));
    }
    if (m_networkReply->error() != NoError)
        setError(m_networkReply->error(), m_networkReply->errorString());
    m_content = m_networkReply->readAll();
}
