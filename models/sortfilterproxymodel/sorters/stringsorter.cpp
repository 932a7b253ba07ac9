/*
 * Keeps every collation option inside the single QCollator. Each getter reads the option back, and
 * each setter changes it, signals and asks for a re-sort only when the value really differs.
 */
#include "models/sortfilterproxymodel/sorters/stringsorter.h"

namespace qqsfpm {

void StringSorter::setCaseSensitivity(Qt::CaseSensitivity caseSensitivity)
{
    if (m_collator.caseSensitivity() == caseSensitivity)
        return;
    m_collator.setCaseSensitivity(caseSensitivity);
    emit caseSensitivityChanged();
    invalidate();
}

void StringSorter::setIgnorePunctation(bool ignorePunctation)
{
    if (m_collator.ignorePunctuation() == ignorePunctation)
        return;
    m_collator.setIgnorePunctuation(ignorePunctation);
    emit ignorePunctationChanged();
    invalidate();
}

void StringSorter::setLocale(const QLocale& locale)
{
    if (m_collator.locale() == locale)
        return;
    m_collator.setLocale(locale);
    emit localeChanged();
    invalidate();
}

void StringSorter::setNumericMode(bool numericMode)
{
    if (m_collator.numericMode() == numericMode)
        return;
    m_collator.setNumericMode(numericMode);
    emit numericModeChanged();
    invalidate();
}

int StringSorter::compare(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                          const QQmlSortFilterProxyModel& model) const
{
    const auto [left, right] = sourceData(sourceLeft, sourceRight, model);
    // Both values are compared as text. An invalid value, as when the role is missing, becomes an
    // empty string and compares as one. With numeric mode on, digit runs compare by value.
    return m_collator.compare(left.toString(), right.toString());
}

} // namespace qqsfpm
