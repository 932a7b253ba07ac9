#pragma once

#include <QNetworkAccessManager>

// Network access with a disk cache in the given folder: what the network answers to
// a GET over HTTP is kept there as HTTP caching allows, and a copy kept there answers
// when the network cannot be reached (CacheFallbackReply).
class CacheFallbackNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit CacheFallbackNetworkAccessManager(const QString& cacheDirectory, QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData = nullptr) override;
};
