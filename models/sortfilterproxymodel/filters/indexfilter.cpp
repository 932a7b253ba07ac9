/*
 * Keeps source rows whose position lies within optional, inclusive minimum and maximum bounds.
 * Each bound is resolved against the current row count on every call, so negative bounds follow
 * the model as it grows or shrinks.
 */
#include "models/sortfilterproxymodel/filters/indexfilter.h"

#include "models/sortfilterproxymodel/qqmlsortfilterproxymodel.h"

#include <optional>

namespace qqsfpm {

namespace {

// The bound as a source row, or nothing when the value is not an integer.
std::optional<int> rowBound(const QVariant& value, int rowCount)
{
    bool isInteger = false;
    const int bound = value.toInt(&isInteger);
    if (!isInteger)
        return std::nullopt;
    // e.g. with 10 rows, −1 resolves to 9 and −3 to 7; a nonnegative bound is used as is.
    return bound < 0 ? rowCount + bound : bound;
}

} // namespace

void IndexFilter::setMinimumIndex(const QVariant& minimumIndex)
{
    if (m_minimumIndex == minimumIndex)
        return;
    m_minimumIndex = minimumIndex;
    emit minimumIndexChanged();
    invalidate();
}

void IndexFilter::setMaximumIndex(const QVariant& maximumIndex)
{
    if (m_maximumIndex == maximumIndex)
        return;
    m_maximumIndex = maximumIndex;
    emit maximumIndexChanged();
    invalidate();
}

bool IndexFilter::filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const
{
    // Counts the source model's top-level rows, the base for negative bounds.
    const int rowCount = model.sourceModel()->rowCount();
    const int row = sourceIndex.row();
    const std::optional<int> minimum = rowBound(m_minimumIndex, rowCount);
    if (minimum && row < *minimum)
        return false;
    const std::optional<int> maximum = rowBound(m_maximumIndex, rowCount);
    // A non-integer or unset bound leaves that side open, so with neither set every row passes.
    return !(maximum && row > *maximum);
}

} // namespace qqsfpm
