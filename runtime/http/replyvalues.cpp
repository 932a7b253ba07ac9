/*
 * Turns a finished QNetworkReply into the script values that request callbacks receive.
 * responseValue builds res from the bytes read. errorValue decides from the network error and the
 * HTTP status whether the reply failed, and builds err around res. cutShortValue builds err for a
 * request stopped before its reply was whole. Each err is an Error that carries code, status and
 * response.
 */
#include "runtime/http/replyvalues.h"

#include "runtime/gamenetwork/orderedjson.h"
#include "runtime/http/requestencoding.h"

#include <QJSEngine>
#include <QNetworkReply>

namespace HttpKit {

namespace {

int httpStatus(QNetworkReply* reply)
{
    // A reply without a status attribute, such as one from a non-HTTP scheme or one that never got
    // a status line, reads as 0.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QJSValue parsedBody(QJSEngine* engine, QNetworkReply* reply, const QString& text)
{
    // The text stays the body when it is empty, when the content type is not JSON, or when it
    // fails to parse, so body is never an error value.
    if (text.isEmpty() || !isJsonType(reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()))
        return text;
    const QJSValue parsed = OrderedJson::parseForScript(engine, text);
    return parsed.isError() ? QJSValue(text) : parsed;
}

} // namespace

QJSValue responseValue(QJSEngine* engine, QNetworkReply* reply, const QByteArray& data)
{
    const QString text = QString::fromUtf8(data);
    QJSValue header = engine->newObject();
    for (const auto& pair : reply->rawHeaderPairs())
        header.setProperty(QString::fromLatin1(pair.first).toLower(), QString::fromLatin1(pair.second));

    QJSValue response = engine->newObject();
    response.setProperty(QStringLiteral("status"), httpStatus(reply));
    response.setProperty(QStringLiteral("text"), text);
    response.setProperty(QStringLiteral("body"), parsedBody(engine, reply, text));
    response.setProperty(QStringLiteral("header"), header);
    return response;
}

namespace {

QJSValue failure(QJSEngine* engine, int code, const QString& text, int status, const QJSValue& response)
{
    QJSValue error = engine->newErrorObject(QJSValue::GenericError, text);
    error.setProperty(QStringLiteral("code"), code);
    error.setProperty(QStringLiteral("status"), status);
    error.setProperty(QStringLiteral("response"), response);
    return error;
}

} // namespace

QJSValue errorValue(QJSEngine* engine, QNetworkReply* reply, const QJSValue& response)
{
    const int status = httpStatus(reply);
    // An HTTP reply whose status line has no number that an HTTP status can have
    // (such as "2" or "+00") is broken; other schemes (file, qrc, data) have none.
    const QString scheme = reply->url().scheme();
    const bool http = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const bool validStatus = !http || (status >= 100 && status <= 599);
    QNetworkReply::NetworkError code = reply->error();
    QString text = reply->errorString();
    // A body that goes up once was not sent again: without a reply the connection
    // closed after the request went up; with one, a redirect asked for it again.
    if (code == QNetworkReply::ContentReSendError && status == 0) {
        code = QNetworkReply::RemoteHostClosedError;
        text = QStringLiteral("Connection closed");
    } else if (code == QNetworkReply::ContentReSendError) {
        text = QStringLiteral("Redirect refused: the request is not sent again");
    }
    // Without a network error, a valid status below 400 is a success. For example, status 302 on
    // http returns undefined, while status 42 on http becomes ProtocolFailure with the text
    // "Invalid HTTP status 42".
    if (code == QNetworkReply::NoError) {
        if (validStatus && status < 400)
            return QJSValue();
        if (!validStatus) {
            code = QNetworkReply::ProtocolFailure;
            text = QStringLiteral("Invalid HTTP status %1").arg(status);
        }
    }
    return failure(engine, int(code), text, status, response);
}

QJSValue cutShortValue(QJSEngine* engine, int code, const QString& text)
{
    QJSValue response = engine->newObject();
    response.setProperty(QStringLiteral("status"), 0);
    response.setProperty(QStringLiteral("text"), QString());
    response.setProperty(QStringLiteral("body"), QString());
    response.setProperty(QStringLiteral("header"), engine->newObject());
    return failure(engine, code, text, 0, response);
}

} // namespace HttpKit
