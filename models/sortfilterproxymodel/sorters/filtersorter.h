/*
 * Declares a sorter that is also a filter container. Its filters are its default QML property, so
 * filters can be nested directly inside it, and it overrides the container hooks to re-sort.
 */
#pragma once

#include "models/sortfilterproxymodel/sorters/sorter.h"
#include "models/sortfilterproxymodel/filters/filtercontainer.h"

namespace qqsfpm {

// Puts the rows that pass all of its filters first (in ascending order).
class FilterSorter : public Sorter, public FilterContainer
{
    Q_OBJECT
    Q_INTERFACES(qqsfpm::FilterContainer)
    Q_PROPERTY(QQmlListProperty<qqsfpm::Filter> filters READ filtersListProperty)
    Q_CLASSINFO("DefaultProperty", "filters")

public:
    using Sorter::Sorter;

    // Hands the completed model to completeFilters.
    void proxyModelCompleted(const QQmlSortFilterProxyModel& model) override;

protected:
    // Returns a negative value when only the left row passes its filters.
    int compare(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                const QQmlSortFilterProxyModel& model) const override;

    void onFilterAppended(Filter* filter) override;
    void onFilterRemoved(Filter* filter) override;
    void onFiltersCleared() override;
};

} // namespace qqsfpm
