/*
 * Answers every gallery image request with a response that finishes without a texture and with an
 * error string.
 */
#include "runtime/native/assetimageprovider.h"

namespace {

// A response that finishes, once the engine listens, without an image.
class NoGalleryResponse : public QQuickImageResponse
{
public:
    NoGalleryResponse()
    {
        // Queued, so finished fires only after the engine has connected to the response returned
        // below.
        QMetaObject::invokeMethod(this, &QQuickImageResponse::finished, Qt::QueuedConnection);
    }

    QQuickTextureFactory* textureFactory() const override { return nullptr; }

    QString errorString() const override
    {
        return QStringLiteral("AssetImageProvider: there is no photo gallery on this platform.");
    }
};

} // namespace

QQuickImageResponse* AssetImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    Q_UNUSED(id)
    Q_UNUSED(requestedSize)
    return new NoGalleryResponse;
}
