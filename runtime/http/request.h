#pragma once

#include <QJSValue>
#include <QObject>

class QJSEngine;
class QNetworkAccessManager;

namespace HttpKit {

class OutgoingRequest;

// The HTTP request client of one QML engine (`HttpRequest`): each method starts a
// request that is configured by chained calls and sent by `end` or `then`. All
// requests share one network access manager with a persistent cookie jar and a
// disk cache.
class Request : public QObject
{
    Q_OBJECT

public:
    explicit Request(QJSEngine* engine, QObject* parent = nullptr);

    Q_INVOKABLE HttpKit::OutgoingRequest* get(const QString& url);
    Q_INVOKABLE HttpKit::OutgoingRequest* post(const QString& url);
    Q_INVOKABLE HttpKit::OutgoingRequest* put(const QString& url);
    Q_INVOKABLE HttpKit::OutgoingRequest* del(const QString& url);

    QJSEngine* engine() const;
    QNetworkAccessManager* network() const;
    // A new {promise, resolve, reject} of the engine's own promises.
    QJSValue deferred();

    static QString cookieFileName();
    static QString cacheDirectory();

private:
    OutgoingRequest* create(const QByteArray& method, const QString& url);

    QJSEngine* m_engine;
    QNetworkAccessManager* m_network;
    QJSValue m_deferredFactory;
};

} // namespace HttpKit
