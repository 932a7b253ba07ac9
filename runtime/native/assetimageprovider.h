#pragma once

#include <QQuickAsyncImageProvider>

// The provider "imageasset" for photos of the device's gallery, addressed by asset
// identifier. The desktop has no photo gallery, so every request ends with an error.
class AssetImageProvider : public QQuickAsyncImageProvider
{
public:
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
};
