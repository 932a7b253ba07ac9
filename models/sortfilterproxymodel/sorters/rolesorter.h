#pragma once

#include "models/sortfilterproxymodel/sorters/sorter.h"
#include "models/sortfilterproxymodel/rolelookup.h"

#include <QVariant>

namespace qqsfpm {

// Orders rows by the values of one role.
class RoleSorter : public Sorter
{
    Q_OBJECT
    Q_PROPERTY(QString roleName READ roleName WRITE setRoleName NOTIFY roleNameChanged)

public:
    using Sorter::Sorter;

    const QString& roleName() const { return m_role.name(); }
    void setRoleName(const QString& roleName);

signals:
    void roleNameChanged();

protected:
    // Both rows' values of the role; both invalid when the model has no such role.
    std::pair<QVariant, QVariant> sourceData(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                                             const QQmlSortFilterProxyModel& model) const;
    int compare(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                const QQmlSortFilterProxyModel& model) const override;

private:
    RoleLookup m_role;
};

} // namespace qqsfpm
