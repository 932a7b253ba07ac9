/*
 * Drives one downloadable package through its states. download() works out the archive path from
 * storagePath, builds the request address with requestUrl and hands it to a FileDownloader. A
 * package is then unpacked by PackageExtractor on the global thread pool. The result is added as a
 * search path of the fileUtils context object. Results come back as slots on the item's thread:
 * first downloaderDownloadFinished, then fileExtractFinished through a PackageExtractionJob that
 * the item and the task both hold. setStatus and setAvailable keep status, available and progress
 * in step. ensureStoragePath runs at componentComplete and after storage changes, and marks a
 * package already on disk available without a download.
 */
#include "plugins/packages/downloadableresourceitem.h"

#include "plugins/packages/packageextractor.h"
#include "runtime/system.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QThreadPool>
#include <QUrlQuery>
#include <QtConcurrent>

// What the extraction task shares with its item: copies of the paths, the cancel
// flag, and the item to report to, which the item clears when it goes away.
struct PackageExtractionJob
{
    QString archivePath;
    QString directory;
    std::atomic_bool cancel { false };
    // Guards receiver: post reads it on the pool thread while the destructor clears it on the
    // item's thread.
    QMutex mutex;
    DownloadableResourceItem* receiver = nullptr;

    // Runs `report` with the item on the item's thread, unless the item is gone by then.
    void post(const std::function<void(DownloadableResourceItem*)>& report)
    {
        // The lock is held through invokeMethod, so the destructor can't clear receiver between
        // the check and the posting. A call already queued has the item as its context object, so
        // Qt drops it if the item is deleted before it runs.
        QMutexLocker locker(&mutex);
        if (DownloadableResourceItem* item = receiver)
            QMetaObject::invokeMethod(item, [item, report] { report(item); }, Qt::QueuedConnection);
    }
};

DownloadableResourceItem::DownloadableResourceItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    // extractFinished is how the task's posted result reaches fileExtractFinished. Both progress
    // signals feed the one progress property, so progress restarts for the extraction phase after
    // the download phase.
    connect(this, &DownloadableResourceItem::extractFinished, this, &DownloadableResourceItem::fileExtractFinished);
    connect(this, &DownloadableResourceItem::downloadProgressChanged, this, &DownloadableResourceItem::setProgress);
    connect(this, &DownloadableResourceItem::extractionProgressChanged, this, &DownloadableResourceItem::setProgress);
}

DownloadableResourceItem::~DownloadableResourceItem()
{
    if (m_extraction) {
        // Under the job's lock, so a report being posted either is queued against this item or is
        // skipped. Setting cancel stops the extractor before its next entry, and the task's shared
        // copy of the job outlives this item.
        QMutexLocker locker(&m_extraction->mutex);
        m_extraction->receiver = nullptr;
        m_extraction->cancel = true;
    }
}

void DownloadableResourceItem::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
}

void DownloadableResourceItem::setSecret(const QString& secret)
{
    if (secret == m_secret)
        return;
    m_secret = secret;
    emit secretChanged();
}

void DownloadableResourceItem::setExtractAsPackage(bool extractAsPackage)
{
    if (extractAsPackage == m_extractAsPackage)
        return;
    m_extractAsPackage = extractAsPackage;
    emit extractAsPackageChanged(extractAsPackage);
}

void DownloadableResourceItem::setHeaderParameters(const QVariant& headerParameters)
{
    if (headerParameters == m_headerParameters)
        return;
    m_headerParameters = headerParameters;
    emit headersChanged();
}

bool DownloadableResourceItem::refuseWhileBusy(const char* property) const
{
    // Only the two running states refuse; Available and UnAvailable let storage properties change.
    if (m_status != Downloading && m_status != Extracting)
        return false;
    qmlWarning(this) << "DownloadableResourceItem: Can't change " << property
                     << " while a download or extraction is running!";
    return true;
}

void DownloadableResourceItem::setStorageLocation(MipsoFileUtils::StorageLocation storageLocation)
{
    if (refuseWhileBusy("storageLocation") || storageLocation == m_storageLocation)
        return;
    m_storageLocation = storageLocation;
    // Clearing the path makes ensureStoragePath derive it again from the new location, replacing
    // any storagePath set directly before.
    m_storagePath.clear();
    ensureStoragePath();
    emit storageLocationChanged();
}

QString DownloadableResourceItem::storageLocationDisplayName() const
{
    MipsoFileUtils* utils = fileUtils();
    return utils ? utils->storageLocationDisplayName(m_storageLocation) : QString();
}

void DownloadableResourceItem::setStoragePath(const QUrl& storagePath)
{
    if (refuseWhileBusy("storagePath"))
        return;
    // Compared after the scheme is added, so a plain filename and its URL form for the same file
    // count as no change.
    const QUrl withScheme = MipsoFileUtils::getUrlByAddingSchemeToFilename(storagePath.toString());
    if (withScheme == m_storagePath)
        return;
    m_storagePath = withScheme;
    emit storagePathChanged();
}

void DownloadableResourceItem::setStorageName(const QString& storageName)
{
    if (refuseWhileBusy("storageName") || storageName == m_storageName)
        return;
    // The name is one entry under "_packages": it never reaches another folder.
    if (storageName.contains(QLatin1Char('/')) || storageName.contains(QLatin1Char('\\'))
        || storageName == QLatin1String("..") || storageName == QLatin1String(".")) {
        qmlWarning(this) << "DownloadableResourceItem: storageName must be a single path component";
        return;
    }
    m_storageName = storageName;
    m_storagePath.clear();
    ensureStoragePath();
    emit storageNameChanged();
}

QString DownloadableResourceItem::statusText() const
{
    return QString::fromLatin1(QMetaEnum::fromType<Status>().valueToKey(m_status));
}

QString DownloadableResourceItem::packageDirectory() const
{
    QString root = MipsoFileUtils::storageLocation(m_storageLocation);
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    // Without a storageName, the folder is named by the decimal hash of the source text with seed
    // 0, so one source keeps one folder. With root "/data" and name "maps" the result is
    // "/data/_packages/maps".
    const QString name = m_storageName.isEmpty() ? QString::number(quint64(qHash(m_source.toString(), 0)))
                                                  : m_storageName;
    return root + QStringLiteral("_packages/") + name;
}

void DownloadableResourceItem::componentComplete()
{
    QQuickItem::componentComplete();
    // Runs after the base class and after all declared properties are applied, so the path is
    // derived from their final values.
    ensureStoragePath();
}

void DownloadableResourceItem::ensureStoragePath()
{
    // An empty path is filled here; callers that change storage check refuseWhileBusy first, so
    // the setStoragePath call is not refused.
    if (m_storagePath.isEmpty())
        setStoragePath(QUrl(packageDirectory()));
    // A package found on disk, file or directory, is registered and made available with no
    // download. When nothing is there, only a previously available item changes back.
    if (QFileInfo::exists(MipsoFileUtils::getFilenameWithoutSchemeAndResourcePath(m_storagePath))) {
        registerPath();
        setAvailable(true);
    } else if (m_available) {
        setAvailable(false);
    }
}

MipsoFileUtils* DownloadableResourceItem::fileUtils() const
{
    const QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        return nullptr;
    // Null when the item wasn't created by a QML engine or the root context has no "fileUtils"
    // property of that type; callers then warn or return an empty name.
    return qobject_cast<MipsoFileUtils*>(
        engine->rootContext()->contextProperty(QStringLiteral("fileUtils")).value<QObject*>());
}

bool DownloadableResourceItem::registerPath()
{
    MipsoFileUtils* utils = fileUtils();
    if (!utils) {
        qmlWarning(this) << "DownloadableResource: fileUtils Context Property was not found, can't register new path";
        return false;
    }
    utils->addSearchPath(m_storagePath.toString(), -1);
    return true;
}

void DownloadableResourceItem::setStatus(Status status)
{
    if (status == m_status)
        return;
    // Progress is set before statusChanged fires, so a statusChanged handler already sees 100 for
    // Available and 0 for UnAvailable. Downloading and Extracting keep the value until their first
    // progress report.
    if (status == Available)
        setProgress(100);
    else if (status == UnAvailable)
        setProgress(0);
    m_status = status;
    emit statusChanged();
}

void DownloadableResourceItem::setAvailable(bool available)
{
    // setStatus runs even when available doesn't change. After a failed download m_available is
    // already false, and this call is what moves status from Downloading or Extracting back to
    // UnAvailable.
    setStatus(available ? Available : UnAvailable);
    if (available == m_available)
        return;
    m_available = available;
    emit availableChanged();
}

void DownloadableResourceItem::setProgress(int progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged();
}

QUrl DownloadableResourceItem::requestUrl(const QUrl& source, const QString& identifier, const QString& secret,
                                          qint64 timestamp)
{
    // Without a secret the source is requested exactly as given, query included.
    if (secret.isEmpty())
        return source;
    const QString time = QString::number(timestamp);
    // With identifier "dev", secret "s" and timestamp 42, the hashed text is "dev:s:42". The
    // hexadecimal SHA-1 digest has 40 characters.
    const QByteArray token = QCryptographicHash::hash((identifier + QLatin1Char(':') + secret + QLatin1Char(':') + time).toUtf8(),
                                                      QCryptographicHash::Sha1)
                                 .toHex();
    // Added to the query the source may already have: one "?" only.
    QUrl url(source);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("token"), QString::fromLatin1(token));
    query.addQueryItem(QStringLiteral("timestamp"), time);
    url.setQuery(query);
    return url;
}

void DownloadableResourceItem::download()
{
    // Only an UnAvailable item downloads: calls while Available, Downloading or Extracting do
    // nothing, so remove() must come first to fetch again.
    if (m_status != UnAvailable)
        return;
    if (m_source.toString().isEmpty()) {
        qmlWarning(this) << "DownloadableResource: Can't download package of empty source";
        return;
    }
    // A package's archive gets ".zip" so it sits beside the directory it unpacks into:
    // "/data/_packages/maps" downloads to "/data/_packages/maps.zip". A plain file is written
    // straight to storagePath. The old file is deleted because FileDownloader reports FileFailure
    // rather than overwrite an existing file.
    m_archivePath = MipsoFileUtils::getFilenameWithoutSchemeAndResourcePath(m_storagePath);
    if (m_extractAsPackage && !m_archivePath.endsWith(QLatin1String(".zip")))
        m_archivePath += QStringLiteral(".zip");
    QFile::remove(m_archivePath);

    // The identifier comes from the system configuration; the current time in seconds gives each
    // request its own token.
    const QUrl url = requestUrl(m_source, System::getConfigValue(QStringLiteral("identifier")).toString(), m_secret,
                                QDateTime::currentSecsSinceEpoch());
    m_downloader = new FileDownloader(url.toString(QUrl::FullyEncoded), m_archivePath, this);
    connect(m_downloader, &FileDownloader::downloadFinished, this, &DownloadableResourceItem::downloaderDownloadFinished);
    connect(m_downloader, &FileDownloader::downloadProgress, this, &DownloadableResourceItem::downloaderDownloadProgress);
    // headerParameters must be a map for headers to be sent; other values give an empty map. Each
    // value is sent as its string form in UTF-8.
    const QVariantMap headers = m_headerParameters.toMap();
    for (auto header = headers.cbegin(); header != headers.cend(); ++header)
        m_downloader->setAdditionalHeader(header.key().toUtf8(), header.value().toString().toUtf8());

    emit downloadStarted();
    // Downloading is set before the transfer starts because FileDownloader can report FileFailure
    // synchronously inside download(). That report returns status to UnAvailable, which would
    // otherwise be overwritten by Downloading.
    setStatus(Downloading);
    m_downloader->download();
}

void DownloadableResourceItem::downloaderDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // Drops reports whose total is unknown, which QNetworkReply gives as -1. For example, 512 of
    // 2048 bytes gives 25, and a signal goes out only when the whole percent changes.
    if (bytesTotal < bytesReceived)
        return;
    // Nothing to receive is all of it.
    const int percent = bytesTotal == 0 ? 100 : int(double(bytesReceived) / double(bytesTotal) * 100);
    if (percent != m_lastDownloadPercent)
        emit downloadProgressChanged(percent);
    m_lastDownloadPercent = percent;
}

void DownloadableResourceItem::becomeUnavailableWith(DownloadError error)
{
    setAvailable(false);
    emit downloadFinished(error);
}

void DownloadableResourceItem::downloaderDownloadFinished(FileDownloader::DownloadStatus status)
{
    // Reset so the next download's first report, even 0, is emitted.
    m_lastDownloadPercent = -1;
    switch (status) {
    case FileDownloader::Success:
        // A package's success is reported later, by fileExtractFinished. A plain file is done once
        // its location is registered, and is deleted when it can't be.
        if (m_extractAsPackage) {
            startExtraction();
        } else if (registerPath()) {
            setAvailable(true);
            emit downloadFinished(NoError);
        } else {
            QFile::remove(m_archivePath);
            becomeUnavailableWith(FilePathError);
        }
        return;
    case FileDownloader::NetworkFailure:
        becomeUnavailableWith(NetworkError);
        return;
    case FileDownloader::Unauthorized:
        becomeUnavailableWith(UnauthorizedError);
        return;
    case FileDownloader::FileFailure:
        becomeUnavailableWith(FilePathError);
        return;
    case FileDownloader::Cancelled:
        becomeUnavailableWith(DownloadCancelledError);
        return;
    }
    becomeUnavailableWith(UnknownError);
}

void DownloadableResourceItem::startExtraction()
{
    // The job takes copies of both paths, so later property changes don't reach the running task.
    // Item and task each hold the shared pointer, so the job lives until the later of them lets
    // go.
    auto job = std::make_shared<PackageExtractionJob>();
    job->archivePath = m_archivePath;
    job->directory = MipsoFileUtils::getFilenameWithoutSchemeAndResourcePath(m_storagePath);
    job->receiver = this;
    m_extraction = job;
    // Extracting is announced here, on the GUI thread, before the task can report;
    // a cancel from its handlers already reaches the task.
    setStatus(Extracting);
    // The task reports progress and its result through post, which queues them to this item's
    // thread; extractFinished then runs fileExtractFinished.
    QThreadPool::globalInstance()->start([job] {
        const bool success = PackageExtractor::extract(job->archivePath, job->directory, job->cancel, [&job](int percent) {
            job->post([percent](DownloadableResourceItem* item) { emit item->extractionProgressChanged(percent); });
        });
        job->post([success](DownloadableResourceItem* item) { emit item->extractFinished(success); });
    });
}

void DownloadableResourceItem::fileExtractFinished(bool success)
{
    // Drops the item's share of the finished job, so cancel() and the destructor no longer reach
    // it.
    m_extraction.reset();
    // A cancelled extraction also returns false, so it ends as FileExtractionError, not
    // DownloadCancelledError. Whatever was unpacked is removed with the directory.
    if (success && registerPath()) {
        setAvailable(true);
        emit downloadFinished(NoError);
    } else {
        MipsoFileUtils::removeDir(MipsoFileUtils::getFilenameWithoutSchemeAndResourcePath(m_storagePath));
        becomeUnavailableWith(FileExtractionError);
    }
    // The archive is deleted on every outcome, leaving only the unpacked directory or nothing.
    QFile::remove(m_archivePath);
}

void DownloadableResourceItem::cancel()
{
    // Cancelling a download ends as DownloadCancelledError through downloaderDownloadFinished.
    // Cancelling an extraction stops it before its next entry, so the entry being written
    // completes first. In other states nothing happens.
    if (m_status == Downloading && m_downloader)
        m_downloader->cancelDownload();
    else if (m_status == Extracting && m_extraction)
        m_extraction->cancel = true;
}

void DownloadableResourceItem::remove()
{
    // Nothing to delete unless available. If deleting fails, the item stays available and only
    // warns.
    if (!m_available)
        return;
    const bool removed = m_extractAsPackage
        ? MipsoFileUtils::removeDir(MipsoFileUtils::getFilenameWithoutSchemeAndResourcePath(m_storagePath))
        : QFile::remove(MipsoFileUtils::stripSchemeFromUrl(m_storagePath));
    if (!removed) {
        qmlWarning(this) << "DownloadableResource: Could not delete package files.";
        return;
    }
    setAvailable(false);
}

QUrl DownloadableResourceItem::getExtractedFileUrl(const QString& path)
{
    if (!m_extractAsPackage) {
        qmlWarning(this) << "DownloadableResource: getExtractedFilePath() can only be used if extractAsPackage is true.";
        return QUrl();
    }
    QString text = m_storagePath.toString();
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    return MipsoFileUtils::getUrlByAddingSchemeToFilename(text + path);
}
