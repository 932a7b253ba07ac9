#pragma once

#include <QByteArray>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

class QFile;

// Fetches one URL with an HTTP GET and streams the body into one new local file.
// Redirections are followed here (at most MaximumRedirections hops), extra headers
// go with the first request only, TLS errors fail the transfer, and a transfer that
// does not end in Success leaves no file behind. One object serves one download.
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
    // Starts the transfer; FileFailure may be reported before this returns. A second
    // call is ignored.
    void download();
    void cancelDownload();

    // The target to follow: `target` when it is set and differs from the one
    // followed last, else an empty URL.
    QUrl redirectUrl(const QUrl& target, const QUrl& lastTarget) const;

signals:
    void downloadFinished(FileDownloader::DownloadStatus status);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);

private slots:
    void fileDownloaded(QNetworkReply* pReply);
    void replyReadyRead();

private:
    void send(const QNetworkRequest& request);
    void finish(DownloadStatus status);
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
    int m_redirections = 0;
    QMap<QByteArray, QByteArray> m_additionalHeaders;
    QUrl m_redirectUrl;
};

Q_DECLARE_METATYPE(FileDownloader::DownloadStatus)
