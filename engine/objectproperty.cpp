#include "engine/objectproperty.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QVariant>

QObject* objectProperty(const QObject* object, const char* name)
{
    const QVariant value = object->property(name);
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toQObject();
    return value.value<QObject*>();
}

QMetaObject::Connection followProperty(QObject* object, const char* name, QObject* receiver, const QMetaMethod& slot)
{
    const QMetaObject* type = object->metaObject();
    const QMetaProperty property = type->property(type->indexOfProperty(name));
    if (!property.hasNotifySignal())
        return {};
    // By index: a change signal passes at most the new value, which the slots do not take.
    return QMetaObject::connect(object, property.notifySignalIndex(), receiver, slot.methodIndex());
}

QMetaMethod slotOf(const QMetaObject& type, const char* signature)
{
    return type.method(type.indexOfSlot(signature));
}
