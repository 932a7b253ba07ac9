/*
 * Answers questions about local images by resolving the URL with localFilePath and probing it with
 * QImageReader; a URL that resolves to nothing gives an invalid size or "".
 */
#include "runtime/http/imageutils.h"

#include "runtime/http/localfile.h"

#include <QFile>
#include <QImageReader>
#include <QMimeDatabase>

namespace HttpKit {

QSize ImageUtils::size(const QUrl& imageUrl) const
{
    const QString path = localFilePath(imageUrl);
    if (path.isEmpty())
        return QSize();
    QImageReader reader(path);
    return reader.canRead() ? reader.size() : QSize();
}

QString ImageUtils::dataUrl(const QUrl& imageUrl) const
{
    const QString path = localFilePath(imageUrl);
    // The file is read whole only after a reader accepts its format, and its MIME type comes from
    // the database, such as "image/png".
    if (path.isEmpty() || !QImageReader(path).canRead())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString mimeType = QMimeDatabase().mimeTypeForFile(path).name();
    return QStringLiteral("data:%1;base64,%2").arg(mimeType, QString::fromLatin1(file.readAll().toBase64()));
}

} // namespace HttpKit
