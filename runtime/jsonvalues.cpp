/*
 * Compares and copies script values as JSON data by walking the engine's own value representation
 * instead of running script. equalValues settles identical values, numbers and strings itself and
 * hands objects to equalObjects. That splits them into arrays (a dense walk, or a merge of held
 * elements when either has holes), plain objects of one shape (slot by slot) and the rest (by key
 * lookup). copyValue mirrors JSON.stringify followed by JSON.parse and returns false for anything
 * only the script's JSON can handle; copyOfJsonData then answers undefined, and
 * JsonValues::jsonCopy falls back to JSON.stringify read back by OrderedJson. Both entry points
 * share the depth limit and clear any exception left on the engine.
 */
#include "runtime/jsonvalues.h"

#include "runtime/gamenetwork/orderedjson.h"
#include "runtime/scriptarrays.h"

#include <QJSEngine>

#include <private/qjsvalue_p.h>
#include <private/qv4arrayobject_p.h>
#include <private/qv4functionobject_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4object_p.h>
#include <private/qv4objectiterator_p.h>
#include <private/qv4scopedvalue_p.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Counted from 0 at the top value and one more for each nested element or property; at this depth
// comparing answers "different" and copying gives up.
constexpr int kMaximumDepth = 64;

// Declared ahead because the array and object comparisons below call it back for each nested
// value.
bool equalValues(QV4::Scope& scope, const QV4::Value& first, const QV4::Value& second, int depth);

bool isPlainObject(const QV4::Object* object)
{
    // Only objects with the base Object's vtable count as plain; arrays and functions have vtables
    // of their own and fail here.
    return object->vtable() == QV4::Object::staticVTable();
}

bool hasIndexedKeys(const QV4::Object* object)
{
    // Integer keys live in the array data, not in the shape, so two objects sharing a shape can
    // still differ there; such objects are compared by keys instead.
    return object->arrayData() && object->arrayData()->length() > 0;
}

QJSValue scriptValue(const QV4::Object* object)
{
    // ScriptArrays works on QJSValue, so the engine object is wrapped before it is handed over.
    return QJSValuePrivate::fromReturnedValue(object->asReturnedValue());
}

// Arrays of which one stores no place for some index below its length (a sparse array):
// compared by the elements they hold, in one walk over both, a hole counting as undefined.
bool equalHeldElements(QV4::Scope& scope, const QV4::Object* first, const QV4::Object* second, int depth)
{
    const QList<ScriptArrays::Element> firstHeld = ScriptArrays::heldElements(scriptValue(first));
    const QList<ScriptArrays::Element> secondHeld = ScriptArrays::heldElements(scriptValue(second));
    QV4::ScopedValue firstElement(scope);
    QV4::ScopedValue secondElement(scope);
    qsizetype firstAt = 0;
    qsizetype secondAt = 0;
    // Merge walk: if first holds indexes 0 and 5 and second holds 0 and 3, then at 3 second's
    // element is compared with undefined, and at 5 first's is. UINT_MAX marks an exhausted list; a
    // script array index is never that large, so the other list's index always wins.
    while (firstAt < firstHeld.size() || secondAt < secondHeld.size()) {
        const quint32 firstIndex = firstAt < firstHeld.size() ? firstHeld.at(firstAt).index : UINT_MAX;
        const quint32 secondIndex = secondAt < secondHeld.size() ? secondHeld.at(secondAt).index : UINT_MAX;
        const quint32 index = std::min(firstIndex, secondIndex);
        firstElement = firstIndex == index
            ? QJSValuePrivate::convertToReturnedValue(scope.engine, firstHeld.at(firstAt++).value)
            : QV4::Encode::undefined();
        secondElement = secondIndex == index
            ? QJSValuePrivate::convertToReturnedValue(scope.engine, secondHeld.at(secondAt++).value)
            : QV4::Encode::undefined();
        if (!equalValues(scope, firstElement, secondElement, depth + 1))
            return false;
    }
    return true;
}

bool equalArrays(QV4::Scope& scope, const QV4::Object* first, const QV4::Object* second, int depth)
{
    // Lengths are checked first, so [1] and [1, ,] differ even though their held elements agree.
    const qint64 length = first->getLength();
    if (length != second->getLength())
        return false;
    // With holes on either side the walk goes by held elements, so a sparse array costs its held
    // count, not its length.
    if (!ScriptArrays::storesEveryIndex(first) || !ScriptArrays::storesEveryIndex(second))
        return equalHeldElements(scope, first, second, depth);
    QV4::ScopedValue firstElement(scope);
    QV4::ScopedValue secondElement(scope);
    for (qint64 index = 0; index < length; ++index) {
        firstElement = first->get(uint(index));
        secondElement = second->get(uint(index));
        if (!equalValues(scope, firstElement, secondElement, depth + 1))
            return false;
    }
    return true;
}

// Objects that a parser or a literal made from the same keys in the same order share
// their shape: their values are compared slot by slot, without looking keys up.
bool equalSlots(QV4::Scope& scope, const QV4::Object* first, const QV4::Object* second, int depth)
{
    const QV4::Heap::InternalClass* shape = first->internalClass();
    for (uint slot = 0; slot < shape->size; ++slot) {
        // A slot with empty attributes holds no property and is skipped.
        const QV4::PropertyAttributes attributes = shape->propertyData.at(slot);
        if (attributes.isEmpty())
            continue;
        // An accessor slot holds a getter and setter, not a value; such objects count as different
        // instead of having the getter called.
        if (attributes.isAccessor())
            return false;
        // One shape means each slot holds the same key in both objects, so no name lookup is
        // needed.
        if (!equalValues(scope, *first->propertyData(slot), *second->propertyData(slot), depth + 1))
            return false;
    }
    return true;
}

// Objects of different shapes: each enumerable key of the first found with an equal
// value in the second, and no more keys in the second.
bool equalByKeys(QV4::Scope& scope, const QV4::Object* first, const QV4::Object* second, int depth)
{
    // Non-enumerable properties are ignored on both sides, as JSON ignores them.
    QV4::ObjectIterator keys(scope, first, QV4::ObjectIterator::EnumerableOnly);
    QV4::ScopedValue name(scope);
    QV4::ScopedValue value(scope);
    QV4::ScopedString key(scope);
    QV4::ScopedValue other(scope);
    qint64 count = 0;
    for (;;) {
        name = keys.nextPropertyNameAsString(value);
        if (name->isNull())
            break;
        key = name->toString(scope.engine);
        bool found = false;
        other = second->get(key->toPropertyKey(), nullptr, &found);
        if (!found || !equalValues(scope, value, other, depth + 1))
            return false;
        ++count;
    }
    QV4::ObjectIterator otherKeys(scope, second, QV4::ObjectIterator::EnumerableOnly);
    for (;;) {
        name = otherKeys.nextPropertyNameAsString(value);
        if (name->isNull())
            break;
        // Second's keys count down from first's count: with first {a, b} and second {a, b, c}, a
        // and b were found (count 2), and the third key drives count to -1, so the answer is false
        // without walking further.
        if (--count < 0)
            return false;
    }
    // An exception raised by a getter while reading makes the objects count as different;
    // sameJsonData clears it.
    return count == 0 && !scope.engine->hasException;
}

bool equalObjects(QV4::Scope& scope, const QV4::Object* first, const QV4::Object* second, int depth)
{
    // An array equals only an array: an object with keys "0" and "1" never equals a two-element
    // array.
    if (first->isArrayObject() || second->isArrayObject())
        return first->isArrayObject() && second->isArrayObject() && equalArrays(scope, first, second, depth);
    // Identical values already returned true in equalValues, so a function or date reaching here
    // differs from whatever it is compared with.
    if (!isPlainObject(first) || !isPlainObject(second))
        return false;
    // Same shape and no indexed keys permit the slot comparison; anything else goes by keys.
    if (first->internalClass() == second->internalClass() && !hasIndexedKeys(first) && !hasIndexedKeys(second))
        return equalSlots(scope, first, second, depth);
    return equalByKeys(scope, first, second, depth);
}

bool equalValues(QV4::Scope& scope, const QV4::Value& first, const QV4::Value& second, int depth)
{
    if (first.rawValue() == second.rawValue())
        return true;
    // Numbers are compared as doubles, so an int-encoded 1 equals a double-encoded 1.0, and 0
    // equals -0.
    if (first.isNumber() && second.isNumber())
        return first.asDouble() == second.asDouble();
    if (const QV4::String* text = first.stringValue()) {
        const QV4::String* otherText = second.stringValue();
        // Two strings with different storage are compared by content; a string never equals a
        // non-string.
        return otherText && text->isEqualTo(otherText);
    }
    const QV4::Object* object = first.as<QV4::Object>();
    const QV4::Object* otherObject = second.as<QV4::Object>();
    return object && otherObject && depth < kMaximumDepth && equalObjects(scope, object, otherObject, depth);
}

// Whether the JSON text of `value` leaves it out of an object (or writes null for it in an array).
bool leftOutOfJson(const QV4::Value& value)
{
    return value.isUndefined() || value.as<QV4::FunctionObject>() || value.isSymbol();
}

// The copy of one value into `copy`; false where only the script's JSON can copy it.
// `toJson` is the key of the method toJSON, looked up once for the whole copy.
bool copyValue(QV4::Scope& scope, QV4::PropertyKey toJson, const QV4::Value& value, QV4::Value* copy, int depth);

bool copyElement(QV4::Scope& scope, QV4::PropertyKey toJson, const QV4::Value& element, QV4::Value* copy, int depth)
{
    // An element counts one level deeper than its array.
    if (!leftOutOfJson(element))
        return copyValue(scope, toJson, element, copy, depth + 1);
    *copy = QV4::Value::nullValue();
    return true;
}

// An array whose length is out of all proportion to what it stores (see
// ScriptArrays::inProportion()), which the script's JSON.stringify writes for more than a
// minute, is copied by the elements it holds, with its length: its holes stay holes.
bool copyHeldElements(QV4::Scope& scope, QV4::PropertyKey toJson, const QV4::Object* array, QV4::Value* copy,
                      int depth)
{
    QV4::ScopedArrayObject copied(scope, scope.engine->newArrayObject());
    QV4::ScopedValue element(scope);
    QV4::ScopedValue copiedElement(scope);
    for (const ScriptArrays::Element& held : ScriptArrays::heldElements(scriptValue(array))) {
        element = QJSValuePrivate::convertToReturnedValue(scope.engine, held.value);
        if (!copyElement(scope, toJson, element, copiedElement, depth))
            return false;
        // Setting at the held index leaves the gaps between held elements as holes.
        copied->arraySet(held.index, copiedElement);
    }
    // Restores trailing holes: an array of length 1000000 holding only index 5 copies to one
    // element at 5 with length 1000000.
    copied->setArrayLength(uint(array->getLength()));
    *copy = copied->asReturnedValue();
    return true;
}

// Any other array element by element, a hole as null.
bool copyArray(QV4::Scope& scope, QV4::PropertyKey toJson, const QV4::Object* array, QV4::Value* copy, int depth)
{
    if (!ScriptArrays::inProportion(array))
        return copyHeldElements(scope, toJson, array, copy, depth);
    const qint64 length = array->getLength();
    QV4::ScopedArrayObject copied(scope, scope.engine->newArrayObject());
    QV4::ScopedValue element(scope);
    QV4::ScopedValue copiedElement(scope);
    for (qint64 index = 0; index < length; ++index) {
        element = array->get(uint(index));
        if (!copyElement(scope, toJson, element, copiedElement, depth))
            return false;
        // Elements are appended in index order; a hole reads as undefined here and so becomes null
        // through copyElement.
        copied->push_back(copiedElement);
    }
    *copy = copied->asReturnedValue();
    return true;
}

// Keys as JSON.parse makes them: an index as an element, any other key (also "__proto__")
// as an own property.
bool copyObject(QV4::Scope& scope, QV4::PropertyKey toJson, const QV4::Object* object, QV4::Value* copy, int depth)
{
    QV4::ScopedObject copied(scope, scope.engine->newObject());
    QV4::ObjectIterator keys(scope, object, QV4::ObjectIterator::EnumerableOnly);
    QV4::ScopedValue name(scope);
    QV4::ScopedValue value(scope);
    QV4::ScopedString key(scope);
    QV4::ScopedValue copiedValue(scope);
    for (;;) {
        // Keys come in enumeration order, and the copy inserts them in the same order.
        name = keys.nextPropertyNameAsString(value);
        if (name->isNull())
            break;
        // A getter that threw during the walk leaves an exception; copying stops at once.
        if (scope.engine->hasException)
            return false;
        key = name->toString(scope.engine);
        // Keys of undefined values, functions and symbols are dropped, as JSON.stringify drops
        // them.
        if (leftOutOfJson(value))
            continue;
        if (!copyValue(scope, toJson, value, copiedValue, depth + 1))
            return false;
        const QV4::PropertyKey propertyKey = key->toPropertyKey();
        // A key such as "3" is stored as an element, the way JSON.parse would store it.
        if (propertyKey.isArrayIndex())
            copied->arraySet(propertyKey.asArrayIndex(), copiedValue);
        else
            copied->insertMember(key, copiedValue);
    }
    *copy = copied->asReturnedValue();
    return !scope.engine->hasException;
}

// Whether JSON writes what the object's toJSON method (its own or inherited) returns.
bool writesToJson(QV4::Scope& scope, QV4::PropertyKey toJson, const QV4::Object* object)
{
    // Reading toJSON can run a getter; if that throws, true is returned so the copy stops, and
    // copyOfJsonData clears the exception and answers undefined.
    QV4::ScopedValue method(scope, object->get(toJson));
    return method->as<QV4::FunctionObject>() || scope.engine->hasException;
}

bool copyValue(QV4::Scope& scope, QV4::PropertyKey toJson, const QV4::Value& value, QV4::Value* copy, int depth)
{
    if (value.isNumber()) {
        const double number = value.asDouble();
        // JSON writes -0 as 0.
        *copy = !std::isfinite(number) ? QV4::Value::nullValue() : number == 0 ? QV4::Value::fromInt32(0) : value;
        return true;
    }
    if (value.isNull() || value.isBoolean() || value.isString()) {
        *copy = value;
        return true;
    }
    const QV4::Object* object = value.as<QV4::Object>();
    // Undefined, symbols and data beyond the depth limit fail here.
    if (!object || depth >= kMaximumDepth)
        return false;
    const bool array = object->isArrayObject();
    // Non-plain objects, and objects JSON would write through toJSON, are left to the script's
    // JSON.
    if ((!array && !isPlainObject(object)) || writesToJson(scope, toJson, object))
        return false;
    return array ? copyArray(scope, toJson, object, copy, depth) : copyObject(scope, toJson, object, copy, depth);
}

} // namespace

QJSValue copyOfJsonData(const QJSValue& value)
{
    QV4::ExecutionEngine* engine = QJSValuePrivate::engine(&value);
    // A value with no engine cannot hold an object; like any non-object top value it is answered
    // with undefined.
    if (!engine || !value.isObject())
        return QJSValue(QJSValue::UndefinedValue);
    QV4::Scope scope(engine);
    QV4::ScopedValue original(scope, QJSValuePrivate::convertToReturnedValue(engine, value));
    QV4::ScopedValue copy(scope);
    // The toJSON key is made once and passed down through the whole recursive copy.
    QV4::ScopedString toJson(scope, engine->newIdentifier(QStringLiteral("toJSON")));
    const bool copied = copyValue(scope, toJson->toPropertyKey(), original, copy, 0);
    if (engine->hasException) {
        // The exception is cleared so it does not surface in the calling script; the answer is
        // undefined.
        engine->catchException();
        return QJSValue(QJSValue::UndefinedValue);
    }
    return copied ? QJSValuePrivate::fromReturnedValue(copy->asReturnedValue()) : QJSValue(QJSValue::UndefinedValue);
}

bool sameJsonData(const QJSValue& first, const QJSValue& second)
{
    QV4::ExecutionEngine* engine = QJSValuePrivate::engine(&first);
    // One side may be a primitive built natively with no engine; the other side's engine is used
    // then.
    if (!engine)
        engine = QJSValuePrivate::engine(&second);
    if (!engine)
        return first.strictlyEquals(second);
    QV4::Scope scope(engine);
    QV4::ScopedValue firstValue(scope, QJSValuePrivate::convertToReturnedValue(engine, first));
    QV4::ScopedValue secondValue(scope, QJSValuePrivate::convertToReturnedValue(engine, second));
    const bool same = equalValues(scope, firstValue, secondValue, 0);
    // An exception from a getter is cleared so it does not reach the calling script.
    if (engine->hasException)
        engine->catchException();
    return same;
}

JsonValues::JsonValues(QJSEngine* engine)
    : m_engine(engine)
{
}

QJSValue JsonValues::jsonCopy(const QJSValue& value) const
{
    const QJSValue copy = copyOfJsonData(value);
    // The native copy is used when it exists; without an engine there is nothing to fall back to.
    if (!copy.isUndefined() || !m_engine)
        return copy;
    const QJSValue json = m_engine->globalObject().property(QStringLiteral("JSON"));
    // callWithInstance runs stringify with JSON as its this.
    const QJSValue text = json.property(QStringLiteral("stringify")).callWithInstance(json, {value});
    // A thrown error is thrown again in the calling script; text is then no string, so undefined
    // is returned.
    if (text.isError())
        m_engine->throwError(text);
    if (!text.isString())
        return QJSValue(QJSValue::UndefinedValue);
    // The text is read back with the order-keeping reader, not with the engine's JSON.parse.
    return OrderedJson::parseForScript(m_engine, text.toString());
}
