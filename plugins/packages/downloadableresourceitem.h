/*
 * Declares the QML item. Its settable source, secret, headerParameters, extractAsPackage and
 * storage properties go in, and status, progress and available come out. download(), cancel() and
 * remove() drive the work, and downloadFinished reports how each transfer handed to the downloader
 * ended.
 */
#pragma once

#include "plugins/packages/filedownloader.h"
#include "runtime/mipsofileutils.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>

#include <memory>

// Shared between the item and its extraction task.
struct PackageExtractionJob;

// A content package fetched from `source` at run time: downloaded with a
// FileDownloader, unpacked on the global thread pool into its own directory under
// "_packages" of a storage location, and registered as a search path of the file
// utilities. QML type DownloadableResource; draws nothing.
class DownloadableResourceItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString secret READ secret WRITE setSecret NOTIFY secretChanged)
    Q_PROPERTY(bool extractAsPackage READ extractAsPackage WRITE setExtractAsPackage NOTIFY extractAsPackageChanged)
    Q_PROPERTY(QVariant headerParameters READ headerParameters WRITE setHeaderParameters NOTIFY headersChanged)
    Q_PROPERTY(MipsoFileUtils::StorageLocation storageLocation READ storageLocation WRITE setStorageLocation
                   NOTIFY storageLocationChanged)
    Q_PROPERTY(QString storageLocationDisplayName READ storageLocationDisplayName NOTIFY storageLocationChanged)
    Q_PROPERTY(QUrl storagePath READ storagePath WRITE setStoragePath NOTIFY storagePathChanged)
    Q_PROPERTY(QString storageName READ storageName WRITE setStorageName NOTIFY storageNameChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)

public:
    // UnAvailable, then Downloading, then Extracting for packages only, then Available. Failures
    // return to UnAvailable, and a package found on disk goes straight to Available.
    enum Status { UnAvailable = 0, Available = 1, Downloading = 2, Extracting = 3 };
    Q_ENUM(Status)

    enum DownloadError {
        // The argument of downloadFinished. NetworkError, UnauthorizedError, FilePathError and
        // DownloadCancelledError map the downloader's result. FileExtractionError covers a failed
        // or cancelled unpacking. FilePathError also covers a finished file that can't be
        // registered.
        NoError = 0,
        NetworkError = 1,
        UnauthorizedError = 2,
        FilePathError = 3,
        FileExtractionError = 4,
        DownloadCancelledError = 5,
        UnknownError = 6
    };
    Q_ENUM(DownloadError)

    explicit DownloadableResourceItem(QQuickItem* parent = nullptr);
    ~DownloadableResourceItem() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QString secret() const { return m_secret; }
    void setSecret(const QString& secret);
    bool extractAsPackage() const { return m_extractAsPackage; }
    void setExtractAsPackage(bool extractAsPackage);
    QVariant headerParameters() const { return m_headerParameters; }
    void setHeaderParameters(const QVariant& headerParameters);
    MipsoFileUtils::StorageLocation storageLocation() const { return m_storageLocation; }
    void setStorageLocation(MipsoFileUtils::StorageLocation storageLocation);
    QString storageLocationDisplayName() const;
    QUrl storagePath() const { return m_storagePath; }
    void setStoragePath(const QUrl& storagePath);
    QString storageName() const { return m_storageName; }
    void setStorageName(const QString& storageName);
    Status status() const { return m_status; }
    QString statusText() const;
    int progress() const { return m_progress; }
    bool available() const { return m_available; }

    // The address a download requests: the source with the token query when a
    // secret is set (token: SHA-1 of "identifier:secret:timestamp", hexadecimal).
    static QUrl requestUrl(const QUrl& source, const QString& identifier, const QString& secret, qint64 timestamp);

public slots:
    // Does nothing unless status is UnAvailable and source is set.
    void download();
    void cancel();
    // Deletes the package directory or the plain file, only when available.
    void remove();
    // Only for packages: the URL of a file inside the unpacked directory.
    QUrl getExtractedFileUrl(const QString& path);

signals:
    void sourceChanged();
    void secretChanged();
    void extractAsPackageChanged(bool extractAsPackage);
    void headersChanged();
    void storageLocationChanged();
    void storagePathChanged();
    void storageNameChanged();
    void statusChanged();
    void progressChanged();
    void availableChanged();
    void downloadStarted();
    // Whole percentages; the item routes both into progress.
    void downloadProgressChanged(int progress);
    void extractionProgressChanged(int progress);
    void downloadFinished(DownloadableResourceItem::DownloadError error);
    // Emitted on the item's thread by the extraction task's posted report; the item handles it
    // itself.
    void extractFinished(bool success);

protected:
    void componentComplete() override;

private slots:
    void downloaderDownloadFinished(FileDownloader::DownloadStatus status);
    void downloaderDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void fileExtractFinished(bool success);
    void setProgress(int progress);

private:
    void ensureStoragePath();
    bool registerPath();
    MipsoFileUtils* fileUtils() const;
    void setStatus(Status status);
    void setAvailable(bool available);
    bool refuseWhileBusy(const char* property) const;
    void startExtraction();
    void becomeUnavailableWith(DownloadError error);
    QString packageDirectory() const;

    QUrl m_source;
    QString m_secret;
    QVariant m_headerParameters;
    MipsoFileUtils::StorageLocation m_storageLocation = MipsoFileUtils::AppDataLocation;
    QString m_storageName;
    // Empty until ensureStoragePath derives it from location and name, or storagePath is set.
    QUrl m_storagePath;
    bool m_extractAsPackage = true;
    Status m_status = UnAvailable;
    int m_progress = 0;
    bool m_available = false;
    // Where the current transfer writes: storagePath without scheme, plus ".zip" for packages.
    QString m_archivePath;
    // -1 so the first report of each download is emitted.
    int m_lastDownloadPercent = -1;
    // Becomes null by itself if the downloader is deleted; replaced by each download.
    QPointer<FileDownloader> m_downloader;
    // Set while an extraction runs; lets cancel() and the destructor reach the task.
    std::shared_ptr<PackageExtractionJob> m_extraction;
};
