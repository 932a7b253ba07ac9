/*
 * Exposes as a boolean role whether a row passes every filter held, relaying each filter's
 * invalidation to the role.
 */
#include "models/sortfilterproxymodel/proxyroles/filterrole.h"

#include "models/sortfilterproxymodel/filters/filter.h"

namespace qqsfpm {

void FilterRole::proxyModelCompleted(const QQmlSortFilterProxyModel& model)
{
    completeFilters(model);
}

QVariant FilterRole::data(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model)
{
    return allFiltersAccept(sourceIndex, model);
}

void FilterRole::onFilterAppended(Filter* filter)
{
    connect(filter, &Filter::invalidated, this, &ProxyRole::invalidate, Qt::UniqueConnection);
    invalidate();
}

void FilterRole::onFilterRemoved(Filter* filter)
{
    // Drops the relay so a removed filter stops invalidating this role.
    disconnect(filter, &Filter::invalidated, this, &ProxyRole::invalidate);
    invalidate();
}

void FilterRole::onFiltersCleared()
{
    invalidate();
}

} // namespace qqsfpm
