/*
 * Combinator bookkeeping: any change to the child list invalidates the combinator, and each
 * child's invalidation is relayed to it. AnyOf and AllOf differ only in how they combine answers.
 */
#include "models/sortfilterproxymodel/filters/filtercontainerfilter.h"

namespace qqsfpm {

void FilterContainerFilter::proxyModelCompleted(const QQmlSortFilterProxyModel& model)
{
    completeFilters(model);
}

void FilterContainerFilter::onFilterAppended(Filter* filter)
{
    // UniqueConnection keeps a filter appended twice from relaying each invalidation twice.
    connect(filter, &Filter::invalidated, this, &Filter::invalidate, Qt::UniqueConnection);
    invalidate();
}

void FilterContainerFilter::onFilterRemoved(Filter* filter)
{
    Q_UNUSED(filter)
    invalidate();
}

void FilterContainerFilter::onFiltersCleared()
{
    invalidate();
}

bool AnyOfFilter::filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const
{
    const QList<Filter*> children = filters();
    return std::any_of(children.cbegin(), children.cend(), [&](const Filter* child) {
        // A disabled child is skipped rather than counted as accepting, since filterAcceptsRow
        // reports true for it; with no enabled child no row passes.
        return child->enabled() && child->filterAcceptsRow(sourceIndex, model);
    });
}

bool AllOfFilter::filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const
{
    return allFiltersAccept(sourceIndex, model);
}

} // namespace qqsfpm
