#pragma once

#include <QByteArray>
#include <QJSValue>

class QJSEngine;

namespace HttpKit {

// The members of an object as "name=value&..." with both sides percent-encoded;
// values are written as JavaScript writes them, so integers never take an
// exponent. Undefined members are left out. Used for queries and form bodies.
QByteArray urlEncodedMembers(const QJSValue& object);

// The value as JSON text, as JSON.stringify writes it.
QByteArray jsonText(QJSEngine* engine, const QJSValue& value);

// Whether a content type names JSON ("application/json", "...+json").
bool isJsonType(const QByteArray& contentType);

} // namespace HttpKit
