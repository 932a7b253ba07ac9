#pragma once

#include <QJSValue>
#include <QObject>

class QQmlComponent;
class QQuickItem;

// Makes item editor property delegates that are bound to their first object before they
// complete, so that they show its value from their first layout on (a number row's
// caption is laid out once instead of first without a value). Only for delegates whose
// handlers need none of their bindings evaluated yet.
class EditorDelegates : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A delegate made as `component.createObject(parent, properties)` makes it, bound to
    // `target` (addBindingTarget) before it completes; null when it cannot be made.
    Q_INVOKABLE QObject* createBound(QQmlComponent* component, QQuickItem* parent, const QJSValue& properties,
                                     const QJSValue& target);
};
