/*
 * download() checks for and creates the target file. send() then issues a GET whose data
 * replyReadyRead streams into the file, under a size limit and a deadline timer. Each reply's
 * finished signal lands in fileDownloaded, which either follows a redirection with a fresh request
 * into the emptied file or picks one status and calls finish. finish stops the timer, keeps the
 * file only on Success, clears m_reply and m_file, and emits downloadFinished. cancelDownload and
 * refuse only set a flag or reason and abort the reply, so their ending also goes through
 * fileDownloaded.
 */
#include "plugins/packages/filedownloader.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QNetworkRequest>
#include <QSslConfiguration>

FileDownloader::FileDownloader(const QString& url, const QString& filePath, QObject* parent)
    : QObject(parent)
    , m_url(url)
    , m_filePath(filePath)
{
    // Registered so the status can travel through queued connections.
    qRegisterMetaType<FileDownloader::DownloadStatus>();
    // Started once in download() and never restarted, so the limit covers all redirection hops
    // together. On expiry the reply is aborted with a refusal, which ends as NetworkFailure.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this,
            [this] { refuse(QStringLiteral("The download took longer than %1 ms").arg(m_maximumDurationMs)); });
}

FileDownloader::~FileDownloader()
{
    // Destroyed mid-transfer: the reply goes with the manager, the partial file too.
    if (m_reply) {
        // Disconnected first so no signal of the reply reaches this object's slots while it is
        // being destroyed.
        m_reply->disconnect(this);
        discardFile();
    }
}

void FileDownloader::setAdditionalHeader(const QByteArray& key, const QByteArray& value)
{
    m_additionalHeaders.insert(key, value);
}

void FileDownloader::download()
{
    // A second call returns here, even after an early FileFailure.
    if (m_started)
        return;
    m_started = true;
    // An existing file is never overwritten.
    if (QFile::exists(m_filePath)) {
        emit downloadFinished(FileFailure);
        return;
    }
    const qsizetype slash = m_filePath.lastIndexOf(QLatin1Char('/'));
    // Finds the target's parent folder: "/a/b.zip" creates "/a", "/b.zip" gives slash 0 and uses
    // "/", and a path with no slash fails as FileFailure.
    if (slash < 0 || !QDir().mkpath(slash == 0 ? QStringLiteral("/") : m_filePath.left(slash))) {
        emit downloadFinished(FileFailure);
        return;
    }
    m_file = new QFile(m_filePath, this);
    // NewOnly also fails if the file appeared after the exists check.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        delete m_file;
        m_file = nullptr;
        emit downloadFinished(FileFailure);
        return;
    }

    QNetworkRequest request = requestFor(QUrl::fromEncoded(m_url.toLocal8Bit(), QUrl::TolerantMode));
    // Headers go on this first request only; requestFor builds redirected requests without them.
    for (auto header = m_additionalHeaders.cbegin(); header != m_additionalHeaders.cend(); ++header)
        request.setRawHeader(header.key(), header.value());
    m_deadline.start(m_maximumDurationMs);
    send(request);
}

void FileDownloader::cancelDownload()
{
    if (!m_reply)
        return;
    // The flag is read in fileDownloaded, where it outranks the error the abort produces.
    m_cancelled = true;
    m_reply->abort();
}

QUrl FileDownloader::redirectUrl(const QUrl& target, const QUrl& lastTarget) const
{
    // A reply redirecting to the same target as the previous hop yields an empty URL, which ends
    // the chain as NetworkFailure.
    return !target.isEmpty() && target != lastTarget ? target : QUrl();
}

bool FileDownloader::isAllowedRedirection(const QUrl& from, const QUrl& to)
{
    // http to https, https to https and http to http pass; https to http and any other scheme,
    // such as ftp, are refused.
    const QString scheme = to.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && from.scheme().toLower() != QLatin1String("https");
}

QNetworkRequest FileDownloader::requestFor(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    // Redirections are followed by fileDownloaded, which bounds the chain.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

void FileDownloader::send(const QNetworkRequest& request)
{
    // m_reply names the newest request; fileDownloaded ignores a finished signal from an earlier
    // reply.
    m_reply = m_networkManager.get(request);
    QNetworkReply* reply = m_reply;
    connect(reply, &QNetworkReply::readyRead, this, &FileDownloader::replyReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, &FileDownloader::downloadProgress);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { fileDownloaded(reply); });
    // TLS errors are not ignored: the network layer then ends the reply with an error.
}

void FileDownloader::replyReadyRead()
{
    // After a refusal or a failed write, further data is dropped rather than written.
    if (!m_file || !m_reply || m_writeFailed || !m_refusal.isEmpty())
        return;
    const QByteArray data = m_reply->readAll();
    // Counts bytes already written plus this chunk. With the default 2^30 limit, a file at
    // 1073741000 bytes refuses a 1000-byte chunk before writing it.
    if (m_file->pos() + data.size() > m_maximumSize) {
        refuse(QStringLiteral("The download is larger than %1 bytes").arg(m_maximumSize));
        return;
    }
    if (m_file->write(data) != data.size()) {
        // A full disk ends the transfer; the outcome is FileFailure.
        m_writeFailed = true;
        m_reply->abort();
    }
}

void FileDownloader::fileDownloaded(QNetworkReply* pReply)
{
    // Scheduled for deletion before the stale-reply check, so superseded replies are freed too.
    pReply->deleteLater();
    if (pReply != m_reply)
        return;
    replyReadyRead(); // whatever arrived after the last readyRead
    const QUrl target = pReply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const bool redirected = !target.isEmpty();
    m_redirectUrl = redirectUrl(target, m_redirectUrl);
    const bool failed = m_cancelled || m_writeFailed || !m_refusal.isEmpty() || pReply->error() != QNetworkReply::NoError;
    // Only a clean reply with a new target under the hop limit is followed. Past
    // MaximumRedirections hops the redirection falls through as unfollowed.
    if (!failed && !m_redirectUrl.isEmpty() && m_redirections < MaximumRedirections) {
        const QUrl next = pReply->url().resolved(m_redirectUrl);
        if (!isAllowedRedirection(pReply->url(), next)) {
            m_refusal = QStringLiteral("Redirection from %1 to %2 refused: only http and https, never from https to http")
                            .arg(pReply->url().toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                                 next.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
            finish(NetworkFailure);
            return;
        }
        ++m_redirections;
        // The body of the redirection is not part of the file.
        m_file->resize(0);
        m_file->seek(0);
        send(requestFor(next));
        return;
    }
    m_redirectUrl.clear();

    // Checked in this order, so a cancel reports Cancelled even though the abort also sets a
    // network error.
    DownloadStatus status = Success;
    if (m_cancelled)
        status = Cancelled;
    else if (m_writeFailed)
        status = FileFailure;
    else if (!m_refusal.isEmpty())
        status = NetworkFailure;
    else if (pReply->error() != QNetworkReply::NoError)
        status = statusOf(pReply->error());
    else if (redirected)
        status = NetworkFailure; // a redirection not followed (loop or too many hops) is not the file
    else if (!m_file->flush())
        status = FileFailure;
    finish(status);
}

FileDownloader::DownloadStatus FileDownloader::statusOf(QNetworkReply::NetworkError error)
{
    // Access denied and authentication required map to Unauthorized; every other network error,
    // TLS failures included, maps to NetworkFailure.
    if (error == QNetworkReply::ContentAccessDenied || error == QNetworkReply::AuthenticationRequiredError)
        return Unauthorized;
    return NetworkFailure;
}

void FileDownloader::refuse(const QString& reason)
{
    // No-op when no reply is running.
    if (!m_reply)
        return;
    m_refusal = reason;
    m_reply->abort();
}

void FileDownloader::finish(DownloadStatus status)
{
    m_deadline.stop();
    if (!m_refusal.isEmpty())
        qWarning().noquote() << "FileDownloader:" << m_refusal;
    // Closing flushes the file, so a write error can still turn Success into FileFailure here.
    if (status == Success) {
        m_file->close();
        if (m_file->error() != QFileDevice::NoError)
            status = FileFailure;
    }
    if (status != Success)
        discardFile();
    delete m_file;
    m_file = nullptr;
    // Clearing m_reply makes later cancelDownload and refuse calls no-ops.
    m_reply = nullptr;
    emit downloadFinished(status);
}

void FileDownloader::discardFile()
{
    if (!m_file)
        return;
    m_file->close();
    m_file->remove();
}
