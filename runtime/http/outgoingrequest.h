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
    // Fails the request when no data has moved for this many milliseconds.
    Q_INVOKABLE HttpKit::OutgoingRequest* timeout(int milliseconds);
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
    void checkRedirect(const QUrl& target);
    void finish();
    void deliver(const QJSValue& error, const QJSValue& response);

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
    QJSValue m_callback;
    QJSValue m_deferred;
};

} // namespace HttpKit
