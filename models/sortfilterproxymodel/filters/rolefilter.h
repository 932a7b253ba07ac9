#pragma once

#include "models/sortfilterproxymodel/filters/filter.h"
#include "models/sortfilterproxymodel/rolelookup.h"

namespace qqsfpm {

// A filter that reads one role of the row, named by `roleName`.
class RoleFilter : public Filter
{
    Q_OBJECT
    Q_PROPERTY(QString roleName READ roleName WRITE setRoleName NOTIFY roleNameChanged)

public:
    using Filter::Filter;

    const QString& roleName() const { return m_role.name(); }
    void setRoleName(const QString& roleName);

signals:
    void roleNameChanged();

protected:
    QVariant sourceData(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const;

private:
    RoleLookup m_role;
};

} // namespace qqsfpm
