#pragma once

#include <QByteArray>
#include <QNetworkReply>

class QAbstractNetworkCache;

// A GET reply that is the network's, or, when the network cannot be reached, the copy
// the disk cache keeps of the same address. Its data and headers are passed on once
// the network's reply has finished. TLS failures and refusals by the server are passed
// on as they are: only a network that cannot be reached lets the cache answer.
class CacheFallbackReply : public QNetworkReply
{
    Q_OBJECT

public:
    // Takes ownership of networkReply; the cache must outlive this reply.
    CacheFallbackReply(QNetworkReply* networkReply, QAbstractNetworkCache* cache, QObject* parent = nullptr);

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    void finish();
    bool takeCachedCopy();
    void takeNetworkReply();

    QNetworkReply* m_networkReply;
    QAbstractNetworkCache* m_cache;
    QByteArray m_content;
    qint64 m_readOffset = 0;
};
