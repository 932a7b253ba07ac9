#include "engine/editordelegates.h"

#include "engine/objectproperty.h"
#include "engine/propertydelegatebase.h"

#include <QJSValueIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

QObject* EditorDelegates::createBound(QQmlComponent* component, QQuickItem* parent, const QJSValue& properties,
                                      const QJSValue& target)
{
    if (!component)
        return nullptr;
    QQmlContext* context = component->creationContext();
    QObject* object = component->beginCreate(context ? context : qmlEngine(component)->rootContext());
    if (!object)
        return nullptr;
    // Destroyed by its parent or from script, as an object made by createObject().
    QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
    object->setParent(parent);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        item->setParentItem(parent);
    // Assigned from script, as createObject() assigns them: the metadata stays the script
    // object that it is, not copied into a map and back.
    QJSValue assignable = qmlEngine(component)->newQObject(object);
    QJSValueIterator property(properties);
    while (property.hasNext()) {
        property.next();
        setScriptProperty(assignable, property.name(), property.value());
    }
    if (auto* delegate = qobject_cast<PropertyDelegateBase*>(object))
        delegate->addBindingTarget(target);
    component->completeCreate();
    return object;
}
