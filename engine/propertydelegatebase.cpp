/*
 * Implements the delegate as a single read target plus a PropertyFanout that does all writing to
 * the bound objects. The read target's notify signal is followed so that `model` is re-read on
 * every change. Script-side access goes through the engine's object wrapper, so values keep their
 * script form. Visibility switches the fan-out on and off, and setPropName re-runs setTarget so
 * the notify connection follows the new name.
 */
#include "engine/propertydelegatebase.h"

#include "engine/objectproperty.h"
#include "runtime/scriptarrays.h"

#include <QJSEngine>
#include <private/qjsvalue_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4qobjectwrapper_p.h>
#include <private/qv4scopedvalue_p.h>

namespace {

bool isDefined(const QJSValue& value)
{
    // Null counts as unset too, so a null `modelWrite` is never pushed into the read target.
    return !value.isUndefined() && !value.isNull();
}

} // namespace

PropertyDelegateBase::PropertyDelegateBase(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void PropertyDelegateBase::setPropName(const QString& name)
{
    if (m_propName == name)
        return;
    m_propName = name;
    m_fanout.setProperty(name);
    emit propNameChanged();
    // Without a read target `model` stays null: nothing to read or announce.
    if (m_target || !m_model.isNull())
        setTarget(m_target);
}

void PropertyDelegateBase::setModelWrite(const QJSValue& value)
{
    // When no plain value comes back, the write is dropped: neither `modelWrite` nor the fan-out
    // changes, and no signal is sent.
    const std::optional<QVariant> plain = ScriptArrays::plainValue(value, "PropertyDelegateBase.modelWrite");
    if (!plain)
        return;
    // The script form is kept for syncTarget's strict comparison, while the fan-out gets the plain
    // variant.
    m_modelWrite = value;
    m_fanout.setValue(*plain);
    emit modelWriteChanged();
}

void PropertyDelegateBase::setBindingActive(bool active)
{
    if (m_fanout.active() == active)
        return;
    m_fanout.setActive(active);
    emit bindingActiveChanged();
}

void PropertyDelegateBase::setInitialValue(const QJSValue& value)
{
    m_initialValue = value;
    emit initialValueChanged();
}

bool PropertyDelegateBase::addBindingTarget(const QJSValue& additionalTarget)
{
    QObject* object = additionalTarget.toQObject();
    if (!object)
        return false;
    // Already bound counts as success and changes nothing.
    if (m_fanout.hasTarget(object))
        return true;
    // The first bound object becomes the read target; setTarget re-reads `model` first, so
    // `initialValue` is the target's value before any write.
    if (!m_target) {
        setTarget(object);
        setInitialValue(m_model);
    }
    const bool added = m_fanout.addTarget(object);
    // The new object is already in the fan-out before activation, so the writeAll that activation
    // triggers covers it too.
    syncTarget();
    setBindingActive(true);
    return added;
}

bool PropertyDelegateBase::removeBinding(const QJSValue& target)
{
    QObject* object = target.toQObject();
    const bool removed = m_fanout.removeTarget(object);
    // The read target passes to the earliest remaining object, or to null, which makes `model`
    // null.
    if (object && object == m_target)
        setTarget(m_fanout.firstTarget());
    return removed;
}

void PropertyDelegateBase::reportPressed(bool pressed)
{
    QObject* receiver = objectProperty(this, "currentItemEditor");
    if (!receiver)
        return;
    // The method is invoked by name, so the editor's method has to take one QString.
    QMetaObject::invokeMethod(receiver, pressed ? "propertyDelegatePressed" : "propertyDelegateReleased",
                              Q_ARG(QString, m_propName));
}

// Shown (also with its page or the editor): the read target takes the delegate's value
// and the bindings write again; hidden: they rest.
void PropertyDelegateBase::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged)
        return;
    // The read target gets the script-form value before the fan-out starts writing the plain one.
    if (data.boolValue)
        syncTarget();
    setBindingActive(data.boolValue);
}

void PropertyDelegateBase::setTarget(QObject* target)
{
    // Computed before the assignment. The reconnect and re-read always happen, because the name
    // may have changed even when the target has not.
    const bool changed = m_target != target;
    // Drops the old connection so a former target no longer triggers readModel.
    QObject::disconnect(m_targetNotify);
    m_target = target;
    if (target) {
        // Static, so the slot is looked up once for all delegates.
        static const QMetaMethod read = slotOf(staticMetaObject, "readModel()");
        m_targetNotify = followProperty(target, m_propName.toUtf8().constData(), this, read);
    }
    if (changed)
        emit targetChanged();
    readModel();
}

void PropertyDelegateBase::readModel()
{
    m_model = m_target ? readTargetValue() : QJSValue(QJSValue::NullValue);
    emit modelChanged();
}

QJSValue PropertyDelegateBase::readTargetValue() const
{
    return accessTarget(nullptr);
}

void PropertyDelegateBase::syncTarget()
{
    // Skips the write when the target already holds an equal value.
    if (m_target && isDefined(m_modelWrite) && !readTargetValue().strictlyEquals(m_modelWrite))
        accessTarget(&m_modelWrite);
}

QJSValue PropertyDelegateBase::accessTarget(const QJSValue* written) const
{
    QJSEngine* engine = qjsEngine(this);
    // Without a script engine or a target, the result is undefined.
    if (!engine || !m_target)
        return QJSValue();
    QV4::ExecutionEngine* v4 = engine->handle();
    QV4::Scope scope(v4);
    QV4::ScopedObject wrapper(scope, QV4::QObjectWrapper::wrap(v4, m_target));
    // None for an object that is being destroyed.
    if (!wrapper)
        return QJSValue();
    // An interned name: reads and writes leave no garbage for the collector.
    QV4::ScopedString name(scope, v4->newIdentifier(m_propName));
    if (written) {
        QV4::ScopedValue value(scope, QJSValuePrivate::convertToReturnedValue(v4, *written));
        wrapper->put(name, value);
        // Returns the value as written, not a re-read of the target.
        return *written;
    }
    QV4::ScopedValue value(scope, wrapper->get(name));
    return QJSValuePrivate::fromReturnedValue(value->asReturnedValue());
}
