#pragma once

#include <QJSValue>
#include <QObject>

class QJSEngine;

// Whether both hold the same JSON data: equal numbers, texts, booleans and nulls,
// arrays of equal elements, plain objects with the same own keys, each with an equal
// value. Other objects (functions, dates, objects of types) are equal only to
// themselves, and data nested deeper than 64 levels counts as different.
bool sameJsonData(const QJSValue& first, const QJSValue& second);

// A copy of JSON data as JSON.parse(JSON.stringify(value)) gives it: new arrays and plain
// objects with the enumerable keys in their order, keys of undefined values, functions and
// symbols left out, such array elements, holes and numbers that are not finite null, -0
// as 0. An array whose length is out of all proportion to what it holds (see
// ScriptArrays::inProportion()), which the script's JSON.stringify writes for more than a
// minute, keeps its length and its holes. Undefined where the value holds what only the
// script's JSON knows how to write (other objects, a toJSON method, own or inherited, data
// nested deeper than 64 levels) or is no object or array itself.
QJSValue copyOfJsonData(const QJSValue& value);

// Script values compared and copied natively, for screens that ask whether a reply of
// the service brings anything new before they build rows from it, or keep a copy of it:
// a long reply compared or copied in script would cost more than the screen may spend.
class JsonValues : public QObject
{
    Q_OBJECT

public:
    explicit JsonValues(QJSEngine* engine);

    // sameJsonData() for script.
    Q_INVOKABLE bool equal(const QJSValue& first, const QJSValue& second) const { return sameJsonData(first, second); }
    // copyOfJsonData() for script.
    Q_INVOKABLE QJSValue copy(const QJSValue& value) const { return copyOfJsonData(value); }
    // JSON.parse(JSON.stringify(value)) for data that may have come from outside: the native
    // copy where it can be made, else the script's JSON.stringify read back by the
    // order-keeping reader (the engine's own JSON.parse ends the process on a long array).
    // Undefined where JSON.stringify gives nothing; what JSON.stringify throws is thrown.
    Q_INVOKABLE QJSValue jsonCopy(const QJSValue& value) const;

private:
    QJSEngine* m_engine;
};
