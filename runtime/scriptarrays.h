#pragma once

#include <QJSValue>
#include <QList>
#include <QSet>
#include <QVariant>

#include <optional>

namespace QV4 {
struct ExecutionEngine;
struct Object;
struct Value;
namespace Heap {
struct Object;
}
} // namespace QV4

// Script arrays as native helpers walk them. A script sets an array's `length` as it
// likes (after `a.length = 4294967295` the array holds no element), so no helper sizes
// or walks anything by `length` alone. A helper that keeps holes (a copy, a comparison)
// walks the elements an array holds; a conversion puts each element at its index and a
// hole where JSON writes null, and refuses only an array whose length is out of all
// proportion to what it stores (see inProportion()).
namespace ScriptArrays {

struct Element {
    quint32 index;
    QJSValue value;
};

// Whether `array` is an array that stores a place for each index below its length (the
// holes that a literal or a delete left included), so that a walk over its length costs
// what it holds.
bool storesEveryIndex(const QV4::Object* array);

// Whether a walk over the indices of `array` (an array) costs in proportion to what it
// stores: its length is at most 1,048,576 plus 8 for each element it stores (a grid made
// with `new Array(n)` converts; the holes of `a.length = 2147483647` alone would exhaust
// memory).
bool inProportion(const QV4::Object* array);
// The same for a script value, warning "<helper>: ..." where it is an array that is not.
bool inProportion(const QJSValue& array, const char* helper);

// The elements `array` holds, by ascending index, without its holes; none for anything
// but an array.
QList<Element> heldElements(const QJSValue& array);

// Script values in their plain form, as QJSValue::toVariant() gives it, except that
// every array, itself or at any depth in arrays and plain objects, gives each element at
// its index and a hole as undefined (an invalid variant, which JSON writes as null), and
// that a symbol is written as JSON writes it, at any depth: undefined, a member of a plain
// object left out. An array out of proportion (see inProportion()) is refused: from then
// on the conversion gives nothing, and the first refusal is warned of, naming the helper
// that converts.
class Conversion
{
public:
    Conversion(QV4::ExecutionEngine* engine, const char* helper);

    QVariant operator()(const QV4::Value& value);
    bool refused() const { return m_refused; }

private:
    QVariant list(const QV4::Object* array);
    QVariant map(const QV4::Object* object);

    QV4::ExecutionEngine* m_engine;
    const char* m_helper;
    // The arrays and objects being converted: one met again inside itself converts as
    // an empty list or map, as in QJSValue::toVariant().
    QSet<const QV4::Heap::Object*> m_open;
    bool m_refused = false;
};

// The plain form of `value` (see Conversion), or none where it is refused.
std::optional<QVariant> plainValue(const QJSValue& value, const char* helper);
// The same for a script value that arrived wrapped in a variant; any other variant as it is.
std::optional<QVariant> plainValue(const QVariant& value, const char* helper);

} // namespace ScriptArrays
