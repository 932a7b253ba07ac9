#pragma once

#include <QJSValue>
#include <QObject>

// Whether both hold the same JSON data: equal numbers, texts, booleans and nulls,
// arrays of equal elements, plain objects with the same own keys, each with an equal
// value. Other objects (functions, dates, objects of types) are equal only to
// themselves, and data nested deeper than 64 levels counts as different.
bool sameJsonData(const QJSValue& first, const QJSValue& second);

// Script values compared natively, for screens that ask whether a reply of the
// service brings anything new before they build rows from it: a long reply compared
// in script would cost more than the screen may spend on an unchanged one.
class JsonValues : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // sameJsonData() for script.
    Q_INVOKABLE bool equal(const QJSValue& first, const QJSValue& second) const { return sameJsonData(first, second); }
};
