/*
 * Builds one HTTP request from chained calls that each return the request, then sends it once
 * through the client's network manager when end or then is called. The reply's redirected,
 * downloadProgress and finished signals drive checkRedirect, checkReplySize and finish, and an
 * optional timer drives passDeadline. Each way the request cuts a reply short records its reason
 * in m_abort before aborting, so finish can word the error. finish turns the reply into script
 * error and response values, hands them on, and deletes reply and request.
 */
#include "runtime/http/outgoingrequest.h"

#include "runtime/http/cachecontrol.h"
#include "runtime/http/localfile.h"
#include "runtime/http/networkactivityindicator.h"
#include "runtime/http/replyvalues.h"
#include "runtime/http/request.h"
#include "runtime/http/requestencoding.h"
#include "runtime/http/sendoncedevice.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJSEngine>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace HttpKit {

namespace {

const QByteArray contentTypeHeader("Content-Type");

bool sameOrigin(const QUrl& first, const QUrl& second)
{
    return first.scheme() == second.scheme() && first.host() == second.host()
        && first.port(first.scheme() == QLatin1String("https") ? 443 : 80)
        == second.port(second.scheme() == QLatin1String("https") ? 443 : 80);
}

// Sending one of these again has the effect of sending it once.
bool idempotent(const QByteArray& method)
{
    static const QByteArrayList methods{"GET", "HEAD", "OPTIONS", "TRACE", "PUT", "DELETE"};
    return methods.contains(method);
}

QIODevice* readOnlyBuffer(const QByteArray& data)
{
    auto* buffer = new QBuffer;
    buffer->setData(data);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

} // namespace

OutgoingRequest::OutgoingRequest(const QByteArray& method, const QUrl& url, Request* client)
    : m_client(client)
    , m_method(method)
    , m_url(url)
{
}

OutgoingRequest::~OutgoingRequest()
{
    // A request destroyed in flight disconnects first, because abort emits finished and finish
    // must not run on a request being destroyed; it then balances the activity count that dispatch
    // raised.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        NetworkActivityIndicator::instance()->requestFinished();
    }
}

OutgoingRequest* OutgoingRequest::query(const QJSValue& parameters)
{
    const QByteArray members = parameters.isString() ? parameters.toString().toUtf8() : urlEncodedMembers(parameters);
    if (members.isEmpty())
        return this;
    const QString existing = m_url.query(QUrl::FullyEncoded);
    const QString added = QString::fromLatin1(members);
    // New members go after the existing ones: query("b=2") on a URL whose query is "a=1" gives
    // "a=1&b=2"; a string is taken as written, and an empty result leaves the URL unchanged.
    m_url.setQuery(existing.isEmpty() ? added : existing + QLatin1Char('&') + added, QUrl::TolerantMode);
    return this;
}

OutgoingRequest* OutgoingRequest::type(const QString& contentType)
{
    return set(QString::fromLatin1(contentTypeHeader), contentType);
}

OutgoingRequest* OutgoingRequest::accept(const QString& contentType)
{
    return set(QStringLiteral("Accept"), contentType);
}

OutgoingRequest* OutgoingRequest::set(const QString& name, const QJSValue& value)
{
    const QByteArray headerName = name.toLatin1();
    // Any earlier header of the same name in any case is dropped first, so set("accept", x)
    // replaces an "Accept" set before, and the last value wins.
    m_headers.removeIf([&](const auto& header) { return header.first.compare(headerName, Qt::CaseInsensitive) == 0; });
    m_headers.append({headerName, value.toString().toUtf8()});
    return this;
}

OutgoingRequest* OutgoingRequest::send(const QJSValue& data)
{
    m_data = data;
    return this;
}

OutgoingRequest* OutgoingRequest::field(const QString& name, const QJSValue& value)
{
    // Objects go as JSON text and anything else as its string; any field makes the request
    // multipart.
    const QByteArray text = value.isObject() ? jsonText(m_client->engine(), value) : value.toString().toUtf8();
    m_parts.append({name, text, QString(), QString()});
    return this;
}

OutgoingRequest* OutgoingRequest::attach(const QString& name, const QUrl& file, const QString& fileName)
{
    const QString path = localFilePath(file);
    // Only a URL that localFilePath resolves is attached; the file is opened when the request is
    // sent, and the file's own name is used when fileName is empty.
    if (path.isEmpty()) {
        qWarning("HttpRequest: only local files can be attached, not %s", qPrintable(file.toString()));
        return this;
    }
    m_parts.append({name, QByteArray(), path, fileName.isEmpty() ? QFileInfo(path).fileName() : fileName});
    return this;
}

OutgoingRequest* OutgoingRequest::timeout(int milliseconds)
{
    // The network stack cancels the reply after this long without data; finish recognizes that
    // cancel by reading this setting back.
    m_request.setTransferTimeout(milliseconds);
    return this;
}

OutgoingRequest* OutgoingRequest::deadline(int milliseconds)
{
    // A limit on the whole exchange; 0 or less starts no timer.
    m_deadlineMs = milliseconds;
    return this;
}

OutgoingRequest* OutgoingRequest::maxReplySize(qint64 bytes)
{
    m_maxReplySize = bytes;
    return this;
}

OutgoingRequest* OutgoingRequest::cacheLoad(int loadControl)
{
    // Out-of-range values are clamped: 7 becomes AlwaysCache and -1 AlwaysNetwork.
    m_request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                           qBound(int(CacheControl::AlwaysNetwork), loadControl, int(CacheControl::AlwaysCache)));
    return this;
}

OutgoingRequest* OutgoingRequest::cacheSave(bool save)
{
    m_request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, save);
    return this;
}

void OutgoingRequest::end(const QJSValue& callback)
{
    m_callback = callback;
    dispatch();
}

QJSValue OutgoingRequest::then(const QJSValue& onFulfilled, const QJSValue& onRejected)
{
    const QJSValue deferred = m_client->deferred();
    m_deferred = deferred;
    // If the request was already sent, undefined is returned and nothing is chained.
    if (!dispatch())
        return QJSValue();
    QJSValue promise = deferred.property(QStringLiteral("promise"));
    return promise.property(QStringLiteral("then")).callWithInstance(promise, {onFulfilled, onRejected});
}

bool OutgoingRequest::dispatch()
{
    // m_sent stays set after finish clears m_reply, so a finished request cannot be sent again,
    // and end and then cannot both send.
    if (m_reply || m_sent) {
        qWarning("HttpRequest: a request is sent only once");
        return false;
    }
    m_sent = true;

    QByteArray body;
    // Undefined or null means no body; an object or array that is not a function becomes JSON, or
    // form members when the Content-Type starts with application/x-www-form-urlencoded; anything
    // else goes as UTF-8 text, and a Content-Type the caller set is kept.
    const bool hasBody = !m_data.isUndefined() && !m_data.isNull();
    if (hasBody && (m_data.isObject() || m_data.isArray()) && !m_data.isCallable()) {
        if (headerValue(contentTypeHeader).isEmpty())
            set(QString::fromLatin1(contentTypeHeader), QStringLiteral("application/json"));
        const bool form = headerValue(contentTypeHeader).startsWith("application/x-www-form-urlencoded");
        body = form ? urlEncodedMembers(m_data) : jsonText(m_client->engine(), m_data);
    } else if (hasBody) {
        if (headerValue(contentTypeHeader).isEmpty())
            set(QString::fromLatin1(contentTypeHeader), QStringLiteral("text/plain; charset=utf-8"));
        body = m_data.toString().toUtf8();
    }

    QNetworkRequest request = m_request;
    request.setUrl(m_url);
    m_currentUrl = m_url;
    const bool multipart = !m_parts.isEmpty();
    for (const auto& header : std::as_const(m_headers)) {
        // With parts, the caller's Content-Type is left out because the multipart body supplies
        // its own with the boundary.
        if (!(multipart && header.first.compare(contentTypeHeader, Qt::CaseInsensitive) == 0))
            request.setRawHeader(header.first, header.second);
    }

    QNetworkAccessManager* network = m_client->network();
    // Parts take precedence over any body from send, and a GET is always sent through get without
    // a body.
    if (multipart) {
        QHttpMultiPart* parts = multiPartBody();
        m_reply = network->sendCustomRequest(request, m_method, parts);
        // Parented to the reply, so the parts and their devices go when the reply is deleted.
        parts->setParent(m_reply);
    } else if (m_method == "GET") {
        m_reply = network->get(request);
    } else if (hasBody) {
        QIODevice* upload = uploadDevice(readOnlyBuffer(body));
        m_reply = network->sendCustomRequest(request, m_method, upload);
        upload->setParent(m_reply);
    } else {
        m_reply = network->sendCustomRequest(request, m_method);
    }

    setParent(m_client); // kept alive while in flight, deleted with the client
    NetworkActivityIndicator::instance()->requestStarted();
    connect(m_reply, &QNetworkReply::redirected, this, &OutgoingRequest::checkRedirect);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &OutgoingRequest::checkReplySize);
    connect(m_reply, &QNetworkReply::finished, this, &OutgoingRequest::finish);
    if (m_deadlineMs > 0)
        QTimer::singleShot(m_deadlineMs, this, &OutgoingRequest::passDeadline);
    return true;
}

QByteArray OutgoingRequest::headerValue(const QByteArray& name) const
{
    for (const auto& header : m_headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

QHttpMultiPart* OutgoingRequest::multiPartBody() const
{
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const Part& part : m_parts) {
        QHttpPart httpPart;
        // A field "avatar" with the file "me.png" gives: form-data; name="avatar";
        // filename="me.png".
        QString disposition = QStringLiteral("form-data; name=\"%1\"").arg(part.name);
        QIODevice* body;
        if (part.filePath.isEmpty()) {
            body = readOnlyBuffer(part.value);
        } else {
            auto* file = new QFile(part.filePath);
            if (!file->open(QIODevice::ReadOnly))
                qWarning("HttpRequest: cannot read %s", qPrintable(part.filePath));
            disposition += QStringLiteral("; filename=\"%1\"").arg(part.fileName);
            httpPart.setHeader(QNetworkRequest::ContentTypeHeader,
                               QMimeDatabase().mimeTypeForFile(part.filePath).name());
            body = file;
        }
        QIODevice* upload = uploadDevice(body);
        upload->setParent(multiPart);
        httpPart.setBodyDevice(upload);
        httpPart.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
        multiPart->append(httpPart);
    }
    return multiPart;
}

// The body of a method that is not idempotent goes up once: when the connection
// closes before a reply, the network stack fails the request instead of sending
// it again, since the server may have carried it out already.
QIODevice* OutgoingRequest::uploadDevice(QIODevice* body) const
{
    // GET and PUT send their body as it is, while POST and PATCH are wrapped.
    if (idempotent(m_method))
        return body;
    return new SendOnceDevice(body);
}

// Follows a redirect unless it lowers the transport's safety or would carry the
// caller's credentials to another origin.
void OutgoingRequest::checkRedirect(const QUrl& target)
{
    const QUrl from = m_currentUrl;
    const bool web = target.scheme() == QLatin1String("https") || target.scheme() == QLatin1String("http");
    const bool downgrade = from.scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https");
    const bool credentials = !headerValue("Authorization").isEmpty() || !headerValue("Cookie").isEmpty();
    if (web && !downgrade && (!credentials || sameOrigin(from, target))) {
        m_currentUrl = target;
        emit m_reply->redirectAllowed();
        return;
    }
    qWarning("HttpRequest: redirect to %s refused", qPrintable(target.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
    // The reason is recorded before abort, which ends the reply through finish.
    m_abort = Abort::RedirectRefused;
    m_reply->abort();
}

// A reply that announces or reaches more than the limit is aborted at once, so an
// endless or huge reply never fills the memory.
void OutgoingRequest::checkReplySize(qint64 received, qint64 total)
{
    // total is -1 while the size is unknown, so only received counts then; with a limit of 1000,
    // an announced 5000 aborts at the first progress.
    if (!m_reply || m_maxReplySize <= 0 || (received <= m_maxReplySize && total <= m_maxReplySize))
        return;
    qWarning("HttpRequest: the reply of %s is larger than %lld bytes and was aborted",
             qPrintable(m_currentUrl.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)), m_maxReplySize);
    m_abort = Abort::TooLarge;
    m_reply->abort();
}

void OutgoingRequest::passDeadline()
{
    if (!m_reply)
        return;
    m_abort = Abort::DeadlinePassed;
    m_reply->abort();
}

void OutgoingRequest::finish()
{
    QNetworkReply* reply = m_reply;
    // m_reply is cleared at once, so the destructor and checkReplySize no longer treat the request
    // as in flight.
    m_reply = nullptr;
    QJSEngine* engine = m_client->engine();
    // Only the transfer timer cancels a reply that this request did not abort itself.
    const bool timedOut = m_abort == Abort::None && reply->error() == QNetworkReply::OperationCanceledError
        && m_request.transferTimeout() > 0;
    // A transfer timeout of 30000 ms reads "no data for 30 s"; a refused redirect has no cut-short
    // value and goes through errorValue like any other failure.
    QJSValue error;
    if (timedOut) {
        error = cutShortValue(engine, QNetworkReply::TimeoutError,
                              QStringLiteral("Connection timed out: no data for %1 s")
                                  .arg(m_request.transferTimeout() / 1000.0));
    } else if (m_abort == Abort::DeadlinePassed) {
        error = cutShortValue(engine, QNetworkReply::TimeoutError,
                              QStringLiteral("Connection timed out: not complete within %1 s").arg(m_deadlineMs / 1000.0));
    } else if (m_abort == Abort::TooLarge) {
        error = cutShortValue(engine, QNetworkReply::UnknownContentError,
                              QStringLiteral("Reply too large: more than %1 bytes").arg(m_maxReplySize));
    }
    const QJSValue response = error.isUndefined()
        ? responseValue(engine, reply, reply->isOpen() ? reply->readAll() : QByteArray())
        : error.property(QStringLiteral("response"));
    if (error.isUndefined())
        error = errorValue(engine, reply, response);
    reply->deleteLater();
    NetworkActivityIndicator::instance()->requestFinished();
    deliver(error, response);
    // The request deletes itself after delivery; the client as parent matters only for requests
    // still in flight.
    deleteLater();
}

void OutgoingRequest::deliver(const QJSValue& error, const QJSValue& response)
{
    // The callback runs first with (error, response); an error it throws is logged with its stack
    // and does not keep the promise from settling with the response or the error.
    if (m_callback.isCallable()) {
        const QJSValue result = m_callback.call({error, response});
        if (result.isError()) {
            qWarning().noquote() << "HttpRequest: the callback failed:" << result.toString()
                                 << result.property(QStringLiteral("stack")).toString();
        }
    }
    if (m_deferred.isObject()) {
        const QString settle = error.isUndefined() ? QStringLiteral("resolve") : QStringLiteral("reject");
        m_deferred.property(settle).call({error.isUndefined() ? response : error});
    }
}

} // namespace HttpKit
