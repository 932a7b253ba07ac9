#pragma once

#include <QJSValue>
#include <QList>
#include <QVariant>

namespace QV4 {
struct Object;
}

// Script arrays as native helpers walk them. A script sets an array's `length` as it
// likes (after `a.length = 4294967295` the array holds no element), so no helper sizes
// or walks anything by `length` alone: a helper walks an array's indices only where the
// array stores a place for each, else the elements it holds.
namespace ScriptArrays {

struct Element {
    quint32 index;
    QJSValue value;
};

// Whether `array` is an array that stores a place for each index below its length (the
// holes that a literal or a delete left included), so that a walk over its length costs
// what it holds.
bool storesEveryIndex(const QJSValue& array);
bool storesEveryIndex(const QV4::Object* array);

// The elements `array` holds, by ascending index, without its holes; none for anything
// but an array.
QList<Element> heldElements(const QJSValue& array);

// The plain form of `value`, as QJSValue::toVariant() gives it, except that a sparse
// array (one that stores no place for some index below its length) gives the list of
// the elements it holds rather than its length's worth of holes.
QVariant plainValue(const QJSValue& value);
// The same for a script value that arrived wrapped in a variant; any other variant as it is.
QVariant plainValue(const QVariant& value);

} // namespace ScriptArrays
