#pragma once

#include <QByteArray>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QFile;

// Fetches one URL with an HTTP GET and streams the body into one new local file.
// Redirections are followed here (at most MaximumRedirections hops, to http and https
// only, never from https to http), extra headers go with the first request only, TLS
// errors fail the transfer, and a transfer that does not end in Success leaves no file
// behind. A transfer beyond its time or size limit fails as NetworkFailure, with a
// warning that names the limit. One object serves one download.
class FileDownloader : public QObject
{
    Q_OBJECT

public:
    enum DownloadStatus : int {
        Success = 0,
        NetworkFailure = 1,
        Unauthorized = 2,
        FileFailure = 3,
        Cancelled = 4
    };
    Q_ENUM(DownloadStatus)

    static constexpr int MaximumRedirections = 10;

    FileDownloader(const QString& url, const QString& filePath, QObject* parent = nullptr);
    ~FileDownloader() override;

    void setAdditionalHeader(const QByteArray& key, const QByteArray& value);
    // The limits of the whole transfer, redirections included; set before download().
    void setMaximumDurationMs(int milliseconds) { m_maximumDurationMs = milliseconds; }
    void setMaximumSize(qint64 bytes) { m_maximumSize = bytes; }
    // Starts the transfer; FileFailure may be reported before this returns. A second
    // call is ignored.
    void download();
    void cancelDownload();

    // The target to follow: `target` when it is set and differs from the one
    // followed last, else an empty URL.
    QUrl redirectUrl(const QUrl& target, const QUrl& lastTarget) const;
    // Whether a redirection from `from` may go to `to`.
    static bool isAllowedRedirection(const QUrl& from, const QUrl& to);

signals:
    void downloadFinished(FileDownloader::DownloadStatus status);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);

private slots:
    void fileDownloaded(QNetworkReply* pReply);
    void replyReadyRead();

private:
    void send(const QNetworkRequest& request);
    void finish(DownloadStatus status);
    // Ends the transfer as a NetworkFailure for `reason`.
    void refuse(const QString& reason);
    void discardFile();
    static QNetworkRequest requestFor(const QUrl& url);
    static DownloadStatus statusOf(QNetworkReply::NetworkError error);

    QString m_url;
    QString m_filePath;
    QNetworkAccessManager m_networkManager;
    QNetworkReply* m_reply = nullptr;
    QFile* m_file = nullptr;
    bool m_started = false;
    bool m_cancelled = false;
    bool m_writeFailed = false;
    QString m_refusal;
    int m_maximumDurationMs = 30 * 60 * 1000;
    qint64 m_maximumSize = qint64(1) << 30;
    QTimer m_deadline;
    int m_redirections = 0;
    QMap<QByteArray, QByteArray> m_additionalHeaders;
    QUrl m_redirectUrl;
};

Q_DECLARE_METATYPE(FileDownloader::DownloadStatus)
