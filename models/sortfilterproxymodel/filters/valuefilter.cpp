/*
 * Keeps rows whose role value equals the set value by QVariant equality; an invalid value turns
 * the test off.
 */
#include "models/sortfilterproxymodel/filters/valuefilter.h"

namespace qqsfpm {

void ValueFilter::setValue(const QVariant& value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
    invalidate();
}

bool ValueFilter::filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const
{
    return !m_value.isValid() || m_value == sourceData(sourceIndex, model);
}

} // namespace qqsfpm
