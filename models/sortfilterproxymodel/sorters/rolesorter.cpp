/*
 * Sorts by one role. The role name resolves through a RoleLookup, both rows' values come from the
 * model, and compareForSort orders them.
 */
#include "models/sortfilterproxymodel/sorters/rolesorter.h"

#include "models/sortfilterproxymodel/qqmlsortfilterproxymodel.h"
#include "models/sortfilterproxymodel/sortcomparison.h"

namespace qqsfpm {

void RoleSorter::setRoleName(const QString& roleName)
{
    // The same name returns early, so setting it again causes no re-sort.
    if (m_role.name() == roleName)
        return;
    m_role.setName(roleName);
    emit roleNameChanged();
    invalidate();
}

std::pair<QVariant, QVariant> RoleSorter::sourceData(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                                                     const QQmlSortFilterProxyModel& model) const
{
    const int role = m_role.roleIn(model);
    if (role == -1)
        return {};
    return {model.sourceData(sourceLeft, role), model.sourceData(sourceRight, role)};
}

int RoleSorter::compare(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                        const QQmlSortFilterProxyModel& model) const
{
    const auto [left, right] = sourceData(sourceLeft, sourceRight, model);
    return compareForSort(left, right);
}

} // namespace qqsfpm
