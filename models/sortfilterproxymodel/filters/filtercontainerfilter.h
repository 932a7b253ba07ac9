#pragma once

#include "models/sortfilterproxymodel/filters/filter.h"
#include "models/sortfilterproxymodel/filters/filtercontainer.h"

#include <QQmlListProperty>

namespace qqsfpm {

// Base of the combinators: a filter that holds child filters and passes their
// changes and the model's completion on.
class FilterContainerFilter : public Filter, public FilterContainer
{
    Q_OBJECT
    Q_INTERFACES(qqsfpm::FilterContainer)
    Q_PROPERTY(QQmlListProperty<qqsfpm::Filter> filters READ filtersListProperty NOTIFY filtersChanged)
    Q_CLASSINFO("DefaultProperty", "filters")

public:
    using Filter::Filter;

    void proxyModelCompleted(const QQmlSortFilterProxyModel& model) override;

signals:
    void filtersChanged();

protected:
    void onFilterAppended(Filter* filter) override;
    void onFilterRemoved(Filter* filter) override;
    void onFiltersCleared() override;
};

// Keeps a row when at least one enabled child accepts it.
class AnyOfFilter : public FilterContainerFilter
{
    Q_OBJECT

public:
    using FilterContainerFilter::FilterContainerFilter;

protected:
    bool filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const override;
};

// Keeps a row when every child accepts it (a disabled child accepts every row).
class AllOfFilter : public FilterContainerFilter
{
    Q_OBJECT

public:
    using FilterContainerFilter::FilterContainerFilter;

protected:
    bool filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const override;
};

} // namespace qqsfpm
