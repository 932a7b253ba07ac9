#include "runtime/sharedcomponent.h"

#include <QDebug>
#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <private/qqmlcontextdata_p.h>
#include <private/qqmldata_p.h>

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

QQuickItem* createSharedItem(QQuickItem* owner, const QString& fileName, const QVariantMap& initialProperties)
{
    // The context that made the owner: its declaring document's, also for the root
    // object of a document that another one instantiates.
    const QQmlData* data = QQmlData::get(owner);
    if (!data || !data->context || !data->context->engine())
        return nullptr;
    QQmlContext* context = data->context->asQQmlContext();
    QQmlComponent* component = sharedComponent(data->context->engine(), data->context->url().resolved(QUrl(fileName)));
    if (!component->isReady()) {
        qWarning().noquote() << component->errorString();
        return nullptr;
    }
    QObject* object = component->beginCreate(context);
    if (!object)
        return nullptr;
    component->setInitialProperties(object, initialProperties);
    object->setParent(owner);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item)
        item->setParentItem(owner);
    component->completeCreate();
    return item;
}
