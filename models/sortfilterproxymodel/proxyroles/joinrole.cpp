/*
 * Builds a role by joining, in the listed order, the text of each named source role with the
 * separator.
 */
#include "models/sortfilterproxymodel/proxyroles/joinrole.h"

#include "models/sortfilterproxymodel/qqmlsortfilterproxymodel.h"

namespace qqsfpm {

void JoinRole::setRoleNames(const QStringList& roleNames)
{
    if (m_roleNames == roleNames)
        return;
    m_roleNames = roleNames;
    emit roleNamesChanged();
    invalidate();
}

void JoinRole::setSeparator(const QString& separator)
{
    if (m_separator == separator)
        return;
    m_separator = separator;
    emit separatorChanged();
    invalidate();
}

QVariant JoinRole::data(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model)
{
    QStringList texts;
    texts.reserve(m_roleNames.size());
    // e.g. values "x" and 3 with separator "-" give "x-3"; an empty name list gives an empty text.
    for (const QString& roleName : std::as_const(m_roleNames))
        texts.append(model.sourceData(sourceIndex, roleName).toString());
    return texts.join(m_separator);
}

} // namespace qqsfpm
