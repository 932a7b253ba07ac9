/*
 * Implements a single-name role whose value is chosen by its filters. data walks the filters in
 * list order, tests each one against the row, and returns the first usable attached value;
 * otherwise it falls back to the default role or the default value. Appending a filter wires its
 * invalidated signal and its attached valueChanged signal to invalidate. Every list change also
 * invalidates, and the proxy model relays that as a data change.
 */
#include "models/sortfilterproxymodel/proxyroles/switchrole.h"

#include "models/sortfilterproxymodel/filters/filter.h"
#include "models/sortfilterproxymodel/qqmlsortfilterproxymodel.h"

#include <QQmlInfo>

namespace qqsfpm {

SwitchRoleAttached::SwitchRoleAttached(QObject* parent)
    : QObject(parent)
{
    // Only warns: the attached object is still created on a non-filter, though data looks attached
    // objects up on filters only.
    if (!qobject_cast<Filter*>(parent))
        qmlInfo(parent) << "SwitchRole must be attached to a Filter";
}

void SwitchRoleAttached::setValue(const QVariant& value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
}

void SwitchRole::setDefaultRoleName(const QString& defaultRoleName)
{
    if (m_defaultRoleName == defaultRoleName)
        return;
    m_defaultRoleName = defaultRoleName;
    emit defaultRoleNameChanged();
    // Invalidates the values only, because the role's name does not change.
    invalidate();
}

void SwitchRole::setDefaultValue(const QVariant& defaultValue)
{
    if (m_defaultValue == defaultValue)
        return;
    m_defaultValue = defaultValue;
    emit defaultValueChanged();
    invalidate();
}

void SwitchRole::proxyModelCompleted(const QQmlSortFilterProxyModel& model)
{
    completeFilters(model);
}

SwitchRoleAttached* SwitchRole::qmlAttachedProperties(QObject* object)
{
    return new SwitchRoleAttached(object);
}

QVariant SwitchRole::data(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model)
{
    for (Filter* filter : filters()) {
        if (!filter->enabled() || !filter->filterAcceptsRow(sourceIndex, model))
            continue;
        // Passing false looks the object up without creating it, so a filter that never got one
        // yields null here.
        const auto* attached = qobject_cast<SwitchRoleAttached*>(qmlAttachedPropertiesObject<SwitchRole>(filter, false));
        if (attached && attached->value().isValid())
            return attached->value();
        // An accepting filter without a valid value is skipped with a warning, which leaves the
        // decision to later filters or to the defaults.
        qWarning() << "No SwitchRole.value provided for this filter" << filter;
    }
    // A non-empty defaultRoleName takes precedence over defaultValue.
    if (!m_defaultRoleName.isEmpty())
        return model.sourceData(sourceIndex, m_defaultRoleName);
    return m_defaultValue;
}

void SwitchRole::onFilterAppended(Filter* filter)
{
    connect(filter, &Filter::invalidated, this, &ProxyRole::invalidate, Qt::UniqueConnection);
    // Passing true creates the attached object if needed, so its valueChanged can be connected
    // before QML assigns a value.
    if (auto* attached = qobject_cast<SwitchRoleAttached*>(qmlAttachedPropertiesObject<SwitchRole>(filter, true)))
        connect(attached, &SwitchRoleAttached::valueChanged, this, &ProxyRole::invalidate, Qt::UniqueConnection);
    invalidate();
}

void SwitchRole::onFilterRemoved(Filter* filter)
{
    Q_UNUSED(filter)
    invalidate();
}

void SwitchRole::onFiltersCleared()
{
    invalidate();
}

} // namespace qqsfpm
