/*
 * Declares the capture-group role. It exposes the source role name, the pattern and the case
 * option as notifying properties. The pattern and the case option both live in one
 * QRegularExpression, and names() is overridden because the set of names depends on the pattern.
 */
#pragma once

#include "models/sortfilterproxymodel/proxyroles/proxyrole.h"

#include <QRegularExpression>

namespace qqsfpm {

// One role per named capture group of `pattern`, matched against the text of
// the role `roleName`.
class RegExpRole : public ProxyRole
{
    Q_OBJECT
    Q_PROPERTY(QString roleName READ roleName WRITE setRoleName NOTIFY roleNameChanged)
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY patternChanged)
    Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity
                   NOTIFY caseSensitivityChanged)

public:
    using ProxyRole::ProxyRole;

    const QString& roleName() const { return m_roleName; }
    void setRoleName(const QString& roleName);
    QString pattern() const { return m_regularExpression.pattern(); }
    void setPattern(const QString& pattern);
    Qt::CaseSensitivity caseSensitivity() const;
    void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);

    QStringList names() override;

signals:
    void roleNameChanged();
    void patternChanged();
    void caseSensitivityChanged();

protected:
    QVariant data(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model, const QString& name) override;

private:
    QString m_roleName;
    // Single store for the pattern and the case option; pattern() and caseSensitivity() read from
    // it, and the setters compare against it.
    QRegularExpression m_regularExpression;
};

} // namespace qqsfpm
