#include "runtime/scriptarrays.h"

#include <private/qjsvalue_p.h>
#include <private/qv4arraydata_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4object_p.h>
#include <private/qv4objectiterator_p.h>
#include <private/qv4scopedvalue_p.h>

namespace ScriptArrays {

bool storesEveryIndex(const QJSValue& array)
{
    QV4::ExecutionEngine* engine = QJSValuePrivate::engine(&array);
    if (!engine || !array.isArray())
        return false;
    QV4::Scope scope(engine);
    QV4::ScopedObject object(scope, QJSValuePrivate::asReturnedValue(&array));
    return storesEveryIndex(object.getPointer());
}

bool storesEveryIndex(const QV4::Object* array)
{
    const qint64 length = array->getLength();
    const QV4::Heap::ArrayData* stored = array->arrayData();
    return array->isArrayObject()
        && (length == 0 || (stored && !stored->isSparse() && stored->values.size >= length));
}

QList<Element> heldElements(const QJSValue& array)
{
    QList<Element> elements;
    QV4::ExecutionEngine* engine = QJSValuePrivate::engine(&array);
    if (!engine || !array.isArray())
        return elements;
    QV4::Scope scope(engine);
    QV4::ScopedObject object(scope, QJSValuePrivate::asReturnedValue(&array));
    QV4::ObjectIterator keys(scope, object, QV4::ObjectIterator::NoFlags);
    for (QV4::PropertyKey key = keys.next(); key.isValid(); key = keys.next()) {
        if (key.isArrayIndex())
            elements.append({ key.asArrayIndex(), array.property(key.asArrayIndex()) });
    }
    return elements;
}

QVariant plainValue(const QJSValue& value)
{
    if (!value.isArray() || storesEveryIndex(value))
        return value.toVariant();
    QVariantList values;
    for (const Element& element : heldElements(value))
        values.append(element.value.toVariant());
    return values;
}

QVariant plainValue(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QJSValue>() ? plainValue(value.value<QJSValue>()) : value;
}

} // namespace ScriptArrays
