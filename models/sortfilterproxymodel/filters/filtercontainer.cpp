/*
 * Maps the filter-named container calls onto the generic ElementContainer ones and gives every
 * holder two helpers: the conjunction of its filters and the forwarding of completion.
 */
#include "models/sortfilterproxymodel/filters/filtercontainer.h"

#include "models/sortfilterproxymodel/filters/filter.h"

namespace qqsfpm {

void FilterContainer::appendFilter(Filter* filter)
{
    appendElement(filter);
}

void FilterContainer::removeFilter(Filter* filter)
{
    removeElement(filter);
}

void FilterContainer::clearFilters()
{
    clearElements();
}

QQmlListProperty<Filter> FilterContainer::filtersListProperty()
{
    return elementsListProperty();
}

bool FilterContainer::allFiltersAccept(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const
{
    const QList<Filter*>& list = elementList();
    // Each filter applies its own enabled and inverted handling here, so a disabled one never
    // stops the scan; an empty list accepts.
    return std::all_of(list.cbegin(), list.cend(), [&](const Filter* filter) {
        return filter->filterAcceptsRow(sourceIndex, model);
    });
}

void FilterContainer::completeFilters(const QQmlSortFilterProxyModel& model)
{
    for (Filter* filter : filters())
        filter->proxyModelCompleted(model);
}

} // namespace qqsfpm
