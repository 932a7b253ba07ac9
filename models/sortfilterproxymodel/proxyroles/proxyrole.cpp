/*
 * Implements the shared proxy-role plumbing. roleData wraps every computation in a flag before
 * dispatching to the subclass's data. SingleRole sends its single name to a name-less data
 * overload. A rename is bracketed by namesAboutToBeChanged and namesChanged, which the proxy model
 * connects to beginResetModel and endResetModel.
 */
#include "models/sortfilterproxymodel/proxyroles/proxyrole.h"

namespace qqsfpm {

QVariant ProxyRole::roleData(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model,
                             const QString& name)
{
    if (m_computing)
        return {};
    m_computing = true;
    const QVariant value = data(sourceIndex, model, name);
    // Cleared only after data returns, so the guard covers every role read while this element
    // computes.
    m_computing = false;
    return value;
}

void ProxyRole::proxyModelCompleted(const QQmlSortFilterProxyModel& model)
{
    Q_UNUSED(model)
}

void ProxyRole::invalidate()
{
    emit invalidated();
}

void SingleRole::setName(const QString& name)
{
    if (m_name == name)
        return;
    // Sent before the assignment, so the model begins its reset while the old name is still in
    // place.
    emit namesAboutToBeChanged();
    m_name = name;
    emit nameChanged();
    emit namesChanged();
}

QStringList SingleRole::names()
{
    return {m_name};
}

QVariant SingleRole::data(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model, const QString& name)
{
    Q_UNUSED(name)
    return data(sourceIndex, model);
}

} // namespace qqsfpm
