#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// The QML engine's network access (remote images: issue type icons, avatars): kept
// in a disk cache in the given folder, which answers for what was seen before when the
// network cannot be reached. The engine asks for one access manager per thread; all
// of them share the folder.
class DiskCachedNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    explicit DiskCachedNetworkFactory(const QString& cacheDirectory);

    // The folder in the user's cache location.
    static QString defaultCacheDirectory();

    QNetworkAccessManager* create(QObject* parent) override;

private:
    QString m_cacheDirectory;
};
