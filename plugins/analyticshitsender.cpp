/*
 * Posts form-encoded hits with the platform user agent, after checking each URL with
 * isAcceptableCollectAddress.
 */
#include "plugins/analyticshitsender.h"

#include "plugins/collectaddress.h"
#include "runtime/native/platformutils.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

AnalyticsHitSender::AnalyticsHitSender(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    connect(m_network, &QNetworkAccessManager::finished, this, [](QNetworkReply* reply) { reply->deleteLater(); });
}

void AnalyticsHitSender::post(const QUrl& url, const QByteArray& body)
{
    if (!isAcceptableCollectAddress(url)) {
        // The query is stripped, so hit parameters are never printed. The stripped address is also
        // the key for the warning: several refusals in a row to one address warn only once.
        const QUrl address = url.adjusted(QUrl::RemoveQuery);
        if (m_refusedUrl != address)
            qWarning().noquote() << "Analytics hits are sent only over https, not to" << address.toDisplayString();
        m_refusedUrl = address;
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::UserAgentHeader, PlatformUtils::instance()->userAgent());
    m_network->post(request, body);
}
