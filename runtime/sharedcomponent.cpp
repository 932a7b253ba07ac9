#include "sharedcomponent.h"

#include <QDebug>
#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

QQmlComponent* sharedComponent(QQmlEngine* engine, const QUrl& url)
{
    // The component is the engine's child: it goes with the engine, and a later engine
    // at the same address finds a null pointer and loads the file again.
    static QHash<QPair<QQmlEngine*, QUrl>, QPointer<QQmlComponent>> components;
    QPointer<QQmlComponent>& component = components[qMakePair(engine, url)];
    if (!component)
        component = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, engine);
    return component;
}

} // namespace

QQuickItem* createSharedItem(QQmlContext* context, const QUrl& url, QQuickItem* parent,
                             const QVariantMap& initialProperties)
{
    if (!context || !context->engine())
        return nullptr;
    QQmlComponent* component = sharedComponent(context->engine(), url);
    if (!component->isReady()) {
        qWarning().noquote() << component->errorString();
        return nullptr;
    }
    QObject* object = component->beginCreate(context);
    if (!object)
        return nullptr;
    component->setInitialProperties(object, initialProperties);
    object->setParent(parent);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item)
        item->setParentItem(parent);
    component->completeCreate();
    return item;
}
