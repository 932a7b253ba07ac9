#include "rolefilter.h"

#include "sortfilterproxymodel/qqmlsortfilterproxymodel.h"

namespace qqsfpm {

void RoleFilter::setRoleName(const QString& roleName)
{
    if (m_roleName == roleName)
        return;
    m_roleName = roleName;
    emit roleNameChanged();
    invalidate();
}

QVariant RoleFilter::sourceData(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const
{
    return model.sourceData(sourceIndex, m_roleName);
}

} // namespace qqsfpm
