#pragma once

#include <QObject>
#include <QUrl>

class QNetworkAccessManager;

// Sends analytics hits as form-encoded POSTs and forgets them: a hit that fails
// (network, HTTP status, certificate) is lost, and every reply is released when
// it finishes. Hits go only to acceptable collect addresses.
class AnalyticsHitSender : public QObject
{
    Q_OBJECT

public:
    explicit AnalyticsHitSender(QObject* parent = nullptr);

    void post(const QUrl& url, const QByteArray& body);

private:
    QNetworkAccessManager* m_network;
    QUrl m_refusedUrl;
};
