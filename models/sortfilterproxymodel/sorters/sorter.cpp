/*
 * Implements the shared sorter behaviour. Each property setter signals a change and asks for a
 * re-sort. The three-way comparison can be refined by a subclass that overrides either compare()
 * or only lessThan().
 */
#include "models/sortfilterproxymodel/sorters/sorter.h"

namespace qqsfpm {

Sorter::Sorter(QObject* parent)
    : QObject(parent)
{
}

Sorter::~Sorter()
{
}

void Sorter::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    // Emitted directly rather than through invalidate(), which stays silent once disabled, so that
    // switching a sorter off also requests a re-sort.
    emit invalidated();
}

void Sorter::setAscendingOrder(bool ascendingOrder)
{
    setSortOrder(ascendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void Sorter::setSortOrder(Qt::SortOrder sortOrder)
{
    if (m_sortOrder == sortOrder)
        return;
    m_sortOrder = sortOrder;
    emit sortOrderChanged();
    invalidate();
}

void Sorter::setPriority(int priority)
{
    if (m_priority == priority)
        return;
    m_priority = priority;
    emit priorityChanged();
    invalidate();
}

int Sorter::compareRows(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                        const QQmlSortFilterProxyModel& model) const
{
    const int order = compare(sourceLeft, sourceRight, model);
    // Descending order flips the sign. For example, a compare() result of -1 becomes 1, so the
    // left row then sorts after the right.
    return m_sortOrder == Qt::AscendingOrder ? order : -order;
}

void Sorter::proxyModelCompleted(const QQmlSortFilterProxyModel& model)
{
    Q_UNUSED(model)
}

void Sorter::sortStarted(const QQmlSortFilterProxyModel& model)
{
    Q_UNUSED(model)
}

void Sorter::sortFinished(const QQmlSortFilterProxyModel& model)
{
    Q_UNUSED(model)
}

void Sorter::invalidate()
{
    // A disabled sorter takes no part in ordering, so its changes need no re-sort.
    if (m_enabled)
        emit invalidated();
}

int Sorter::compare(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                    const QQmlSortFilterProxyModel& model) const
{
    // The result is built from lessThan() alone, asked both ways. It is 0 when neither row is
    // less, and with the default lessThan() that holds for every pair.
    if (lessThan(sourceLeft, sourceRight, model))
        return -1;
    return lessThan(sourceRight, sourceLeft, model) ? 1 : 0;
}

bool Sorter::lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                      const QQmlSortFilterProxyModel& model) const
{
    Q_UNUSED(sourceLeft)
    Q_UNUSED(sourceRight)
    Q_UNUSED(model)
    return false;
}

} // namespace qqsfpm
