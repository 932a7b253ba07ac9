#pragma once

#include <QAbstractItemModel>
#include <QVariantMap>

// A list model row's roles as an object by role name, as get(index) of the views'
// list models gives it; empty for a row out of range.
inline QVariantMap modelRowRoles(const QAbstractItemModel& model, int row)
{
    QVariantMap roles;
    if (row < 0 || row >= model.rowCount())
        return roles;
    const QModelIndex index = model.index(row, 0);
    const QHash<int, QByteArray> names = model.roleNames();
    for (auto name = names.cbegin(); name != names.cend(); ++name)
        roles.insert(QString::fromLatin1(name.value()), model.data(index, name.key()));
    return roles;
}
