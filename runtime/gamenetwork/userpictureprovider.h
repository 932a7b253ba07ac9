#pragma once

#include <QQuickAsyncImageProvider>

// The provider "userpicture" of the round user pictures: its id is a percent-encoded
// http or https address. The picture is downloaded with a limit on its size, so that a
// reply that never ends cannot fill the memory, and decoded on the image loader's
// thread. Any other address, and a redirection to a less safe one, gives no picture.
class UserPictureProvider : public QQuickAsyncImageProvider
{
public:
    // The most a picture may take on the wire.
    static constexpr qint64 maximumBytes = 4 * 1024 * 1024;

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
};
