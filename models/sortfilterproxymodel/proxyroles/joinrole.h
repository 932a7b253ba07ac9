/*
 * Declares a single-name computed role with two notifying properties, a list of role names and a
 * separator. The proxy model reaches its per-row value through ProxyRole::roleData, which calls
 * the protected data override.
 */
#pragma once

#include "models/sortfilterproxymodel/proxyroles/proxyrole.h"

namespace qqsfpm {

// The values of several roles as texts, joined with a separator.
class JoinRole : public SingleRole
{
    Q_OBJECT
    Q_PROPERTY(QStringList roleNames READ roleNames WRITE setRoleNames NOTIFY roleNamesChanged)
    Q_PROPERTY(QString separator READ separator WRITE setSeparator NOTIFY separatorChanged)

public:
    using SingleRole::SingleRole;

    const QStringList& roleNames() const { return m_roleNames; }
    void setRoleNames(const QStringList& roleNames);
    const QString& separator() const { return m_separator; }
    void setSeparator(const QString& separator);

signals:
    void roleNamesChanged();
    void separatorChanged();

protected:
    QVariant data(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) override;

private:
    QStringList m_roleNames;
    // Starts as one space until setSeparator replaces it.
    QString m_separator = QStringLiteral(" ");
};

} // namespace qqsfpm
