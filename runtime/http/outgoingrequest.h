#pragma once

#include <QByteArray>
#include <QJSValue>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUrl>

class QHttpMultiPart;
class QIODevice;
class QNetworkReply;

namespace HttpKit {

class Request;

// One request of `HttpRequest`, configured by chained calls (each returns the
// request) and sent once by `end(callback(err, res))` or `then(onFulfilled,
// onRejected)`. A request is deleted after its reply has been delivered.
class OutgoingRequest : public QObject
{
    Q_OBJECT

public:
    OutgoingRequest(const QByteArray& method, const QUrl& url, Request* client);
    ~OutgoingRequest() override;

    // Appends the members of the object to the URL's query.
    Q_INVOKABLE HttpKit::OutgoingRequest* query(const QJSValue& parameters);
    Q_INVOKABLE HttpKit::OutgoingRequest* type(const QString& contentType);
    Q_INVOKABLE HttpKit::OutgoingRequest* accept(const QString& contentType);
    Q_INVOKABLE HttpKit::OutgoingRequest* set(const QString& name, const QJSValue& value);
    // The body: an object is written as JSON, or as form fields when the content
    // type is "application/x-www-form-urlencoded"; anything else as its text.
    Q_INVOKABLE HttpKit::OutgoingRequest* send(const QJSValue& data);
    // Multipart form body: a text field, and a local file.
    Q_INVOKABLE HttpKit::OutgoingRequest* field(const QString& name, const QJSValue& value);
    Q_INVOKABLE HttpKit::OutgoingRequest* attach(const QString& name, const QUrl& file, const QString& fileName = QString());
    // Fails the request when no data has moved for this many milliseconds; the
    // failure reads as a connection that timed out (status 0, code 4).
    Q_INVOKABLE HttpKit::OutgoingRequest* timeout(int milliseconds);
    // Fails the request when it has not completed this many milliseconds after it
    // was sent, however steadily data moves; the failure reads as a connection that
    // timed out (status 0, code 4). No limit unless set.
    Q_INVOKABLE HttpKit::OutgoingRequest* deadline(int milliseconds);
    // Fails the request as soon as its reply grows past this many bytes (64 MB
    // unless set; 0 for no limit), without keeping what arrived.
    Q_INVOKABLE HttpKit::OutgoingRequest* maxReplySize(qint64 bytes);
    Q_INVOKABLE HttpKit::OutgoingRequest* cacheLoad(int loadControl);
    Q_INVOKABLE HttpKit::OutgoingRequest* cacheSave(bool save);

    Q_INVOKABLE void end(const QJSValue& callback = QJSValue());
    // Sends the request and returns a promise that is fulfilled with `res` or
    // rejected with `err`, followed by the given handlers.
    Q_INVOKABLE QJSValue then(const QJSValue& onFulfilled = QJSValue(), const QJSValue& onRejected = QJSValue());

private:
    struct Part
    {
        QString name;
        QByteArray value;
        QString filePath; // a file part when not empty
        QString fileName;
    };

    bool dispatch();
    QByteArray headerValue(const QByteArray& name) const;
    QHttpMultiPart* multiPartBody() const;
    QIODevice* uploadDevice(QIODevice* body) const;
    void checkRedirect(const QUrl& target);
    void checkReplySize(qint64 received, qint64 total);
    void passDeadline();
    void finish();
    void deliver(const QJSValue& error, const QJSValue& response);

    // Why the request aborted its own reply, if it did.
    enum class Abort { None, RedirectRefused, TooLarge, DeadlinePassed };

    Request* m_client;
    QByteArray m_method;
    QUrl m_url;
    QUrl m_currentUrl; // where the request is now, after the redirects followed
    QNetworkRequest m_request;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    QJSValue m_data;
    QList<Part> m_parts;
    QPointer<QNetworkReply> m_reply;
    bool m_sent = false;
    qint64 m_maxReplySize = 64 * 1024 * 1024;
    int m_deadlineMs = 0;
    Abort m_abort = Abort::None;
    QJSValue m_callback;
    QJSValue m_deferred;
};

} // namespace HttpKit
