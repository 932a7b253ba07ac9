/*
 * Fetches one user picture per request through the response's own network access. The constructor
 * refuses any address that is not http or https, or starts a GET whose header, data and finish
 * signals feed checkAnnouncedSize, read and complete. A refusal records m_error, drops the data
 * and aborts the reply, which also ends in complete. complete decodes only when no error was
 * recorded, then emits finished to the loader.
 */
#include "runtime/gamenetwork/userpictureprovider.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace {

// Reads what the network gives until the picture is complete, fails, grows past the
// size limit or passes the time limit. Everything happens on the thread that asked for
// the picture, which runs an event loop; the network access belongs to the response
// and ends with it.
class UserPictureResponse : public QQuickImageResponse
{
public:
    UserPictureResponse(const QUrl& address, int timeLimitMs)
    {
        const QString scheme = address.scheme();
        if (!address.isValid() || address.host().isEmpty()
            || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
            m_error = QStringLiteral("UserPictureProvider: only http and https pictures are shown: %1")
                          .arg(address.toString());
            // Emitted through the event loop so the loader can connect to finished after the
            // constructor returns.
            QMetaObject::invokeMethod(this, [this] { emit finished(); }, Qt::QueuedConnection);
            return;
        }
        QNetworkRequest request(address);
        // Redirects are followed for up to 10 hops, but never from https to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(10);
        m_reply = m_network.get(request);
        // The network keeps no more than this unread, so the limit holds for its buffer too.
        m_reply->setReadBufferSize(64 * 1024);
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &UserPictureResponse::checkAnnouncedSize);
        connect(m_reply, &QNetworkReply::readyRead, this, &UserPictureResponse::read);
        connect(m_reply, &QNetworkReply::finished, this, &UserPictureResponse::complete);
        // The timer's context is the reply, so the timer is dropped once the reply is deleted
        // after complete.
        QTimer::singleShot(timeLimitMs, m_reply, [this, timeLimitMs] { refuseAsTooSlow(timeLimitMs); });
    }

    QQuickTextureFactory* textureFactory() const override
    {
        return m_image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(m_image);
    }

    QString errorString() const override { return m_error; }

    // Abort ends the reply with finished, so complete still runs and signals the loader.
    void cancel() override
    {
        if (m_reply)
            m_reply->abort();
    }

private:
    void checkAnnouncedSize()
    {
        const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // A Content-Length above 4 MiB is refused before any body arrives; without that header the
        // limit is left to read.
        if (announced.isValid() && announced.toLongLong() > UserPictureProvider::maximumBytes)
            refuseAsTooLarge();
    }

    void read()
    {
        // Nothing more is kept once the picture was refused or the reply is closed.
        if (!m_error.isEmpty() || !m_reply->isOpen())
            return;
        m_data += m_reply->readAll();
        if (m_data.size() > UserPictureProvider::maximumBytes)
            refuseAsTooLarge();
    }

    void refuseAsTooLarge()
    {
        m_error = QStringLiteral("UserPictureProvider: the picture at %1 is larger than %2 bytes")
                      .arg(m_reply->url().toString())
                      .arg(UserPictureProvider::maximumBytes);
        m_data.clear();
        m_reply->abort();
    }

    void refuseAsTooSlow(int timeLimitMs)
    {
        if (m_reply->isFinished())
            return;
        m_error = QStringLiteral("UserPictureProvider: the picture at %1 was not complete within %2 s")
                      .arg(m_reply->url().toString())
                      .arg(timeLimitMs / 1000.0);
        m_data.clear();
        m_reply->abort();
    }

    void complete()
    {
        read();
        // complete runs for every end of the reply, so it reads the last data first; an error
        // recorded by a refusal wins over the reply's own cancel error.
        if (m_error.isEmpty() && m_reply->error() != QNetworkReply::NoError)
            m_error = QStringLiteral("UserPictureProvider: %1").arg(m_reply->errorString());
        if (m_error.isEmpty())
            decode();
        m_data.clear();
        m_reply->deleteLater();
        emit finished();
    }

    void decode()
    {
        QBuffer buffer(&m_data);
        QImageReader reader(&buffer);
        // Auto-transform applies the orientation stored in the image.
        reader.setAutoTransform(true);
        m_image = reader.read();
        if (m_image.isNull())
            m_error = QStringLiteral("UserPictureProvider: the picture at %1 cannot be read: %2")
                          .arg(m_reply->url().toString(), reader.errorString());
    }

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_data;
    QImage m_image;
    QString m_error;
};

} // namespace

UserPictureProvider::UserPictureProvider(int timeLimitMs)
    : m_timeLimitMs(timeLimitMs)
{
}

QQuickImageResponse* UserPictureProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    Q_UNUSED(requestedSize)
    return new UserPictureResponse(QUrl(QUrl::fromPercentEncoding(id.toUtf8()), QUrl::StrictMode), m_timeLimitMs);
}
