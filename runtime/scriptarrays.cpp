#include "runtime/scriptarrays.h"

#include <QDebug>

#include <private/qjsvalue_p.h>
#include <private/qv4arraydata_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4object_p.h>
#include <private/qv4objectiterator_p.h>
#include <private/qv4scopedvalue_p.h>
#include <private/qv4sparsearray_p.h>

namespace ScriptArrays {

namespace {

// The length an array may have beyond its stored elements: these places free, and so
// many for each element stored.
constexpr qint64 kFreePlaces = 1 << 20;
constexpr qint64 kPlacesPerElement = 8;

// The places an array stores: its elements, and in a simple store also the holes that a
// literal or a delete left inside it.
qint64 storedPlaces(const QV4::Object* array)
{
    const QV4::Heap::ArrayData* stored = array->arrayData();
    if (!stored)
        return 0;
    if (stored->isSparse())
        return stored->sparse ? stored->sparse->nEntries() : 0;
    return stored->values.size;
}

void warnOutOfProportion(const char* helper, const QV4::Object* array)
{
    qWarning().noquote().nospace() << helper << ": not converted: an array's length (" << array->getLength()
                                   << ") is out of all proportion to the elements it holds";
}

// Whether QJSValue::toVariant() gives an object as the map of its enumerable keys:
// objects that a literal, JSON, a class or Object.create() made. Objects of other kinds
// (functions, dates, wrapped native objects, errors, typed arrays...) convert as it
// converts them.
bool convertsAsMap(const QV4::Object* object)
{
    return object->vtable() == QV4::Object::staticVTable();
}

} // namespace

bool storesEveryIndex(const QV4::Object* array)
{
    const qint64 length = array->getLength();
    const QV4::Heap::ArrayData* stored = array->arrayData();
    return array->isArrayObject()
        && (length == 0 || (stored && !stored->isSparse() && stored->values.size >= length));
}

bool inProportion(const QV4::Object* array)
{
    return array->getLength() <= kFreePlaces + kPlacesPerElement * storedPlaces(array);
}

bool inProportion(const QJSValue& array, const char* helper)
{
    QV4::ExecutionEngine* engine = QJSValuePrivate::engine(&array);
    if (!engine || !array.isArray())
        return true;
    QV4::Scope scope(engine);
    QV4::ScopedObject object(scope, QJSValuePrivate::asReturnedValue(&array));
    if (inProportion(object.getPointer()))
        return true;
    warnOutOfProportion(helper, object.getPointer());
    return false;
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

Conversion::Conversion(QV4::ExecutionEngine* engine, const char* helper)
    : m_engine(engine)
    , m_helper(helper)
{
}

QVariant Conversion::operator()(const QV4::Value& value)
{
    // A symbol as JSON writes it: nothing (null in an array). Qt 6.4's conversion of one
    // ends the process.
    if (m_refused || value.isSymbol())
        return {};
    if (const QV4::Object* object = value.as<QV4::Object>()) {
        if (object->isArrayObject())
            return list(object);
        if (convertsAsMap(object))
            return map(object);
    }
    return m_engine->toVariant(value, QMetaType{}, false);
}

QVariant Conversion::list(const QV4::Object* array)
{
    if (m_open.contains(array->d()))
        return QVariantList();
    if (!inProportion(array)) {
        warnOutOfProportion(m_helper, array);
        m_refused = true;
        return {};
    }
    m_open.insert(array->d());
    const qint64 length = array->getLength();
    QV4::Scope scope(m_engine);
    QV4::ScopedValue element(scope);
    QVariantList values;
    values.reserve(length);
    for (qint64 index = 0; index < length && !m_refused; ++index) {
        element = array->get(uint(index));
        values.append((*this)(element));
    }
    m_open.remove(array->d());
    return values;
}

QVariant Conversion::map(const QV4::Object* object)
{
    if (m_open.contains(object->d()))
        return QVariantMap();
    m_open.insert(object->d());
    QV4::Scope scope(m_engine);
    QV4::ObjectIterator keys(scope, object, QV4::ObjectIterator::EnumerableOnly);
    QV4::ScopedValue name(scope);
    QV4::ScopedValue value(scope);
    QVariantMap values;
    while (!m_refused) {
        name = keys.nextPropertyNameAsString(value);
        if (name->isNull())
            break;
        // Left out, as JSON leaves out a member whose value is a symbol.
        if (value->isSymbol())
            continue;
        values.insert(name->toQStringNoThrow(), (*this)(value));
    }
    m_open.remove(object->d());
    return values;
}

std::optional<QVariant> plainValue(const QJSValue& value, const char* helper)
{
    QV4::ExecutionEngine* engine = QJSValuePrivate::engine(&value);
    if (!engine)
        return value.toVariant();
    QV4::Scope scope(engine);
    QV4::ScopedValue scriptValue(scope, QJSValuePrivate::convertToReturnedValue(engine, value));
    Conversion convert(engine, helper);
    QVariant plain = convert(scriptValue);
    if (convert.refused())
        return std::nullopt;
    return plain;
}

std::optional<QVariant> plainValue(const QVariant& value, const char* helper)
{
    if (value.metaType() != QMetaType::fromType<QJSValue>())
        return value;
    return plainValue(value.value<QJSValue>(), helper);
}

} // namespace ScriptArrays
