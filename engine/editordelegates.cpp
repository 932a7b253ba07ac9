#include "engine/editordelegates.h"

#include "engine/propertydelegatebase.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

QObject* EditorDelegates::createBound(QQmlComponent* component, QQuickItem* parent, const QVariantMap& properties,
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
    component->setInitialProperties(object, properties);
    if (auto* delegate = qobject_cast<PropertyDelegateBase*>(object))
        delegate->addBindingTarget(target);
    component->completeCreate();
    return object;
}
