/*
 * Maps a URL to a path QFile can read: "qrc:/a.png" becomes ":/a.png", while a plain "img/a.png"
 * stays as it is.
 */
#include "runtime/http/localfile.h"

namespace HttpKit {

QString localFilePath(const QUrl& url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    if (url.scheme().isEmpty())
        return url.path();
    return QString();
}

} // namespace HttpKit
