/*
 * Makes a sorter out of filters. Rows that pass every filter sort before the others, and an
 * invalidated filter triggers a re-sort.
 */
#include "models/sortfilterproxymodel/sorters/filtersorter.h"

#include "models/sortfilterproxymodel/filters/filter.h"

namespace qqsfpm {

void FilterSorter::proxyModelCompleted(const QQmlSortFilterProxyModel& model)
{
    completeFilters(model);
}

int FilterSorter::compare(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                          const QQmlSortFilterProxyModel& model) const
{
    // With no filters, every row ties.
    if (filters().isEmpty())
        return 0;
    // For example, if the left row passes and the right row fails, the result is 0 - 1 = -1, so
    // the left row comes first. Two rows that both pass, or both fail, give 0.
    return int(allFiltersAccept(sourceRight, model)) - int(allFiltersAccept(sourceLeft, model));
}

void FilterSorter::onFilterAppended(Filter* filter)
{
    // UniqueConnection keeps a single connection even when the same filter is appended twice.
    connect(filter, &Filter::invalidated, this, &Sorter::invalidate, Qt::UniqueConnection);
    invalidate();
}

void FilterSorter::onFilterRemoved(Filter* filter)
{
    disconnect(filter, &Filter::invalidated, this, &Sorter::invalidate);
    invalidate();
}

void FilterSorter::onFiltersCleared()
{
    invalidate();
}

} // namespace qqsfpm
