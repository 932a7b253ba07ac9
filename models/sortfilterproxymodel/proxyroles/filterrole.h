#pragma once

#include "models/sortfilterproxymodel/proxyroles/proxyrole.h"
#include "models/sortfilterproxymodel/filters/filtercontainer.h"

namespace qqsfpm {

// Whether the row passes every filter of the role.
class FilterRole : public SingleRole, public FilterContainer
{
    Q_OBJECT
    Q_INTERFACES(qqsfpm::FilterContainer)
    Q_PROPERTY(QQmlListProperty<qqsfpm::Filter> filters READ filtersListProperty)
    Q_CLASSINFO("DefaultProperty", "filters")

public:
    using SingleRole::SingleRole;

    // Passed on so that expression filters inside get their tracking too.
    void proxyModelCompleted(const QQmlSortFilterProxyModel& model) override;

protected:
    QVariant data(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) override;

    void onFilterAppended(Filter* filter) override;
    void onFilterRemoved(Filter* filter) override;
    void onFiltersCleared() override;
};

} // namespace qqsfpm
