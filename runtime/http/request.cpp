/*
 * Builds the HttpRequest client. It creates one network manager per client, with a cookie jar
 * persisted in the app data folder and a disk cache under the cache folder. Its four verb methods
 * each hand out a new OutgoingRequest bound to this client, and a helper makes deferred promises
 * for then.
 */
#include "runtime/http/request.h"

#include "runtime/http/outgoingrequest.h"
#include "runtime/http/persistentcookiejar.h"

#include "runtime/mipsofileutils.h"

#include <QJSEngine>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>

namespace HttpKit {

Request::Request(QJSEngine* engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_network(new QNetworkAccessManager(this))
{
    // The jar is parented to the manager, so it lives as long as the manager does.
    m_network->setCookieJar(new PersistentCookieJar(cookieFileName(), m_network));
    auto* cache = new QNetworkDiskCache(m_network);
    // The cached replies are the user's alone (its files are made 0600 by the cache).
    MipsoFileUtils::makePrivateDirectory(cacheDirectory());
    cache->setCacheDirectory(cacheDirectory());
    m_network->setCache(cache);
    // Each redirect is checked by the request that meets it.
    m_network->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

OutgoingRequest* Request::get(const QString& url)
{
    return create("GET", url);
}

OutgoingRequest* Request::post(const QString& url)
{
    return create("POST", url);
}

OutgoingRequest* Request::put(const QString& url)
{
    return create("PUT", url);
}

OutgoingRequest* Request::del(const QString& url)
{
    return create("DELETE", url);
}

QJSEngine* Request::engine() const
{
    return m_engine;
}

QNetworkAccessManager* Request::network() const
{
    return m_network;
}

QJSValue Request::deferred()
{
    // The factory is evaluated once and kept; each call then runs it to get a fresh promise with
    // its own resolve and reject.
    if (m_deferredFactory.isUndefined()) {
        m_deferredFactory = m_engine->evaluate(QStringLiteral(
            "(function() { var d = {}; d.promise = new Promise(function(resolve, reject) {"
            " d.resolve = resolve; d.reject = reject; }); return d; })"));
    }
    return m_deferredFactory.call();
}

QString Request::cookieFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/http-cookies");
}

QString Request::cacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/http");
}

OutgoingRequest* Request::create(const QByteArray& method, const QString& url)
{
    return new OutgoingRequest(method, QUrl(url), this);
}

} // namespace HttpKit
