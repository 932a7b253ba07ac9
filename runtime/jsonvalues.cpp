#include "runtime/jsonvalues.h"

#include <private/qjsvalue_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4object_p.h>
#include <private/qv4objectiterator_p.h>
#include <private/qv4scopedvalue_p.h>

namespace {

constexpr int kMaximumDepth = 64;

bool equalValues(QV4::Scope& scope, const QV4::Value& first, const QV4::Value& second, int depth);

bool isPlainObject(const QV4::Object* object)
{
    return object->vtable() == QV4::Object::staticVTable();
}

bool hasIndexedKeys(const QV4::Object* object)
{
    return object->arrayData() && object->arrayData()->length() > 0;
}

bool equalArrays(QV4::Scope& scope, const QV4::Object* first, const QV4::Object* second, int depth)
{
    const qint64 length = first->getLength();
    if (length != second->getLength())
        return false;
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
        const QV4::PropertyAttributes attributes = shape->propertyData.at(slot);
        if (attributes.isEmpty())
            continue;
        if (attributes.isAccessor())
            return false;
        if (!equalValues(scope, *first->propertyData(slot), *second->propertyData(slot), depth + 1))
            return false;
    }
    return true;
}

// Objects of different shapes: each enumerable key of the first found with an equal
// value in the second, and no more keys in the second.
bool equalByKeys(QV4::Scope& scope, const QV4::Object* first, const QV4::Object* second, int depth)
{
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
        if (--count < 0)
            return false;
    }
    return count == 0 && !scope.engine->hasException;
}

bool equalObjects(QV4::Scope& scope, const QV4::Object* first, const QV4::Object* second, int depth)
{
    if (first->isArrayObject() || second->isArrayObject())
        return first->isArrayObject() && second->isArrayObject() && equalArrays(scope, first, second, depth);
    if (!isPlainObject(first) || !isPlainObject(second))
        return false;
    if (first->internalClass() == second->internalClass() && !hasIndexedKeys(first) && !hasIndexedKeys(second))
        return equalSlots(scope, first, second, depth);
    return equalByKeys(scope, first, second, depth);
}

bool equalValues(QV4::Scope& scope, const QV4::Value& first, const QV4::Value& second, int depth)
{
    if (first.rawValue() == second.rawValue())
        return true;
    if (first.isNumber() && second.isNumber())
        return first.asDouble() == second.asDouble();
    if (const QV4::String* text = first.stringValue()) {
        const QV4::String* otherText = second.stringValue();
        return otherText && text->isEqualTo(otherText);
    }
    const QV4::Object* object = first.as<QV4::Object>();
    const QV4::Object* otherObject = second.as<QV4::Object>();
    return object && otherObject && depth < kMaximumDepth && equalObjects(scope, object, otherObject, depth);
}

} // namespace

bool sameJsonData(const QJSValue& first, const QJSValue& second)
{
    QV4::ExecutionEngine* engine = QJSValuePrivate::engine(&first);
    if (!engine)
        engine = QJSValuePrivate::engine(&second);
    if (!engine)
        return first.strictlyEquals(second);
    QV4::Scope scope(engine);
    QV4::ScopedValue firstValue(scope, QJSValuePrivate::convertToReturnedValue(engine, first));
    QV4::ScopedValue secondValue(scope, QJSValuePrivate::convertToReturnedValue(engine, second));
    const bool same = equalValues(scope, firstValue, secondValue, 0);
    if (engine->hasException)
        engine->catchException();
    return same;
}
