#pragma once

#include "models/sortfilterproxymodel/elementcontainer.h"

#include <QModelIndex>

namespace qqsfpm {

class Filter;
class QQmlSortFilterProxyModel;

// Implemented by everything that holds filters: the proxy model, the AnyOf and
// AllOf combinators, the filter sorter and the filter and switch roles.
class FilterContainer : public ElementContainer<Filter>
{
public:
    QList<Filter*> filters() const { return elements(); }
    void appendFilter(Filter* filter);
    void removeFilter(Filter* filter);
    void clearFilters();
    QQmlListProperty<Filter> filtersListProperty();

protected:
    // True when every filter of the list accepts the row (a disabled one always
    // does); asking stops at the first refusal.
    bool allFiltersAccept(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const;
    // Passes the model's completion on to every filter of the list, in order.
    void completeFilters(const QQmlSortFilterProxyModel& model);

    virtual void onFilterAppended(Filter* filter) = 0;
    virtual void onFilterRemoved(Filter* filter) = 0;
    virtual void onFiltersCleared() = 0;

private:
    void onElementAppended(Filter* filter) final { onFilterAppended(filter); }
    void onElementRemoved(Filter* filter) final { onFilterRemoved(filter); }
    void onElementsCleared() final { onFiltersCleared(); }
};

} // namespace qqsfpm

#define QQSFPM_FILTERCONTAINER_IID "io.daxum.qqsfpm.FilterContainer/1.0"
Q_DECLARE_INTERFACE(qqsfpm::FilterContainer, QQSFPM_FILTERCONTAINER_IID)
