/*
 * Helpers for reaching properties without knowing their types. They read a QObject-valued property
 * that may be wrapped in a QJSValue, connect a property's notify signal to a slot by index, and
 * get or set a named member of a script object through the QML engine's private V4 API.
 */
#include "engine/objectproperty.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QVariant>
#include <private/qjsvalue_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4object_p.h>
#include <private/qv4scopedvalue_p.h>

QObject* objectProperty(const QObject* object, const char* name)
{
    const QVariant value = object->property(name);
    // A QJSValue is unwrapped; any other value that holds no QObject pointer gives null.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toQObject();
    return value.value<QObject*>();
}

QMetaObject::Connection followProperty(QObject* object, const char* name, QObject* receiver, const QMetaMethod& slot)
{
    const QMetaObject* type = object->metaObject();
    const QMetaProperty property = type->property(type->indexOfProperty(name));
    // An unknown name gives an invalid property without a notify signal, so an invalid connection
    // is returned.
    if (!property.hasNotifySignal())
        return {};
    // By index: a change signal passes at most the new value, which the slots do not take.
    return QMetaObject::connect(object, property.notifySignalIndex(), receiver, slot.methodIndex());
}

QMetaMethod slotOf(const QMetaObject& type, const char* signature)
{
    return type.method(type.indexOfSlot(signature));
}

QJSValue scriptProperty(const QJSValue& object, const QString& key)
{
    QV4::ExecutionEngine* v4 = QJSValuePrivate::engine(&object);
    // A value without an engine, a non-object or a missing key all give undefined.
    if (!v4 || !object.isObject())
        return QJSValue();
    QV4::Scope scope(v4);
    QV4::ScopedObject target(scope, QJSValuePrivate::asReturnedValue(&object));
    QV4::ScopedString name(scope, v4->newIdentifier(key));
    QV4::ScopedValue value(scope, target->get(name));
    return QJSValuePrivate::fromReturnedValue(value->asReturnedValue());
}

void setScriptProperty(const QJSValue& object, const QString& key, const QJSValue& value)
{
    QV4::ExecutionEngine* v4 = QJSValuePrivate::engine(&object);
    // A value without an engine or a non-object leaves the call without effect.
    if (!v4 || !object.isObject())
        return;
    QV4::Scope scope(v4);
    QV4::ScopedObject target(scope, QJSValuePrivate::asReturnedValue(&object));
    QV4::ScopedString name(scope, v4->newIdentifier(key));
    QV4::ScopedValue assigned(scope, QJSValuePrivate::convertToReturnedValue(v4, value));
    target->put(name, assigned);
}
