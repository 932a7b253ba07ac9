/*
 * Encodes script values for queries and request bodies, and recognises JSON content types; the
 * helpers keep no state between calls.
 */
#include "runtime/http/requestencoding.h"

#include <QJSEngine>
#include <QJSValueIterator>
#include <QUrl>

namespace HttpKit {

QByteArray urlEncodedMembers(const QJSValue& object)
{
    QByteArray encoded;
    QJSValueIterator member(object);
    while (member.hasNext()) {
        member.next();
        if (member.value().isUndefined())
            continue;
        if (!encoded.isEmpty())
            encoded += '&';
        // For example, {a: 1, b: undefined, c: "x y"} gives "a=1&c=x%20y".
        encoded += QUrl::toPercentEncoding(member.name()) + '=' + QUrl::toPercentEncoding(member.value().toString());
    }
    return encoded;
}

QByteArray jsonText(QJSEngine* engine, const QJSValue& value)
{
    const QJSValue json = engine->globalObject().property(QStringLiteral("JSON"));
    return json.property(QStringLiteral("stringify")).callWithInstance(json, {value}).toString().toUtf8();
}

bool isJsonType(const QByteArray& contentType)
{
    // Parameters after ';' and letter case are ignored, so "Application/Problem+JSON;
    // charset=utf-8" becomes "application/problem+json", a JSON type.
    const QByteArray mimeType = contentType.split(';').first().trimmed().toLower();
    return mimeType == "application/json" || mimeType.endsWith("+json");
}

} // namespace HttpKit
