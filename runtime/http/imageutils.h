#pragma once

#include <QObject>
#include <QSize>
#include <QUrl>

namespace HttpKit {

// Image helpers of the HTTP request kit for local images that are shown or sent
// (`HttpImageUtils`). Only local files and resources are read.
class ImageUtils : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The pixel size of the image, or an invalid size when it cannot be read.
    Q_INVOKABLE QSize size(const QUrl& imageUrl) const;
    // The image file as a "data:" URL with its MIME type, or "" when it is not an image.
    Q_INVOKABLE QString dataUrl(const QUrl& imageUrl) const;
};

} // namespace HttpKit
