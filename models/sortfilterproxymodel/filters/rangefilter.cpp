/*
 * Keeps rows whose role value falls between optional bounds, ordered by Filter::compare; each
 * setter ignores an unchanged value, otherwise signals and refilters.
 */
#include "models/sortfilterproxymodel/filters/rangefilter.h"

namespace qqsfpm {

void RangeFilter::setMinimumValue(const QVariant& minimumValue)
{
    if (m_minimumValue == minimumValue)
        return;
    m_minimumValue = minimumValue;
    emit minimumValueChanged();
    invalidate();
}

void RangeFilter::setMinimumInclusive(bool minimumInclusive)
{
    if (m_minimumInclusive == minimumInclusive)
        return;
    m_minimumInclusive = minimumInclusive;
    emit minimumInclusiveChanged();
    invalidate();
}

void RangeFilter::setMaximumValue(const QVariant& maximumValue)
{
    if (m_maximumValue == maximumValue)
        return;
    m_maximumValue = maximumValue;
    emit maximumValueChanged();
    invalidate();
}

void RangeFilter::setMaximumInclusive(bool maximumInclusive)
{
    if (m_maximumInclusive == maximumInclusive)
        return;
    m_maximumInclusive = maximumInclusive;
    emit maximumInclusiveChanged();
    invalidate();
}

bool RangeFilter::filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const
{
    const QVariant value = sourceData(sourceIndex, model);
    // An invalid bound is skipped, leaving that side open.
    if (m_minimumValue.isValid()) {
        const int order = compare(value, m_minimumValue);
        // Inclusive rejects only values below the minimum; exclusive rejects equal ones too, e.g.
        // value 5 with minimum 5 gives order 0, kept only when inclusive.
        if (m_minimumInclusive ? order < 0 : order <= 0)
            return false;
    }
    if (m_maximumValue.isValid()) {
        const int order = compare(value, m_maximumValue);
        // Mirror of the minimum test; when value and bound are both strings, order is by code
        // units, so "10" lies below "9".
        if (m_maximumInclusive ? order > 0 : order >= 0)
            return false;
    }
    return true;
}

} // namespace qqsfpm
