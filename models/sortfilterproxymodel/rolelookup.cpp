/*
 * Resolves a role name to its number once for each model and role-table generation, and returns
 * the stored number on other calls.
 */
#include "models/sortfilterproxymodel/rolelookup.h"

#include "models/sortfilterproxymodel/qqmlsortfilterproxymodel.h"

namespace qqsfpm {

void RoleLookup::setName(const QString& name)
{
    m_name = name;
    // Clearing the model makes the next roleIn look the new name up.
    m_model = nullptr;
}

int RoleLookup::roleIn(const QQmlSortFilterProxyModel& model) const
{
    if (m_model != &model || m_roleTableGeneration != model.roleTableGeneration()) {
        m_role = model.roleNumber(m_name);
        m_model = &model;
        m_roleTableGeneration = model.roleTableGeneration();
    }
    return m_role;
}

} // namespace qqsfpm
