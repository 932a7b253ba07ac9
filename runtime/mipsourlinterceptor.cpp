#include "runtime/mipsourlinterceptor.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFileSelector>

MipsoUrlInterceptor::~MipsoUrlInterceptor() = default;

QUrl MipsoUrlInterceptor::intercept(const QUrl& url, DataType type)
{
    if (type == QmldirFile)
        return url;

    QUrl candidate = url;
    if (!m_base.isEmpty() && url.scheme() == QLatin1String("qrc"))
        candidate = localStandIn(url);

    if (!m_fileSelector) {
        qWarning().noquote() << "ZMUrlInterceptor: m_fileSelector is null, cannot change url path"
                             << url << ", modified path:" << candidate;
        return url;
    }
    return m_fileSelector->select(candidate);
}

// For a resource that does not exist, the file of the same relative path in the
// resource folder on disk, when there is one. Only the leading resource prefix is
// replaced, and a path that would leave the resource folder is never taken.
QUrl MipsoUrlInterceptor::localStandIn(const QUrl& url) const
{
    const QString resourcePath = QLatin1Char(':') + url.path(QUrl::FullyDecoded);
    if (!resourcePath.startsWith(QLatin1String(":/")) || QFileInfo::exists(resourcePath))
        return url;

    const QString folder = QDir::cleanPath(QUrl(m_base).toLocalFile());
    if (folder.isEmpty())
        return url;
    const QString localPath = QDir::cleanPath(folder + QLatin1Char('/') + resourcePath.mid(2));
    if (!localPath.startsWith(folder + QLatin1Char('/')))
        return url;
    if (!QFileInfo::exists(localPath))
        return url;
    return QUrl::fromLocalFile(localPath);
}
