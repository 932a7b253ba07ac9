#pragma once

#include <QJSValue>
#include <QPointer>
#include <QQuickItem>

#include "engine/propertyfanout.h"

// The native part of an item editor property delegate: reads the property `propName`
// of its read target as `model` and, while `bindingActive`, keeps that property of
// every bound object equal to `modelWrite`. Values keep their script form (a list
// read from a data object is that list). Binding a target is one native call: an editor
// page binds dozens of delegates to each of its entities.
class PropertyDelegateBase : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString propName READ propName WRITE setPropName NOTIFY propNameChanged)
    Q_PROPERTY(QJSValue model READ model NOTIFY modelChanged)
    Q_PROPERTY(QJSValue modelWrite READ modelWrite WRITE setModelWrite NOTIFY modelWriteChanged)
    Q_PROPERTY(bool bindingActive READ bindingActive WRITE setBindingActive NOTIFY bindingActiveChanged)
    Q_PROPERTY(QJSValue initialValue READ initialValue WRITE setInitialValue NOTIFY initialValueChanged)
    // The read target: the first bound object, replaced when it is unbound.
    Q_PROPERTY(QObject* __target READ target NOTIFY targetChanged)

public:
    explicit PropertyDelegateBase(QQuickItem* parent = nullptr);

    QString propName() const { return m_propName; }
    void setPropName(const QString& name);
    // Null while there is no read target.
    QJSValue model() const { return m_model; }
    QJSValue modelWrite() const { return m_modelWrite; }
    void setModelWrite(const QJSValue& value);
    bool bindingActive() const { return m_fanout.active(); }
    void setBindingActive(bool active);
    QJSValue initialValue() const { return m_initialValue; }
    void setInitialValue(const QJSValue& value);
    QObject* target() const { return m_target; }

    // False for anything but an object (a plain script object cannot be bound) and
    // when the object has no such property.
    Q_INVOKABLE bool addBindingTarget(const QJSValue& additionalTarget);
    // False when the object was not bound.
    Q_INVOKABLE bool removeBinding(const QJSValue& target);
    // Tells the item editor (`currentItemEditor`) that the control is held or let go:
    // its propertyDelegatePressed or propertyDelegateReleased with `propName`.
    Q_INVOKABLE void reportPressed(bool pressed);

signals:
    void propNameChanged();
    void modelChanged();
    void modelWriteChanged();
    void bindingActiveChanged();
    void initialValueChanged();
    void targetChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private slots:
    void readModel();

private:
    void setTarget(QObject* target);
    // The read target's value, as a script reads it.
    QJSValue readTargetValue() const;
    // Writes `modelWrite` into the read target when it is set and the target differs.
    void syncTarget();
    // Reads the read target's property as a script does, or writes `written` into it.
    QJSValue accessTarget(const QJSValue* written) const;

    QString m_propName;
    QJSValue m_model { QJSValue::NullValue };
    QJSValue m_modelWrite;
    QJSValue m_initialValue;
    QPointer<QObject> m_target;
    QMetaObject::Connection m_targetNotify;
    PropertyFanout m_fanout;
};
