#pragma once

#include <QQuickAsyncImageProvider>

// The provider "userpicture" of the round user pictures: its id is a percent-encoded
// http or https address. The picture is downloaded with limits on its size and on its
// time, so that a reply that never ends, or one that trickles, cannot fill the memory
// or hold its picture forever, and decoded on the image loader's thread. Any other
// address, and a redirection to a less safe one, gives no picture.
class UserPictureProvider : public QQuickAsyncImageProvider
{
public:
    // The most a picture may take on the wire.
    static constexpr qint64 maximumBytes = 4 * 1024 * 1024;
    // The longest a picture may take in all (milliseconds): as long as any other
    // request to the game network.
    static constexpr int defaultTimeLimitMs = 60 * 1000;

    explicit UserPictureProvider(int timeLimitMs = defaultTimeLimitMs);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    const int m_timeLimitMs;
};
