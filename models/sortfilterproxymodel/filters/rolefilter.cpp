#include "models/sortfilterproxymodel/filters/rolefilter.h"

#include "models/sortfilterproxymodel/qqmlsortfilterproxymodel.h"

namespace qqsfpm {

void RoleFilter::setRoleName(const QString& roleName)
{
    if (m_role.name() == roleName)
        return;
    m_role.setName(roleName);
    emit roleNameChanged();
    invalidate();
}

QVariant RoleFilter::sourceData(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const
{
    // A name that no role bears reads the display role.
    const int role = m_role.roleIn(model);
    return model.sourceData(sourceIndex, role == -1 ? int(Qt::DisplayRole) : role);
}

} // namespace qqsfpm
