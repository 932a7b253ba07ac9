#pragma once

#include <QJSValue>

class QJSEngine;
class QNetworkReply;

namespace HttpKit {

// The `res` object of a finished reply: `status` (0 when no HTTP reply came),
// `text`, `body` (parsed when the reply is JSON, else the text) and `header`
// (lower-case names).
QJSValue responseValue(QJSEngine* engine, QNetworkReply* reply, const QByteArray& data);

// The `err` object of a failed reply, or undefined when it did not fail: an
// Error whose text is "Error: " and the network error text (or, for a status
// line without a valid HTTP status, "Invalid HTTP status" and the number), with `code`,
// `status` and `response`.
QJSValue errorValue(QJSEngine* engine, QNetworkReply* reply, const QJSValue& response);

// The `err` object of a request cut short before its reply was complete: what
// arrived is dropped, so the caller sees status 0 and an empty response, as for a
// dropped connection.
QJSValue cutShortValue(QJSEngine* engine, int code, const QString& text);

} // namespace HttpKit
